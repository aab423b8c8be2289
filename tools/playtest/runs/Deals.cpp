#include "playtest/runs/Deals.h"

#include "core/tables/Tables.h"
#include "engine/base/FatalError.h"
#include "playtest/Driver.h"
#include "playtest/runs/Workers.h"
#include "screens/GameManager.h"
#include "screens/field/FieldUI.h"
#include "stages/Stage.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

/// A task deals one stage on this many seeds at most, and answers with a letter for each.
constexpr int kSeedsPerTask = 512;
static_assert(kSeedsPerTask < Work::kLongestAnswer);
constexpr char kHasMove = '+', kWithoutMove = '-', kFault = '!';

struct Task {
    std::size_t stage;
    DealSeeds seeds;
};

int NumberOf(const DealtStage& dealt) {
    return dealt.stage ? dealt.stage->row.miIndex : dealt.number;
}

/// Deals one stage after another in a game that it boots once.
class Dealer {
public:
    Dealer(Resources& resources, Tables& tables) : mResources(resources), mTables(tables) {}

    std::string Deal(const DealtStage& dealt, DealSeeds seeds) {
        std::string answer;
        try {
            Begin();
            if (!dealt.stage)
                mStage = CopyOfStage(mTables, dealt.number);
            const Stage& stage = dealt.stage ? *dealt.stage : mStage;
            for (int index = 0; index < seeds.count; ++index)
                answer += HasMove(stage, seeds.first + index) ? kHasMove : kWithoutMove;
            // So that no stage in play refers to the copy when it is replaced.
            mDriver->Manager().DeathAllBlockData();
        } catch (const std::exception& error) {
            Leave();
            answer = kFault + std::string(error.what()).substr(0, Work::kLongestAnswer - 1);
        }
        return answer;
    }

    /// Ends the game, and so removes its profile.
    void Leave() { mDriver.reset(); }

private:
    /// The game deals every map of a stage as it builds it, the first map first, and nothing else draws
    /// from the dice meanwhile. So the first map alone, built on the dice of a switch to that seed, is dealt
    /// just as the start of the whole stage deals it, without the time that the other maps' cells take.
    bool HasMove(const Stage& stage, std::uint64_t seed) {
        GameManager& game = mDriver->Manager();
        const MapData* first = &stage.maps.front();
        game.ResetStage(stage.row, {&first, 1});
        // Frees the stage before, as only a step does.
        mDriver->Step();
        mDriver->GetWorld().Dice() = Random(seed);
        game.BuildStage(*game.mFieldUI);
        return static_cast<bool>(game.FindHint());
    }

    void Begin() {
        if (mDriver)
            return;
        mDriver.emplace(mResources, mTables, DriverOptions{.inMemory = true});
        // Any stage will do for the screen to build the deals on.
        mDriver->Start(mTables.Stages().GetDic().begin()->first);
    }

    Resources& mResources;
    Tables& mTables;
    std::optional<Driver> mDriver;
    Stage mStage;
};

} // namespace

void DealStages(Resources& resources, Tables& tables, std::span<const DealtStage> stages, DealSeeds seeds,
                int jobs, const std::function<void(std::size_t, const DealResult&)>& report) {
    std::vector<Task> tasks;
    for (std::size_t stage = 0; stage < stages.size(); ++stage)
        for (int done = 0; done < seeds.count; done += kSeedsPerTask)
            tasks.push_back({stage, {seeds.first + done, std::min(kSeedsPerTask, seeds.count - done)}});

    // Read before the workers are made, which then share them.
    tables.Stages();
    tables.Maps();
    Dealer dealer(resources, tables);
    DealResult result;
    const auto work = [&](std::size_t index) {
        return dealer.Deal(stages[tasks[index].stage], tasks[index].seeds);
    };
    const auto take = [&](std::size_t index, const std::optional<std::string>& answer) {
        const Task& task = tasks[index];
        if (!answer)
            result.fault = "crashed";
        else if (answer->front() == kFault)
            result.fault = answer->substr(1);
        for (std::size_t seed = 0; answer && result.fault.empty() && seed < answer->size(); ++seed)
            if ((*answer)[seed] == kWithoutMove)
                result.withoutMove.push_back(task.seeds.first + seed);
        const bool isLast = index + 1 == tasks.size() || tasks[index + 1].stage != task.stage;
        if (!isLast)
            return;
        if (!result.fault.empty())
            result = {{}, fmt::format("stage {}: {}", NumberOf(stages[task.stage]), result.fault)};
        report(task.stage, std::exchange(result, {}));
    };
    RunInWorkers(tasks.size(), jobs, {work, [&] { dealer.Leave(); }, take});
}

} // namespace orlivane

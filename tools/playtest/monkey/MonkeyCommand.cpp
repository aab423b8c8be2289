/*
 * Plays one monkey per seed in worker processes and turns each outcome into a line of JSON. In a
 * worker, play builds a driver and a monkey of its own and packs the tally and any fault into
 * bytes, which take unpacks and prints. Meanwhile each run copies its tally into shared memory,
 * where take finds it if no answer came. Faults are gathered until the runs are over and then
 * raised as one error.
 */
#include "playtest/monkey/MonkeyCommand.h"

#include "core/tables/Tables.h"
#include "engine/base/FatalError.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/runs/Workers.h"

#include <nlohmann/json.hpp>
#include <sys/mman.h>

#include <cmath>
#include <cstring>
#include <iostream>

namespace orlivane {

namespace {

/// Seconds of the processor that a run may take for each second of game time, which is several times what it
/// takes under the sanitizers.
constexpr double kProcessorPerGameSecond = 0.2;

struct MonkeyResult {
    MonkeyTally tally;
    /// Empty if all went well.
    std::string fault;
};

// The raw bytes of the tally come first, then the fault. This works because MonkeyTally holds
// nothing but ints; a string or a pointer in it would not survive the way to another process. The
// fault is cut so that the whole fits into Work::kLongestAnswer.
std::string Pack(const MonkeyResult& result) {
    const std::string bytes(reinterpret_cast<const char*>(&result.tally), sizeof result.tally);
    return bytes + result.fault.substr(0, Work::kLongestAnswer - bytes.size());
}

// The fixed size of the tally marks where the fault begins, so the bytes must be at least that
// long. Exactly that many give an empty fault, which stands for success.
MonkeyResult Unpack(const std::string& bytes) {
    MonkeyResult result;
    std::memcpy(&result.tally, bytes.data(), sizeof result.tally);
    result.fault = bytes.substr(sizeof result.tally);
    return result;
}

/// What each run has done so far, shared with the workers, so that it is known also of one that died.
class SharedTallies {
public:
    // mmap refuses a length of zero, hence room for one tally even without runs. Anonymous memory
    // starts as zeros, so a run that dies before its first step shows a tally of zeros.
    explicit SharedTallies(std::size_t runs) : mSize(std::max<std::size_t>(runs, 1) * sizeof(MonkeyTally)) {
        void* memory = mmap(nullptr, mSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw FatalError("no memory can be shared with the workers: {}", std::strerror(errno));
        mTallies = static_cast<MonkeyTally*>(memory);
    }
    // A copy would unmap the same memory a second time.
    SharedTallies(const SharedTallies&) = delete;
    SharedTallies& operator=(const SharedTallies&) = delete;
    ~SharedTallies() { munmap(mTallies, mSize); }

    MonkeyTally& operator[](std::size_t run) { return mTallies[run]; }

private:
    std::size_t mSize;
    MonkeyTally* mTallies = nullptr;
};

std::string LineOf(std::uint64_t seed, const MonkeyResult& result) {
    const MonkeyTally& tally = result.tally;
    nlohmann::ordered_json line{
        {"seed", seed},
        {"result", result.fault.empty() ? "ok" : "fault"},
        {"steps", tally.steps},
        {"restarts", tally.restarts},
        {"stages", tally.stages},
        {"clears", tally.clears},
        {"clear_level", tally.clearLevel},
        {"moves", tally.moves},
        {"taps", tally.taps},
        {"swipes", tally.swipes},
        {"backs", tally.backs},
        {"trips", tally.trips},
    };
    if (!result.fault.empty())
        line["fault"] = result.fault;
    return line.dump();
}

} // namespace

void PlayMonkeys(Resources& resources, Tables& tables, const MonkeyOptions& options, std::ostream& results) {
    // Read before the workers are made, which then share it.
    tables.Stages();
    const auto steps = static_cast<int>(std::lround(options.minutes * 60 / kStepSeconds));
    // Used for playing and for printing alike, so a printed seed is the one that was played. From
    // seed 7, three runs get 7, 8 and 9.
    const auto seedOf = [&](std::size_t run) { return options.driver.seed + run; };
    SharedTallies sofar(options.runs);

    const auto play = [&](std::size_t run) {
        MonkeyResult result;
        DriverOptions driverOptions = options.driver;
        driverOptions.seed = seedOf(run);
        Driver driver(resources, tables, driverOptions);
        Monkey monkey(driver, driverOptions.seed);
        // The monkey calls this before it audits the step, so the shared tally already counts a
        // step whose audit fails.
        monkey.afterStep = [&](const MonkeyTally& tally) { sofar[run] = tally; };
        monkey.trace = options.trace ? &std::cerr : nullptr;
        try {
            result.tally = monkey.Play(steps);
        } catch (const std::exception& error) {
            // Play returns nothing when it throws, but the monkey lives outside the try block and
            // still has its tally.
            result.tally = monkey.Tally();
            result.fault = fmt::format("step {}: {}", result.tally.steps, error.what());
        }
        return Pack(result);
    };

    std::vector<std::string> faults;
    const auto take = [&](std::size_t run, const std::optional<std::string>& answer) {
        MonkeyResult result = answer ? Unpack(*answer) : MonkeyResult{sofar[run]};
        if (!answer)
            result.fault = fmt::format("step {}: crashed, or hung", result.tally.steps);
        // The flush puts each line out as soon as its run is taken, even if the command dies
        // later.
        results << LineOf(seedOf(run), result) << std::endl;
        if (!result.fault.empty())
            faults.push_back(fmt::format("seed {}, {}", seedOf(run), result.fault));
    };
    Work work{.answer = play, .finish = [] {}, .take = take};
    // Ten minutes ask for 10 * 60 * 0.2 = 120 seconds; the default stays if it is longer.
    work.patience = std::max(work.patience, std::lround(options.minutes * 60 * kProcessorPerGameSecond));
    RunInWorkers(options.runs, options.jobs, work);
    if (!faults.empty())
        throw FatalError("{} of {} runs failed; the first is {}", faults.size(), options.runs,
                         faults.front());
}

} // namespace orlivane

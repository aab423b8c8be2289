#include "stagecraft/tune/Tuner.h"

#include "engine/base/FatalError.h"

#include <algorithm>

namespace orlivane {

namespace {

struct MoveRange {
    int fewest, most;
};

MoveRange AllowedMoves(const Stage& stage) {
    constexpr MoveRange kOneMap{12, 45};
    constexpr int kFewestPerFurtherMap = 5, kMostPerFurtherMap = 8;
    const int further = stage.row.miMapCount - 1;
    return {kOneMap.fewest + further * kFewestPerFurtherMap, kOneMap.most + further * kMostPerFurtherMap};
}

/// A few runs can mislead, and the best stages are not at either end of the range anyway.
MoveRange Narrowed(MoveRange range) {
    return {range.fewest + 4, range.most - 9};
}

constexpr int kSiftingRuns = 7;
/// A score target is read from the wins alone, a third of which should reach it, so it takes more runs than a
/// limit to come out as near: from 24 runs a stage, some stages gave three stars to a fiftieth of their wins
/// and others to three quarters.
constexpr int kScoringFactor = 5;
constexpr int kMostRecompositions = 60;
/// The stages that every player meets, and those that teach, are worth a closer look.
constexpr int kLastCloselyTuned = 50, kCloseLookFactor = 3;

} // namespace

Tuner::Tuner(StageBook& book, Composer& composer, PlayTrials play, CountDealsWithoutMove deal,
             Options options)
    : mBook(book),
      mComposer(composer),
      mPlay(std::move(play)),
      mDeal(std::move(deal)),
      mOptions(options),
      mSeeds(options.seed) {}

std::map<int, double> Tuner::Tune(const std::vector<int>& numbers) {
    std::vector<Candidate> candidates;
    for (const int number : numbers)
        candidates.push_back({Known(number)});
    FindLimits(std::move(candidates));
    return FindScores(numbers);
}

std::map<int, double> Tuner::Score(const std::vector<int>& numbers) {
    for (const int number : numbers)
        Known(number);
    return FindScores(numbers);
}

int Tuner::Known(int number) const {
    if (!mBook.Find(number))
        throw FatalError("there is no stage {} to tune", number);
    return number;
}

void Tuner::FindLimits(std::vector<Candidate> candidates) {
    for (int round = 1; !candidates.empty(); ++round) {
        RedrawWhileDealtWithoutMove(candidates);
        PlayWithMovesToSpare(candidates, round);
        std::vector<Candidate> unsettled;
        for (Candidate& candidate : candidates)
            if (!Judge(candidate))
                unsettled.push_back(std::move(candidate));
        candidates = std::move(unsettled);
    }
}

/// A deal without a move is shuffled before the player can touch the board. Only those that have not been
/// played since they were composed are dealt.
void Tuner::RedrawWhileDealtWithoutMove(std::vector<Candidate>& candidates) {
    std::vector<Candidate*> unplayed;
    for (Candidate& candidate : candidates)
        if (candidate.movesNeeded.empty())
            unplayed.push_back(&candidate);
    while (!unplayed.empty()) {
        std::vector<const Stage*> stages;
        for (const Candidate* candidate : unplayed)
            stages.push_back(mBook.Find(candidate->number));
        const std::vector<int> withoutMove = mDeal(stages);
        std::vector<Candidate*> redrawn;
        for (std::size_t index = 0; index < unplayed.size(); ++index) {
            Candidate& candidate = *unplayed[index];
            mDealtWithoutMove.erase(candidate.number);
            if (withoutMove[index] == 0)
                continue;
            if (MayRecompose(candidate)) {
                Recompose(candidate, 0);
                redrawn.push_back(&candidate);
            } else {
                mDealtWithoutMove[candidate.number] = withoutMove[index];
            }
        }
        unplayed = std::move(redrawn);
    }
}

void Tuner::PlayWithMovesToSpare(std::vector<Candidate>& candidates, int round) {
    std::vector<Trial> trials;
    for (const Candidate& candidate : candidates) {
        const int played = static_cast<int>(candidate.movesNeeded.size());
        const int runs = RunsFor(candidate.number);
        Trial& trial =
            trials.emplace_back(Trial{*mBook.Find(candidate.number),
                                      played ? runs - played : std::min(runs, kSiftingRuns), mSeeds.Next()});
        trial.stage.maps.front().miMoveCount = AllowedMoves(trial.stage).most;
    }
    mPlay(fmt::format("moves, round {}", round), trials);
    for (std::size_t index = 0; index < trials.size(); ++index)
        for (const Trial::Run& run : trials[index].runs)
            candidates[index].movesNeeded.push_back(run.won ? run.movesUsed : kNeverWon);
}

bool Tuner::Judge(Candidate& candidate) {
    const int number = candidate.number;
    const Aim aim = AimOf(number, mBook.IsHandmade(number));
    const MoveRange allowed = AllowedMoves(*mBook.Find(number));
    const bool playedOut = std::ssize(candidate.movesNeeded) >= RunsFor(number);
    const MoveRange wanted = playedOut ? allowed : Narrowed(allowed);
    const int limit = MoveLimitFor(candidate.movesNeeded, aim);

    if (MayRecompose(candidate) && (limit < wanted.fewest || limit > wanted.most)) {
        Recompose(candidate, limit < wanted.fewest ? 1 : -1);
        return false;
    }
    if (playedOut)
        mBook.Set(number, "moves", std::clamp(limit, aim.fewestMoves, allowed.most));
    return playedOut;
}

bool Tuner::MayRecompose(const Candidate& candidate) const {
    return !mBook.IsHandmade(candidate.number) && candidate.recompositions < kMostRecompositions;
}

/// Steps the weight toward what is wanted. When that overshoots or runs out, the draw is to blame.
void Tuner::Recompose(Candidate& candidate, int direction) {
    ++candidate.recompositions;
    Composer::Recipe& recipe = candidate.recipe;
    const int weight = recipe.weight + direction;
    if (direction == 0 || candidate.trend == -direction || weight < StageDraft::kLightest ||
        weight > StageDraft::kHeaviest) {
        recipe = {.draw = recipe.draw + 1};
        candidate.trend = 0;
    } else {
        recipe.weight = weight;
        candidate.trend = direction;
    }
    candidate.movesNeeded.clear();
    mComposer.Compose(candidate.number, recipe);
}

std::map<int, double> Tuner::FindScores(const std::vector<int>& numbers) {
    std::vector<Trial> trials;
    trials.reserve(numbers.size());
    for (const int number : numbers)
        trials.push_back({*mBook.Find(number), RunsFor(number) * kScoringFactor, mSeeds.Next(), true});
    mPlay("scores", trials);

    std::map<int, double> winRates;
    for (const Trial& trial : trials) {
        std::vector<int> scores;
        for (const Trial::Run& run : trial.runs)
            if (run.won)
                scores.push_back(run.score);
        winRates[trial.stage.row.miIndex] = static_cast<double>(scores.size()) / trial.runCount;
        if (!scores.empty())
            mBook.Set(trial.stage.row.miIndex, "score", ScoreTargetFor(scores));
    }
    return winRates;
}

int Tuner::RunsFor(int number) const {
    return mOptions.runs * (number <= kLastCloselyTuned || mBook.IsHandmade(number) ? kCloseLookFactor : 1);
}

} // namespace orlivane

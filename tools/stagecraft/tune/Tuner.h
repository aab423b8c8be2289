#pragma once

#include "stagecraft/compose/Composer.h"
#include "stagecraft/tune/Aim.h"
#include "stagecraft/tune/Trial.h"

namespace orlivane {

/// Sets the moves and score targets of a book's stages by playing them.
///
/// The bot plays alike whatever the limit, so runs with moves to spare tell what any limit would do. A few
/// such runs sift out the composed stages that are too short or too long, which are composed anew; more give
/// the limit; and runs under that limit give the score target and the win rate. Before it is played, a stage
/// is dealt: one that can be dealt without a move is composed anew too.
class Tuner {
public:
    struct Options {
        /// Of each stage, to find its limit.
        int runs = 40;
        std::uint64_t seed = 1;
    };

    Tuner(StageBook& book, Composer& composer, PlayTrials play, CountDealsWithoutMove deal, Options options);

    /// The share of runs won under its new limit, by stage. A hand-made stage is never recomposed: it gets
    /// the nearest limit that is allowed.
    std::map<int, double> Tune(const std::vector<int>& numbers);
    /// Sets only the score targets, under the limits that the stages have; gives the same as Tune.
    std::map<int, double> Score(const std::vector<int>& numbers);
    /// The stages that can still be dealt without a move, since they are hand-made or were composed anew too
    /// often, with the number of such deals.
    const std::map<int, int>& DealtWithoutMove() const { return mDealtWithoutMove; }

private:
    struct Candidate {
        int number;
        Composer::Recipe recipe;
        /// Which way the weight has been going: -1, 0 or 1.
        int trend = 0;
        int recompositions = 0;
        std::vector<int> movesNeeded;
    };

    void FindLimits(std::vector<Candidate> candidates);
    void RedrawWhileDealtWithoutMove(std::vector<Candidate>& candidates);
    void PlayWithMovesToSpare(std::vector<Candidate>& candidates, int round);
    /// Sets its limit, recomposes it, or leaves it to be played some more; true for the first.
    bool Judge(Candidate& candidate);
    bool MayRecompose(const Candidate& candidate) const;
    /// Lighter for a direction of 1, heavier for -1, and another draw for 0.
    void Recompose(Candidate& candidate, int direction);
    std::map<int, double> FindScores(const std::vector<int>& numbers);
    /// The number, or an error if the book has no such stage.
    int Known(int number) const;
    int RunsFor(int number) const;

    StageBook& mBook;
    Composer& mComposer;
    PlayTrials mPlay;
    CountDealsWithoutMove mDeal;
    Options mOptions;
    Random mSeeds;
    std::map<int, int> mDealtWithoutMove;
};

} // namespace orlivane

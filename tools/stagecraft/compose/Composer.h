#pragma once

#include "stagecraft/StageBook.h"
#include "stagecraft/compose/StageDraft.h"

namespace orlivane {

/// Composes the stages that are not hand-made, out of drawn shapes and motifs. The same book and recipe give
/// the same stage.
class Composer {
public:
    struct Recipe {
        /// Another draw is another stage on the same topic.
        int draw = 0;
        /// From StageDraft::kLightest to kHeaviest.
        int weight = 3;
        /// What to keep of the stage as it was; nothing draws all anew.
        std::optional<Keeping> keep;
    };

    Composer(StageBook& book, const std::filesystem::path& patternFolder);

    /// Puts the stage into the book, with moves and a score that are yet to be tuned.
    void Compose(int number, Recipe recipe);

private:
    bool Accepts(const Stage& stage) const;

    StageBook& mBook;
    PatternBook mPatterns;
    Syllabus mSyllabus;
};

/// Of the rules that a composed map keeps besides the checks of every stage: a motif on a map that currents
/// part is spread over every current and half of it, and no open cells float beyond hidden cells.
bool SpreadsOverCurrents(const MapData& map);
bool LeavesNoStrays(const MapData& map);

} // namespace orlivane

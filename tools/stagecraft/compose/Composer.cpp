#include "stagecraft/compose/Composer.h"

#include "board/model/TileGroups.h"
#include "engine/base/FatalError.h"
#include "stages/Features.h"
#include "stages/StageReader.h"
#include "stages/check/Reach.h"
#include "stages/check/StageCheck.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kMostTries = 5000;
/// In cells that can be part of a match. With fewer, the first moves are forced or a shuffle.
constexpr int kLeastRoomAtStart = 20;

bool PassesChecks(const Stage& stage) try {
    CheckStage(stage);
    return true;
} catch (const FatalError&) {
    return false;
}

/// The build takes any stage that can be won. A composed one must also have room to start in, fill every cell
/// in the end, and hang on no lucky blast.
bool IsFair(const MapData& map) {
    const Reach reach(map, Reach::Means::Matches);
    const CellSet fixtures = CellsWhere([&](int cell) { return IsFixture(map.maFTile[cell]); });
    const CellSet fed = Currents(map).Fed(fixtures);
    const CellSet shape = ShapeOf(map);
    return reach.RoomAtStart() >= kLeastRoomAtStart && std::ranges::all_of(kCells, [&](int cell) {
               if (!shape[cell] || map.maDir[cell].source == FallLink::Source::NoCreate)
                   return true;
               return fixtures[cell] ? reach.HitsPiece(cell) : fed[cell] && reach.HitsBackTile(cell);
           });
}

} // namespace

Composer::Composer(StageBook& book, const std::filesystem::path& patternFolder)
    : mBook(book), mPatterns(patternFolder), mSyllabus(book.Handmade()) {}

void Composer::Compose(int number, Recipe recipe) {
    Random seeds(static_cast<std::uint64_t>(recipe.draw) << 32 | number);
    for (int tries = 0; tries < kMostTries; ++tries) {
        const auto text =
            StageDraft(mPatterns, mSyllabus, number, recipe.weight, Random(seeds.Next())).Write();
        if (text && Accepts(ReadStages(*text, "draft").front()))
            return mBook.Put(*text);
    }
    const Syllabus::Topic& topic = mSyllabus.TopicOf(number);
    throw FatalError("stage {}: no shape and motif suit \"{} {}\"", number, topic.lead->feature, topic.twist);
}

bool Composer::Accepts(const Stage& stage) const {
    const auto isKnown = [&](std::string_view feature) {
        return mSyllabus.IsKnown(feature, stage.row.miIndex);
    };
    return PassesChecks(stage) && std::ranges::all_of(stage.maps, IsFair) &&
           std::ranges::all_of(FeaturesOf(stage), isKnown) && !mBook.WouldRepeat(stage);
}

} // namespace orlivane

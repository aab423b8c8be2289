#include "stagecraft/compose/Composer.h"

#include "board/model/TileGroups.h"
#include "engine/base/FatalError.h"
#include "stages/Features.h"
#include "stages/StageReader.h"
#include "stages/check/MapCheck.h"
#include "stages/check/Reach.h"
#include "stages/check/StageCheck.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kMostTries = 5000;
/// Obstacles that a draft may lose to its holes.
constexpr int kMostTakenAway = 12;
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

/// A motif is laid as if the whole map fell one way, so on a map that currents part it may fill one current,
/// or the one side of the map that is the foot of the fall, and leave the rest bare, which reads as half
/// done. There each current and each half of the map that holds a quarter of the cells takes at least a third
/// of its share of what the goals clear.
bool SpreadsOverCurrents(const MapData& map) {
    constexpr int kMiddle = Constant::CELL_X / 2;
    const Currents currents(map);
    const CellSet cells = ShapeOf(map) & ~CellsWhere([&](int cell) { return IsConveyor(map.maBTile[cell]); });
    CellSet pieces;
    for (int slot = 0; slot < MapData::kGoalSlots; ++slot)
        pieces |= PiecesOf(map, map.m_ListMissionType[slot], map.miM_Value[slot]);
    pieces &= cells;

    std::vector<CellSet> parts;
    for (const Heading flow : kHeadings)
        parts.push_back(cells & CellsWhere([&](int cell) { return currents.FlowAt(cell) == flow; }));
    const auto isLarge = [&](const CellSet& part) { return part.count() * 4 >= cells.count(); };
    if (std::ranges::count_if(parts, isLarge) < 2)
        return true;
    for (const Heading side : kHeadings) {
        const auto isBeyondMiddle = [&](int cell) {
            return (ColumnOf(cell) - kMiddle) * side.dx + (RowOf(cell) - kMiddle) * side.dy > 0;
        };
        parts.push_back(cells & CellsWhere(isBeyondMiddle));
    }
    return std::ranges::all_of(parts, [&](const CellSet& part) {
        return !isLarge(part) || (pieces & part).count() * cells.count() * 3 >= pieces.count() * part.count();
    });
}

/// A hidden cell shows nothing until the board grows into it, so open cells that hidden cells alone join to
/// the rest of the board float on their own, and a player takes them for a fault. A conveyor joins what it
/// runs through by itself, and its shapes leave too little room to be choosy.
bool LeavesNoStrays(const MapData& map) {
    if (std::ranges::any_of(map.maBTile, IsConveyor))
        return true;
    const CellSet hidden = CellsWhere([&](int cell) { return IsMapExtension(map.maFTile[cell]); });
    const CellSet shown = ShapeOf(map) & ~hidden;
    std::vector<CellSet> parts;
    CellSet reached;
    for (const int start : kCells) {
        if (!shown[start] || reached[start])
            continue;
        CellSet part;
        for (std::vector<int> next{start}; !next.empty();) {
            const int cell = next.back();
            next.pop_back();
            if (!Has(shown, cell) || part[cell])
                continue;
            part[cell] = true;
            for (const Heading side : kHeadings)
                next.push_back(Beside(cell, side));
        }
        reached |= part;
        parts.push_back(part);
    }
    if (parts.empty())
        return true;
    const std::size_t largest = std::ranges::max(parts, {}, &CellSet::count).count();
    return std::ranges::none_of(parts, [&](const CellSet& part) {
        const bool touchesHidden = std::ranges::any_of(kCells, [&](int cell) {
            return part[cell] && std::ranges::any_of(kHeadings, [&](Heading side) {
                       return Has(hidden, Beside(cell, side));
                   });
        });
        return touchesHidden && part.count() * 4 < largest;
    });
}

namespace {

/// The draft names the same obstacles as the stage did, and the same motifs and shapes if it is to.
bool Keeps(const std::string& text, const Composer::Recipe& recipe) {
    if (!recipe.keep)
        return true;
    const std::string& comment = recipe.keep->comment;
    return text.starts_with(recipe.keep->keepsLayout ? comment + '\n'
                                                     : comment.substr(0, comment.find(": ") + 2));
}

/// The obstacle that keeps refills from a hole: the nearest up its chain, or else one that a slide would come
/// past. Nothing if no obstacle is to blame.
std::optional<int> ObstacleAbove(const MapData& map, int hole) {
    const auto blocks = [&](int cell) {
        return cell >= 0 && cell < Constant::CELL_COUNT && IsBlockingFront(map.maFTile[cell]);
    };
    const auto previous = [&](int cell) {
        const auto found = std::ranges::find(kCells, cell, [&](int from) { return map.maDir[from].next; });
        return found == kCells.end() ? -1 : *found;
    };
    for (int cell = previous(hole); cell >= 0 && cell != hole; cell = previous(cell))
        if (blocks(cell))
            return cell;
    for (const int source : Currents(map).SlideSourcesOf(hole))
        if (blocks(source))
            return source;
    return std::nullopt;
}

/// Rewrites a cell of a map as it was written, without its front tile or its part of a 2 x 2 group.
void TakeAwayFrontTile(std::vector<std::string>& lines, const Stage& stage, int map, int cell) {
    const std::string& origin = stage.rowOrigins[map][RowOf(cell)];
    std::string& line = lines[std::stoi(origin.substr(origin.rfind(':') + 1)) - 1];
    std::vector<std::pair<std::size_t, std::size_t>> words;
    for (std::size_t at = line.find_first_not_of(' '); at != line.npos;
         at = line.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.emplace_back(at, end - at);
        at = end;
    }
    const auto [start, length] = words[ColumnOf(cell) - (Constant::CELL_X - std::ssize(words)) / 2];
    std::string kept;
    for (std::size_t at = start; at < start + length;) {
        const std::size_t end = std::min(line.find('+', at), start + length);
        const std::string code = line.substr(at, end - at);
        if (code != "&" && ParseCell(code)->front == TileType::None)
            kept += (kept.empty() ? "" : "+") + code;
        at = end + 1;
    }
    kept = kept.empty() ? "." : kept;
    line.replace(start, length, kept.size() < length ? kept + std::string(length - kept.size(), ' ') : kept);
    line.erase(line.find_last_not_of(' ') + 1);
}

/// Takes away obstacles that leave holes under them, a few at most. A motif with a few pieces fewer still
/// reads as itself.
std::string WithoutHoles(std::string text) {
    for (int taken = 0; taken < kMostTakenAway; ++taken) {
        const Stage stage = ReadStages(text, "draft").front();
        for (int map = 0; map < std::ssize(stage.maps); ++map) {
            const MapCheck check(stage, map);
            const CellSet holes = check.Holes() & ~stage.held[map];
            const auto hole = std::ranges::find_if(kCells, [&](int cell) { return holes[cell]; });
            if (hole == kCells.end())
                continue;
            const std::optional<int> obstacle = ObstacleAbove(stage.maps[map], *hole);
            if (!obstacle)
                return text;
            std::vector<std::string> lines;
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = text.find('\n', at);
                lines.push_back(text.substr(at, end - at));
                at = end + 1;
            }
            for (int cell : kCells)
                if (check.GroupOf(*obstacle)[cell])
                    TakeAwayFrontTile(lines, stage, map, cell);
            text.clear();
            for (const std::string& line : lines)
                text += line + '\n';
            break;
        }
    }
    return text;
}

} // namespace

Composer::Composer(StageBook& book, const std::filesystem::path& patternFolder)
    : mBook(book), mPatterns(patternFolder), mSyllabus(book.Handmade()) {}

void Composer::Compose(int number, Recipe recipe) {
    Random seeds(static_cast<std::uint64_t>(recipe.draw) << 32 | number);
    for (int tries = 0; tries < kMostTries; ++tries) {
        const Keeping* keep = recipe.keep ? &*recipe.keep : nullptr;
        auto text =
            StageDraft(mPatterns, mSyllabus, number, recipe.weight, Random(seeds.Next()), keep).Write();
        if (text)
            text = WithoutHoles(*text);
        if (text && Keeps(*text, recipe) && Accepts(ReadStages(*text, "draft").front()))
            return mBook.Put(*text);
    }
    if (recipe.keep)
        throw FatalError("stage {}: \"{}\" can't be laid anew{}", number, recipe.keep->comment.substr(2),
                         recipe.keep->keepsLayout ? "" : " with its obstacles and colours");
    const Syllabus::Topic& topic = mSyllabus.TopicOf(number);
    throw FatalError("stage {}: no shape and motif suit \"{} {}\"", number, topic.lead->feature, topic.twist);
}

bool Composer::Accepts(const Stage& stage) const {
    const auto isKnown = [&](std::string_view feature) {
        return mSyllabus.IsKnown(feature, stage.row.miIndex);
    };
    return PassesChecks(stage) && std::ranges::all_of(stage.maps, IsFair) &&
           std::ranges::all_of(stage.maps, SpreadsOverCurrents) &&
           std::ranges::all_of(stage.maps, LeavesNoStrays) &&
           std::ranges::all_of(FeaturesOf(stage), isKnown) && !mBook.WouldRepeat(stage);
}

} // namespace orlivane

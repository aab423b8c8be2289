/*
 * Turns one run of random draws into the text of a stage. Write settles the colours, AddMaps then
 * gives each map a panel, a fall and a shape, and Dress lays the ingredients on it by way of a
 * motif. Goals and the opening comment are read off the finished maps, so they come last. The
 * draws share one mRandom, so changing their order changes the stages. With a Keeping, names from
 * the old comment replace some draws, which is why Comment and Keeping::Of must agree on the form
 * of that line.
 */
#include "stagecraft/compose/StageDraft.h"

#include "stagecraft/compose/Chance.h"

#include <fmt/format.h>

#include <algorithm>

namespace orlivane {

namespace {

// Without a Keeping, DrawColours cuts the colours to this many; Goals takes each ingredient's
// count at this tier. Weight 3 gives 5 colours and tier 1.
struct Weight {
    int colours, tier;
};

constexpr Weight kWeights[StageDraft::kHeaviest + 1]{{4, 0}, {4, 1}, {5, 0}, {5, 1}, {5, 2}, {6, 2}};

/// In the order of kHeadings.
constexpr std::string_view kFalls[]{"fall down", "fall left", "fall right", "fall up"};

/// The most cells that each map may have, by the number of maps, and the fewest for a stage of one.
constexpr std::size_t kMostCells[StageData::kMaxMaps + 1]{0, 81, 65, 57, 49, 47, 40};
constexpr std::size_t kFewestCells = 49;
// Repeats set the odds: five entries of twelve are 2. DrawPanels caps the draw at 2 + number /
// 120, so stage 119 has at most two maps and stage 120 at most three.
constexpr int kMapCounts[]{2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6};
/// Stages of up to three maps come after so many, of up to four after twice as many, and so on.
constexpr int kStagesPerFurtherMap = 120;
constexpr int kPanelsAcross = 3;

/// They stand until the stage is tuned.
constexpr int kUntunedMovesPerMap = 12, kUntunedMoves = 18, kUntunedScore = 5000;

// Panels are numbered along rows of three: 1 to 4 is {0, 1}, one step down, while 2 to 3 crosses a
// row's end, comes out as {-2, 1} and is no step to a neighbour.
Heading StepBetween(int panel, int next) {
    return {next % kPanelsAcross - panel % kPanelsAcross, next / kPanelsAcross - panel / kPanelsAcross};
}

/// A motif looks best played whole, and one of many parts would otherwise turn up everywhere.
int OddsAgainst(const Pattern& motif, const std::vector<MapDraft::Role>& roles) {
    constexpr int kOddsPerIdlePart = 5;
    int odds = 1;
    // Each part that the motif offers and no role fills multiplies the odds by five, so two idle
    // parts make 25.
    for (const std::string_view part : {kFloor, kWall, kPosts, kPlots})
        if (motif.Where(part).any() && !std::ranges::count(roles, part, &MapDraft::Role::part))
            odds *= kOddsPerIdlePart;
    return odds;
}

std::vector<std::string> Split(std::string_view text, std::string_view by) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(by, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == text.npos)
            return parts;
        start = end + by.size();
    }
}

} // namespace

std::optional<Keeping> Keeping::Of(const std::string& comment, const MapData& rules) {
    const std::size_t colon = comment.find(": ");
    if (!comment.starts_with("# ") || colon == comment.npos)
        return std::nullopt;
    // The text starts with "# ", so colon is at least 2 and the length can't wrap. "# ice, fall
    // up: citadel on lantern" gives the features "ice" and "fall up" and the one map "citadel on
    // lantern".
    Keeping keep{comment, Split(comment.substr(2, colon - 2), ", "), Split(comment.substr(colon + 2), ", "),
                 ""};
    for (int colour = 0; colour < std::ssize(kColourLetters); ++colour)
        if (rules.miPossibleBlock[colour])
            keep.colours += kColourLetters[colour];
    return keep;
}

// Members are set in the order the class declares them, so mRandom and mKeep must stay ahead of
// mIngredients, whose draw uses them. The patterns, the syllabus and the keeping are not copied
// and must outlive the draft. The twist comes from the syllabus even when a stage is kept.
StageDraft::StageDraft(const PatternBook& patterns, const Syllabus& syllabus, int number, int weight,
                       Random random, const Keeping* keep)
    : mPatterns(patterns),
      mSyllabus(syllabus),
      mNumber(number),
      mTwist(syllabus.TopicOf(number).twist),
      mWeight(weight),
      mRandom(random),
      mKeep(keep),
      mIngredients(keep ? KeptIngredients() : syllabus.DrawIngredients(number, mRandom)) {}

std::vector<const Ingredient*> StageDraft::KeptIngredients() const {
    std::vector<const Ingredient*> kept;
    for (const std::string& feature : mKeep->features)
        if (const auto found = std::ranges::find(Ingredients(), feature, &Ingredient::feature);
            found != Ingredients().end())
            kept.push_back(&*found);
    return kept;
}

std::optional<std::string> StageDraft::Write() {
    // Must come before AddMaps, which drafts the maps in the mStyle set here. Goals is asked again
    // only after the maps are there, since it looks through them for pots.
    DrawColours();
    if (!AddMaps() || Goals().size() > MapData::kGoalSlots)
        return std::nullopt;
    std::string text = fmt::format("# {}\nstage {}\nmoves {}\nscore {}\ncolours {}\n", Comment(), mNumber,
                                   kUntunedMoves + kUntunedMovesPerMap * mMaps.size(), kUntunedScore,
                                   fmt::join(mColours, " "));
    for (const std::string& goal : Goals())
        text += fmt::format("goal {}\n", goal);
    for (const Map& map : mMaps)
        text += map.heading + '\n' + map.draft.Rows();
    return text;
}

/// There are no orange crayons.
void StageDraft::DrawColours() {
    std::string order = Shuffled(mKeep ? mKeep->colours : std::string(kColourLetters), mRandom);
    // The tints are taken from the front of the order, so orange goes to the back.
    if (Has("crayons"))
        std::stable_partition(order.begin(), order.end(), [](char colour) { return colour != 'O'; });
    order.resize(mKeep ? order.size() : kWeights[mWeight].colours);
    // Each ingredient can bring one goal for each tint, so a second tint is taken only while there
    // are fewer ingredients than goal slots.
    mStyle = {kWeights[mWeight].tier,
              order.substr(0, std::ssize(mIngredients) < MapData::kGoalSlots ? 2 : 1)};
    std::ranges::copy_if(kColourLetters, std::back_inserter(mColours),
                         [&](char colour) { return order.find(colour) != order.npos; });
}

/// A walk over the panels, counted from 0, that never comes back on itself.
std::vector<int> StageDraft::DrawPanels() {
    if (mTwist != "maps")
        return {0};
    const int count = mKeep ? std::ssize(mKeep->maps)
                            : std::min(AnyOf(kMapCounts, mRandom), 2 + mNumber / kStagesPerFurtherMap);
    std::vector<int> panels{0};
    while (std::ssize(panels) < count) {
        const int next = mRandom.Range(0, StageData::kPanels);
        if (!std::ranges::count(kHeadings, StepBetween(panels.back(), next)))
            continue;
        // The panel just left is always a neighbour, so a walk shut in by its own panels still
        // gets here and starts over instead of looping for ever.
        if (std::ranges::count(panels, next))
            panels = {0};
        else
            panels.push_back(next);
    }
    return panels;
}

Heading StageDraft::DrawFall() {
    if (const auto named = std::ranges::find(kFalls, mTwist); named != std::end(kFalls))
        return kHeadings[named - kFalls];
    const bool mayTurn = (mTwist == "warps" || mTwist == "currents") && !Has("artifacts") &&
                         !mSyllabus.TopicOf(mNumber).isPractice;
    return mayTurn ? AnyOf(kHeadings, mRandom) : kDown;
}

/// Linked maps fall the way that play travels, so that one seems to pour into the next.
bool StageDraft::AddMaps() {
    const std::vector<int> panels = DrawPanels();
    const int count = static_cast<int>(panels.size());
    const bool linked = count > 1 && mSyllabus.IsKnown("links", mNumber) && OneIn(2, mRandom);
    for (int index = 0; index < count; ++index) {
        // The first map has no step leading to it and borrows the one leading away. Panels 0, 1, 4
        // give right, right, down.
        const int to = std::max(index, 1);
        if (!AddMap(count, panels[index], linked ? StepBetween(panels[to - 1], panels[to]) : DrawFall()))
            return false;
        if (linked && index > 0)
            mMaps[index].draft.LinkTo(mMaps[index - 1].draft);
    }
    return true;
}

const Pattern& StageDraft::DrawShape(int mapCount) {
    if (const Pattern* kept = mKeep ? KeptShape() : nullptr)
        return *kept;
    if (const std::vector<Pattern>& own = mPatterns.Group(mTwist); !own.empty() && mTwist != "conveyors")
        return AnyOf(own, mRandom);
    // Draws until a shape fits, so "shapes" must hold one small enough for each number of maps: 49
    // to 81 cells for a single map, at most 40 for each of six.
    for (;;) {
        const Pattern& shape = AnyOf(mPatterns.Group("shapes"), mRandom);
        const std::size_t cells = shape.Cells().count();
        if (cells <= kMostCells[mapCount] && (mapCount > 1 || cells >= kFewestCells))
            return shape;
    }
}

/// The shape named last for the map about to be added.
const Pattern* StageDraft::KeptShape() const {
    if (!mKeep->keepsLayout || mMaps.size() >= mKeep->maps.size())
        return nullptr;
    const std::string& name = mKeep->maps[mMaps.size()];
    // In "citadel on lantern" the " on " is found at 7, and 7 + 4 = 11 is where "lantern" starts.
    // A name without it is the shape itself.
    const std::string shape = name.substr(name.find(" on ") == name.npos ? 0 : name.find(" on ") + 4);
    for (const std::string_view group : {mTwist, std::string_view("shapes")})
        for (const Pattern& pattern : mPatterns.Group(group))
            if (pattern.name == shape)
                return &pattern;
    return nullptr;
}

/// Every motif, or the one named last for the map about to be added.
std::vector<Pattern> StageDraft::MotifsToTry(const std::string& shape) {
    std::vector<Pattern> motifs = Shuffled(mPatterns.Group("motifs"), mRandom);
    if (!mKeep || !mKeep->keepsLayout || mMaps.size() >= mKeep->maps.size() ||
        mKeep->maps[mMaps.size()] == shape)
        return motifs;
    const std::string& name = mKeep->maps[mMaps.size()];
    // Only the named motif is left. If DrawShape could not find the kept shape and drew another,
    // nothing matches and AddMap fails.
    std::erase_if(motifs, [&](const Pattern& motif) { return motif.name + " on " + shape != name; });
    return motifs;
}

/// The shape is drawn first and a motif found for it, or the roomy shapes would crowd out the rest.
bool StageDraft::AddMap(int mapCount, int panel, Heading fall) {
    const Pattern& shape = DrawShape(mapCount);
    // A sign other than '.' and '-' marks a shape with falls of its own, which is never bridged.
    // The rest are always bridged for artifacts, and otherwise unless OneIn(3) comes up.
    const bool hasOwnFalls = (~shape.Where(".-")).any();
    const bool bridged = !hasOwnFalls && (Has("artifacts") || !OneIn(3, mRandom));
    std::string heading = mapCount > 1 ? fmt::format("map panel {}", panel + 1) : "map";
    if (fall != kDown)
        heading += fmt::format(" {}", kFalls[kArrows.find(ArrowOf(fall))]);

    // Each motif starts from a fresh copy, as a failed Dress can leave the draft half laid.
    const Map bare{MapDraft(bridged ? shape.Bridged() : shape, fall, mStyle), heading, shape.name};
    for (const Pattern& motif : MotifsToTry(shape.name))
        if (Map map = bare; Dress(map, motif)) {
            mMaps.push_back(map);
            return true;
        }
    return false;
}

bool StageDraft::Dress(Map& map, const Pattern& motif) {
    if (mTwist == "conveyors" && !map.draft.LayConveyor(AnyOf(mPatterns.Group(mTwist), mRandom)))
        return false;
    const auto roles = DrawRoles();
    // Roles and odds are drawn anew for each motif, so a motif can fail here by chance alone. When
    // every motif fails, the whole draft is given up.
    if (!roles || !OneIn(OddsAgainst(motif, *roles), mRandom) || !map.draft.LayMotif(motif, *roles))
        return false;
    // The motif is named only if some role uses a part of it. MotifsToTry relies on this: a name
    // that is the shape alone lets it try any motif.
    if (std::ranges::any_of(*roles, [](const MapDraft::Role& role) { return !role.part.empty(); }))
        map.name = fmt::format("{} on {}", motif.name, map.name);
    return std::ranges::all_of(mIngredients, [&](const Ingredient* ingredient) {
        return ingredient->feature != "artifacts" ||
               map.draft.LayArtifacts(ingredient->goal == "Artifact" ? "A1" : "A2");
    });
}

std::optional<std::vector<MapDraft::Role>> StageDraft::DrawRoles() {
    std::vector<MapDraft::Role> roles;
    for (const Ingredient* ingredient : mIngredients) {
        const std::string_view part =
            ingredient->parts[1].empty() ? ingredient->parts[0] : AnyOf(ingredient->parts, mRandom);
        if (!part.empty() && std::ranges::count(roles, part, &MapDraft::Role::part))
            return std::nullopt;
        roles.push_back({ingredient, part});
    }
    return roles;
}

bool StageDraft::Has(std::string_view feature) const {
    return std::ranges::count(mIngredients, feature, &Ingredient::feature);
}

std::vector<std::string> StageDraft::Goals() const {
    std::vector<std::string> goals;
    for (const Ingredient* ingredient : mIngredients)
        for (const char tint : mStyle.tints) {
            // A goal with '#' comes out once for each tint. One without it comes out the same both
            // times, and the repeat is dropped below. A count of 0 leaves the number out.
            const int count = ingredient->counts[mStyle.tier];
            std::string goal =
                count ? fmt::format("{} {}", ingredient->goal, count) : std::string(ingredient->goal);
            std::ranges::replace(goal, '#', tint);
            const auto holdsPot = [&](const Map& map) { return map.draft.Holds(std::string{'p', tint}); };
            // Coloured pots are asked for only in a tint that some map holds.
            const bool idle = goal.empty() || (ingredient->feature == "coloured pots" &&
                                               std::ranges::none_of(mMaps, holdsPot));
            if (!idle && !std::ranges::count(goals, goal))
                goals.push_back(goal);
        }
    return goals;
}

std::string StageDraft::Comment() const {
    std::vector<std::string_view> features;
    std::vector<std::string_view> maps;
    for (const Ingredient* ingredient : mIngredients)
        if (!std::ranges::count(features, ingredient->feature))
            features.push_back(ingredient->feature);
    if (!mTwist.empty())
        features.push_back(mTwist);
    for (const Map& map : mMaps)
        maps.push_back(map.name);
    // WordsOf splits pattern names at blanks, so ", ", ": " and " on " can't occur inside one, and
    // the line can be taken apart again.
    return fmt::format("{}: {}", fmt::join(features, ", "), fmt::join(maps, ", "));
}

} // namespace orlivane

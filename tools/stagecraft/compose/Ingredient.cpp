/*
 * Holds the fixed table of obstacles and goals, and tells which two of them clash. A row joins a
 * goal line to the parts that the feature can play, the range of cells it may cover and its cell
 * codes for three tiers; a row without parts, such as gems, has a zero range and no codes, and
 * carries counts instead. The feature strings are also keys: the clash list repeats them, and
 * MapDraft.cpp compares "hidden cells" and "paintings" literally, so a renamed feature has to be
 * renamed there too, or its special handling silently stops.
 */
#include "stagecraft/compose/Ingredient.h"

#include <algorithm>

namespace orlivane {

namespace {

// clang-format off
constexpr Ingredient kIngredients[]{
    {"slates",          "bSlate",        12, true,  {kFloor},        12, 81, {{{"s1", "s1"}, {"s1", "s2"}, {"s2", "s3"}}}},
    {"mosaic",          "JewelTile",     6,  false, {kFloor},        9,  45, {{{"jt", "jt"}, {"jt", "jt"}, {"", "jt"}}}},
    {"pots",            "DisBlock",      6,  true,  {kWall},         8,  30, {{{"p1", "p2"}, {"p2", "p3"}, {"p3", "p4"}}}},
    {"stones",          "fSlate",        7,  true,  {kWall},         8,  32, {{{"f1", "f1"}, {"f1", "f2"}, {"f2", "f3"}}}},
    {"ice",             "Ice",           6,  true,  {kWall},         8,  32, {{{"i1", "i1"}, {"i1", "i2"}, {"i2", "i2"}}}},
    {"cages",           "Prison",        6,  true,  {kWall},         6,  22, {{{"j1", "j1"}, {"j1", "j2"}, {"j2", "j2"}}}},
    {"vines",           "Multi01",       4,  true,  {kWall},         8,  30, {{{"vi", "vi"}, {"vi", "vi"}, {"vi", "vi"}}}},
    {"webs",            "Web",           4,  true,  {kWall},         8,  27, {{{"wb", "wb"}, {"wb", "wb"}, {"wb", "wb"}}}},
    {"hidden cells",    "",              5,  true,  {kWall},         10, 32, {{{"e", "e"}, {"e", "e"}, {"e", "e"}}}},
    {"coloured pots",   "DisColor p#",   5,  true,  {kWall, kPosts}, 6,  20, {{{"p#", "p#"}, {"p#", "p#"}, {"p#", "p#"}}}},
    {"coloured stones", "fSlate",        5,  true,  {kWall, kPosts}, 6,  16, {{{"f#", "f#"}, {"f#", "f#2"}, {"f#2", "f#2"}}}},
    {"iron",            "IronBox",       4,  false, {kWall, kPosts}, 4,  14, {{{"x1", "x1"}, {"x1", "x2"}, {"x2", "x2"}}}},
    {"letters",         "Letter",        5,  true,  {kWall, kPosts}, 5,  20, {{{"l1", "l2"}, {"l2", "l2"}, {"l2", "l2"}}}},
    {"marbles",         "Marble",        5,  true,  {kWall, kPosts}, 4,  14, {{{"m0", "m0"}, {"m0", "m0"}, {"m0", "m0"}}}},
    {"compasses",       "Compass",       5,  true,  {kWall, kPosts}, 4,  14, {{{"co+i1", "co+i2"}, {"co+i2", "co+i3"}, {"co+i3", "co+i4"}}}},
    {"torches",         "Torch",         4,  true,  {kPosts},        4,  14, {{{"t0", "t0"}, {"t0", "t0"}, {"t0", "t0"}}}},
    {"caves",           "Cave",          4,  false, {kWall, kPosts}, 4,  14, {{{"k1", "k0"}, {"k1", "k0"}, {"k0", "k1"}}}},
    {"bags",            "Bag",           4,  false, {kPosts},        2,  6,  {{{"bg", "bg"}, {"bg", "bg"}, {"bg", "bg"}}}, {15, 24, 35}},
    {"urns",            "BubbleShooter", 5,  false, {kPosts},        2,  6,  {{{"bs", "bs"}, {"bs", "bs"}, {"bs", "bs"}}}, {10, 15, 22}},
    {"gold",            "GoldBar",       5,  false, {kPlots},        8,  16, {{{"g6", "g6"}, {"g6", "g9"}, {"g9", "g9"}}}},
    {"crayons",         "Crayon",        5,  false, {kPlots},        8,  16, {{{"cr#", "cr#"}, {"cr#", "cr#"}, {"cr5", "cr5"}}}},
    {"shrines",         "ComboLight",    5,  false, {kPlots},        8,  16, {{{"cl", "cl"}, {"cl", "cl"}, {"cl", "cl"}}}},
    {"paintings",       "Painting",      6,  false, {kPlots},        12, 36, {{{"d1", "d1"}, {"d1", "d2"}, {"d2", "d2"}}}},
    {"artifacts",       "Artifact",      4,  false, {},              0,  0,  {}, {2, 2, 3}},
    {"artifacts",       "Artifact_B",    3,  false, {},              0,  0,  {}, {2, 3, 4}},
    {"gems",            "Block #",       3,  false, {},              0,  0,  {}, {30, 40, 55}},
    {"points",          "Score",         1,  false, {},              0,  0,  {}, {2000, 3000, 4000}},
};
// clang-format on

constexpr std::array<std::string_view, 2> kClashes[]{
    {"pots", "coloured pots"}, {"ice", "compasses"},    {"vines", "webs"},       {"bags", "urns"},
    {"slates", "urns"},        {"slates", "mosaic"},    {"slates", "paintings"}, {"mosaic", "paintings"},
    {"mosaic", "urns"},        {"mosaic", "artifacts"}, {"gems", "points"},      {"gems", "coloured pots"},
    {"artifacts", "torches"},  {"artifacts", "bags"},   {"artifacts", "urns"},
};

} // namespace

// The span looks into a table with static storage, so pointers to its rows stay valid for the
// whole run. Callers should pass on references to these rows rather than copies, since Clash knows
// a row by its address.
std::span<const Ingredient> Ingredients() {
    return kIngredients;
}

bool Clash(const Ingredient& one, const Ingredient& other) {
    // Two rows that can play one and the same part, and no other, would need the same cells. Pots
    // and ice both have just kWall and so clash, while pots and iron do not by this test, because
    // iron can move to the posts. Rows without parts are left out here, or gems and artifacts
    // would clash for having nothing in common.
    const bool samePart = one.parts == other.parts && !one.parts[0].empty() && one.parts[1].empty();
    return &one == &other || samePart || std::ranges::any_of(kClashes, [&](const auto& pair) {
        // A pair is listed once and matches in either order: "urns" with "bags" finds {"bags",
        // "urns"}.
        return std::ranges::is_permutation(pair, std::array{one.feature, other.feature});
    });
}

} // namespace orlivane

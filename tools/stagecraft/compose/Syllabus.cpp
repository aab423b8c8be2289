#include "stagecraft/compose/Syllabus.h"

#include "stagecraft/compose/Chance.h"
#include "stages/Features.h"

#include <algorithm>

namespace orlivane {

namespace {

struct Twist {
    std::string_view feature;
    int percent;
};

constexpr Twist kTwists[]{{"fall up", 6}, {"fall left", 4}, {"fall right", 4}, {"maps", 8},
                          {"warps", 6},   {"currents", 4},  {"conveyors", 9},  {"dry chains", 2}};

/// How long after its introduction a feature comes back.
constexpr int kPracticeAfter[]{1, 2, 4, 7};
constexpr int kTwoIngredientsFrom = 60;
constexpr int kThreeIngredientsFrom = 150;
constexpr int kIngredientCounts[]{1, 2, 2, 2, 2, 3, 3};
/// A lead that has been away this long is no more overdue for staying away longer.
constexpr int kLongAbsence = 60;

const Ingredient& Slates() {
    return *std::ranges::find(Ingredients(), "slates", &Ingredient::feature);
}

/// Slates go under anything. What takes no cells fits every motif, and would crowd out what has to find one.
int ShareAsCompanion(const Ingredient& ingredient) {
    if (&ingredient == &Slates())
        return 3 * ingredient.share;
    return ingredient.parts[0].empty() ? ingredient.share / 2 : ingredient.share;
}

} // namespace

Syllabus::Syllabus(std::span<const Stage> handmade) : mIntroductions(IntroductionsIn(handmade)) {
    mIntroductions.insert({{"gems", 0}, {"points", 0}});
    Random random(1);
    for (int number = 1; number <= Constant::MaxStage; ++number) {
        const std::string_view twist = DrawTwist(number, random);
        const Ingredient& lead = DrawLead(number, twist, random);
        mTopics[number] = {&lead, twist, IsPractised(lead.feature, number) || IsPractised(twist, number)};
    }
}

bool Syllabus::IsKnown(std::string_view feature, int number) const {
    return mIntroductions.contains(feature) && mIntroductions.at(feature) < number;
}

bool Syllabus::IsPractised(std::string_view feature, int number) const {
    return IsKnown(feature, number) &&
           std::ranges::count(kPracticeAfter, number - mIntroductions.at(feature));
}

/// The arrows of artifact goals only ever point down. Where gems change course they can't slide round a front
/// tile, so a board of warps takes only what falls or lies flat.
bool Syllabus::Suits(const Ingredient& ingredient, std::string_view twist, int number) const {
    constexpr std::string_view kForWarps[]{"slates",  "pots",      "coloured pots", "letters",
                                           "marbles", "paintings", "artifacts",     "gems"};
    if (!IsKnown(ingredient.feature, number))
        return false;
    if (twist == "maps")
        return ingredient.suitsLaterMaps;
    if (twist == "dry chains" && ingredient.feature == "mosaic")
        return false; // the top of such a chain is soon empty, and only a blast could cover it
    if (twist == "warps")
        return std::ranges::count(kForWarps, ingredient.feature);
    return ingredient.feature != "artifacts" || twist.empty() || twist == "conveyors";
}

std::string_view Syllabus::DrawTwist(int number, Random& random) const {
    for (const Twist& twist : kTwists)
        if (IsPractised(twist.feature, number))
            return twist.feature;
    if (std::ranges::any_of(Ingredients(),
                            [&](const Ingredient& each) { return IsPractised(each.feature, number); }))
        return "";
    int roll = random.Range(0, 100);
    for (const Twist& twist : kTwists)
        if ((roll -= twist.percent) < 0)
            return IsKnown(twist.feature, number) ? twist.feature : "";
    return "";
}

/// The one that is being practised, or else the most overdue, give or take.
const Ingredient& Syllabus::DrawLead(int number, std::string_view twist, Random& random) const {
    const Ingredient* lead = &Slates();
    int best = 0;
    for (const Ingredient& ingredient : Ingredients()) {
        if (!Suits(ingredient, twist, number))
            continue;
        if (IsPractised(ingredient.feature, number))
            return ingredient;
        int absence = 0;
        while (absence < std::min(kLongAbsence, number - 1) &&
               TopicOf(number - 1 - absence).lead != &ingredient)
            ++absence;
        if (const int claim = absence * ingredient.share * random.Range(2, 5); claim > best) {
            best = claim;
            lead = &ingredient;
        }
    }
    return *lead;
}

std::vector<const Ingredient*> Syllabus::DrawIngredients(int number, Random& random) const {
    const Topic& topic = TopicOf(number);
    const bool simple = topic.isPractice || number < kTwoIngredientsFrom || topic.twist == "maps";
    const int most = number < kThreeIngredientsFrom ? 2 : 3;
    const std::size_t wanted = simple ? random.Range(1, 3) : std::min(most, AnyOf(kIngredientCounts, random));

    std::vector<const Ingredient*> chosen{topic.lead};
    if (topic.lead->goal.empty())
        chosen.push_back(&Slates()); // something to find in the hidden cells

    std::vector<const Ingredient*> deck;
    for (const Ingredient& ingredient : Ingredients())
        if (!ingredient.goal.empty() && ingredient.feature != "points" &&
            Suits(ingredient, topic.twist, number))
            deck.insert(deck.end(), ShareAsCompanion(ingredient), &ingredient);
    for (const Ingredient* ingredient : Shuffled(deck, random))
        if (chosen.size() < wanted &&
            std::ranges::none_of(chosen, [&](const Ingredient* other) { return Clash(*ingredient, *other); }))
            chosen.push_back(ingredient);
    return chosen;
}

} // namespace orlivane

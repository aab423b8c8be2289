#pragma once

#include "engine/base/Random.h"
#include "stagecraft/compose/Ingredient.h"
#include "stages/Stage.h"

#include <map>

namespace orlivane {

/// What each composed stage is to be about. Nothing comes before the hand-made stage that introduces it, what
/// is new is practised at once, and after that every obstacle has its turn.
class Syllabus {
public:
    struct Topic {
        const Ingredient* lead = nullptr;
        /// A feature of the board itself, such as "warps" or "fall up"; empty for a plain board.
        std::string_view twist;
        /// It follows closely on an introduction.
        bool isPractice = false;
    };

    explicit Syllabus(std::span<const Stage> handmade);

    const Topic& TopicOf(int number) const { return mTopics.at(number); }
    bool IsKnown(std::string_view feature, int number) const;
    /// The lead and what goes with it: more, as the stages go on.
    std::vector<const Ingredient*> DrawIngredients(int number, Random& random) const;

private:
    bool IsPractised(std::string_view feature, int number) const;
    bool Suits(const Ingredient& ingredient, std::string_view twist, int number) const;
    std::string_view DrawTwist(int number, Random& random) const;
    const Ingredient& DrawLead(int number, std::string_view twist, Random& random) const;

    std::map<std::string_view, int> mIntroductions;
    std::map<int, Topic> mTopics;
};

} // namespace orlivane

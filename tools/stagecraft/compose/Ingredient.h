#pragma once

#include <array>
#include <span>
#include <string_view>

namespace orlivane {

/// The parts of a motif, each as its light sign and its heavy sign.
inline constexpr std::string_view kFloor = "oO", kWall = "xX", kPosts = "*@", kPlots = "mn";

/// An obstacle or a goal that a stage can be composed of.
struct Ingredient {
    static constexpr int kTiers = 3;

    /// The cell codes for the light and the heavy sign of a part. "#" stands for the letter of a colour.
    struct Codes {
        std::string_view light, heavy;
    };

    /// As FeaturesOf names it; "gems" and "points" need no introduction.
    std::string_view feature;
    /// The goal line, with "#" as in the codes; empty if it is only ever in the way.
    std::string_view goal;
    /// How often it leads a stage, against the others.
    int share = 0;
    /// Whether it can be the goal of every map of a stage.
    bool suitsLaterMaps = false;
    /// The parts that it can play, and the fewest and most cells that it may cover.
    std::array<std::string_view, 2> parts;
    int fewest = 0, most = 0;
    /// From easy to hard.
    std::array<Codes, kTiers> codes;
    std::array<int, kTiers> counts{};
};

std::span<const Ingredient> Ingredients();

/// Whether two would muddle each other, or crowd the same layer.
bool Clash(const Ingredient& one, const Ingredient& other);

} // namespace orlivane

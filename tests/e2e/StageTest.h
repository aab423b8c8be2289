#pragma once

#include "GameTest.h"

namespace orlivane {

/// The whole game, on small stages that the test writes out.
class StageTest : public GameTest {
protected:
    /// Five by five, with a slate under each of the first three cells. Its corners are cells 20, 24, 56
    /// and 60.
    static constexpr const char* kSlates = R"(
  R+s1 R+s1 B+s1 R G
  G    B    Y    G B
  B    Y    G    B Y
  Y    G    B    Y G
  G    G    Y    B B
)";
    /// Matches the three reds, and so clears the slates.
    static inline const std::string kClearSlates = "swipe 23 left;";

    /// Puts the stages of that text in the place of the shipped ones.
    void Define(const std::string& stages);
    /// Boots into stage 12, made of these settings and rows, and waits for the first move.
    void Begin(const std::string& settings, const std::string& rows = kSlates);
    /// The text of a stage. Unless the settings say otherwise, it has 20 moves and a score target of 1000.
    static std::string StageText(int number, const std::string& settings, const std::string& rows = kSlates);

    /// Runs until the game waits for the player, and closes any interstitial on the way.
    void SettlePastAdvert();
    /// An object of the in-game screen.
    Object& Field(std::string_view path);
    /// The counts in the HUD's goal list, with "done" for a tick.
    std::vector<std::string> ShownGoals();
    /// The blocks of the map in play that have that special kind.
    int CountSpecials(SBlockType special);
};

} // namespace orlivane

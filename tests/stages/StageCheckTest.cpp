/*
 * Feeds small stages written as text through ReadStages into CheckStage and compares the failure
 * message, then asks AreTwins whether pairs of such stages are alike. RefusalOf puts a fixed
 * header before the text and returns the message, which is empty if nothing is refused. A refusal
 * has to name the file, the line and the fault, while several accepted stages differ from refused
 * ones in a detail and so mark where a rule ends. The twin cases bypass CheckStage and can
 * therefore do without goals and limits.
 */
#include "stages/check/StageCheck.h"
#include "stages/Features.h"
#include "stages/StageReader.h"
#include "support/StageText.h"
#include "support/WorldTest.h"

#include <algorithm>

namespace orlivane {
namespace {

/// `body` starts on line 5, and a semicolon in it ends a line.
std::string RefusalOf(std::string body) {
    std::ranges::replace(body, ';', '\n');
    // Reading happens inside the callback as well, so a fault that ReadStages reports would come
    // back just like one from CheckStage. The name "f" is what the messages begin with.
    return FailureOf(
        [&] { CheckStage(ReadStages("stage 1\nmoves 9\nscore 9\ncolours R Y G B\n" + body, "f").front()); });
}

// Each row brings its own leading semicolon, so this joins straight onto `map`. Cases append it to
// have room for a match, since a map that is too small is refused for that instead of for the
// fault under test.
const std::string kOpen = Rows(3, ". . .");
// Nine rows of nine cells, with one s1 so that every panel using it has something for a bSlate
// goal.
const std::string kFull = "; s1 . . . . . . . ." + Rows(8, ". . . . . . . . .");

TEST(StageCheck, RefusesWhatTheRulesCannotPlayAndNamesTheLine) {
    const struct {
        std::string body;
        int line;
        // Only a part of the message, enough to tell that this rule refused the stage and not
        // another one that the same map might break.
        std::string fault;
    } cases[]{
        {"map" + kOpen, 1, "lacks its moves, its score or a goal"},
        {"goal None;goal Score 9;map" + kOpen, 5, "a gap in the goal slots"},
        {"goal Score 9;goal fSlate_Red;map" + kOpen + "; fR . .", 6, "no rule ever meets"},
        {"goal Block P 9;map" + kOpen, 5, "gem never appears"},
        {"goal Ice;map" + kOpen, 5, "no map has what this goal clears"},
        {"goal DisColor pR;map" + kOpen + "; pG . .", 5, "no map has what this goal clears"},
        {"goal Artifact 1;map" + kOpen, 5, "no goal cell"},
        {"goal Bag 3;map" + kOpen + ";map panel 2" + kOpen + "; bg . .", 5, "first map has nothing"},
        {"goal JewelTile;map" + kOpen, 5, "no jewel tile to spread"},
        {"goal Score 9;map" + kOpen + ";map" + kOpen, 1, "two maps lie on one panel"},
        {"goal bSlate;map" + kFull + ";map panel 2" + kFull + ";map panel 3" + kFull + ";map panel 6; s1", 1,
         "the pool has 270"},

        {"goal Score 9;map" + kOpen + "; R R| R+j1", 10, "run of three"},
        {"goal Score 9;map" + kOpen + "; . G .; . G .", 9,
         "cell 2 of the row, not counting holes, starts in a run"},
        {"goal Score 9;map; . . .; > . .; . . .", 8, "from two sides"},
        {"goal Score 9;map; > v; ^ <", 7, "runs in a loop"},
        {"goal Score 9;map; . . ^; . f1 ^; . . ^", 9, "wait for ever for a slide"},
        {"goal Score 9;map; vi . ^; . . ^; . . ^", 7, "wait for ever for a slide"},
        {"goal Score 9;map; . _ ." + kOpen, 7, "starts empty"},
        {"goal Score 9;map" + kOpen + "; . f1 .; . _ .", 11, "starts empty"},
        {"goal Score 9;map" + kOpen + "; . pP .", 10, "colour that never appears"},
        {"goal Score 9;map" + kOpen + "; . fO2 .", 10, "colour that never appears"},
        {"goal Score 9;map" + kOpen + "; cr5 & .; & & .", 10, "colour that never appears"},
        {"goal Painting;map" + kOpen + "; d1 d1 a21+d1", 10, "not all under dust"},
        {"goal DisBlock;map" + kOpen + "; . p1+f1 .", 10, "no room for one"},
        {"goal Score 9;map" + kOpen + "; c>+g6 cv+& .; c^+& c<+& .", 10, "conveyor would tear"},
        {"goal Score 9;map" + kOpen + "; c> c> cv; . . c<", 10, "conveyor that no other feeds"},
        {"goal Ice;map" + kOpen + "; i1 i3 .", 10, "too thick"},
        {"goal JewelTile;map; jt . W1" + kOpen + "; w1 . .", 7, "never takes a jewel tile"},

        {"goal Cave;map" + kOpen + "; k1 . .;map panel 2" + kOpen + "; k1 . .", 15, "only on the first map"},
        {"goal Score 9;map" + kOpen + ";map panel 2" + kOpen + "; k0 . .", 14, "only on the first map"},
        {"goal Score 9;map" + kOpen + ";map panel 2" + kOpen + "; cl & .; & & .", 14,
         "only on the first map"},
        {"goal GoldBar;map" + kOpen + ";map panel 2" + kOpen + "; g6 & .; & & .", 14,
         "only on the first map"},
        {"goal Score 9;map" + kOpen + ";map panel 2" + kOpen, 11, "nothing to clear"},
        {"goal Score 9;map; A1 . ." + kOpen, 7, "no goal asks for"},
        {"goal Artifact 1;map" + kOpen + "; go go .", 7, "no way to a goal"},
        {"goal Artifact 1;map" + kOpen + "; . t0 .; go go go", 7, "no way to a goal"},
        {"goal bSlate;map; s1 .; . .", 7, "no room for a match"},
        {"goal bSlate;map; !+s1 ! !" + kOpen, 7, "no room for a match"},
        {"goal bSlate;map" + Rows(3, ". . . -") + "; - - - s1", 10, "no match or blast can reach"},
        {"goal bSlate;map" + kOpen + "; . bg+s1 .", 10, "no match or blast can reach"},
        {"goal bSlate;map" + kOpen + "; - e^+s1 -", 10, "no match or blast can reach"},
        {"goal Web;map" + kOpen + "; - - -; . wb .", 11, "no match or blast can reach"},

        {"goal Score 9;map" + Rows(1, ". . . . .") + "; . f1 f1 f1 ." + Rows(1, ". . . . ."), 9,
         "cell 3 of the row, not counting holes, may stay empty for as long as the obstacles"},
        {"goal Ice;map" + Rows(1, ". . . . .") + "; . i1 i1 i1 ." + Rows(1, ". . . . ."), 9,
         "cell 3 of the row, not counting holes, may stay empty"},
        {"goal Torch;map; - t0 -" + kOpen, 8, "cell 2 of the row, not counting holes, may stay empty"},
        {"goal Score 9;map; g6 & .; & & .; . . .; . . .", 9,
         "cell 1 of the row, not counting holes, may stay"},
        {"goal Score 9;map; . ! ." + kOpen, 7,
         "cell 2 of the row, not counting holes, starts a chain with no refills"},
        {"goal Score 9;map" + kOpen + "; . . .+h", 10,
         "cell 3 of the row, not counting holes, is marked as held"},
        {"goal Score 9;map" + kOpen + "; e^ e^ e^; _+h _+h _+h", 11, "no match at the start breaks"},
        {"goal Score 9;map" + kOpen + "; f2 f2 f2; _+h _+h _+h", 11, "no match at the start breaks at a hit"},
        {"goal Score 9;map" + kOpen + "; - !+h -", 10, "starts a chain with no refills, and stays empty"},
        {"goal Score 9;map; . . .; . !+_ .; . . .; . . .", 8, "right under a cell of the board"},
        {"goal Score 9;map; - !+_ -; - _+h -" + kOpen, 8, "held for good"},

        {"goal Ice;map" + kOpen + ";map panel 2" + kOpen + "; i1 . .", 7,
         "nothing for a goal that a later map has"},
    };
    for (const auto& [body, line, fault] : cases)
        EXPECT_THAT(RefusalOf(body), testing::AllOf(testing::StartsWith("f:" + std::to_string(line) + ":"),
                                                    testing::HasSubstr(fault)))
            << body;
}

// The single f1 leaves open columns on both sides to feed the cell beneath it, whereas three f1 in
// the middle of a row of five, refused above, leave the centre cell with no feeder. In the same
// way a match beside f1 frees the held cells, but beside f2 it does not. In the last stage the
// first two maps lack an s1 for bSlate, yet have an i1 for the other goal, so no map is without
// something to clear.
TEST(StageCheck, TakesCellsThatSlidesFeedAndHoldsThatTheFirstMatchesFree) {
    // The list needs one element type, so the entry that joins no strings has to be made a
    // std::string explicitly.
    for (const std::string& body : {
             "goal Score 9;map" + kOpen + "; . f1 .; . . .",
             "goal Score 9;map" + kOpen + "; f1 . f1; . . .",
             std::string("goal Score 9;map; . - .; . - .; . !+_ .; . . .; . . ."),
             "goal Score 9;map" + kOpen + "; f1 f1 f1; _+h _+h _+h",
             "goal Score 9;map" + kOpen + "; g6 & .; & & .",
             "goal Ice;goal bSlate;map" + kOpen + "; i1 . .;map panel 2" + kOpen + "; i1 . .;map panel 3" +
                 kOpen + "; s1 . .",
         })
        EXPECT_EQ(RefusalOf(body), "") << body;
}

/// A map of the one is like a map of the other.
TEST(Twins, ShareAMapOrTheCellsOfTheirHolesAndObstacles) {
    // A bare `stage` line is enough of a header here, since the text is only read and never
    // checked for being playable.
    const auto stage = [](const std::string& maps) {
        std::string text = "stage 1\n" + maps;
        std::ranges::replace(text, ';', '\n');
        return ReadStages(text, "f").front();
    };
    // Has neither holes nor obstacles. It serves as a first map that matches nothing in the other
    // stage, so that the likeness must be found on panel 2, and as a stage compared with itself.
    const std::string plain = "map; . . .; . . .; . . .";
    // What counts is where the obstacles and holes are, not their kind or strength: f1 is like
    // i2+s1 in the same cell, and s1 like s2. Moving the obstacle to another cell breaks the
    // likeness, even to the mirrored one as with `s1 . .` and `. . s1`, and so does a hole that
    // only one of the maps has.
    const struct {
        std::string one, other;
        bool twins;
    } cases[]{
        {plain + ";map panel 2; s1 . .; . . .; . . .", "map; s1 . .; . . .; . . .", true},
        {"map; f1 . .; . . .; . . -", "map; i2+s1 . .; . . .; . . -", true},
        {"map; p1 . .; . . .; . . -", "map; . . .; . x1 .; . . -", false},
        {"map; s1 . .; . . .; . . .", "map; . . s1; . . .; . . .", false},
        {"map; s1 . .; . . .; . . -", "map; s2 . .; . . .; . . -", true},
        {"map; s1 . .; . . .; . . .", "map; d1 . .; . . .; . . .", true},
        {plain, plain, true},
        {"map; f1 . .; . . .; . . -", "map; f1 . .; . . .; . . .", false},
    };
    // Both texts are printed on failure, because the expected true or false alone would not tell
    // which pair went wrong.
    for (const auto& [one, other, twins] : cases)
        EXPECT_EQ(AreTwins(stage(one), stage(other)), twins) << one << " | " << other;
}

} // namespace
} // namespace orlivane

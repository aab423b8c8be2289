/*
 * Runs the stage composer and the tuner on a throwaway copy of the hand-made stages and looks at
 * the maps that result. A StageBook opened on that folder is shared by the Composer and the Tuner,
 * so what they lay or limit shows in Find at once, while a test that reads the files again has to
 * call Save first. The tuner gets players and dealers with fixed answers, so its limits, scores
 * and win rates can be worked out by hand. The layout checks need no folder and judge maps written
 * as text.
 */
#include "stagecraft/compose/Composer.h"
#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "stagecraft/tune/Tuner.h"
#include "stages/Features.h"
#include "stages/StageReader.h"
#include "support/StageText.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace orlivane {
namespace {

/// A folder with the hand-made stages and no others.
class Composing : public testing::Test {
protected:
    // The members are initialised before this body runs, so the folder is there to write into.
    // Saving a book then changes this copy and not the stages in ORLIVANE_STAGES.
    Composing() { WriteFile(handmade, ReadFile(ORLIVANE_STAGES "/handmade.stages")); }

    TempFolder folder;
    // Has to stay below `folder`, whose path it reads while being initialised.
    const std::filesystem::path handmade = folder.Path() / "handmade.stages";
};

TEST_F(Composing, EveryTopicFindsAStageAndNoneComesBeforeItsIntroduction) {
    StageBook book(folder.Path());
    Composer composer(book, ORLIVANE_STAGES);
    // The remainder runs through the weights from 0 to kHeaviest, so the stages are not all laid
    // at one weight.
    for (int number = 1; number <= Constant::MaxStage; ++number)
        if (!book.IsHandmade(number))
            composer.Compose(number, {.draw = 77, .weight = number % (StageDraft::kHeaviest + 1)});
    book.Save();

    const std::vector<Stage> stages = ReadStageFolder(folder.Path());
    EXPECT_EQ(std::ssize(stages), Constant::MaxStage);
    // A composed stage that showed something before the hand-made stage introducing it would make
    // the two sides differ.
    EXPECT_EQ(IntroductionsIn(stages), IntroductionsIn(book.Handmade()));
}

TEST_F(Composing, TheWeightChangesAStageButNotItsShape) {
    StageBook book(folder.Path());
    Composer composer(book, ORLIVANE_STAGES);
    for (int number = 700; number < 720; ++number) {
        // Both calls leave `draw` at its default, so only the weight can account for a difference.
        composer.Compose(number, {.weight = StageDraft::kLightest});
        // A copy, since the next Compose lays the same number again.
        const MapData light = book.Find(number)->maps.front();
        composer.Compose(number, {.weight = StageDraft::kHeaviest});
        const MapData heavy = book.Find(number)->maps.front();
        EXPECT_EQ(ShapeOf(light), ShapeOf(heavy)) << number;
        EXPECT_NE(light.miPossibleBlock, heavy.miPossibleBlock) << number;
    }
}

TEST_F(Composing, LayingAStageAnewKeepsWhatItsCommentNamesAndItsColours) {
    StageBook book(folder.Path());
    Composer composer(book, ORLIVANE_STAGES);
    for (const int number : {32, 455, 865}) {
        composer.Compose(number, {.draw = 5});
        const std::string comment = book.FirstLineOf(number);
        const MapData before = book.Find(number)->maps.front();
        // The draw changes from 5 to 6, so what stays the same is owed to `keep`.
        composer.Compose(number, {.draw = 6, .keep = Keeping::Of(comment, before)});
        EXPECT_EQ(book.FirstLineOf(number), comment);
        EXPECT_EQ(book.Find(number)->maps.front().miPossibleBlock, before.miPossibleBlock) << number;
    }
}

TEST_F(Composing, SettingALimitRewritesItsLineAndNothingElse) {
    // `moves 3` also stands in a comment and in stage 2, and the uneven spaces would be lost if
    // the file were written anew from parsed maps.
    WriteFile(handmade,
              "# moves 3\nstage 1\nmoves 3\nmap\n  .   .\n\n# Two.\nstage 2\nmoves 3\nmap\n  . .\n");
    StageBook book(folder.Path());
    book.Set(1, "moves", 17);
    book.Save();
    EXPECT_EQ(ReadFile(handmade),
              "# moves 3\nstage 1\nmoves 17\nmap\n  .   .\n\n# Two.\nstage 2\nmoves 3\nmap\n  . .\n");
}

/// Needs 25 or 26 moves with four colours, and can't win with more.
void PlayPoorly(std::string_view, std::vector<Trial>& trials) {
    for (Trial& trial : trials) {
        const MapData& rules = trial.stage.maps.front();
        for (int run = 0; run < trial.runCount; ++run) {
            // Of 50 runs, 45 take 25 moves and 5 take 26. With four colours a limit of 25
            // therefore wins 0.9 of them, and one of 26 or more wins all.
            const int moves = 25 + (run % 10 == 9);
            const bool won =
                std::ranges::count(rules.miPossibleBlock, true) == 4 && moves <= rules.miMoveCount;
            trial.runs.push_back({won, moves, trial.withFinale ? 7000 : 0});
        }
    }
}

std::vector<int> DealWell(std::span<const Stage* const> stages) {
    // A zero for each stage says that no deal lacked a move, which gives the tuner no reason to
    // draw again.
    return std::vector<int>(stages.size());
}

TEST_F(Composing, TheTunerLightensAComposedStageButOnlyLimitsAHandmadeOne) {
    constexpr int kComposed = 52, kHandmadeOfFiveColours = 9;
    StageBook book(folder.Path());
    Composer composer(book, ORLIVANE_STAGES);
    composer.Compose(kComposed, {});

    const auto winRates =
        Tuner(book, composer, PlayPoorly, DealWell, {.runs = 50}).Tune({kHandmadeOfFiveColours, kComposed});
    // A win rate above 0 shows that the composed stage was brought to four colours. The hand-made
    // one keeps its five, so it wins nothing at any limit.
    EXPECT_EQ(book.Find(kComposed)->maps.front().miMoveCount, 25);
    EXPECT_EQ(book.Find(kComposed)->maps.front().miS_Count, 7000);
    EXPECT_EQ(winRates.at(kComposed), 0.9);
    EXPECT_EQ(book.Find(kHandmadeOfFiveColours)->maps.front().miMoveCount, 45);
    EXPECT_EQ(winRates.at(kHandmadeOfFiveColours), 0);
}

TEST_F(Composing, ScoringAloneKeepsTheLimit) {
    constexpr int kComposed = 52;
    StageBook book(folder.Path());
    Composer composer(book, ORLIVANE_STAGES);
    composer.Compose(kComposed, {.weight = 1}); // four colours, which the bot can win with
    // More than the 26 moves of the slowest run, so all 50 win, and different from the 25 that
    // Tune would choose.
    book.Set(kComposed, "moves", 30);

    const auto winRates = Tuner(book, composer, PlayPoorly, DealWell, {.runs = 50}).Score({kComposed});
    EXPECT_EQ(book.Find(kComposed)->maps.front().miMoveCount, 30);
    EXPECT_EQ(book.Find(kComposed)->maps.front().miS_Count, 7000);
    EXPECT_EQ(winRates.at(kComposed), 1);
}

TEST(Layouts, SpreadAMotifOverEveryCurrentAndLeaveNoCellsBeyondHiddenOnes) {
    const auto map = [](std::string rows) {
        std::string text = "stage 1\ncolours R Y G B\ngoal bSlate\nmap" + rows;
        std::ranges::replace(text, ';', '\n');
        return ReadStages(text, "f").front().maps.front();
    };
    // Four columns run left and five run right, with an s1 in each part. In the second map both s1
    // lie in the left part, so the right one goes without.
    const std::string twoCurrents = Rows(4, "<+s1 < < < > > > > >+s1");
    EXPECT_TRUE(SpreadsOverCurrents(map(twoCurrents)));
    EXPECT_FALSE(SpreadsOverCurrents(map(Rows(4, "<+s1 <+s1 < < > > > > >"))));
    EXPECT_TRUE(SpreadsOverCurrents(map(Rows(4, "s1 s1 . . . . . . ."))));

    const std::string board = Rows(5, ". . . . .");
    EXPECT_TRUE(LeavesNoStrays(map(board + "; e^ e^ e^ e^ e^")));
    // The unbroken row of hidden cells cuts off the row below it; the gap in the next case joins
    // them again.
    EXPECT_FALSE(LeavesNoStrays(map(board + "; e^ e^ e^ e^ e^; . . . . .")));
    EXPECT_TRUE(LeavesNoStrays(map(board + "; e^ e^ . e^ e^; . . . . .")));
}

// Leaves out the move limit and the score, which the tuner sets even on a board it keeps.
bool IsSameBoard(const MapData& one, const MapData& other) {
    return one.maBlock == other.maBlock && one.maBTile == other.maBTile && one.maFTile == other.maFTile &&
           one.miPossibleBlock == other.miPossibleBlock;
}

TEST_F(Composing, TheTunerDrawsAnewAComposedStageThatCanBeDealtWithoutAMoveAndNamesAHandmadeOne) {
    constexpr int kComposed = 52, kHandmade = 9;
    StageBook book(folder.Path());
    Composer composer(book, ORLIVANE_STAGES);
    composer.Compose(kComposed, {});
    const MapData firstDraw = book.Find(kComposed)->maps.front();
    const auto deal = [&](std::span<const Stage* const> stages) {
        std::vector<int> withoutMove;
        for (const Stage* stage : stages) {
            const int number = stage->row.miIndex;
            // The hand-made stage lacks a move whenever it is dealt, the composed one only while
            // it still has its first board, so a single new draw cures it.
            const bool lacks =
                number == kHandmade || (number == kComposed && IsSameBoard(stage->maps.front(), firstDraw));
            withoutMove.push_back(lacks ? 3 : 0);
        }
        return withoutMove;
    };

    Tuner tuner(book, composer, PlayPoorly, deal, {.runs = 50});
    tuner.Tune({kHandmade, kComposed});
    EXPECT_FALSE(IsSameBoard(book.Find(kComposed)->maps.front(), firstDraw));
    // The composed stage must be gone from the list once its new board deals well.
    EXPECT_THAT(tuner.DealtWithoutMove(), testing::ElementsAre(testing::Pair(kHandmade, 3)));
}

} // namespace
} // namespace orlivane

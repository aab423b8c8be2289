/*
 * Plays the tutorial films inside a running game and compares the popup's little board, written
 * out as text, with the board that each film should end on. Rebuild loads a stage and returns once
 * its popup shows; Board then reads the cells and the blocks lying on them. The other tests close,
 * retry or leave in the middle of a film, and check that effects, depths and flags go back to what
 * they were. Timing matters throughout: the waits are counted from the step that shows the popup.
 */
#include "GameTest.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "screens/field/FieldUI.h"

#include <map>

namespace orlivane {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Screening {
    int stage;
    // Time from the film's first step to its last board. One step later the film is back at its
    // first board.
    float seconds;
    /// Rows between "/". A cell is its blocks and then its tiles; "." is bare floor, and "X" a hole.
    const char* lastBoard;
};

// clang-format off
const Screening kScreenings[] = {
    {1,   2.85f, "G Y Y P R / G P R G G / B P B B Y / B G Y G G / P P Y B B"},
    {2,   3.85f, "P Y . G B / P P . P Y / Y G . Y P / P . . . R / R P . Y R"},
    {3,   3.85f, "P Y P Y G / P G . G R / R . . . Y / . . . . . / R . . . P"},
    {4,   5.70f, ". Y . Y R / . G . Y G / R G . G R / Y Y . Y . / R . Y G ."},
    {5,   2.80f, "P B P G R / G G R DisBlock R / G DisBlock DisBlock DisBlock Y / P B Y R P / G Y G P Y"},
    {6,   2.45f, "G G . Y R / G R . B R / . . . . . / P B . B P / G Y . P Y"},
    {7,   4.45f, "G . . . P / . . . . . / . . . . . / . . . . . / G . . . R"},
    {8,   4.25f, "R G R B B / Y R Y P P / R G Artifact_AG Y G / P P Y G R / Yv Rv v Yv Gv"},
    {18,  2.70f, "P R Y B Y / Y B G R Y / P FSlateLv1 B G R / R P R R Y / G B R G Y"},
    {21,  3.85f, "R G G P P / P R Torch_On B Y / Y R Torch_On G P / P P Torch_On B Y / R R Y P R"},
    {31,  3.85f, "R G G P P / P R P B Y / Y R R G P / P P Y B Y / R R Y P R"},
    {41,  4.65f, "R Y G G P / G Y Y* B Y / R R B* R P / G Y* R* G* Y / R R Y R R"},
    {51,  6.65f, "P B R B G / B GoldBar_Box_UL GoldBar_Box_UR . R / P GoldBar_Box_DL GoldBar_Box . R / "
                 "G . . . B / G B G Y Y"},
    {66,  5.65f, "P~ R~ B~ B~ P~ / G~ Y~ G~ G~ R~ / R . . . P~ / B~ B~ R P P / P~ P~ B~ Y~ Y~"},
    {86,  4.55f, "P B P B G / R R Bag_Close B R / P . Bag_Close G B / R . Bag_Close Y R / B . Y R G"},
    {111, 4.80f, "P B R B G / R R G . R / P G P . B / G R . . R / B G Y R G"},
    {146, 9.25f, "Y B G P G / G P P Y B / R . . . . / P G B Y B / B G Y R G"},
    {191, 5.85f, "Y B R P R / Y . . . P / R Letter_Unlock . . B / P G B Y B / R R Y G P"},
    {251, 3.25f, "P B . . . / R R P . R / P G . . B / G R DisBlock_Red . R / B G Y R G"},
    {301, 3.35f, "Y B B Y P / Y . . . Y / R X . X R / P G B Y B / R R Y G P"},
    {351, 3.35f, "Y B R Y P / Y G R G Y / R . . . R / P G BPrison_BGPrison_Lv1 Y B / R R Y G P"},
    {401, 3.25f, "P B . . . / R R P . R / P G . . B / G R FSlate_Red . R / B G Y R G"},
    {451, 5.85f, "Y B R P R / Y . . . P / R Marble_On . . B / P G B Y B / R R Y G P"},
};
// clang-format on

/// The sprites that are shown on an object and below it, the common ones by a sign.
std::string SpritesOf(const Object& object) {
    // A sprite without a sign keeps its full name, as "DisBlock" does. TileDefault maps to
    // nothing, which is how bare floor comes out as ".".
    static const std::map<std::string_view, std::string_view> kSigns{
        {"Red", "R"},      {"Yellow", "Y"},    {"Green", "G"},       {"Blue", "B"},      {"Purple", "P"},
        {"Goalspot", "v"}, {"JewelTile", "*"}, {"JewelDust_B", "~"}, {"TileDefault", ""}};
    // An inactive object hides its children too, so the walk stops here. The outline and the
    // finger are left out because they are not part of the board.
    if (!object.IsActive() || object.Name() == "OutLine" || object.Name() == "finger")
        return "";
    const Sprite* sprite = object.TryGet<Sprite>();
    const std::string_view name = sprite ? sprite->Name() : "";
    std::string names{kSigns.contains(name) ? kSigns.at(name) : name};
    // Parents come before children, so a red sprite with a "Goalspot" below it reads "Rv".
    for (const Object* child : object.Children())
        names += SpritesOf(*child);
    return names;
}

class TutorialTest : public GameTest {
protected:
    // Looked up anew on each call, because the pointer is cleared when the game goes to the lobby.
    Object& Popup() { return *Manager().mTutorialPopUp; }
    Object& List(const std::string& name) { return Popup().Child("CellBlockPanel/" + name); }
    int EffectDepth() { return Manager().mPoolEffectList->Get<Panel>().Depth(); }
    static int ShownIn(const Object& list) {
        return std::ranges::count_if(list.Children(), &Object::IsActive);
    }

    /// Starts a stage in the loaded scene, as "next" and "retry" do. It returns in the step that shows the
    /// popup.
    void Rebuild(int stage) {
        Manager().miStageNo = stage;
        Manager().LoadGame();
        driver.RunUntil("the tutorial", [&] { return Manager().isTutorialProgress; });
    }

    // Writes the cells in list order, five to a row. Blocks are matched to cells by place and not
    // by index, so a block in mid-move, a unit or more from every cell, is missing from the text.
    std::string Board() {
        std::string rows;
        for (int index = 0; const Object* cell : List("DefaultPanel/List_Cell").Children()) {
            // A cell whose sprite has no frame is a hole.
            std::string seen = cell->Get<Sprite>().Frame() ? "" : "X";
            for (const char* list : {"DefaultPanel/List_Block", "DefaultPanel/List_NewBlock"})
                for (const Object* block : List(list).Children())
                    if (glm::distance(block->LocalPosition(), cell->LocalPosition()) < 1)
                        seen += SpritesOf(*block);
            seen += SpritesOf(*cell);
            // Index 0 gets no separator, 5, 10, 15 and 20 get " / ", and the others a space.
            rows += (index == 0 ? "" : index % 5 == 0 ? " / " : " ") + (seen.empty() ? "." : seen);
            ++index;
        }
        return rows;
    }
};

TEST_F(TutorialTest, OnePopupPlaysEveryFilmTwiceOverToItsLastBoard) {
    // Stage 9 has no film of its own, so the field comes up without the popup and Rebuild can
    // switch topics from there.
    Play("start 9");
    for (const auto& [stage, seconds, lastBoard] : kScreenings) {
        SCOPED_TRACE(stage);
        Rebuild(stage);
        EXPECT_EQ(TextAt("Disc/DiscLabel"), Manager().GetMessageStr("Tutorial " + std::to_string(stage)));
        const std::string firstBoard = Board();
        // The popup holds the first board for 0.3 s before the film begins.
        driver.Wait(0.3f);
        for (int loop = 0; loop < 2; ++loop) {
            // In the first pass this step begins the film, and in the second it starts it over, so
            // the board must be back at its beginning both times.
            driver.Step();
            EXPECT_EQ(Board(), firstBoard);
            driver.Wait(seconds);
            EXPECT_EQ(Board(), lastBoard);
        }
        // Closed in the middle of a third run, it must leave nothing behind for the next topic.
        driver.Wait(1.1f);
        Play("tap BtnCheck");
    }
}

/// The big blasts, the bomb's and the crosses of a line gem and a bomb, would spill over the popup's frame.
TEST_F(TutorialTest, ItsBlastsShowOnlyWithinItsWellAndTheGamesOwnAreFreeAgainOnceItCloses) {
    Play("start 9");
    Object& pool = *Manager().mPoolEffectList;
    // Takes the point of the well nearest to the effect and gives four points one unit beyond the
    // well's edges. For a well from (0, 0) to (100, 100) and an effect at (150, 40), the nearest
    // point is (100, 40) and the four are (-1, 40), (101, 40), (100, -1) and (100, 101).
    const auto outside = [](const Object& effect, const Rect& well) {
        const Vec2 at = glm::clamp(effect.WorldPosition(), well.min, well.max);
        return std::array{Vec2{well.min.x - 1, at.y}, Vec2{well.max.x + 1, at.y}, Vec2{at.x, well.min.y - 1},
                          Vec2{at.x, well.max.y + 1}};
    };
    for (const int stage : {3, 7}) {
        SCOPED_TRACE(stage);
        Rebuild(stage);
        const Object& wellObject = Popup().Child("Well");
        int seen = 0;
        // At 60 steps a second this is 5 s, enough for the opening 0.3 s and the longer of the two
        // films, 4.45 s.
        for (int step = 0; step < 300; ++step) {
            driver.Step();
            const Rect well = wellObject.WorldTransform().Bounds(wellObject.Get<Widget>().Bounds());
            std::vector<const Object*> effects;
            // Effects come from the game's shared pool and from the popup's own lists, and both
            // must be clipped. An effect under a hidden parent is not drawn and does not count.
            for (const Object* list :
                 {&pool, &List("BombWindow"), &List("List_PangBlock"), &List("List_PangBlock2")})
                for (const Object* effect : list->Children())
                    if (effect->IsActiveInHierarchy())
                        effects.push_back(effect);
            for (const Object* effect : effects) {
                ++seen;
                for (const Vec2 point : outside(*effect, well))
                    ASSERT_TRUE(Panel::IsClippedAt(*effect, point)) << effect->Name() << " at step " << step;
            }
        }
        // Without this, a film that showed no effects would pass the loop above.
        EXPECT_GT(seen, 100);
        Play("tap BtnCheck");
    }
    // The pool belongs to the game and outlives the popup, so a clip left on it would cut off the
    // effects of ordinary play.
    EXPECT_FALSE(Panel::IsClippedAt(pool, {0, 0}) || pool.Get<Panel>().Clip());
}

TEST_F(TutorialTest, ClosingInMidFilmStopsEverythingAndOpensTheGoalPopup) {
    Play("start 9");
    EXPECT_FALSE(Popup().IsActive());
    // The film lifts the shared effect list above the popup's panel; closing must bring it back to
    // this depth.
    const int restingDepth = EffectDepth();

    for (const char* close : {"back", "tap BtnCheck"}) {
        SCOPED_TRACE(close);
        Rebuild(4);
        driver.Wait(1.6f);
        EXPECT_GT(ShownIn(*Manager().mPoolEffectList), 0);
        EXPECT_GT(EffectDepth(), List("DefaultPanel").Get<Panel>().Depth());
        // Now 3.4 s after the popup, about 3.1 s into a film of 5.7 s, when seven beams are on
        // show. The earlier check at 1.6 s caught the pooled effects.
        driver.Wait(1.8f);
        EXPECT_EQ(ShownIn(List("List_ColorBombBeam")), 7);
        EXPECT_THAT(driver.Popups(), ElementsAre("TutorialPopup"));
        EXPECT_FALSE(Manager().mFieldUI->bShowMission);

        // With game time stopped the film cannot simply run out, so the beams can only be gone
        // because closing clears them.
        driver.GetWorld().Time().SetScale(0);
        Play(close);
        EXPECT_FALSE(Popup().IsActive() || Manager().isTutorialProgress);
        EXPECT_THAT(driver.Popups(), IsEmpty());
        EXPECT_TRUE(Manager().mFieldUI->bShowMission);
        EXPECT_EQ(EffectDepth(), restingDepth);
        EXPECT_EQ(ShownIn(List("List_ColorBombBeam")), 0);

        // Moves that were still queued in the film would change the board during this wait.
        const std::string board = Board();
        Play("wait 1.3");
        EXPECT_EQ(Board(), board);
        Play("settle");
        EXPECT_EQ(Manager().mGameState, GameState::InputWait);
    }
}

TEST_F(TutorialTest, ClosedAsItsFilmStartsOverItOpensNextTimeWithItsUsualPause) {
    // The same length as stage 1 has in kScreenings; the two must change together.
    constexpr float kFilmSeconds = 2.85f;
    Play("start 9");
    Rebuild(1);
    driver.Wait(0.3f);
    driver.Step();
    // Stops one step short of the end, so that the step which takes the key is also the film's
    // last.
    driver.Wait(kFilmSeconds - 1 / 60.f);
    // The key is answered after the film's last step, which has asked the next frame to start the film over.
    Play("back");
    ASSERT_FALSE(Popup().IsActive());

    Rebuild(1);
    const std::string firstBoard = Board();
    // The film starts 0.3 s after the popup, and its first swap half a second later.
    driver.Wait(0.75f);
    EXPECT_EQ(Board(), firstBoard);
}

TEST_F(TutorialTest, APauseOverItMayRetryTheStageOrLeaveIt) {
    // Going to the background and back over the film must not stack another popup on it.
    Play("start 2; wait 1; background; foreground");
    EXPECT_THAT(driver.Popups(), ElementsAre("TutorialPopup"));

    Manager().ShowPausePopup();
    Play("settle; tap BtnRetry; settle; back; settle; wait 5");
    EXPECT_THAT(driver.Popups(), ElementsAre("TutorialPopup"));

    const int raisedDepth = EffectDepth();
    Manager().LoadLobby();
    // The popup goes away with the scene, without being closed by the player. The flag and the
    // depth of the effect list must be reset on this path too.
    driver.RunUntil("the lobby", [&] { return !Manager().mTutorialPopUp; });
    EXPECT_FALSE(Manager().isTutorialProgress);
    EXPECT_LT(EffectDepth(), raisedDepth);
}

} // namespace

} // namespace orlivane

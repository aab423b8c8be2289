/*
 * Brings the game to a chosen state by scripted commands, spoils something by hand and checks that
 * the playtest invariants name it. The invariants look at the game after each driver step, and a
 * broken one surfaces as a FatalError whose text Complaint hands back. The first case spoils
 * nothing and must draw no complaint, which guards against invariants that object to ordinary
 * play.
 */
#include "GameTest.h"

#include "core/services/AdmobManager.h"
#include "engine/base/FatalError.h"
#include "engine/ui/Label.h"
#include "playtest/monkey/Invariants.h"

namespace orlivane {
namespace {

using testing::HasSubstr;

class Monkey : public GameTest {
protected:
    Monkey() {
        // The hook also runs during Play, but only Complaint catches the error, so a rule broken
        // while the commands still play ends the test there.
        driver.afterStep = [this] { invariants.AfterStep(); };
    }

    /// What the invariants find wrong within the patience of the game, if anything.
    std::string Complaint() {
        try {
            // One second past the patience, so that a complaint about something that lasts too
            // long has time to come.
            driver.Wait(Driver::kPatienceSeconds + 1);
        } catch (const FatalError& error) {
            return error.what();
        }
        return "nothing";
    }

    Invariants invariants{driver};
};

TEST_F(Monkey, FindsACountBelowNoughtAPopupThatStaysAnEffectLeftInTheLobbyAndAWinThrownAway) {
    const struct {
        const char* commands;
        std::function<void()> spoil;
        const char* complaint;
    } cases[]{
        {"start; tap Btn_Start; settle", [] {}, "nothing"},
        {"start; back; settle", [] {}, "the ExitPopup can't be closed"},
        {"start; tap Btn_Start; settle; tap BtnOption; settle",
         [this] {
             Manager().mPoolEffectList->ChildAt(0).SetActive(true);
             Play("back");
         },
         "still shows in the lobby"},
        {"start; tap Btn_Start; settle",
         [this] { Manager().PeekUIFocus()->Get<Label>("Top/Field_Gold/Label").SetText("-20"); },
         "Top/Field_Gold/Label shows \"-20\""},
        {"start 5; settle",
         [this] {
             Manager().mbStageComplete = true;
             Manager().CB_ResultUI_GoLobby();
         },
         "stage 5 was won, and left before its result"},
        // It is saved, and so comes last.
        {"start", [this] { Manager().SetCoin(-3); }, "the coin count is -3"},
    };
    for (const auto& [commands, spoil, complaint] : cases) {
        // A player who has been here before, and seen the day's bonus, goes straight to the lobby.
        Play("start");
        // These are set on a game already started, and the start in the commands then begins again
        // from the saved values.
        Manager().SetClearLevel(3);
        Manager().SetAttendTime(driver.device.now);
        Manager().Services().Plain().SetBool(AdmobManager::kNoAdsKey, true);
        invariants.Restart();
        Play(commands);
        spoil();
        EXPECT_THAT(Complaint(), HasSubstr(complaint)) << commands;
    }
}

} // namespace
} // namespace orlivane

/*
 * Shows a letter that asks for a store review and remembers that it did. The OK button opens the
 * store link first; then every button, like the back key, closes the letter, and the close moves
 * on to the next stage and loads it.
 */
#include "screens/popups/StoreSuggestionPopup.h"

#include "core/services/Events.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "platform/Platform.h"
#include "screens/GameManager.h"

namespace orlivane {

namespace {

// The name of the stored flag. Changing it would bring the letter back for players who have
// already seen it.
constexpr std::string_view kShownKey = "StoreRiviewCheck";

constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {"Title", "Veska_Letter_Title"},
    {"DlgGroup/Dlg_1", "Veska_Letter_Content_1"},
    {"DlgGroup/Dlg_2", "Veska_Letter_Content_2"},
    {"DlgGroup/Dlg_3", "Veska_Letter_Content_3"},
    {"DlgPanel/dlg/Label", "Veska_Letter_Message"},
    {"Button/BtnOK/PlayOnLabel", "I_Like_It"},
};

} // namespace

bool StoreSuggestionPopup::WasShown() {
    return GameManager::Instance().Services().Checked().GetInt(kShownKey) != 0;
}

void StoreSuggestionPopup::Show() {
    LogEvent("Review_Impression");
    // Stored when the letter appears, not when it is answered, so leaving the game with the letter
    // open does not bring it up again.
    GameManager::Instance().Services().Checked().SetInt(kShownKey, 1);
    PlaySound(eSoundType::OpenPopup);
    ShowInit();
    SetChildBtn(Owner().Child("Button"));
    for (const auto& [path, id] : kTexts)
        SetText(path, LM::GetMsg(id));
}

void StoreSuggestionPopup::OnClick(Object& oObject) {
    if (oObject.Name() == "BtnOK") {
        GameManager& game = GameManager::Instance();
        game.bShowStoreSuggestionPopup = true;
        game.Services().OpenLink(game.Services().Config().storeLink);
    }
    ClickCloseButton();
}

/// Only a clear leads here.
void StoreSuggestionPopup::ClickCloseButton() {
    // Logged before CB_Close raises the number, so the event carries the cleared stage.
    LogAppEvent("c_scene_clear", {GameManager::Instance().miStageNo, "home"});
    Close(CB_Close);
}

void StoreSuggestionPopup::CB_Close() {
    GameManager& game = GameManager::Instance();
    // ResultPopupUI::ClickNextButton leaves the number alone when it sends the player here, so
    // this is the one step forward. It must come before LoadGame.
    ++game.miStageNo;
    game.LoadGame();
    game.HidePopup(true);
}

} // namespace orlivane

#pragma once

#include "board/Board.h"
#include "core/GameCore.h"
#include "engine/scene/Object.h"
#include "screens/BtnSkill.h"
#include "tutorial/TutorialTrigger.h"

namespace orlivane {

class FieldUI;
class LobbyUI;

/// The one game-state object: the board, the core, the tutorial trigger, and an opener for each popup.
class GameManager final : public Board, public PopupOpeners, public TutorialTrigger, public GameCore {
public:
    static GameManager& Instance() { return static_cast<GameManager&>(GameCore::Instance()); }

    GameManager(Platform& platform, Tables& tables) : GameCore(platform, tables, *this, *this) {}

    void ShowMsgPopup(MsgPopupType eMsgPopupType, const std::string& Msg, Action OKCallback = {},
                      Action CancelCallback = {}, bool bCloseFade = true) override;
    /// Shows the open one again, if there is one.
    void ShowExitPopup(const std::string& Title, const std::string& Msg, Action OKCallback,
                       Action CancelCallback = {});
    /// What the back key does on the title and in the lobby.
    void AskToQuit();
    void ShowPausePopup() override;
    void ShowNoMovesPopup();
    /// Nothing once the stage has failed.
    void ShowDeadEndPopup();
    /// For a cleared stage if the game state says so, and otherwise for a failed one.
    void ShowResultPopup();
    void ShowPushRewardPopup() override;
    void ShowAttendPopup();
    void ShowStarBoxPopup();
    void ShowOptionPopup();
    /// Takes two message ids, the booster, its price, and how many that buys.
    void ShowSkillShopPopup(const std::string& sName, const std::string& sExplanation, BtnSkill eBtnSkill,
                            int iCount, int iNum);
    /// With `isOpenForMovecount`, the out-of-moves popup comes back when it closes.
    void ShowCoinShopPopup(bool isOpenForMovecount);
    /// The review prompt.
    void ShowStoreSuggetionPopup();

    /// Null outside the lobby.
    LobbyUI* Lobby() const;

    /// The in-game screen, while its scene is up.
    Handle<FieldUI> mFieldUI;

private:
    void OnCreate() override;

    /// Builds "Prefabs/UI/<name>" under the popup root.
    Object& BuildPopup(const std::string& name) const;

    /// Shows a popup and only then gives it the focus, so that it can rise above the one that has it.
    template <class Popup, class... Args>
    Popup& Present(Object& object, Args&&... args) {
        Popup& popup = object.Get<Popup>();
        popup.Show(std::forward<Args>(args)...);
        PushUIFocus(object);
        return popup;
    }
};

} // namespace orlivane

#pragma once

#include "core/links/LobbyScreen.h"
#include "engine/scene/Routine.h"
#include "screens/lobby/StageItemData.h"

#include <vector>

namespace orlivane {

class Label;
class ScrollGrid;

/// The hub between stages: the stage list, between two bars of buttons. The buttons are dead until the day's
/// attendance is settled.
///
/// Coins gained out of its sight are held back from the coin label until a banner has announced them.
class LobbyUI final : public LobbyScreen {
public:
    void CheckNoAdssLobby(bool active) override;
    void ShowGoldPopup() override;
    void RefreshADUI() override;
    void RefreshUI() override;
    void UpdateText() override;

    void SetStarBoxCountLabel() const;
    /// Puts the coin banner away, wherever it is, and counts its coins as seen.
    void OnCompleteGoldPopupMove();

private:
    void OnCreate() override;
    void OnStart() override;
    void Step() override;
    void OnClick(Object& oObject) override;
    void OnBackKey() override;

    Routine OpenAttendance();
    void PlayGetCoin() const;
    void MakeStageList();
    void SettingStageItemScrollPosition(int _focusStage) const;

    ScrollGrid* mStageReuseGrid = nullptr;
    std::vector<StageItemDataBannerVer> mRows;
    Label* mLabelCoin = nullptr;
    Object* mGold_Popup = nullptr;
    Vec2 mgold_Popup_OriginPos{0};
};

} // namespace orlivane

/*
 * Prepares the shared gift screen and turns each way out into one Close, whose callback lets the
 * subclass pay in CB_Close.
 */
#include "screens/rewards/GiftPopup.h"

#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/scene/Object.h"

namespace orlivane {

void GiftPopup::Open() {
    ShowInit();
    PlaySound(eSoundType::OpenAttendPopup);
    SetChildBtn(Owner().Child("Bottom"));
    SetText("Top/Result/Label", LM::GetMsg("DailyBonus_Title"));
    SetText("Bottom/BtnCheck/Label", LM::GetMsg("DailyBonus_Confirm"));
}

void GiftPopup::OnClick(Object& oObject) {
    PlaySound(oObject.Name() == "BtnClose" ? eSoundType::BtnCancel : eSoundType::BtnOK);
    // Any button closes the popup unless a subclass handles it first, as AttendPopupUI does with
    // its advert button.
    OnBackKey();
}

void GiftPopup::OnBackKey() {
    Close([this] { CB_Close(); });
}

} // namespace orlivane

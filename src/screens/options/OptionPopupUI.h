#pragma once

#include "core/links/OptionScreen.h"
#include "engine/scene/Routine.h"

namespace orlivane {

/// The lobby's options: sound, signing in, the cloud copy, the mailbox and the privacy page. It slides in
/// from the left and out to the right.
class OptionPopupUI final : public OptionScreen {
public:
    void Show();
    void LogInOutTextSetting() override;

private:
    void ChangeLanguage() override { LogInOutTextSetting(); }
    void OnClick(Object& oObject) override;
    void OnBackKey() override;

    void CheckUserId() const;
    void OnClickCSBtn();
    void SetAudioMute(const Object& oObject) const;
    void DrawSwitches() const;
    void LogInOrOut();
    Routine SlideOut();
};

} // namespace orlivane

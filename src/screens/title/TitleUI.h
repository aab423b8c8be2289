#pragma once

#include "core/ui/UIContainer.h"
#include "engine/scene/Routine.h"

namespace orlivane {

class Widget;

/// The title screen. It finishes the start-up, and its button leads to the lobby or, on a first run, straight
/// into stage 1.
class TitleUI final : public UIContainer {
public:
    /// Makes the button lead to the stage `StageNo` instead of the lobby. In the scene: `stage`.
    bool ActivateSelector = false;
    int StageNo = 1;

private:
    void Load(const Data& settings) override;
    void OnCreate() override;
    void OnStart() override;
    void ChangeLanguage() override;
    void OnClick(Object& oObject) override;
    void OnPress(Object& oObject, bool state) override;
    void OnBackKey() override;

    Routine AdjustLogoAlpha(Widget& shine);

    Handle<RunningRoutine> mShining;
    bool isClickedScreen = false;
};

} // namespace orlivane

#pragma once

#include "engine/scene/Routine.h"

#include <vector>

namespace orlivane {

class Component;

/// The focus stack: the screen, and over it the open popups. Only the top takes clicks and the back key.
class UIFocus {
public:
    void ClearUIFocusStack() { mUIFocusStack.clear(); }
    void PushUIFocus(Object& oUI);
    void PopUIFocus();
    /// Null when the stack is empty.
    Object* PeekUIFocus() const;
    /// Bottom first.
    const std::vector<Handle<Object>>& UIFocusStack() const { return mUIFocusStack; }
    /// Starts the stack anew with a screen, and over it the exit popup if that is open. Any other popup that
    /// the last screen left open is destroyed, since nothing could close it any more.
    void FocusScreen(Object& screen);

    /// The back key went down in this step, and this object is on top.
    bool GetBackKeyDown(const Object& UIGObj) const;

    /// Takes the popup that is closing, or else the top one, off the stack and destroys it; if it has an
    /// Animator, once its close has played. `bFadeOff` hides the dim layer.
    void HidePopup(bool bFadeOff);

    /// The one back-key switch. It is a flag, not a count: the last writer wins.
    bool mbEnableBackKey = true;
    /// The parent of the popups, which outlives the scenes.
    Object* mPopupRoot = nullptr;
    Handle<Object> mExitPopupObj;
    /// The result popup last opened.
    Handle<Component> mResultPopupUI;
    bool IsShowPausePopup = false;

private:
    void DiscardPopups();
    void DestroyPopup(Object* popup);
    Routine DestroyOnceClosed(Handle<Object> popup);

    std::vector<Handle<Object>> mUIFocusStack;
};

} // namespace orlivane

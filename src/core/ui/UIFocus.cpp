/*
 * Keeps handles to the screen and its popups in a vector whose back has the focus. FocusScreen
 * rebuilds it for a new screen, while HidePopup removes one entry, which need not be the top.
 * Destruction may come later than removal, so the entry beneath can gain the focus while a closing
 * animation still plays.
 */
#include "core/ui/UIFocus.h"

#include "core/GameCore.h"
#include "core/ui/UIContainer.h"
#include "engine/motion/Animator.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr float kCloseAnimationSeconds = 0.2f;

bool IsClosing(const Handle<Object>& popup) {
    const UIContainer* container = popup ? popup->TryGet<UIContainer>() : nullptr;
    return container && container->IsClosing();
}

} // namespace

void UIFocus::PushUIFocus(Object& oUI) {
    mUIFocusStack.emplace_back(oUI);
}

void UIFocus::PopUIFocus() {
    if (!mUIFocusStack.empty())
        mUIFocusStack.pop_back();
}

Object* UIFocus::PeekUIFocus() const {
    return mUIFocusStack.empty() ? nullptr : mUIFocusStack.back().Get();
}

void UIFocus::FocusScreen(Object& screen) {
    DiscardPopups();
    ClearUIFocusStack();
    PushUIFocus(screen);
    if (mExitPopupObj)
        PushUIFocus(*mExitPopupObj);
}

void UIFocus::DiscardPopups() {
    // The exchange empties the stack first, so the loop walks its own list. Only children of the
    // popup root are destroyed, which spares the old screen.
    for (const Handle<Object>& open : std::exchange(mUIFocusStack, {}))
        if (open && open->Parent() == mPopupRoot && mExitPopupObj != open.Get())
            open->Destroy();
    IsShowPausePopup = false;
    if (!mExitPopupObj)
        GameCore::Instance().PopupFadeOff();
}

bool UIFocus::GetBackKeyDown(const Object& UIGObj) const {
    return UIGObj.GetWorld().GetInput().BackKeyDown() && PeekUIFocus() == &UIGObj;
}

void UIFocus::HidePopup(bool bFadeOff) {
    if (mUIFocusStack.empty())
        return;
    // Another popup may have opened over the one that is closing. That one stays, and keeps its dim layer.
    auto place = std::find_if(mUIFocusStack.rbegin(), mUIFocusStack.rend(), IsClosing);
    if (place == mUIFocusStack.rend())
        place = mUIFocusStack.rbegin();
    if (bFadeOff && place == mUIFocusStack.rbegin())
        GameCore::Instance().PopupFadeOff();

    // The handle is copied because the erase below invalidates `place`.
    const Handle<Object> popup = *place;
    // base() points one element later than its reverse iterator, hence the next: with screen, A, B
    // and A closing, it gives A.
    mUIFocusStack.erase(std::next(place).base());
    if (popup && popup->TryGet<Animator>())
        GameCore::Instance().Owner().Start(DestroyOnceClosed(popup));
    else
        DestroyPopup(popup.Get());
}

Routine UIFocus::DestroyOnceClosed(Handle<Object> popup) {
    // The handle is tested again after the wait, as the popup may be gone by then.
    co_await RealSeconds(kCloseAnimationSeconds);
    DestroyPopup(popup.Get());
}

void UIFocus::DestroyPopup(Object* popup) {
    // Closing a popup with an Animator turned the back key off; it returns even if the popup no
    // longer exists.
    mbEnableBackKey = true;
    if (popup)
        popup->Destroy();
}

} // namespace orlivane

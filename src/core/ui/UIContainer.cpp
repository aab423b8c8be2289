#include "core/ui/UIContainer.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Notify.h"
#include "engine/data/Data.h"
#include "engine/input/Collider.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweener.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace orlivane {

namespace {

/// Covers the screen, even while the open tween has the popup scaled down.
constexpr Vec2 kBackSpriteSize{1500, 2600};

/// A panel this deep, or less, is a screen's; over that a popup keeps the depths of its template.
constexpr int kDeepestScreen = 10;
constexpr int kFadeRise = 3;
constexpr int kPopupRise = 5;
/// A popup over another dims it this much, so that the one beneath reads as behind rather than stacked, where
/// its ribbon or close button shows past the edge of the one above.
constexpr float kFadeOverPopup = 0.8f;

/// A handler that does nothing once its container is gone: a pooled block outlives the screen that bound it.
template <class... Args>
auto WhileAlive(const Handle<UIContainer>& container, void (UIContainer::*hook)(Args...)) {
    return [container, hook](Args... args) {
        if (container)
            (container.Get()->*hook)(args...);
    };
}

} // namespace

void UIContainer::Load(const Data& settings) {
    mTweenPath = settings.Find("tween");
    mFadePath = settings.Find("fade");
}

void UIContainer::OnCreate() {
    if (mTweenPath) {
        mTween = &Owner().Get<Tweener>(mTweenPath->As<std::string>());
        if (Owner().Find("BackSprite"))
            Owner().Get<Widget>("BackSprite").SetSize(kBackSpriteSize);
        mTween->onFinished = [this] { ClosePopUI(); };
        mTween->PlayForward();
    }
    ChangeLanguage();
}

void UIContainer::LateStep() {
    const GameCore& core = GameCore::Instance();
    if (!core.mbEnableBackKey || !core.GetBackKeyDown(Owner()) || mbClose)
        Loop();
    else if (!core.IsFadeShown())
        OnBackKey();
}

bool UIContainer::HasFocus() const {
    return !mbClose && GameCore::Instance().PeekUIFocus() == &Owner();
}

void UIContainer::ShowInit(float fadeDeep, bool bTransform) {
    const GameCore& core = GameCore::Instance();
    mbClose = false;
    if (fadeDeep != 0)
        core.PopupFadeOn();
    if (!bTransform)
        return;
    Owner().SetParent(*core.mPopupRoot);
    Owner().SetLocalPosition(Vec2{0});
    Owner().SetLocalScale(1);
    if (const Object* beneath = core.PeekUIFocus())
        RiseAbove(*beneath);
}

void UIContainer::RiseAbove(const Object& beneath) const {
    const Panel* panel = beneath.TryGet<Panel>();
    if (!panel || panel->Depth() <= kDeepestScreen)
        return;
    if (mFadePath) {
        const std::string& fade = mFadePath->As<std::string>();
        Owner().Get<Panel>(fade).SetDepth(panel->Depth() + kFadeRise);
        Owner().Get<Widget>(fade).SetAlpha(kFadeOverPopup);
    }
    Owner().Get<Panel>().SetDepth(panel->Depth() + kPopupRise);
}

void UIContainer::Close(Action close) {
    Animator* animator = Owner().TryGet<Animator>();
    if (animator) {
        animator->Play("Close");
        PlaySound(eSoundType::ClosePopup);
    }
    if (std::exchange(mbClose, true))
        return;

    mCloseCallback = std::move(close);
    if (animator)
        GameCore::Instance().mbEnableBackKey = false;
    if (mTween && !animator)
        mTween->PlayReverse();
    else
        ClosePopUI();
}

/// Only Close stores a callback, so the end of the opening runs nothing.
void UIContainer::ClosePopUI() {
    Notify(std::exchange(mCloseCallback, {}));
}

void UIContainer::SetBtnObject(Object& oObject) {
    oObject.Get<Collider>().onClick = [this](Object& clicked) {
        if (HasFocus())
            OnClick(clicked);
    };
}

void UIContainer::SetBtnObjectPress(Object& oObject) {
    oObject.Get<Collider>().onPress = WhileAlive(*this, &UIContainer::OnPress);
}

void UIContainer::SetBtnObjectDrag(Object& oObject) {
    Collider& collider = oObject.Get<Collider>();
    collider.onDragStart = WhileAlive(*this, &UIContainer::OnDragStart);
    collider.onDrag = WhileAlive(*this, &UIContainer::OnDrag);
    collider.onDragEnd = WhileAlive(*this, &UIContainer::OnDragEnd);
    SetBtnObjectPress(oObject);
}

void UIContainer::SetChildBtn(Object& oParent) {
    for (std::size_t i = 0; i < oParent.ChildCount(); ++i) {
        Object& child = oParent.ChildAt(i);
        if (child.TryGet<Collider>())
            SetBtnObject(child);
        SetChildBtn(child);
    }
}

void UIContainer::SetText(std::string_view path, std::string_view text) const {
    Owner().Get<Label>(path).SetText(text);
}

} // namespace orlivane

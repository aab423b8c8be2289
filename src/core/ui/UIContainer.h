#pragma once

#include "core/links/PopupOpeners.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orlivane {

class Tweener;

/// The base of every screen and popup, on its root object.
///
/// It closes in one of three forms. With an Animator on the root it plays the state "Close" and is done at
/// once; with an open tween it plays that in reverse and is done at the end; with neither it is done at once.
///
/// In a template: `tween`, the path of the object with the open Tweener ("" for the root), and `fade`, the
/// path of a panel that dims the popup beneath. Both may be left out.
class UIContainer : public Component {
public:
    /// Runs `close` when the closing is done; a popup's `close` calls HidePopup. From now on the container
    /// takes no click and no back key, and a second call does not run its `close`.
    virtual void Close(Action close);
    bool IsClosing() const { return mbClose; }

    /// Routes an object's clicks to OnClick, but only while this container has the focus.
    void SetBtnObject(Object& oObject);
    /// Routes an object's presses to OnPress, whatever has the focus.
    void SetBtnObjectPress(Object& oObject);
    /// Routes an object's drags and presses to their hooks, whatever has the focus.
    void SetBtnObjectDrag(Object& oObject);
    /// SetBtnObject for every descendant that has a collider.
    void SetChildBtn(Object& oParent);

protected:
    /// What popups pass to ShowInit for the dim layer.
    static constexpr float kDim = 150;

    void Load(const Data& settings) override;
    /// Plays the open tween and calls ChangeLanguage. An override calls it last.
    void OnCreate() override;

    /// Each step, after all Step hooks, unless the back key takes its place.
    virtual void Loop() {}
    virtual void OnBackKey() {}
    virtual void OnClick(Object& /*oObject*/) {}
    virtual void OnPress(Object& /*oObject*/, bool /*state*/) {}
    virtual void OnDragStart(Object& /*oObject*/) {}
    virtual void OnDrag(Object& /*oObject*/, Vec2 /*delta*/) {}
    virtual void OnDragEnd(Object& /*oObject*/) {}
    /// Sets the texts that depend on the language.
    virtual void ChangeLanguage() {}

    /// What a popup does first when it is shown. Any `fadeDeep` but 0 shows the dim layer; `bTransform` puts
    /// the popup under the popup root and above whatever has the focus.
    void ShowInit(float fadeDeep = kDim, bool bTransform = true);
    /// On top of the focus stack, and not closing.
    bool HasFocus() const;
    /// Sets the text of the label at a path.
    void SetText(std::string_view path, std::string_view text) const;

private:
    void LateStep() final;
    void ClosePopUI();
    void RiseAbove(const Object& beneath) const;

    const Data* mTweenPath = nullptr;
    const Data* mFadePath = nullptr;
    Tweener* mTween = nullptr;
    Action mCloseCallback;
    bool mbClose = false;
};

} // namespace orlivane

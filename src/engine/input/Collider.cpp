/*
 * Gives an object a box for touches and, if set, a squash while it is pressed. Input calls Press,
 * which starts the squash tween and then tells the handler. mRestScale holds the unsquashed scale
 * from the first press until the spring back has ended.
 */
#include "engine/input/Collider.h"

#include "engine/base/Notify.h"
#include "engine/base/Screen.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widget.h"

namespace orlivane {

namespace {

constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringBackSeconds = 0.2f;

} // namespace

void Collider::Load(const Data& settings) {
    if (const Data* size = settings.Find("size"))
        mSize = size->As<Vec2>();
    settings.Read("offset", mOffset);
    settings.Read("squash", mSquash);
}

void Collider::OnStart() {
    Box(); // one with neither size nor widget is to fail now, not at the first touch
}

void Collider::OnDisable() {
    if (mSquashing)
        mSquashing->Cancel();
    // The scale is put back at once, as the cancelled tween will no longer do it.
    if (mRestScale)
        Owner().SetLocalScale(*std::exchange(mRestScale, std::nullopt));
}

Rect Collider::Box() const {
    if (mSize)
        return Rect::Around(mOffset, *mSize);
    const Rect bounds = Owner().Get<Widget>().Bounds();
    return {bounds.min + mOffset, bounds.max + mOffset};
}

Vec2 Collider::ScreenCentre() const {
    return screen::FromWorld(Owner().WorldTransform() * Box().Centre());
}

void Collider::Press(bool pressed) {
    if (mSquash != 1)
        Squash(pressed);
    // This comes last, since the handler may destroy the object and this collider with it.
    Notify(onPress, Owner(), pressed);
}

void Collider::Squash(bool pressed) {
    if (mSquashing)
        mSquashing->Cancel();
    // A press during the spring back keeps the scale noted before. With rest 1 and squash 0.9, a
    // press at 0.95 still aims for 0.9, not 0.855.
    if (!mRestScale)
        mRestScale = Owner().LocalScale();

    if (pressed)
        mSquashing = tween::Scale(Owner(), *mRestScale * mSquash, kSquashSeconds).InRealTime();
    else
        mSquashing = tween::Scale(Owner(), *mRestScale, kSpringBackSeconds)
                         .With(Ease::OutBack)
                         .InRealTime()
                         .Then([this] { mRestScale.reset(); });
}

} // namespace orlivane

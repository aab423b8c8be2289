/*
 * Applies one Tracks to one object at a given time. The constructor looks up just the components
 * that the tracks need, and Pose uses them without a check, so the conditions in the two must stay
 * in step.
 */
#include "engine/motion/Puppet.h"

#include "engine/motion/Clip.h"
#include "engine/scene/Object.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

Puppet::Puppet(Object& object, const Tracks& tracks) : mObject(object), mTracks(&tracks) {
    if (tracks.alpha)
        mPanel = object.TryGet<Panel>();
    if (tracks.color || (tracks.alpha && !mPanel))
        mWidget = &object.Get<Widget>();
    if (tracks.fill || tracks.sprite)
        mSprite = &object.Get<Sprite>();
}

void Puppet::Pose(float time) const {
    // Once the object is gone, this returns before the raw component pointers are used.
    Object* object = mObject.Get();
    if (!object)
        return;
    const Tracks& tracks = *mTracks;
    // The object's present values are the fallbacks, so an empty track leaves them alone.
    object->SetLocalPosition(tracks.position.At(time, object->LocalPosition()));
    object->SetLocalScale(tracks.scale.At(time, object->LocalScale()));
    object->SetLocalRotation(tracks.rotation.At(time, object->LocalRotation()));
    if (tracks.color)
        mWidget->SetColor(tracks.color.At(time));
    // Comes after the colour, so the alpha track has the last word where both go to the widget.
    if (tracks.alpha)
        mPanel ? mPanel->SetAlpha(tracks.alpha.At(time)) : mWidget->SetAlpha(tracks.alpha.At(time));
    if (tracks.fill)
        mSprite->SetFillAmount(tracks.fill.At(time));
    if (tracks.sprite)
        mSprite->SetName(tracks.sprite.At(time));
}

} // namespace orlivane

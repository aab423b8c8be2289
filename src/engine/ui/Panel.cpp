/*
 * Finds the panel that governs an object by walking up its parents, and tests points against the
 * clip rectangles of that panel and the ones around it.
 */
#include "engine/ui/Panel.h"

#include "engine/data/Data.h"
#include "engine/scene/Object.h"

namespace orlivane {

Panel* Panel::Above(const Object& object) {
    for (const Object* holder = &object; holder; holder = holder->Parent())
        if (Panel* panel = holder->TryGet<Panel>(); panel && panel->IsEnabled())
            return panel;
    return nullptr;
}

bool Panel::IsClippedAt(const Object& object, Vec2 inWorld) {
    const Panel* panel = Above(object);
    if (!panel)
        return false;
    const Object& holder = panel->Owner();
    if (panel->mClip && !holder.WorldTransform().Bounds(*panel->mClip).Contains(inWorld))
        return true;
    // The search goes on from the holder's parent; from the holder itself, Above would find the
    // same panel again without end.
    return holder.Parent() && IsClippedAt(*holder.Parent(), inWorld);
}

void Panel::Load(const Data& settings) {
    settings.Read("depth", mDepth);
    settings.Read("alpha", mAlpha);
    if (const Data* clip = settings.Find("clip"))
        mClip = Rect::Around(settings.Get("clipCentre", Vec2{0}), clip->As<Vec2>());
}

} // namespace orlivane

#pragma once

#include "engine/base/Handle.h"

namespace orlivane {

class Object;
class Panel;
class Sprite;
class Widget;
struct Tracks;

/// An object that tracks move. Alpha goes to its panel if it has one, else to its widget; a track for which
/// it has no component is a FatalError. The tracks must outlive it.
class Puppet {
public:
    Puppet(Object& object, const Tracks& tracks);

    void Pose(float time) const;

private:
    Handle<Object> mObject;
    const Tracks* mTracks;
    Panel* mPanel = nullptr;
    Widget* mWidget = nullptr;
    Sprite* mSprite = nullptr;
};

} // namespace orlivane

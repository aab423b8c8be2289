#pragma once

#include "engine/base/Handle.h"

namespace orlivane {

class Data;
class Object;
class Widget;
class World;

/// A behaviour on an Object, which owns it.
///
/// A component is live while it is enabled and its object is active in the hierarchy. The hooks run in this
/// order: Load, OnCreate, OnEnable, OnStart, then Step and LateStep each step, OnDisable, OnDestroy. Neither
/// OnDisable nor OnDestroy runs when the whole World goes, so a destructor must not reach for other objects.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not to be called from a constructor.
    Object& Owner() const { return *mOwner; }
    World& GetWorld() const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return mLive; }
    /// Itself if it is drawn: a call, where a cast would search the classes of every component of every
    /// object in each frame.
    virtual const Widget* AsWidget() const { return nullptr; }
    /// Whether drawing reads it: a widget, or what groups widgets. Drawing goes only to the objects that
    /// hold such a component, or have one below them, and reads no other component.
    virtual bool AffectsDrawing() const { return AsWidget() != nullptr; }

protected:
    /// Reads the component's settings from its template. The rest of the tree may not be there yet.
    virtual void Load(const Data& /*settings*/) {}
    /// Once, live or not, when the whole tree is built: children before their parent.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after first becoming live, before the first Step and before the first drawing.
    virtual void OnStart() {}
    /// Each step while live, also at time scale 0. A component that doesn't override it is not called again.
    virtual void Step() { SetStepping(false); }
    /// Likewise, after all steps, tweens and routines.
    virtual void LateStep();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*inBackground*/) {}
    /// Once, when the program is told to end, which it may do as soon as this returns.
    virtual void OnApplicationQuit() {}

    /// Lets a component that is mostly idle cost nothing meanwhile.
    void SetStepping(bool stepping);

private:
    friend class Object;
    friend class ObjectBuilder;
    friend class StepList;
    friend class World;

    /// A component's place in one of the world's step lists.
    struct Slot {
        bool wanted = true;
        int index = -1;
    };

    void Create();
    void Destroy();
    void UpdateLiveness();
    void UpdateSlots();

    Object* mOwner = nullptr;
    Slot mStep;
    Slot mLateStep;
    bool mCreated = false;
    bool mEnabled = true;
    bool mLive = false;
    bool mStarted = false;
};

} // namespace orlivane

#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace orlivane {

/// Turns templates into objects. It knows the components by the names they are registered under.
class ObjectBuilder {
public:
    template <class T>
    void Register(std::string name) {
        mFactories[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    /// For a tool that shows the game's templates without the game.
    void SkipUnknownComponents() { mSkipUnknown = true; }

    Object& Build(const Data& description, Object& parent) const;
    /// Builds every child of `scene` before any hook runs, so that each can find the others.
    void BuildChildren(const Data& scene, Object& parent) const;

private:
    using Made = std::vector<Component*>;

    Object& Assemble(const Data& description, Object& parent, Made& made) const;
    void AddComponent(const Data& settings, Object& object, Made& made) const;
    static void RunHooks(const Made& made);

    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> mFactories;
    bool mSkipUnknown = false;
};

} // namespace orlivane

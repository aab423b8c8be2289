/*
 * Builds objects from a description in two passes. Assemble makes the whole tree, attaching and
 * loading components and noting them in `made`; RunHooks then creates them and makes them live, so
 * that their hooks find the tree complete. Keys that start with a capital name components; of the
 * others, those not in kObjectKeys fail.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/base/Screen.h"
#include "engine/data/Data.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace orlivane {

namespace {

constexpr std::array<std::string_view, 6> kObjectKeys{"name",  "active",   "position",
                                                      "scale", "rotation", "children"};

bool IsComponent(const Data& entry) {
    // std::isupper needs the cast, as a negative char is outside the range it takes.
    return !entry.Key().empty() && std::isupper(static_cast<unsigned char>(entry.Key().front()));
}

Vec2 ReadScale(const Data& description) {
    const Data* scale = description.Find("scale");
    if (!scale)
        return Vec2{1};
    return scale->IsText() && scale->As<std::string>() == "ui" ? Vec2{screen::kUiScale} : scale->As<Vec2>();
}

} // namespace

Object& ObjectBuilder::Build(const Data& description, Object& parent) const {
    Made made;
    Object& object = Assemble(description, parent, made);
    RunHooks(made);
    return object;
}

void ObjectBuilder::BuildChildren(const Data& scene, Object& parent) const {
    Made made;
    for (const Data& child : scene["children"].Items())
        Assemble(child, parent, made);
    RunHooks(made);
}

Object& ObjectBuilder::Assemble(const Data& description, Object& parent, Made& made) const {
    Object& object = parent.Adopt(std::unique_ptr<Object>(new Object(parent.GetWorld(), "")));
    description.Read("name", object.mName);
    // Adopt has already filled the slot, but an object with no components or children counts as
    // empty either way.
    description.Read("active", object.mActive);
    description.Read("position", object.mPosition);
    description.Read("rotation", object.mRotation);
    object.mScale = ReadScale(description);
    // Set directly, as there is no component yet to tell. The children built below read it from
    // their parent.
    object.mActiveInHierarchy = object.mActive && parent.mActiveInHierarchy;

    // Children come before the object's own components, which puts theirs first in `made` and so
    // first in OnCreate.
    if (const Data* children = description.Find("children"))
        for (const Data& child : children->Items())
            Assemble(child, object, made);

    for (const Data& entry : description.Items()) {
        if (IsComponent(entry))
            AddComponent(entry, object, made);
        else if (std::ranges::find(kObjectKeys, entry.Key()) == kObjectKeys.end())
            entry.Fail(fmt::format("unknown key \"{}\"", entry.Key()));
    }
    return object;
}

void ObjectBuilder::AddComponent(const Data& settings, Object& object, Made& made) const {
    if (settings.IsText() && !settings.As<bool>())
        return; // `Sprite: false` takes back a component that came with `use`
    const auto factory = mFactories.find(settings.Key());
    if (factory == mFactories.end()) {
        if (mSkipUnknown)
            return;
        settings.Fail(fmt::format("unknown component \"{}\"", settings.Key()));
    }

    Component& component = object.Attach(factory->second());
    settings.Read("enabled", component.mEnabled);
    component.Load(settings);
    settings.RejectUnreadKeys();
    made.push_back(&component);
}

void ObjectBuilder::RunHooks(const Made& made) {
    // Two loops, so that OnCreate has run for the whole list before its first OnEnable. If a hook
    // destroys an object of the list, Create returns at HasEnded and UpdateLiveness finds nothing
    // to change.
    for (Component* component : made)
        component->Create();
    for (Component* component : made)
        component->UpdateLiveness();
}

} // namespace orlivane

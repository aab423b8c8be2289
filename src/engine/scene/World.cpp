/*
 * Moves the object tree on in fixed steps. What hooks ask for on the way is queued: the next
 * scene's name, components to start, objects to free. Step works these off at set points, and
 * frees objects only after the late hooks and end-of-frame routines.
 */
#include "engine/scene/World.h"

#include "engine/EngineComponents.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/Resources.h"
#include "engine/scene/ObjectBuilder.h"

namespace orlivane {

// The cosmetic dice start from the inverted seed, so that both sequences follow from the one
// number given.
World::World(Resources& resources, std::uint64_t seed)
    : mResources(resources),
      mBuilder(std::make_unique<ObjectBuilder>()),
      mDice(seed),
      mCosmeticDice(~seed),
      mRoot(new Object(*this, "")),
      mAudio(&AudioDevice::Silence()) {
    RegisterEngineComponents(*mBuilder);
}

World::~World() = default;

void World::Step() {
    mClock.Advance();
    // A scene may ask for another while it is being created; it is then replaced before it starts.
    while (IsLoadingScene())
        ChangeScene();
    StartComponents();

    mInput.Dispatch();
    StartComponents();

    mSteps.Run();
    mTweens.Advance(mClock);
    mRoutines.Resume(/*endOfFrame=*/false);
    StartComponents();

    mLateSteps.Run();
    mRoutines.Resume(/*endOfFrame=*/true);
    StartComponents();

    FreeDestroyed();
    mAudio->Update();
}

Object& World::Create(std::string name, Object* parent) const {
    Object& home = parent ? *parent : *mRoot;
    Object& object = home.Adopt(std::unique_ptr<Object>(new Object(home.GetWorld(), std::move(name))));
    object.UpdateActivity();
    return object;
}

Object& World::Instantiate(std::string_view path, Object* parent) const {
    return mBuilder->Build(mResources.Template(path), parent ? *parent : *mRoot);
}

void World::SetInBackground(bool inBackground) {
    if (std::exchange(mInBackground, inBackground) == inBackground)
        return;
    if (inBackground)
        mInput.Cancel();
    mAudio->SetPaused(inBackground);
    TellLiveComponents([inBackground](Component& component) { component.OnApplicationPause(inBackground); });
}

void World::Quit() {
    if (!std::exchange(mQuitting, true))
        TellLiveComponents([](Component& component) { component.OnApplicationQuit(); });
}

void World::TellLiveComponents(const std::function<void(Component&)>& tell) const {
    // Collected first, since a hook may change the tree; liveness is tested just before each call,
    // as an earlier hook may have ended it.
    std::vector<Component*> components;
    mRoot->CollectComponents(components);
    for (Component* component : components)
        if (component->IsLive())
            tell(*component);
}

void World::ChangeScene() {
    // The name is cleared before building, so that one set by a creation hook stays and sends the
    // loop in Step round again.
    mScene = std::exchange(mNextScene, {});
    const Data& scene = mResources.Scene(mScene);
    for (Object* root : mRoot->Children())
        if (!root->mKept)
            root->Destroy();
    mBuilder->BuildChildren(scene, *mRoot);
}

/// Whatever was put under an object after its destruction goes with it, and is still owed its OnDestroy.
void World::FreeDestroyed() {
    // Goes by index and reads the size anew, so that objects added to the list during this pass
    // are handled in it too.
    for (std::size_t i = 0; i < mDestroyed.size(); ++i) {
        mDestroyed[i]->EndTree();
        mDestroyed[i]->DestroyComponents();
    }
    mTweens.DropEnded();
    mRoutines.DropEnded();
    mDestroyed.clear();
}

void World::StartComponents() {
    while (!mUnstarted.empty()) {
        // Taken out of the member first, because OnStart may queue more; those wait for the next
        // round of the outer loop.
        for (const Handle<Component>& handle : std::exchange(mUnstarted, {})) {
            Component* component = handle.Get();
            if (!component || !component->mLive || component->mStarted)
                continue;
            // Set before OnStart, so that a second handle to the same component is skipped.
            component->mStarted = true;
            component->UpdateSlots();
            component->OnStart();
        }
    }
}

} // namespace orlivane

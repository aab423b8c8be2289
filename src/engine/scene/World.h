#pragma once

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routines.h"
#include "engine/scene/StepList.h"

#include <functional>

namespace orlivane {

class AudioDevice;
class ObjectBuilder;
class Resources;

/// One run of the engine: the object tree and all that moves it. The same seed and inputs give the same run,
/// drawn or not.
class World {
public:
    World(Resources& resources, std::uint64_t seed);
    ~World();

    /// One fixed step, in this order: a scene load that was asked for, input, Step hooks, tweens, routines,
    /// LateStep hooks, end-of-frame routines, and last the freeing of what was destroyed. OnStart hooks run
    /// between these as soon as they are due.
    void Step();

    Resources& Assets() const { return mResources; }
    ObjectBuilder& Builder() const { return *mBuilder; }
    Clock& Time() { return mClock; }
    const Clock& Time() const { return mClock; }
    Input& GetInput() { return mInput; }
    /// Silent until a device is handed in, which must be before any sound plays.
    AudioDevice& Audio() const { return *mAudio; }
    void SetAudio(AudioDevice& device) { mAudio = &device; }
    Tweens& AllTweens() { return mTweens; }
    /// For whatever decides the game.
    Random& Dice() { return mDice; }
    /// For whatever is only seen or heard, so that a change of looks never changes a game.
    Random& CosmeticDice() { return mCosmeticDice; }

    /// The tag of the language that labels are set in, such as "en", "ja" or "zh-TW".
    const std::string& Language() const { return mLanguage; }
    void SetLanguage(std::string tag) { mLanguage = std::move(tag); }

    /// The nameless object whose children are the roots of the scene: `Root().Find("UI Root/FieldUI")`.
    Object& Root() const { return *mRoot; }
    /// An empty object; without a parent, a root of the scene.
    Object& Create(std::string name, Object* parent = nullptr) const;
    /// Builds the template at a resource path. Its creation hooks have run when this returns.
    Object& Instantiate(std::string_view path, Object* parent = nullptr) const;

    /// At the start of the next step, replaces every root that is not kept across scenes.
    void LoadScene(std::string name) { mNextScene = std::move(name); }
    bool IsLoadingScene() const { return !mNextScene.empty(); }
    const std::string& SceneName() const { return mScene; }

    /// Tells the live components, through OnApplicationPause, when it changes. Going there ends a touch.
    void SetInBackground(bool inBackground);
    /// Tells the live components, through OnApplicationQuit, the first time.
    void Quit();
    bool IsQuitting() const { return mQuitting; }

private:
    friend class Component;
    friend class Object;

    void TellLiveComponents(const std::function<void(Component&)>& tell) const;
    void ChangeScene();
    void StartComponents();
    void FreeDestroyed();

    Resources& mResources;
    std::unique_ptr<ObjectBuilder> mBuilder;
    Clock mClock;
    Random mDice;
    Random mCosmeticDice;
    std::unique_ptr<Object> mRoot;
    Input mInput{*mRoot};
    AudioDevice* mAudio;
    std::vector<std::unique_ptr<Object>> mDestroyed;
    std::vector<Handle<Component>> mUnstarted;
    StepList mSteps{&Component::mStep, &Component::Step};
    StepList mLateSteps{&Component::mLateStep, &Component::LateStep};
    Tweens mTweens;
    Routines mRoutines;
    std::string mLanguage = "en";
    std::string mScene;
    std::string mNextScene;
    bool mInBackground = false;
    bool mQuitting = false;
};

} // namespace orlivane

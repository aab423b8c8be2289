/*
 * Drives small object trees step by step and compares the order in which their hooks ran with an
 * expected line of text. Probe components write into one shared `script`, whose actions can also
 * run code from inside a chosen hook. The fixture clears that script for each test, and TakeLog
 * empties the log, so an expectation covers what happened since the log was last taken.
 */
#include "support/WorldTest.h"

#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "engine/input/Collider.h"
#include "engine/scene/ObjectBuilder.h"

#include <map>

namespace orlivane {
namespace {

using testing::EndsWith;

/// What the probes have been through, and what each is to do at a hook.
struct Script {
    std::string log;
    // Keyed by the text that Note logs, such as "A.step". An action is used up by its first run.
    std::map<std::string, std::function<void()>> actions;
} script;

struct Probe : Component {
    void Note(const std::string& hook) const {
        const std::string entry = Owner().Name() + "." + hook;
        // The entry is logged before its action runs, so hooks that the action sets off appear
        // after it.
        script.log += (script.log.empty() ? "" : " ") + entry;
        // Taking the action out of the map before calling it keeps it from running again if it
        // leads back to the same hook. It also keeps the function alive while it runs, even if the
        // map changes meanwhile.
        if (const auto action = script.actions.extract(entry))
            action.mapped()();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Step() override { Note("step"); }
    void LateStep() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool inBackground) override { Note(inBackground ? "away" : "back"); }
    void OnApplicationQuit() override { Note("quit"); }
};

// `hook` and `wait` are copied into the coroutine's frame, because the caller's temporaries are
// gone when it resumes. `probe` is a reference and must still exist then.
Routine NoteAfter(Wait wait, const Probe& probe, std::string hook) {
    co_await wait;
    probe.Note(hook);
}

class LifeCycle : public WorldTest {
protected:
    LifeCycle() {
        // The script is shared by the whole process, so an action that never fired in one test
        // would otherwise fire in a later one.
        script = {};
        world.Builder().Register<Probe>("Probe");
    }

    static std::string TakeLog() { return std::exchange(script.log, {}); }

    Object& MakeFamily() { return Make("{name: A, Probe: , children: [{name: B, Probe: }]}"); }
};

TEST_F(LifeCycle, HooksRunInOrderChildrenFirst) {
    Object& a = MakeFamily();
    // The whole tree is created before anything in it is enabled.
    EXPECT_EQ(TakeLog(), "B.create A.create B.enable A.enable");
    RunSteps(1);
    EXPECT_EQ(TakeLog(), "B.start A.start B.step A.step B.late A.late");

    a.SetActive(false);
    RunSteps(1);
    // B is switched off while its parent already hides it, which logs nothing. Showing A then
    // brings back A alone, and without a second start.
    a.Child("B").SetActive(false);
    a.SetActive(true);
    RunSteps(1);
    EXPECT_EQ(TakeLog(), "B.disable A.disable A.enable A.step A.late");

    world.SetInBackground(true);
    // Repeating the same state, or quitting twice, must not repeat the hooks. B is inactive here
    // and hears of neither; when A is destroyed, B gets its destroy with no second disable.
    world.SetInBackground(true);
    world.Quit();
    world.Quit();
    a.Destroy();
    RunSteps(1);
    EXPECT_EQ(TakeLog(), "A.away A.quit A.disable B.destroy A.destroy");
}

TEST_F(LifeCycle, AStepHasAFixedOrder) {
    Object& a = Make("{name: A, Probe: , Collider: {size: 9}}");
    const Probe& probe = a.Get<Probe>();
    RunSteps(1);
    // Create, enable and start are out of the way, so the next log holds a single ordinary step.
    TakeLog();

    // Set up in a different order from the expected one: the end-of-frame routine is started first
    // yet logs last, and the tap made last logs first.
    a.Start(NoteAfter(EndOfFrame(), probe, "end"));
    a.Start(NoteAfter(NextFrame(), probe, "routine"));
    tween::After(a, 0, [&] { probe.Note("tween"); });
    a.Get<Collider>().onClick = [&](Object&) { probe.Note("click"); };
    world.GetInput().Tap({1, 1});
    RunSteps(1);
    EXPECT_EQ(TakeLog(), "A.click A.step A.tween A.routine A.late A.end");
}

TEST_F(LifeCycle, AnObjectMayDestroyItselfInAnyOfItsCallbacks) {
    for (const std::string hook : {"enable", "start", "click", "step", "tween", "routine", "late", "end"}) {
        SCOPED_TRACE(hook);
        script.actions["A." + hook] = [this] {
            Object& a = world.Root().Child("A");
            // The handle goes empty as soon as Destroy is called, but the object itself must stay
            // readable until the callback it was called from has returned.
            const Handle<Object> handle = a;
            a.Destroy();
            EXPECT_FALSE(handle);
            EXPECT_EQ(a.Name(), "A");
        };
        Object& a = Make("{name: A, Probe: , Collider: {size: 9}}");
        const Probe* probe = a.TryGet<Probe>();
        // For "enable" the object has already destroyed itself inside Make, so nothing more is
        // attached to it and `probe` stays unused.
        if (hook != "enable") {
            a.Get<Collider>().onClick = [probe](Object&) { probe->Note("click"); };
            tween::After(a, 0, [probe] { probe->Note("tween"); });
            a.Start(NoteAfter(NextFrame(), *probe, "routine"));
            a.Start(NoteAfter(EndOfFrame(), *probe, "end"));
            world.GetInput().Tap({1, 1});
        }

        RunSteps(2);
        // What comes before the hook differs from case to case, so just the ending is compared.
        // For "step" it is "A.step A.disable A.destroy", which proves that the tween, routine,
        // late and end entries never came.
        EXPECT_THAT(TakeLog(), EndsWith("A." + hook + " A.disable A.destroy"));
        EXPECT_EQ(world.Root().ChildCount(), 0u);
    }
}

/// Nothing else of it runs until it is shown again, and its routines not even then.
TEST_F(LifeCycle, AnObjectMayHideItselfInAnyOfItsCallbacks) {
    for (const std::string hook : {"enable", "start", "click", "step", "routine", "late", "end"}) {
        SCOPED_TRACE(hook);
        script.actions["A." + hook] = [this] { world.Root().Child("A").SetActive(false); };
        Object& a = Make("{name: A, Probe: , Collider: {size: 9}}");
        const Probe& probe = a.Get<Probe>();
        a.Get<Collider>().onClick = [&](Object&) { probe.Note("click"); };
        a.Start(NoteAfter(NextFrame(), probe, "routine"));
        a.Start(NoteAfter(EndOfFrame(), probe, "end"));
        world.GetInput().Tap({1, 1});

        RunSteps(2);
        EXPECT_THAT(TakeLog(), EndsWith("A." + hook + " A.disable"));
        a.SetActive(true);
        RunSteps(1);
        // An object hidden in its enable hook has not started yet, so its start follows when it is
        // shown again. In the other cases start has already run. Neither "routine" nor "end" turns
        // up here, since hiding ended those routines for good.
        EXPECT_EQ(TakeLog(), hook == "enable" ? "A.enable A.start A.step A.late" : "A.enable A.step A.late");
        // The hooks this sets off stay in the log for the next round, which compares only the end
        // of its log.
        a.Destroy();
    }
}

TEST_F(LifeCycle, DestructionInTheMiddleOfHidingKeepsTheOrderOfHooks) {
    Object& a = MakeFamily();
    TakeLog();
    // A is destroyed while its own SetActive is still working through the children. B gets both
    // its hooks first, then A gets its disable before its destroy, all without a step.
    script.actions["B.disable"] = [&] { a.Destroy(); };
    a.SetActive(false);
    EXPECT_EQ(TakeLog(), "B.disable B.destroy A.disable A.destroy");
}

TEST_F(LifeCycle, WhatIsPutUnderADestroyedObjectIsDestroyedToo) {
    Object& gone = world.Create("Gone");
    gone.Destroy();
    // The family is alive and enabled when it moves under a parent that has already been
    // destroyed.
    MakeFamily().SetParent(gone);
    RunSteps(1);
    EXPECT_THAT(TakeLog(), EndsWith("B.disable A.disable B.destroy A.destroy"));
}

TEST_F(LifeCycle, ASceneLoadWaitsForTheNextStepAndSparesKeptRoots) {
    const TempFolder folder;
    WriteFile(folder.Path() / "scenes/One.yaml", "children: [{name: Kept, Probe: }, {name: Old, Probe: }]");
    WriteFile(folder.Path() / "scenes/Two.yaml", "children: [{name: New, Probe: }]");
    Resources scenes(folder.Path());
    World run(scenes, 1);
    run.Builder().Register<Probe>("Probe");
    run.LoadScene("One");
    run.Step();
    TakeLog();

    Object& kept = run.Root().Child("Kept");
    kept.KeepAcrossScenes();
    // Both roots get an end-of-frame routine, but the log shows "Kept.end" alone: the routine of
    // Old goes with its owner.
    for (Object* root : run.Root().Children())
        root->Start(NoteAfter(EndOfFrame(), root->Get<Probe>(), "end"));
    // The call only books the change, so the scene name stays "One" until the step. That step
    // clears Old away before it creates New, and New is started and stepped within it too.
    run.LoadScene("Two");
    EXPECT_EQ(run.SceneName(), "One");
    run.Step();
    EXPECT_EQ(TakeLog(), "Old.disable Old.destroy New.create New.enable New.start "
                         "Kept.step New.step Kept.late New.late Kept.end");
    EXPECT_EQ(run.SceneName(), "Two");
}

} // namespace
} // namespace orlivane

/*
 * Opens and dismisses popups over a screen and checks which container gets the input, how the
 * dimming behind them follows, and when a closed popup is really gone. Probe counts the calls that
 * reach it, and Open builds one, shows it and pushes it onto the focus stack, whose top takes the
 * clicks and the back key. A handle turns false once its popup is destroyed, which can be later
 * than its leaving the stack. The last tests cover the fade over the whole screen, which holds
 * back input too.
 */
#include "core/ui/UIContainer.h"
#include "engine/input/Collider.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "support/CoreTest.h"

namespace orlivane {
namespace {

class Probe final : public UIContainer {
public:
    using UIContainer::ShowInit;

    void Dismiss(bool fadeOff = true) {
        Close([fadeOff] { GameCore::Instance().HidePopup(fadeOff); });
    }

    int clicks = 0, presses = 0, backKeys = 0, loops = 0;

private:
    void Loop() override { ++loops; }
    void OnBackKey() override { ++backKeys; }
    void OnClick(Object&) override { ++clicks; }
    void OnPress(Object&, bool down) override { presses += down; }
};

const std::string kPlain = "Probe: {}\nPanel: {depth: 60}";
const std::string kAnimated = "use: Kit/Popup\nProbe: {fade: fade}";
const std::string kTweened = "Probe: {tween: ''}\nPanel: {depth: 60}\n"
                             "Tweener: {from: {alpha: 0}, to: {alpha: 1}, seconds: 0.5}";

class Popups : public CoreTest {
protected:
    Popups() {
        world->Builder().Register<Probe>("Probe");
        screen = &Make("{scale: ui, Probe: {}, Panel: {depth: 10}}").Get<Probe>();
        Core().FocusScreen(screen->Owner());
    }

    Handle<Probe> Open(const std::string& yaml) {
        Probe& popup = Make(yaml).Get<Probe>();
        popup.ShowInit();
        Core().PushUIFocus(popup.Owner());
        RunSteps(1);
        return popup;
    }

    /// Touches a new button of that container, which nothing covers.
    void TapButtonOf(Probe& container) {
        // At depth 999 it lies above the panels of these tests, so a click that doesn't arrive was
        // refused by the focus and not caught by a popup on top.
        Object& button = Make("{scale: ui, Panel: {depth: 999}, Collider: {size: 100}}");
        container.SetBtnObject(button);
        container.SetBtnObjectPress(button);
        world->GetInput().Tap(button.Get<Collider>().ScreenCentre());
        RunSteps(1);
        button.Destroy();
    }

    void PressBack() {
        world->GetInput().PressBackKey();
        RunSteps(1);
    }

    bool IsDimmed() const { return world->Root().Child("Loading Root/Fade/PopupFade").IsActive(); }
    float Darkness() const { return world->Root().Get<Widget>("Loading Root/Fade/Fade").Alpha(); }

    Probe* screen;
};

TEST_F(Popups, OnlyTheTopTakesClicksAndTheBackKeyButPressesGoThrough) {
    const Handle<Probe> popup = Open(kPlain);
    TapButtonOf(*screen);
    TapButtonOf(*popup);
    // The step that delivers the back key doesn't call Loop, so the count stays as read here.
    const int loops = popup->loops;
    PressBack();
    EXPECT_THAT((std::array{screen->clicks, screen->presses, screen->backKeys}),
                testing::ElementsAre(0, 1, 0));
    EXPECT_THAT((std::array{popup->clicks, popup->backKeys, popup->loops}),
                testing::ElementsAre(1, 1, loops));
}

TEST_F(Popups, EachRisesAboveThePopupItCovers) {
    EXPECT_EQ(Open(kAnimated)->Owner().Get<Panel>().Depth(), 60);
    const Handle<Probe> second = Open(kAnimated);
    // 5 above the popup it covers, with its own fade at 63, which still lies between the two.
    EXPECT_EQ(second->Owner().Get<Panel>().Depth(), 65);
    EXPECT_EQ(second->Owner().Get<Panel>("fade").Depth(), 63);
    second->Dismiss(/*fadeOff=*/false);
    EXPECT_TRUE(IsDimmed());
}

TEST_F(Popups, AnAnimatedOneLeavesTheStackAtOnceAndGoesInRealTime) {
    const Handle<Probe> popup = Open(kAnimated);
    world->Time().SetScale(0);
    popup->Dismiss();
    popup->Dismiss();
    EXPECT_EQ(Core().PeekUIFocus(), &screen->Owner());
    EXPECT_FALSE(IsDimmed());
    // Swallowed while the popup goes: the count of 1 at the end comes from the later press. This
    // step and the ten that follow leave the popup there and the twelfth removes it, which is 0.2
    // s at 60 steps a second.
    PressBack();
    RunSteps(10);
    EXPECT_TRUE(popup);
    RunSteps(1);
    EXPECT_FALSE(popup);
    PressBack();
    EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(Popups, OneThatIsClosedWhileOpeningClosesAndTakesNoMoreInput) {
    const Handle<Probe> popup = Open(kTweened);
    RunFor(0.2f);
    popup->Dismiss();
    TapButtonOf(*popup);
    PressBack();
    EXPECT_EQ(popup->clicks + popup->backKeys, 0);
    // Two steps and 0.3 s are less than the 0.5 s of the whole tween, so a popup closed after 0.2
    // s must not take the full time to go.
    RunFor(0.3f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Core().PeekUIFocus(), &screen->Owner());
}

TEST_F(Popups, ASlowCloseSparesThePopupThatOpenedMeanwhile) {
    const Handle<Probe> closing = Open(kTweened);
    RunFor(1);
    closing->Dismiss();
    // Pushed while the other still runs its tween, so the end of that close finds a new popup on
    // top, which it must leave there along with the dimming.
    const Handle<Probe> newer = Open(kPlain);
    RunFor(1);
    EXPECT_FALSE(closing);
    ASSERT_TRUE(newer);
    EXPECT_TRUE(IsDimmed());
    newer->Dismiss();
    EXPECT_EQ(Core().PeekUIFocus(), &screen->Owner());
}

TEST_F(Popups, ANewScreenKeepsOnlyTheExitPopup) {
    const Handle<Probe> left = Open(kAnimated);
    const Handle<Probe> exit = Open(kAnimated);
    Core().mExitPopupObj = exit->Owner();
    Core().FocusScreen(Make(kPlain));
    EXPECT_FALSE(left);
    EXPECT_EQ(Core().PeekUIFocus(), &exit->Owner());
    EXPECT_EQ(Core().UIFocusStack().size(), 2u);
    EXPECT_TRUE(IsDimmed());
}

TEST_F(Popups, AnObjectThatOutlivesItsContainerCallsNothing) {
    Object& block = Make("{scale: ui, Collider: {size: 100}}");
    screen->SetBtnObjectDrag(block);
    screen->Owner().Destroy();
    // Called directly, as a touch would do it. The handler has to notice by itself that its
    // container is gone.
    block.Get<Collider>().onPress(block, true);
    EXPECT_EQ(screen->presses, 0); // its memory lasts to the end of the step
}

TEST_F(Popups, TheFadeHoldsTheBackKeyAndOutlastsAPauseAndTheEndOfAllTweens) {
    world->Time().SetScale(0);
    Core().ActivateFadeIn(0.2f, 128);
    // Half of the 12 steps that make 0.2 s, so half of the final 0.5, even at time scale 0.
    RunSteps(6);
    EXPECT_NEAR(Darkness(), 0.25f, 0.01f);
    world->AllTweens().CancelAll();
    RunSteps(6);
    EXPECT_TRUE(Core().fadeInEnd);
    EXPECT_EQ(Darkness(), 0.5f);

    const int loops = screen->loops;
    PressBack();
    EXPECT_EQ(screen->loops, loops);
    Core().ActivateFadeOut(0.5f);
    world->AllTweens().CancelAll();
    PressBack();
    EXPECT_EQ(screen->backKeys, 0);
    RunFor(0.5f);
    PressBack();
    EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(Popups, AFadeInTakesOverFromAFadeOutAndCatchesTouchesUntilTheNext) {
    Core().ActivateFadeOut(0.5f);
    RunSteps(3);
    Core().ActivateFadeIn(0.2f, Fades::kOpaque);
    // Longer than either fade, so a fade out that still ran would have ended by now and taken the
    // darkness with it.
    RunFor(1);
    EXPECT_TRUE(Core().IsFadeShown());
    EXPECT_EQ(Darkness(), 1);
    EXPECT_NE(world->GetInput().HitTest({1, 1}), nullptr);
    Core().ActivateFadeOut(0.5f);
    EXPECT_EQ(world->GetInput().HitTest({1, 1}), nullptr);
}

} // namespace
} // namespace orlivane

/*
 * Runs the game with no window by stepping its world and feeding it input. A start builds a new
 * Game and runs it to the title or into a stage; waits, touches and the back key then advance time
 * through Step, so afterStep sees their every step. RunUntil bounds each open-ended wait, and
 * Settle adds the rule for when the player's turn has come. Controls and cells are looked up in
 * the live game at the moment of the touch, so a caller has to let the screen come to rest first.
 */
#include "playtest/Driver.h"

#include "core/services/ProviderScreens.h"
#include "core/tables/Tables.h"
#include "engine/base/FatalError.h"
#include "engine/base/Screen.h"
#include "engine/input/Collider.h"
#include "screens/GameManager.h"
#include "screens/field/FieldUI.h"
#include "screens/title/TitleUI.h"
#include "stages/Stage.h"

#include <algorithm>
#include <cmath>

namespace orlivane {

namespace {

/// How long a screen or popup must have had the focus to count as waiting: by then it has finished opening,
/// and whatever was about to cover it has done so.
constexpr float kOpeningSeconds = 0.6f;

// Rounds to the nearest step, as a float quotient may fall just short of a whole number. With
// steps of 1/60 s, 0.6 s gives 36 and not 35.
int StepsIn(float seconds) {
    return static_cast<int>(std::lround(seconds / kStepSeconds));
}

/// Some popups take longer than that to slide to their place.
bool IsSliding(Object& popup) {
    // A popup at the origin counts as in place even if a tween still runs on it. Under a provider
    // screen that awaits an answer the slide is disregarded, so that Settle can end there.
    return popup.LocalPosition() != Vec2{0} && tween::IsRunning(popup) &&
           !ProviderScreens::Instance().AwaitsAnswer();
}

void FindControls(const Object& object, std::string_view name, std::vector<const Collider*>& found) {
    // An inactive object hides its whole subtree, so the search stops here.
    if (!object.IsActive())
        return;
    const Collider* collider = object.TryGet<Collider>();
    // The slashes in front make the match begin at a whole path element: "Btn_Start" finds
    // "Title/Btn_Start" but not "Title/MyBtn_Start". The slash before the path lets a name match a
    // path of one element too.
    if (collider && collider->IsLive() && ("/" + object.Path()).ends_with(fmt::format("/{}", name)) &&
        Rect{Vec2{0}, screen::kSize}.Contains(collider->ScreenCentre()))
        found.push_back(collider);
    for (const Object* child : object.Children())
        FindControls(*child, name, found);
}

} // namespace

Stage CopyOfStage(Tables& tables, int number) {
    const StageData* row = tables.Stages().Get(number);
    if (!row)
        throw FatalError("there is no stage {}", number);
    Stage stage{.row = *row};
    // Only the first miMapCount names are in use. The count must not exceed the size of the list,
    // as first() requires.
    for (const std::string& name : std::span(row->mMapName).first(row->miMapCount))
        stage.maps.push_back(*tables.Maps().Get(name));
    return stage;
}

// Only gathers the options; the game itself is built in Boot, so the device and NextPlatform can
// still be changed before a start.
Driver::Driver(Resources& resources, Tables& tables, const DriverOptions& options)
    : mResources(resources),
      mTables(tables),
      mOptions{.seed = options.seed,
               .platform = {.inMemory = options.inMemory, .offline = true, .withoutPushes = options.inMemory},
               .audio = options.audio} {
    device.language = options.language;
    if (options.inMemory)
        mOptions.platform.settings.playerId.clear();
    if (!options.profile.empty())
        device.folder = options.profile;
}

// Manager and GetWorld come through here, so using the driver before a start gives a FatalError.
Game& Driver::Run() {
    if (!mGame)
        throw FatalError("the game has not been started");
    return *mGame;
}

void Driver::Boot() {
    // On a restart, emplace destroys the old game before it builds the new one, so the two never
    // hold the profile at once.
    mGame.emplace(mResources, mTables, device, mOptions);
    RunUntil("the title", [this] { return Manager().CompliteLoad && Manager().PeekUIFocus() && IsAtRest(); });
}

void Driver::Start() {
    Boot();
    Settle();
}

void Driver::Start(int stage) {
    Boot();
    GameManager& game = Manager();
    // Checked before the tap, so a wrong number fails with its own message.
    if (!game.mStageTable->Get(stage))
        throw FatalError("there is no stage {}", stage);
    game.bFirstActivateException = false;
    TitleUI& title = game.PeekUIFocus()->Get<TitleUI>();
    // Set before the tap, because the tap already steps the world.
    title.ActivateSelector = true;
    title.StageNo = stage;
    Tap("Btn_Start");
    // Unlike Start(), this doesn't settle: it returns once the fade is gone, when a popup may
    // still be on its way.
    RunUntil("the stage", [&] { return game.mbLoadGameComplete && !game.IsFadeShown(); });
}

// Needs a stage on the screen, as it reuses the field UI. The game gets pointers to the caller's
// maps, which is why the stage has to outlive its play.
void Driver::SwitchTo(const Stage& stage, std::uint64_t seed) {
    std::vector<const MapData*> maps;
    for (const MapData& map : stage.maps)
        maps.push_back(&map);
    GameManager& game = Manager();
    game.miStageNo = stage.row.miIndex;
    game.ResetStage(stage.row, maps);
    // The dice are replaced between the reset and the start, so that StartStage draws from the
    // beginning of the seed's sequence, whatever was drawn before.
    GetWorld().Dice() = Random(seed);
    game.mFieldUI->StartStage();
}

void Driver::SwitchTo(int stage, std::uint64_t seed) {
    auto copy = std::make_shared<const Stage>(CopyOfStage(mTables, stage));
    SwitchTo(*copy, seed);
    // Replaces the previous copy only now that the game has moved to the new maps; until then it
    // may still point into the old ones.
    mSwitched = std::move(copy);
}

void Driver::Step() {
    GetWorld().Step();
    if (afterStep)
        afterStep();
}

void Driver::Wait(float seconds) {
    for (int steps = StepsIn(seconds); steps > 0; --steps)
        Step();
}

// The condition is tested before the first step, so nothing runs if it already holds, and once
// more after the last. With steps of 1/60 s, 120 s allow 7200 steps and 7201 tests.
void Driver::RunUntil(std::string_view what, const std::function<bool()>& done) {
    for (int steps = StepsIn(kPatienceSeconds); !done(); --steps) {
        if (steps == 0)
            throw FatalError("gave up waiting for {} after {} s", what, kPatienceSeconds);
        Step();
    }
}

// Counts the steps in a row in which the same object had the focus and the game awaited an answer;
// a change of either starts the count again. With steps of 1/60 s the count must exceed 36, so
// even a game that already waits runs for 37 steps.
void Driver::Settle() {
    const Object* asker = nullptr;
    int stepsAsking = 0;
    RunUntil("the game to settle", [&] {
        Object* top = Manager().PeekUIFocus();
        // The exchange has to come first: it must record the new top in each step, even when
        // AwaitsAnswer is skipped.
        stepsAsking = std::exchange(asker, top) == top && AwaitsAnswer() ? stepsAsking + 1 : 0;
        return stepsAsking > StepsIn(kOpeningSeconds) && !IsSliding(*top);
    });
}

/// No scene is loading or fading, and no popup is closing.
bool Driver::IsAtRest() {
    const GameManager& game = Manager();
    const auto isClosing = [](const Object* popup) {
        const UIContainer* container = popup->TryGet<UIContainer>();
        return container && container->IsLive() && container->IsClosing();
    };
    return !game.IsSceneLoading() && !game.IsFadeShown() &&
           std::ranges::none_of(game.mPopupRoot->Children(), isClosing);
}

bool Driver::AwaitsAnswer() {
    // Comes before the test for rest, so such a screen counts even while a scene loads or fades.
    if (ProviderScreens::Instance().AwaitsAnswer())
        return true;
    const GameManager& game = Manager();
    // The bottom of the focus stack is the scene itself, so a popup is open from a size of two.
    const bool popupIsOpen = game.UIFocusStack().size() > 1;
    // Without a popup, a scene that has no field waits as soon as it is at rest, while in a stage
    // the field decides.
    return IsAtRest() && (popupIsOpen || !game.mFieldUI || game.mFieldUI->AwaitsPlayer());
}

bool Driver::IsCovered() {
    return Manager().UIFocusStack().size() > 1 || ProviderScreens::Instance().AwaitsAnswer();
}

void Driver::Tap(std::string_view name) {
    std::vector<const Collider*> controls;
    FindControls(GetWorld().Root(), name, controls);
    if (controls.empty())
        throw FatalError("there is no visible control \"{}\"", name);

    // Several controls can share a name. The first one that a touch at its centre would really
    // reach is tapped; if all are covered, the error names what lies over the last one tried.
    const Collider* touched = nullptr;
    for (const Collider* control : controls) {
        touched = GetWorld().GetInput().HitTest(control->ScreenCentre());
        if (touched == control)
            return TapAt(control->ScreenCentre());
    }
    throw FatalError("a touch on \"{}\" would land on {}", name,
                     touched ? touched->Owner().Path() : "nothing");
}

// Press and release fall in separate steps, so the game sees the finger down for one step before
// it lifts.
void Driver::TapAt(Vec2 point) {
    GetWorld().GetInput().PointerDown(point);
    Step();
    GetWorld().GetInput().PointerUp(point);
    Step();
}

Vec2 Driver::CentreOf(int cell) {
    const CellData* found = Manager().GetCellData(cell);
    if (!found)
        throw FatalError("there is no cell {}", cell);
    return screen::FromWorld(found->WorldPosition());
}

void Driver::TapCell(int cell) {
    TapAt(CentreOf(cell));
}

// Drags by one cell width in either axis. The move and the release arrive in the same step, after
// a step with the finger held on the first cell.
void Driver::Swipe(int cell, Direction direction) {
    Input& input = GetWorld().GetInput();
    const Vec2 from = CentreOf(cell);
    const Vec2 to = from + OnScreen(direction) * float{Constant::CELL_WIDTH};
    input.PointerDown(from);
    Step();
    input.PointerMove(to);
    input.PointerUp(to);
    Step();
}

void Driver::Back() {
    GetWorld().GetInput().PressBackKey();
    Step();
}

// Takes no step of its own, unlike Back.
void Driver::SetInBackground(bool inBackground) {
    GetWorld().SetInBackground(inBackground);
}

Image Driver::Screenshot() {
    const World& world = GetWorld();
    // Made at the first shot and kept for later ones, so a run without shots doesn't pay for it.
    if (!mOffscreen)
        mOffscreen.emplace();
    return mOffscreen->Draw(world);
}

std::vector<std::string> Driver::Popups() {
    const auto& stack = Manager().UIFocusStack();
    std::vector<std::string> names;
    // Starts at 1 to leave out the scene at the bottom of the stack.
    for (std::size_t i = 1; i < stack.size(); ++i)
        names.push_back(stack[i]->Name());
    return names;
}

} // namespace orlivane

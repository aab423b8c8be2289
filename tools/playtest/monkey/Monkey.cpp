#include "playtest/monkey/Monkey.h"

#include "core/services/ProviderScreens.h"
#include "engine/base/FatalError.h"
#include "engine/base/Screen.h"
#include "engine/input/Collider.h"
#include "playtest/Driver.h"
#include "playtest/bot/Audit.h"
#include "playtest/bot/Forecast.h"
#include "screens/GameManager.h"
#include "screens/field/FieldUI.h"
#include "screens/lobby/StageItem.h"

#include <algorithm>

namespace orlivane {

namespace {

/// Drags of the bot that the game may ignore in a row before the board counts as stuck.
constexpr int kMostIgnoredDrags = 10;
/// A quarter of the monkeys start as new players; the rest have cleared some stages already.
constexpr int kNewPlayerOdds = 4;
constexpr int kMostCoinsAtStart = 3000;
constexpr int kMostItemsAtStart = 5;
/// One trip in so many sets the clock back.
constexpr int kClockBackOdds = 10;
/// How far a drag on the stage list goes, on the screen, and in how many steps.
constexpr float kListDrag = 300;
constexpr int kListDragMoves = 4;
/// A whim drags at most this far on the screen, or this many cells of the board, in this many steps.
constexpr float kLongestDrag = 500;
constexpr float kMostCellsDragged = 2.5f;
constexpr int kMostDragMoves = 5;
/// One whim in so many lets go of the game in the middle of a drag, or holds a tap for a while.
constexpr int kLongWhimOdds = 10;
/// How long a player takes to answer the game.
constexpr float kFastestAnswer = 0.1f;
constexpr float kSlowestAnswer = 1.2f;

/// The mean game time between two whims, from a calm monkey to a wild one.
constexpr float kCalmest = 8;
constexpr float kWildest = 1;

enum class WhimKind { TapControl, TapPoint, Drag, Back, Trip };

/// How often each whim comes, out of 100.
constexpr std::pair<WhimKind, int> kWhims[] = {
    {WhimKind::TapControl, 30}, {WhimKind::TapPoint, 15}, {WhimKind::Drag, 30},
    {WhimKind::Back, 15},       {WhimKind::Trip, 10},
};

void CollectControls(const Object& object, const Input& input, std::vector<Collider*>& found) {
    if (!object.IsActive())
        return;
    if (Collider* collider = object.TryGet<Collider>(); collider && collider->IsLive()) {
        const Vec2 centre = collider->ScreenCentre();
        if (Rect{Vec2{0}, screen::kSize}.Contains(centre) && input.HitTest(centre) == collider)
            found.push_back(collider);
    }
    for (const Object* child : object.Children())
        CollectControls(*child, input, found);
}

} // namespace

// Its dice are apart from the game's, which start from the seed, and from the cosmetic ones, from its
// complement.
Monkey::Monkey(Driver& driver, std::uint64_t seed)
    : mDriver(driver),
      mDice(Random(seed).Next()),
      mInvariants(driver),
      mWhimSeconds(mDice.Between(kCalmest, kWildest)) {
    mDriver.afterStep = [this] { AfterStep(); };
}

MonkeyTally Monkey::Play(int steps) {
    Begin();
    mNextWhim = StepsIn(0, 2 * mWhimSeconds);
    while (mTally.steps < steps) {
        if (mDriver.GetWorld().IsQuitting()) {
            Restart();
        } else if (mTally.steps >= mNextWhim) {
            Whim();
            mNextWhim = mTally.steps + StepsIn(0, 2 * mWhimSeconds);
        } else if (!Sense()) {
            mDriver.Step();
        }
    }
    return mTally;
}

/// As a player who has played before, the game starts a second time with the progress set.
void Monkey::Begin() {
    Boot();
    if (mDice.Range(0, kNewPlayerOdds) == 0)
        return;
    mGame->SetClearLevel(mDice.Range(1, mGame->miMaxStageNo));
    mGame->SetCoin(mDice.Range(0, kMostCoinsAtStart + 1));
    for (int item = 0; item < Progress::kItemTypes; ++item)
        mGame->SetItemNum(item, mDice.Range(0, kMostItemsAtStart + 1));
    Boot();
}

void Monkey::Restart() {
    ++mTally.restarts;
    Trace("start again");
    Boot();
}

void Monkey::Boot() {
    mInvariants.Restart();
    mAnswered = nullptr;
    mWaited = 0;
    mDriver.Start();
    mGame = &mDriver.Manager();
}

DateTime Monkey::Now() const {
    return DateTime::From(2025, 3, 14, 12).PlusSeconds(mTally.steps / 60 + mSecondsAway);
}

void Monkey::AfterStep() {
    const GameManager& game = mDriver.Manager();
    ++mTally.steps;
    mTally.clearLevel = game.iClearLevel();
    const GameState state = game.mGameState;
    if (const GameState before = std::exchange(mLastState, state); state != before) {
        mTally.stages += state == GameState::MapLookAround && before != GameState::MapMove;
        mTally.clears += state == GameState::ResultClear;
    }
    if (afterStep)
        afterStep(mTally);
    mDriver.device.now = Now();
    mInvariants.AfterStep();
}

void Monkey::Whim() {
    int roll = mDice.Range(0, 100);
    WhimKind kind = WhimKind::Back;
    for (const auto& [whim, odds] : kWhims)
        if ((roll -= odds) < 0) {
            kind = whim;
            break;
        }
    switch (kind) {
    case WhimKind::TapControl: {
        const std::vector<Collider*> controls = Controls(mDriver.GetWorld().Root());
        const Vec2 point =
            controls.empty() ? AnyPoint() : controls[mDice.Range(0, std::ssize(controls))]->ScreenCentre();
        return Touch(point, mDice.Range(0, kLongWhimOdds) == 0 ? StepsIn(0.5f, 1.5f) : mDice.Range(1, 4));
    }
    case WhimKind::TapPoint: return Touch(AnyPoint(), mDice.Range(1, 4));
    case WhimKind::Drag: {
        const Vec2 from = !mGame->Cells().empty() && mDice.Range(0, 2) == 0 ? AnyCell() : AnyPoint();
        const Vec2 way = mDice.Range(0, 3) == 0
                             ? mDice.InsideUnitCircle() * kLongestDrag
                             : OnScreen(kSides[mDice.Range(0, 4)]) *
                                   (float{Constant::CELL_WIDTH} * mDice.Between(0.2f, kMostCellsDragged));
        return Drag(from, from + way, mDice.Range(1, kMostDragMoves + 1), mDice.Range(0, kLongWhimOdds) == 0);
    }
    case WhimKind::Back: return Back();
    case WhimKind::Trip: return Trip();
    }
}

bool Monkey::Sense() {
    if (!mDriver.AwaitsAnswer()) {
        mWaited = 0;
        return false;
    }
    if (++mWaited < mThinking)
        return false;
    mWaited = 0;
    mThinking = StepsIn(kFastestAnswer, kSlowestAnswer);

    const auto& stack = mGame->UIFocusStack();
    if (ProviderScreens::Instance().AwaitsAnswer()) {
        Back();
        return true;
    }
    if (stack.size() > 1)
        return AnswerPopup(*stack.back());
    switch (mGame->mSceneType) {
    case SceneType::Title: {
        const std::vector<Collider*> controls = Controls(mDriver.GetWorld().Root());
        const auto start = std::ranges::find(controls, "Btn_Start",
                                             [](const Collider* control) { return control->Owner().Name(); });
        if (start == controls.end())
            return false;
        Touch((*start)->ScreenCentre(), 1);
        return true;
    }
    case SceneType::Lobby: PickStage(); return true;
    case SceneType::Game: return PlayMove();
    }
    return false;
}

/// Most often the back key first, and then any of its controls, or the back key again.
bool Monkey::AnswerPopup(Object& popup) {
    const bool isNew = mAnswered != &popup;
    mAnswered = popup;
    const std::vector<Collider*> controls = Controls(popup);
    if (controls.empty() || mDice.Range(0, 10) < (isNew ? 6 : 3)) {
        Back();
        return true;
    }
    Touch(controls[mDice.Range(0, std::ssize(controls))]->ScreenCentre(), 1);
    return true;
}

/// Taps the next stage to clear, and drags the list towards it if it is out of sight.
void Monkey::PickStage() {
    const int next = std::min(mGame->iClearLevel() + 1, mGame->miMaxStageNo);
    for (const Collider* control : Controls(mDriver.GetWorld().Root()))
        if (const StageItem* item = control->Owner().TryGet<StageItem>(); item && item->Stage() == next)
            return Touch(control->ScreenCentre(), 1);
    const int first = FirstStageInReach();
    if (first == 0)
        return Touch(AnyPoint(), 1);
    const bool wantsLater = next > first;
    const Vec2 middle = screen::kSize / 2.f;
    Drag(middle, middle + Vec2{0, (wantsLater ? mTowardsLater : -mTowardsLater) * kListDrag}, kListDragMoves,
         false);
    // A drag that brings earlier stages when later ones are wanted, or the other way, went the wrong way.
    if (const int firstAfter = FirstStageInReach(); firstAfter != 0 && (firstAfter < first) == wantsLater)
        mTowardsLater = -mTowardsLater;
}

int Monkey::FirstStageInReach() const {
    int first = 0;
    for (const Collider* control : Controls(mDriver.GetWorld().Root()))
        if (const StageItem* item = control->Owner().TryGet<StageItem>())
            first = first == 0 ? item->Stage() : std::min(first, item->Stage());
    return first;
}

/// The bot's move, or a target for the booster in hand.
bool Monkey::PlayMove() {
    const FieldUI* field = mGame->mFieldUI.Get();
    if (!field)
        return false;
    if (field->IsOpenSkillUI()) {
        Touch(AnyCell(), 1);
        return true;
    }
    if (mGame->mGameState != GameState::InputWait || mGame->IsIconInFlight() ||
        std::ranges::any_of(mGame->Cells(), &CellData::BubbleShooterCheck))
        return false;

    AuditBoardAtRest(*mGame);
    mIgnoredDrags = mGame->logMoveCount == mMovesBeforeDrag ? mIgnoredDrags + 1 : 0;
    if (mIgnoredDrags > kMostIgnoredDrags)
        throw FatalError("the board has ignored {} drags in a row", mIgnoredDrags);
    const std::optional<Move> move = BestMove(*mGame);
    if (!move)
        throw FatalError("the board asks for a move, and there is none");
    mMovesBeforeDrag = mGame->logMoveCount;
    ++mTally.moves;
    Trace("the bot's move, from cell {} to {}", move->from, move->to);
    mDriver.Swipe(move->from, move->way);
    return true;
}

void Monkey::Touch(Vec2 point, int heldSteps) {
    ++mTally.taps;
    if (trace) {
        const Collider* touched = mDriver.GetWorld().GetInput().HitTest(point);
        Trace("tap {:.0f},{:.0f} for {} steps on {}", point.x, point.y, heldSteps,
              touched ? touched->Owner().Path() : "nothing");
    }
    Input& input = mDriver.GetWorld().GetInput();
    input.PointerDown(point);
    for (int step = 0; step < heldSteps; ++step)
        mDriver.Step();
    input.PointerUp(point);
    mDriver.Step();
}

void Monkey::Drag(Vec2 from, Vec2 to, int moves, bool leavesOnTheWay) {
    ++mTally.swipes;
    Trace("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {} moves{}", from.x, from.y, to.x, to.y, moves,
          leavesOnTheWay ? ", leaving on the way" : "");
    Input& input = mDriver.GetWorld().GetInput();
    input.PointerDown(from);
    mDriver.Step();
    for (int move = 1; move <= moves; ++move) {
        input.PointerMove(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
        mDriver.Step();
        if (move == 1 && leavesOnTheWay)
            Trip();
    }
    input.PointerUp(to);
    mDriver.Step();
}

void Monkey::Back() {
    ++mTally.backs;
    Trace("back");
    mDriver.Back();
}

/// For a moment, a few minutes or up to two days, in which the game takes no step. Now and then the player
/// sets the clock back by up to a day meanwhile.
void Monkey::Trip() {
    ++mTally.trips;
    constexpr int kLongest[] = {60, 60 * 60, 2 * DateTime::kSecondsPerDay};
    const int seconds = mDice.Range(0, kClockBackOdds) == 0
                            ? -mDice.Range(1, DateTime::kSecondsPerDay)
                            : mDice.Range(1, kLongest[mDice.Range(0, std::ssize(kLongest))]);
    mSecondsAway += seconds;
    Trace("away for {} s", seconds);
    mDriver.SetInBackground(true);
    mDriver.device.now = Now();
    mDriver.SetInBackground(false);
}

std::vector<Collider*> Monkey::Controls(const Object& parent) const {
    std::vector<Collider*> found;
    CollectControls(parent, mDriver.GetWorld().GetInput(), found);
    return found;
}

Vec2 Monkey::AnyPoint() {
    return {mDice.Between(0, screen::kSize.x), mDice.Between(0, screen::kSize.y)};
}

Vec2 Monkey::AnyCell() {
    const auto cells = mGame->Cells();
    return screen::FromWorld(cells[mDice.Range(0, std::ssize(cells))]->WorldPosition());
}

int Monkey::StepsIn(float low, float high) {
    return static_cast<int>(mDice.Between(low, high) / kStepSeconds);
}

} // namespace orlivane

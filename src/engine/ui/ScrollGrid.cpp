/*
 * Scrolls a list by moving a small ring of row objects over a long range of indices. Drag,
 * ScrollBy and Glide change mOffset, while Wheel only adds to mSpeed, which Glide then uses up.
 * Arrange turns the offset into a range of indices, and Show places each row and has it filled
 * when its index changes. While held, Step only measures the finger's speed; after Release, that
 * speed carries the list on until Glide brings it to rest and stops the stepping.
 */
#include "engine/ui/ScrollGrid.h"

#include "engine/base/Screen.h"
#include "engine/data/Data.h"
#include "engine/input/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace orlivane {

namespace {

// Shares and speeds are for one step.
constexpr float kFriction = 0.045f;
constexpr float kFrictionPastEnd = 0.35f;
constexpr float kSpring = 0.2f;
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kRestingSpeed = 0.2f;
constexpr float kFastSpeed = 4;

/// This far past an end, the list follows half of the finger's movement.
constexpr float kRubberBand = 40;
constexpr float kWheelNotch = 160;

} // namespace

void ScrollGrid::Load(const Data& settings) {
    mRowTemplate = settings["row"].As<std::string>();
    mSize = settings["size"].As<Vec2>();
    mRowHeight = settings["rowHeight"].As<float>();
    if (mRowHeight <= 0)
        settings["rowHeight"].Fail("a row needs a height");
    settings.Read("padding", mPadding);
    settings.Read("fade", mFade);
}

void ScrollGrid::OnCreate() {
    Owner().Add<Collider>().SetSize(mSize);
}

void ScrollGrid::SetRowCount(int count) {
    // A row reaches a little past its own height, so half a row more is kept on either side of the view.
    const int needed = std::min(count, static_cast<int>(std::ceil(mSize.y / mRowHeight)) + 2);
    // Slots are added but not removed; when the list gets shorter, Show hides the spare ones.
    while (std::ssize(mSlots) < needed)
        mSlots.push_back({&GetWorld().Instantiate(mRowTemplate, &Owner())});
    mRowCount = count;
    mOffset = Clamped(mOffset);
    Redraw();
}

void ScrollGrid::Redraw() {
    // With its index forgotten, a slot counts as changed, so Show fills it even if it gets the
    // same row back.
    for (Slot& slot : mSlots)
        slot.index = -1;
    Arrange();
}

Object* ScrollGrid::RowAt(int index) const {
    const auto slot = std::ranges::find(mSlots, index, &Slot::index);
    // The test for a negative index matters because empty slots hold -1 and would match it.
    return index < 0 || slot == mSlots.end() ? nullptr : slot->row;
}

void ScrollGrid::ScrollBy(float distance) {
    mOffset = Clamped(mOffset + distance);
    mSpeed = 0;
    Arrange();
}

bool ScrollGrid::Grab() {
    mHeld = true;
    SetStepping(true);
    return std::abs(std::exchange(mSpeed, 0)) > kFastSpeed;
}

void ScrollGrid::Drag(Vec2 delta) {
    float distance = Owner().WorldTransform().Inverse().Direction(delta * screen::kUiScale).y;
    const float target = mOffset + distance;
    // Only movement further past an end is held back. From offset 0, a distance of -40 gives past
    // = -40 and inside = 0, so the list moves -40 * 40 / 80 = -20.
    if (const float past = target - Clamped(target); past * distance > 0) {
        const float inside = Clamped(target) - Clamped(mOffset);
        distance = inside + (distance - inside) * kRubberBand / (kRubberBand + std::abs(past));
    }
    mOffset += distance;
    mDragged += distance;
}

void ScrollGrid::Release() {
    mHeld = false;
    // If Step has already taken in the last movement, the speed is left alone, not slowed a second
    // time.
    if (mDragged != 0)
        mSpeed = Lerp(mSpeed, std::exchange(mDragged, 0), kSpeedSmoothing);
}

/// The push is the one that friction turns into the distance of the notches.
void ScrollGrid::Wheel(float notches) {
    // One notch adds 160 * 0.045 = 7.2 units a step. Shrinking by 0.045 each step, that adds up to
    // 7.2 / 0.045 = 160 units, less the little cut off at resting speed.
    mSpeed -= notches * kWheelNotch * kFriction;
    SetStepping(true);
}

void ScrollGrid::Step() {
    if (mHeld)
        mSpeed = Lerp(mSpeed, std::exchange(mDragged, 0), kSpeedSmoothing);
    else
        Glide();
    Arrange();
}

float ScrollGrid::Clamped(float offset) const {
    const float length = static_cast<float>(mRowCount) * mRowHeight + 2 * mPadding;
    return std::clamp(offset, 0.f, std::max(length - mSize.y, 0.f));
}

void ScrollGrid::Glide() {
    mOffset += mSpeed;
    const float past = mOffset - Clamped(mOffset);
    mOffset -= past * kSpring;
    mSpeed *= 1 - (past == 0 ? kFriction : kFrictionPastEnd);

    // Both must be small: a list that is slow but still past its end has yet to spring back.
    if (std::abs(mSpeed) < kRestingSpeed && std::abs(past) < kRestingSpeed) {
        mOffset = Clamped(mOffset);
        mSpeed = 0;
        SetStepping(false);
    }
}

/// Row i always takes slot i modulo their number, so a row that stays in view keeps its object.
void ScrollGrid::Arrange() {
    const int slots = static_cast<int>(mSlots.size());
    // Half a row is kept above the view. With rows of 100, no padding and an offset of 240, this
    // is floor(1.9) = 1, though row 1 ended at 200.
    const int top = static_cast<int>(std::floor((mOffset - mPadding) / mRowHeight - 0.5f));
    const int first = std::clamp(top, 0, std::max(mRowCount - slots, 0));
    for (int index = first; index < first + slots; ++index)
        Show(mSlots[index % slots], index);
}

void ScrollGrid::Show(Slot& slot, int index) {
    slot.row->SetActive(index < mRowCount);
    if (index >= mRowCount)
        return;
    const float depth = mPadding + (static_cast<float>(index) + 0.5f) * mRowHeight;
    // Depth grows downwards and y upwards, so a row whose centre is at depth mOffset lies on the
    // view's top edge, mSize.y / 2.
    slot.row->SetLocalPosition({0, mSize.y / 2 + mOffset - depth});
    if (mFade > 0) {
        const float belowTop = depth - mRowHeight / 2 - mOffset;
        slot.row->GetOrAdd<Widget>().SetAlpha(std::clamp(belowTop / mFade, 0.f, 1.f));
    }
    // The index is stored even when onFillRow is empty, so a callback set later fills these rows
    // only after SetRowCount or a change of index.
    if (std::exchange(slot.index, index) != index && onFillRow)
        onFillRow(*slot.row, index);
}

} // namespace orlivane

#include "engine/render/Painter.h"

#include "engine/base/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <thread>

namespace orlivane {

namespace {

constexpr float kLeastVisibleAlpha = 0.5f / 255;
/// Widgets to a run: enough that taking one is a small part of its work, few enough to share out evenly.
constexpr std::size_t kRunLength = 32;

/// Flipping the sign bit orders signed numbers as unsigned ones.
std::uint64_t Ordered(int depth) {
    return static_cast<std::uint32_t>(depth) ^ 0x80000000u;
}

} // namespace

Color Painter::TintOf(const Widget& widget, const Context& context) {
    return widget.GetColor().WithAlpha(widget.Alpha() * context.alpha);
}

Painter::Rank Painter::Rank::Of(int panelDepth, int depth, std::size_t item) {
    return {Ordered(panelDepth) << 32 | Ordered(depth), item};
}

int Painter::DefaultHelpers() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3);
}

const DrawList& Painter::Paint(const World& world) {
    mItems.clear();
    mOrder.clear();
    const Affine worldToScreen = Affine::From(screen::FromWorld(Vec2{0}), 0, Vec2{1 / screen::kUiScale});
    Collect(world.Root(), {worldToScreen, {Vec2{0}, screen::kSize}});
    std::ranges::sort(mOrder);

    // With helpers, the widgets that may draw on any thread lay their quads aside first, a run of the order
    // at a time; then all go into the list in order, the rest drawing there as they come.
    const bool helped = mWorkers.Helpers() > 0;
    mRuns.resize(helped ? (mOrder.size() + kRunLength - 1) / kRunLength : 0);
    mWorkers.Run(mRuns.size(), [this](std::size_t run) { LayAside(run); });
    mList.Clear();
    mTexts.BeginFrame();
    for (std::size_t i = 0; i < mOrder.size(); ++i) {
        const auto& [widget, context] = mItems[mOrder[i].item];
        if (helped && widget->DrawsOnAnyThread()) {
            const Run& run = mRuns[i / kRunLength];
            const std::size_t end = run.ends[i % kRunLength];
            for (std::size_t quad = i % kRunLength > 0 ? run.ends[i % kRunLength - 1] : 0; quad < end; ++quad)
                mList.Add(*run.quads[quad].picture, context.clip, run.quads[quad].quad);
            continue;
        }
        Canvas canvas(mList, mTexts, context.toScreen, TintOf(*widget, context), context.clip);
        widget->Draw(canvas);
    }
    return mList;
}

void Painter::LayAside(std::size_t number) {
    Run& run = mRuns[number];
    run.quads.clear();
    run.ends.clear();
    const std::size_t end = std::min(mOrder.size(), (number + 1) * kRunLength);
    for (std::size_t i = number * kRunLength; i < end; ++i) {
        const auto& [widget, context] = mItems[mOrder[i].item];
        if (widget->DrawsOnAnyThread()) {
            Canvas canvas(run.quads, context.toScreen, TintOf(*widget, context), context.clip);
            widget->Draw(canvas);
        }
        run.ends.push_back(run.quads.size());
    }
}

void Painter::Collect(const Object& object, Context context) {
    // The tree lies scattered over the heap, and drawing a frame in software, on every core, sweeps it out
    // of the caches. Going one object at a time, the walk would wait on each load in turn, so it asks for
    // what it will read a stage ahead: the children as it enters an object, their lists once it is done
    // with the object itself, and each child's components while the child before it is walked.
    const std::size_t first = mChildren.size();
    object.ForEachDrawnChild([this](const Object& child) {
        mChildren.push_back(&child);
        child.PrefetchSelf();
    });
    const std::size_t end = mChildren.size();
    object.PrefetchDrawing(); // the first child's, and the root's, are asked for only here
    // Most objects stand upright, and then their transform only scales the axes above and moves the origin.
    if (object.LocalRotation() == 0) {
        const Vec2 scale = object.LocalScale();
        const Affine& above = context.toScreen;
        context.toScreen = {above.x * scale.x, above.y * scale.y, above * object.LocalPosition()};
    } else {
        context.toScreen = context.toScreen * object.LocalTransform();
    }
    for (const Component* drawing : object.DrawingComponents()) {
        const Component& component = *drawing;
        // Panel is final, and the program holds one record of each type, so comparing the records' addresses
        // suffices; comparing the records would compare their names.
        if (&typeid(component) != &typeid(Panel) || !component.IsLive())
            continue;
        const auto& panel = static_cast<const Panel&>(component);
        context.panelDepth = panel.Depth();
        context.alpha *= panel.Alpha();
        if (panel.Clip())
            context.clip = context.clip.Intersection(context.toScreen.Bounds(*panel.Clip()));
    }

    Context below = context;
    for (const Component* component : object.DrawingComponents()) {
        const auto* widget = component->IsLive() ? component->AsWidget() : nullptr;
        if (!widget)
            continue;
        below.alpha *= widget->Alpha();
        if (context.alpha * widget->Alpha() >= kLeastVisibleAlpha) {
            mOrder.push_back(Rank::Of(context.panelDepth, widget->Depth(), mItems.size()));
            mItems.push_back({widget, context});
        }
    }

    if (below.alpha >= kLeastVisibleAlpha) {
        for (std::size_t i = first; i < end; ++i)
            mChildren[i]->PrefetchLists();
        for (std::size_t i = first; i < end; ++i) {
            if (i + 1 < end)
                mChildren[i + 1]->PrefetchDrawing();
            Collect(*mChildren[i], below);
        }
    }
    mChildren.resize(first);
}

} // namespace orlivane

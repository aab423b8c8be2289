#include "engine/render/FrameChanges.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace orlivane {

namespace {

/// Below these a difference can't be seen: a move in pixels shows only as a faint shift of the filtered
/// edges, a colour changes by levels of 255 in any channel, and a quad covers square pixels.
constexpr float kSlightMove = 0.5f;
constexpr int kSlightTint = 6;
constexpr float kSlightArea = 1;
/// At most this much per frame, motion is calm.
constexpr float kCalmMove = 2;
constexpr int kCalmTint = 8;
/// Light that only adds, a glow or a shine, is calm as it flares and fades.
constexpr int kCalmLightTint = 32;
/// In a calm frame, calm motion that has gone this many pixels, or levels of colour, since it was drawn is
/// drawn again, and so is any that has waited this many frames.
constexpr float kCalmStep = 2;
constexpr int kCalmTintStep = 12;
constexpr int kCalmLightStep = 32;
constexpr std::uint32_t kMostFramesCalmWaits = 8;
/// A glow that pulses slowly changes so little in a frame that it can wait longer, and it is often large.
constexpr std::uint32_t kMostFramesLightWaits = 16;
/// A quad of fewer square pixels that comes or goes, a twinkle or a mote, waits for a calm frame too.
constexpr float kCalmComerArea = 2500;
/// Square pixels of quads moving fast, as a swap moves two gems.
constexpr float kBusyArea = 8000;
/// A quad that moved further than this, in pixels, is taken for another one.
constexpr float kFarthestMove = 32;

float Farthest(const Quad& shown, const Quad& next) {
    float farthest = 0;
    for (std::size_t corner = 0; corner < shown.size(); ++corner)
        farthest = std::max(farthest, glm::distance(shown[corner].position, next[corner].position));
    return farthest;
}

int MostTint(const Quad& shown, const Quad& next) {
    int most = 0;
    for (std::size_t corner = 0; corner < shown.size(); ++corner) {
        for (std::size_t channel = 0; channel < shown[corner].color.size(); ++channel)
            most = std::max(most, std::abs(shown[corner].color[channel] - next[corner].color[channel]));
    }
    return most;
}

bool IsLight(const Quad& quad) {
    return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color[3] == 0; });
}

bool SameUv(const Quad& shown, const Quad& next) {
    return std::ranges::equal(shown, next, {}, &Vertex::uv, &Vertex::uv);
}

float AreaOf(const Rect& rect) {
    return rect.HasArea() ? rect.Size().x * rect.Size().y : 0;
}

Rect Union(const Rect& a, const Rect& b) {
    if (!a.HasArea())
        return b;
    if (!b.HasArea())
        return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect BoundsIn(const DrawList::Batch& batch, std::size_t quad) {
    return BoundsOf(batch.quads[quad]).Intersection(batch.clip);
}

/// Pairs the items of two sequences in order, each pair alike. An item left without a partner came or went;
/// so does each of a pair that isn't alike.
template <class Alike, class Paired, class Went, class Came>
void Match(std::size_t shown, std::size_t next, const Alike& alike, const Paired& paired, const Went& went,
           const Came& came) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < shown && j < next) {
        if (alike(i, j)) {
            paired(i++, j++);
        } else if (i + 1 < shown && alike(i + 1, j)) {
            went(i++);
        } else if (j + 1 < next && alike(i, j + 1)) {
            came(j++);
        } else {
            went(i++);
            came(j++);
        }
    }
    for (; i < shown; ++i)
        went(i);
    for (; j < next; ++j)
        came(j);
}

} // namespace

/// What shows how much, in pixels.
struct FrameChanges::Judge {
    float pixelsPerUnit;
    bool calmFrame;

    /// Of a quad shown so many frames ago; and whether it moved faster than calm motion does.
    std::pair<Kind, bool> OfChange(const Quad& shown, const Quad& next, std::uint32_t frames) const {
        const float moved = Farthest(shown, next) * pixelsPerUnit;
        const int tint = MostTint(shown, next);
        if (moved < kSlightMove && tint <= kSlightTint)
            return {Kind::Slight, false};
        const bool light = IsLight(shown) && IsLight(next);
        const bool fast = moved > kCalmMove * static_cast<float>(frames);
        if (fast || tint > (light ? kCalmLightTint : kCalmTint) * static_cast<int>(frames))
            return {Kind::Lively, fast};
        const bool due =
            calmFrame && (moved >= kCalmStep || tint >= (light ? kCalmLightStep : kCalmTintStep) ||
                          frames >= (light ? kMostFramesLightWaits : kMostFramesCalmWaits));
        return {due ? Kind::Due : Kind::Calm, false};
    }

    Kind OfComer(const Quad& quad, const Rect& bounds) const {
        const bool faint = std::ranges::all_of(quad, [](const Vertex& corner) {
            return std::ranges::all_of(corner.color,
                                       [](std::uint8_t channel) { return channel <= kSlightTint; });
        });
        const float pixels = Pixels(bounds);
        if (faint || pixels < kSlightArea)
            return Kind::Slight;
        if (pixels < kCalmComerArea)
            return calmFrame ? Kind::Due : Kind::Calm;
        return Kind::Lively;
    }

    float Pixels(const Rect& bounds) const { return AreaOf(bounds) * pixelsPerUnit * pixelsPerUnit; }
};

void FrameChanges::Compare(std::span<const DrawList::Batch> next, float pixelsPerUnit, Pace pace) {
    ++mFrame;
    mTiles.reset();
    mAreas.clear();
    mSteps.clear();
    mSources.assign(next.size(), {});
    const Judge judge{pixelsPerUnit, pace == Pace::CalmFrame};
    Match(
        mShown.size(), next.size(),
        [&](std::size_t i, std::size_t j) {
            return mShown[i].picture == next[j].picture && mShown[i].clip == next[j].clip;
        },
        [&](std::size_t i, std::size_t j) {
            Source& source = mSources[j];
            source.shown = i;
            source.firstStep = mSteps.size();
            CompareQuads(mShown[i], mShownAt[i], next[j], judge);
            source.endStep = mSteps.size();
        },
        [&](std::size_t i) { Mark(mShown[i].bounds); }, [&](std::size_t j) { Mark(next[j].bounds); });

    // While enough moves fast, as in a fall or a blast, nothing calm waits, lest what starts slowly beside it
    // lag behind.
    float moving = 0;
    for (const Step& step : mSteps) {
        if (step.moves)
            moving += std::max(judge.Pixels(step.before), judge.Pixels(step.after));
    }
    const bool calmDrawn = moving >= kBusyArea || pace == Pace::EveryFrame;
    const std::optional<Kind> waiting =
        pace == Pace::AllNow ? std::nullopt : std::optional(calmDrawn ? Kind::Slight : Kind::Calm);
    for (Step& step : mSteps) {
        if (!step.differs)
            continue;
        step.waits = waiting && step.kind <= *waiting;
        if (!step.waits) {
            Mark(step.before);
            Mark(step.after);
        }
    }
    if (pace == Pace::CalmFrame)
        DrawCalmPartsWithWhatTheyTouch();
    // What would wait but lies wholly inside the areas is drawn as it now is: its pixels are drawn anyway,
    // and it won't need drawing again so soon.
    for (Step& step : mSteps)
        step.waits = step.waits && !(Covers(step.before) && Covers(step.after));
    Gather();
}

/// Calm parts that touch calm motion that is drawn go with it, and so on, as a head goes with its shoulders:
/// drawn apart, parts that move together would come apart for a step. Parts of one figure are drawn together,
/// from one page; a glow behind a button is not part of it.
void FrameChanges::DrawCalmPartsWithWhatTheyTouch() {
    constexpr float kReach = 1;
    const auto spanOf = [](const Step& step) {
        const Rect both = Union(step.before, step.after);
        return Rect{both.min - kReach, both.max + kReach};
    };
    std::vector<Rect> drawn;
    std::vector<Step*> calm;
    for (const Source& source : mSources) {
        drawn.clear();
        calm.clear();
        for (std::size_t at = source.firstStep; at < source.endStep; ++at) {
            Step& step = mSteps[at];
            if (step.differs && step.kind == Kind::Due)
                drawn.push_back(spanOf(step));
            else if (step.waits && step.kind == Kind::Calm)
                calm.push_back(&step);
        }
        for (std::size_t from = 0; from < drawn.size(); ++from) {
            for (Step*& step : calm) {
                if (step && spanOf(*step).Intersection(drawn[from]).HasArea()) {
                    step->waits = false;
                    Mark(step->before);
                    Mark(step->after);
                    drawn.push_back(spanOf(*step));
                    step = nullptr;
                }
            }
        }
    }
}

void FrameChanges::CompareQuads(const DrawList::Batch& shown, std::span<const std::uint32_t> shownAt,
                                const DrawList::Batch& next, const Judge& judge) {
    if (shown.quads == next.quads)
        return;
    Match(
        shown.quads.size(), next.quads.size(),
        [&](std::size_t i, std::size_t j) {
            return SameUv(shown.quads[i], next.quads[j]) &&
                   Farthest(shown.quads[i], next.quads[j]) * judge.pixelsPerUnit <= kFarthestMove;
        },
        [&](std::size_t i, std::size_t j) {
            const Quad& before = shown.quads[i];
            const Quad& after = next.quads[j];
            if (before == after) {
                mSteps.push_back({.shown = i, .next = j});
                return;
            }
            const auto [kind, moves] = judge.OfChange(before, after, mFrame - shownAt[i]);
            mSteps.push_back({i, j, true, kind, moves, BoundsIn(shown, i), BoundsIn(next, j)});
        },
        [&](std::size_t i) {
            const Rect bounds = BoundsIn(shown, i);
            const Kind kind = judge.OfComer(shown.quads[i], bounds);
            mSteps.push_back({i, kNone, true, kind, kind == Kind::Lively, bounds, {}});
        },
        [&](std::size_t j) {
            const Rect bounds = BoundsIn(next, j);
            const Kind kind = judge.OfComer(next.quads[j], bounds);
            mSteps.push_back({kNone, j, true, kind, kind == Kind::Lively, {}, bounds});
        });
}

/// Calls `visit` with each tile that a rectangle reaches into, until it returns false; whether none did.
template <class Visit>
bool FrameChanges::EachTile(const Rect& bounds, const Visit& visit) {
    if (!bounds.HasArea())
        return true;
    const glm::ivec2 last{kColumns - 1, kRows - 1};
    const glm::ivec2 from =
        glm::clamp(glm::ivec2(glm::floor(bounds.min / float{kTile})), glm::ivec2{0}, last);
    const glm::ivec2 to =
        glm::clamp(glm::ivec2(glm::ceil(bounds.max / float{kTile})) - 1, glm::ivec2{0}, last);
    for (int row = from.y; row <= to.y; ++row) {
        for (int column = from.x; column <= to.x; ++column) {
            if (!visit(static_cast<std::size_t>(row * kColumns + column)))
                return false;
        }
    }
    return true;
}

void FrameChanges::Mark(const Rect& bounds) {
    EachTile(bounds, [this](std::size_t tile) {
        mTiles.set(tile);
        return true;
    });
}

bool FrameChanges::Covers(const Rect& bounds) const {
    return EachTile(bounds, [this](std::size_t tile) { return mTiles.test(tile); });
}

float FrameChanges::Share() const {
    return static_cast<float>(mTiles.count()) / static_cast<float>(mTiles.size());
}

/// Each row's runs of marked tiles, a run joined to the one of the same columns in the row above.
void FrameChanges::Gather() {
    struct Run {
        int first, end;
        std::size_t area;
    };
    std::vector<Run> above;
    std::vector<Run> here;
    for (int row = 0; row < kRows; ++row) {
        here.clear();
        for (int column = 0; column < kColumns;) {
            if (!mTiles.test(row * kColumns + column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < kColumns && mTiles.test(row * kColumns + column))
                ++column;
            const auto same = std::ranges::find_if(
                above, [&](const Run& run) { return run.first == first && run.end == column; });
            if (same != above.end()) {
                mAreas[same->area].max.y = static_cast<float>((row + 1) * kTile);
                here.push_back(*same);
            } else {
                here.push_back({first, column, mAreas.size()});
                mAreas.push_back({Vec2{first, row} * float{kTile}, Vec2{column, row + 1} * float{kTile}});
            }
        }
        std::swap(above, here);
    }
}

/// A batch whose quads differ is laid out step by step: each quad as the screen shows it if it waits, and
/// as the next frame has it if not.
std::span<const DrawList::Batch> FrameChanges::DrawInAreas(std::span<const DrawList::Batch> next) {
    mSpare.resize(next.size());
    mSpareAt.resize(next.size());
    for (std::size_t j = 0; j < next.size(); ++j) {
        const Source& source = mSources[j];
        DrawList::Batch& batch = mSpare[j];
        std::vector<std::uint32_t>& at = mSpareAt[j];
        if (source.firstStep == source.endStep) {
            Copy(next[j], batch);
            if (source.shown == kNone || next[j].quads.size() != mShownAt[source.shown].size())
                at.assign(next[j].quads.size(), mFrame);
            else
                at.assign(mShownAt[source.shown].begin(), mShownAt[source.shown].end());
            continue;
        }
        const DrawList::Batch& shown = mShown[source.shown];
        const std::vector<std::uint32_t>& shownAt = mShownAt[source.shown];
        batch.picture = next[j].picture;
        batch.clip = next[j].clip;
        batch.bounds = {};
        batch.quads.clear();
        at.clear();
        for (std::size_t i = source.firstStep; i < source.endStep; ++i) {
            const Step& step = mSteps[i];
            // What waits stays as the screen shows it: a quad that went is still there, one that came is not.
            const DrawList::Batch& from = step.waits ? shown : next[j];
            const std::size_t quad = step.waits ? step.shown : step.next;
            if (quad == kNone)
                continue;
            batch.quads.push_back(from.quads[quad]);
            batch.bounds = Union(batch.bounds, BoundsIn(from, quad));
            at.push_back(step.waits ? shownAt[quad] : mFrame);
        }
    }
    std::swap(mShown, mSpare);
    std::swap(mShownAt, mSpareAt);
    return mShown;
}

void FrameChanges::DrawnWhole(std::span<const DrawList::Batch> next) {
    mShown.resize(next.size());
    mShownAt.resize(next.size());
    for (std::size_t j = 0; j < next.size(); ++j) {
        Copy(next[j], mShown[j]);
        mShownAt[j].assign(next[j].quads.size(), mFrame);
    }
}

/// Into the vectors that are there already, which keeps their memory.
void FrameChanges::Copy(const DrawList::Batch& from, DrawList::Batch& to) {
    to.picture = from.picture;
    to.clip = from.clip;
    to.bounds = from.bounds;
    to.quads.assign(from.quads.begin(), from.quads.end());
}

} // namespace orlivane

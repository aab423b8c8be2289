#pragma once

#include "engine/base/Screen.h"
#include "engine/render/DrawList.h"

#include <bitset>

namespace orlivane {

/// Keeps what the screen shows, as a draw list, and finds where the next frame differs from it, so that only
/// those parts of the screen need be drawn again, and only when it is worth it.
///
/// The two lists are matched batch by batch and quad by quad, in order, a quad that comes or goes leaving the
/// rest matched. A pixel that no differing quad covers, before or after, is then covered by the same quads in
/// the same order, and comes out the same.
///
/// Some differences may wait. The screen goes on showing such a quad as it was, also where an area is drawn
/// over it, so that no seam shows where an area ends.
class FrameChanges {
public:
    /// Calm motion is drawn only in some frames, and so looks the same as in every frame for less.
    enum class Pace {
        /// Calm motion waits.
        Between,
        /// Calm motion that has come far enough to be worth drawing is drawn.
        CalmFrame,
        /// Calm motion is drawn as it goes, as after a touch: what moves then, such as a list gliding to a
        /// stop or a button springing back, is the answer to it.
        EveryFrame,
        /// No difference waits.
        AllNow,
    };

    /// Compares the next frame with what the screen shows. `pixelsPerUnit` is how large a unit of screen
    /// space is drawn.
    void Compare(std::span<const DrawList::Batch> next, float pixelsPerUnit, Pace pace);

    /// Whether the screen is to be drawn again.
    bool Any() const { return mTiles.any(); }
    /// How much of the screen the areas cover, 0 to 1.
    float Share() const;
    /// Upright rectangles of screen space, apart from one another, that cover every difference that
    /// doesn't wait.
    std::span<const Rect> Areas() const { return mAreas; }

    /// The last frame compared, as it is to be drawn in the areas, with the quads that wait as the screen
    /// shows them; and from now on, what the screen shows. Good until the next call.
    std::span<const DrawList::Batch> DrawInAreas(std::span<const DrawList::Batch> next);
    /// A frame was drawn whole.
    void DrawnWhole(std::span<const DrawList::Batch> next);

private:
    /// Tiles of screen space: coarse enough that the areas are few, fine enough that a twinkle doesn't
    /// take in much around it.
    static constexpr int kTile = 40;
    static constexpr int kColumns = static_cast<int>(screen::kWidth) / kTile;
    static constexpr int kRows = static_cast<int>(screen::kHeight) / kTile;
    static constexpr std::size_t kNone = -1;

    /// How much a difference shows.
    enum class Kind : std::uint8_t {
        /// Too little to be seen: a move of under half a pixel, a change of colour of a few levels, or a quad
        /// that comes or goes too small or too faint to be seen. It waits until it has grown.
        Slight,
        /// Slow motion, such as a breath, a swaying lantern or a dimming glow, which looks much the same
        /// drawn
        /// at a fifth of the rate. It waits for a calm frame, and there for its next step.
        Calm,
        /// Calm motion that has come to its next step in a calm frame. It is drawn now.
        Due,
        /// Anything else, such as what a touch, a fall or a blast does. It is drawn now.
        Lively,
    };

    /// One step of the match of a batch's quads: a quad that stayed, went or came; and if it differs, how,
    /// and where it was and is.
    struct Step {
        std::size_t shown = kNone, next = kNone;
        bool differs = false;
        Kind kind = Kind::Slight;
        bool moves = false;
        Rect before, after;
        bool waits = false;
    };

    /// How a batch of the next frame came from one that the screen shows: its steps in `mSteps`, or none
    /// if its quads are the same or if it is new.
    struct Source {
        std::size_t shown = kNone;
        std::size_t firstStep = 0, endStep = 0;
    };

    struct Judge;

    void CompareQuads(const DrawList::Batch& shown, std::span<const std::uint32_t> shownAt,
                      const DrawList::Batch& next, const Judge& judge);
    template <class Visit>
    static bool EachTile(const Rect& bounds, const Visit& visit);
    void DrawCalmPartsWithWhatTheyTouch();
    void Mark(const Rect& bounds);
    bool Covers(const Rect& bounds) const;
    void Gather();
    static void Copy(const DrawList::Batch& from, DrawList::Batch& to);

    /// What the screen shows, and for each quad, the frame in which it was drawn so.
    std::vector<DrawList::Batch> mShown;
    std::vector<std::vector<std::uint32_t>> mShownAt;
    std::uint32_t mFrame = 0;
    std::vector<Source> mSources;
    std::vector<Step> mSteps;
    std::bitset<kColumns * kRows> mTiles;
    std::vector<Rect> mAreas;
    std::vector<DrawList::Batch> mSpare;
    std::vector<std::vector<std::uint32_t>> mSpareAt;
};

} // namespace orlivane

#pragma once

#include "engine/ui/Widget.h"

#include <cstdint>
#include <vector>

namespace orlivane {

class Emitter;
struct SpriteFrame;

/// A particle effect, which starts again whenever it becomes live. Its start colour is the widget's colour.
///
/// The particles are worked out from the clock when they are drawn. Only a trail steps, to note where the
/// object has been.
class Particles final : public Widget {
public:
    /// From the start, with other particles than last time.
    void Play();

    void Draw(Canvas& canvas) const override;
    bool DrawsOnAnyThread() const override { return true; }

protected:
    void Load(const Data& settings) override;
    void OnEnable() override;
    void LateStep() override;

private:
    /// Where the object was at a time: in the world, or on a canvas.
    struct Footprint {
        double time;
        Affine place;
    };

    double Now() const;
    static Affine PlaceAt(const std::vector<Footprint>& footprints, double time, std::size_t& next);

    const Emitter* mEmitter = nullptr;
    std::vector<const SpriteFrame*> mFrames;
    std::vector<Footprint> mFootprints;
    /// The footprints mapped into the canvas of the last drawing; kept for its memory.
    mutable std::vector<Footprint> mOnCanvas;
    std::uint64_t mSeed = 0;
    double mStart = 0;
    float mDelay = 0; // below 0 for an effect that starts in full flow
    bool mPlaying = false;
    bool mPlaysWhenShown = true;
    bool mAdditive = false;
    bool mTrail = false;
    bool mRealTime = false;
};

} // namespace orlivane

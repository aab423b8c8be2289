#include "engine/fx/Particles.h"

#include "engine/data/Resources.h"
#include "engine/fx/Emitter.h"
#include "engine/render/Atlases.h"
#include "engine/render/Canvas.h"
#include "engine/scene/World.h"

namespace orlivane {

void Particles::Load(const Data& settings) {
    LoadAppearance(settings);
    mEmitter = &settings.Shared<Emitter>();

    const Atlases& atlases = GetWorld().Assets().Sprites();
    const Data& sprites = settings["sprites"];
    if (sprites.IsText())
        mFrames.push_back(&atlases.Get(sprites));
    else
        for (const Data& sprite : sprites.Items())
            mFrames.push_back(&atlases.Get(sprite));
    if (mFrames.empty())
        sprites.Fail("particles need a sprite");

    settings.Read("delay", mDelay);
    if (settings.Get("prewarm", false))
        mDelay -= mEmitter->LongestLife();
    settings.Read("play", mPlaysWhenShown);
    settings.Read("additive", mAdditive);
    settings.Read("trail", mTrail);
    settings.Read("realTime", mRealTime);
}

void Particles::OnEnable() {
    mPlaying = false;
    if (mPlaysWhenShown)
        Play();
}

void Particles::Play() {
    mPlaying = true;
    mSeed = GetWorld().CosmeticDice().Next();
    mStart = Now() + mDelay;
    mFootprints.clear();
}

void Particles::LateStep() {
    if (!mTrail)
        return Component::LateStep();
    const double now = Now();
    if (!mFootprints.empty() && mFootprints.back().time == now)
        return; // paused
    mFootprints.push_back({now, Owner().WorldTransform()});
    if (mFootprints.size() > 1 && mFootprints[1].time < now - mEmitter->LongestLife())
        mFootprints.erase(mFootprints.begin());
}

void Particles::Draw(Canvas& canvas) const {
    if (!mPlaying)
        return;
    const double age = Now() - mStart;
    if (mFootprints.empty())
        return mEmitter->ForEach(age, mSeed, mFrames, [&](const Emitter::Particle& particle) {
            canvas.Draw(particle.frame, particle.place, particle.color, mAdditive);
        });

    // A trail's particle goes where the object was at its birth. Each footprint is mapped into the canvas
    // once, rather than once for each particle that it holds.
    const Affine toCanvas = canvas.ToWorld().Inverse();
    mOnCanvas.clear();
    for (const Footprint& footprint : mFootprints)
        mOnCanvas.push_back({footprint.time, toCanvas * footprint.place});
    std::size_t next = 0;
    mEmitter->ForEach(age, mSeed, mFrames, [&](const Emitter::Particle& particle) {
        const Affine origin = PlaceAt(mOnCanvas, mStart + particle.birth, next);
        canvas.Draw(particle.frame, origin * particle.place, particle.color, mAdditive);
    });
}

double Particles::Now() const {
    const Clock& clock = GetWorld().Time();
    return mRealTime ? clock.RealNow() : clock.Now();
}

/// Between two steps the object is taken to have gone straight, so that a fast trail has no gaps. `next` is
/// the first footprint after the time, as found for the particle before: particles come in order of birth,
/// so the search goes on from there, and starts over only for another kind of wave.
Affine Particles::PlaceAt(const std::vector<Footprint>& footprints, double time, std::size_t& next) {
    if (next > 0 && footprints[next - 1].time > time)
        next = 0;
    while (next < footprints.size() && footprints[next].time <= time)
        ++next;
    if (next == 0)
        return footprints.front().place;
    const Footprint& last = footprints[next - 1];
    Affine place = last.place;
    if (next < footprints.size())
        place.origin = Lerp(place.origin, footprints[next].place.origin,
                            static_cast<float>((time - last.time) / (footprints[next].time - last.time)));
    return place;
}

} // namespace orlivane

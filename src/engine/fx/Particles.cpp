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
    const Affine toLocal = mFootprints.empty() ? Affine{} : canvas.ToWorld().Inverse();
    mEmitter->ForEach(Now() - mStart, mSeed, mFrames, [&](const Emitter::Particle& particle) {
        if (mFootprints.empty())
            return canvas.Draw(particle.frame, particle.place, particle.color, mAdditive);
        const Affine origin = toLocal * ToWorldAt(mStart + particle.birth);
        canvas.Draw(particle.frame, origin * particle.place, particle.color, mAdditive);
    });
}

double Particles::Now() const {
    const Clock& clock = GetWorld().Time();
    return mRealTime ? clock.RealNow() : clock.Now();
}

/// Between two steps the object is taken to have gone straight, so that a fast trail has no gaps.
Affine Particles::ToWorldAt(double time) const {
    const auto next = std::ranges::upper_bound(mFootprints, time, {}, &Footprint::time);
    if (next == mFootprints.begin())
        return next->toWorld;
    const Footprint& last = next[-1];
    Affine toWorld = last.toWorld;
    if (next != mFootprints.end())
        toWorld.origin = Lerp(toWorld.origin, next->toWorld.origin,
                              static_cast<float>((time - last.time) / (next->time - last.time)));
    return toWorld;
}

} // namespace orlivane

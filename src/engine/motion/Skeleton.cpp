/*
 * Draws a rig's parts in the pose that the clock gives. SetAnimation moves the current clip to
 * mPrevious and notes the start of the new one; PoseOf mixes the two until the blend time is over,
 * and Draw and JointTransform chain the results through the parents. Step moves nothing: it counts
 * the rounds of the clip and reports their ends. The rig is shared and only read, so a skeleton's
 * own state is its playback and its drawing caches.
 */
#include "engine/motion/Skeleton.h"

#include "engine/base/Notify.h"
#include "engine/data/Resources.h"
#include "engine/render/Atlases.h"
#include "engine/render/Canvas.h"
#include "engine/scene/World.h"

namespace orlivane {

void Skeleton::Load(const Data& settings) {
    LoadAppearance(settings);
    mRig = &settings.Shared<Rig>();
    if (const Data* name = settings.Find("play"))
        mDefault = &mRig->Clips()[name->As<std::string>()];
    settings.Read("blend", mBlendSeconds);
    settings.Read("realTime", mRealTime);

    // A misspelt sprite is to fail now, drawn or not. The atlases are found here, as drawing may happen on
    // several threads at once, and the first to ask for them would load them.
    mSprites = &GetWorld().Assets().Sprites();
    for (const Data& part : settings["parts"].Items())
        mSprites->Get(part["sprite"]);
}

void Skeleton::OnEnable() {
    if (!mDefault)
        return;
    mCurrent = {}; // nothing to blend out of
    SetAnimation(mDefault->name, mDefault->loop);
}

void Skeleton::SetAnimation(std::string_view name, bool loop) {
    // The outgoing clip keeps its start and loop, so it plays on while it fades. A blend still
    // under way is cut short, as only one earlier clip is kept.
    mPrevious = std::exchange(mCurrent, {&mRig->Clips()[name], Now(), loop});
    SetStepping(true);
}

std::string_view Skeleton::AnimationName() const {
    return mCurrent.clip ? mCurrent.clip->name : std::string_view();
}

void Skeleton::Step() {
    if (!mCurrent.clip)
        return SetStepping(false);
    // Each end is measured from the start of the clip, so lateness doesn't add up: a looping clip
    // of 0.5 s is due at 0.5, 1 and 1.5 s.
    if (!Clock::Reached(Now() - mCurrent.start, double(mCurrent.clip->length) * (mCurrent.rounds + 1)))
        return;
    ++mCurrent.rounds;
    // Rounds and stepping are settled before the callback, because onComplete may call
    // SetAnimation, which replaces mCurrent and turns stepping on again.
    SetStepping(mCurrent.loop);
    Notify(onComplete, AnimationName());
}

Affine Skeleton::JointTransform(int joint) const {
    // Walks up to the root on each call, where -1 gives the identity. Draw needs all the joints,
    // so it reuses the parents' results from mPlaces instead.
    return joint < 0 ? Affine{} : JointTransform(mRig->Joints()[joint].parent) * PoseOf(joint).Transform();
}

void Skeleton::Draw(Canvas& canvas) const {
    const float time = mCurrent.TimeAt(Now());
    // This const method writes to the caches, so a skeleton must not be drawn by two threads at
    // once.
    mPlaces.clear();
    mShown.resize(mRig->Joints().size());
    for (const Rig::Joint& joint : mRig->Joints()) {
        const int index = static_cast<int>(mPlaces.size());
        const Rig::Pose pose = PoseOf(index);
        // Parents stand before their children in the rig, so the parent's place is already filled
        // in.
        mPlaces.push_back(joint.parent < 0 ? pose.Transform() : mPlaces[joint.parent] * pose.Transform());
        const std::string& sprite = mRig->SpriteOf(index, mCurrent.clip, time);
        if (sprite.empty())
            continue;
        // A name stands where the rig keeps it, so the same place is the same name, found already.
        Shown& shown = mShown[index];
        if (shown.name != &sprite)
            shown = {&sprite, &mSprites->Get(sprite)};
        canvas.Draw(*shown.frame, mPlaces.back(), pose.color, joint.additive);
    }
}

double Skeleton::Now() const {
    const Clock& clock = GetWorld().Time();
    return mRealTime ? clock.RealNow() : clock.Now();
}

Rig::Pose Skeleton::PoseOf(int joint) const {
    const double now = Now();
    const Rig::Pose to = mRig->PoseOf(joint, mCurrent.clip, mCurrent.TimeAt(now));
    const auto age = static_cast<float>(now - mCurrent.start);
    // Also guards the division below: with a blend time of 0, an age of 0 already returns here.
    if (!mPrevious.clip || age >= mBlendSeconds)
        return to;

    const Rig::Pose from = mRig->PoseOf(joint, mPrevious.clip, mPrevious.TimeAt(now));
    // Halfway through the blend, at 0.075 s of the default 0.15, t is 0.5 and both clips weigh the
    // same.
    const float t = Eased(Ease::InOutSine, age / mBlendSeconds);
    return {Lerp(from.position, to.position, t), Lerp(from.scale, to.scale, t),
            Lerp(from.rotation, to.rotation, t), Lerp(from.color, to.color, t)};
}

} // namespace orlivane

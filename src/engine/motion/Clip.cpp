/*
 * Reads keyframed clips from a template and turns elapsed time into a place within one. A ClipSet
 * builds its Clips and each Clip its Tracks, handing down its own easing as the fallback for their
 * keys.
 */
#include "engine/motion/Clip.h"

#include <cmath>

namespace orlivane {

namespace {

Tracks ReadTracks(const Data& settings, Ease ease) {
    Tracks tracks{settings.Key() == "." ? "" : settings.Key()};
    tracks.position.Read(settings, "position", ease);
    tracks.scale.Read(settings, "scale", ease);
    tracks.rotation.Read(settings, "rotation", ease);
    tracks.alpha.Read(settings, "alpha", ease);
    tracks.fill.Read(settings, "fill", ease);
    tracks.color.Read(settings, "color", ease);
    tracks.sprite.Read(settings, "sprite");
    return tracks;
}

} // namespace

float Tracks::End() const {
    return std::max(
        {position.End(), scale.End(), rotation.End(), alpha.End(), fill.End(), color.End(), sprite.End()});
}

Clip::Clip(const Data& settings) : name(settings.Key()), loop(settings.Get("loop", false)) {
    const Ease ease = settings.Get("ease", Ease::Linear);
    if (const Data* targets = settings.Find("tracks"))
        for (const Data& target : targets->Items())
            length = std::max(length, tracks.emplace_back(ReadTracks(target, ease)).End());
    // Until here the length is the end of the longest track. A `length` in the template replaces
    // it, so a loop can rest before it starts over.
    settings.Read("length", length);
}

float Clip::TimeAfter(double seconds, bool looping) const {
    // After 2.5 s, a clip of 1 s stands at 0.5 if it loops and at 1 if not. A looping clip of
    // length 0 takes the second branch, as fmod by 0 is NaN.
    return static_cast<float>(looping && length > 0 ? std::fmod(seconds, length)
                                                    : std::min<double>(seconds, length));
}

// Nothing changes the vector after this, so pointers to its clips hold for as long as the set
// does.
ClipSet::ClipSet(const Data& clips) : mSource(clips), mClips(clips.Items().begin(), clips.Items().end()) {}

const Clip& ClipSet::operator[](std::string_view name) const {
    const auto clip = std::ranges::find(mClips, name, &Clip::name);
    if (clip == mClips.end())
        mSource.Fail("there is no clip \"" + std::string(name) + "\"");
    return *clip;
}

} // namespace orlivane

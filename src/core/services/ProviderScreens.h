#pragma once

#include "core/Single.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace orlivane {

/// Shows what the local providers have open: the banner, an advert card, the achievements or the leaderboard.
///
/// These lie outside the game and its focus stack, as another application's screen would. While one covers
/// the game, game time stands still, and the back key closes it and goes no further.
class ProviderScreens final : public Component, public Single<ProviderScreens> {
public:
    /// Something covers the game until the player closes it.
    bool AwaitsAnswer() const;
    /// Makes a button close whatever covers the game.
    static void DismissOnClick(const Object& button);

private:
    void OnCreate() override;
    void Step() override;
    void LateStep() override;

    void Dismiss() const;
    void ShowWhile(bool wanted, Handle<Object>& view, std::string_view path) const;

    Handle<Object> mBanner;
    Handle<Object> mCard;
    Handle<Object> mAchievements;
    Handle<Object> mLeaderboard;
};

} // namespace orlivane

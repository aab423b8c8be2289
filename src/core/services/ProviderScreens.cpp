/*
 * Keeps the views on screen in line with what the local advert and game providers have open. The
 * providers hold the state: closing something only tells the provider, and the next LateStep sees
 * the change and destroys the view. Back key and close buttons both end in Dismiss.
 */
#include "core/services/ProviderScreens.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/input/Collider.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"
#include "platform/adverts/HouseAdverts.h"
#include "platform/games/LocalGameServices.h"

namespace orlivane {
namespace {

using Screen = LocalGameServices::Screen;

HouseAdverts& Ads() {
    return GameCore::Instance().Services().LocalAds();
}

LocalGameServices& Games() {
    return GameCore::Instance().Services().LocalGames();
}

} // namespace

bool ProviderScreens::AwaitsAnswer() const {
    // The banner is left out, because it shares the screen with the game and needs no answer.
    return mCard || mAchievements || mLeaderboard;
}

void ProviderScreens::DismissOnClick(const Object& button) {
    // The handler looks up the instance when clicked and so keeps no pointer to this component. It
    // replaces any handler the button had.
    button.Get<Collider>().onClick = [](Object&) { Instance().Dismiss(); };
}

void ProviderScreens::Dismiss() const {
    PlaySound(eSoundType::ClosePopup);
    // A card comes before a game services screen: if both are up, one call closes the card and the
    // next the screen.
    if (mCard)
        Ads().CloseCard();
    else
        Games().CloseScreen();
}

void ProviderScreens::OnCreate() {
    Ads().SetTranslator(LM::GetMsg);
}

/// The screens beneath look for the back key later, in their LateStep.
void ProviderScreens::Step() {
    if (AwaitsAnswer() && GetWorld().GetInput().TakeBackKey())
        Dismiss();
}

void ProviderScreens::LateStep() {
    ShowWhile(Ads().Banner() != nullptr, mBanner, "Services/AdvertBanner");
    ShowWhile(Ads().OpenCard() != nullptr, mCard, "Services/AdvertCard");
    ShowWhile(Games().OpenScreen() == Screen::Achievements, mAchievements, "Services/Achievements");
    ShowWhile(Games().OpenScreen() == Screen::Leaderboard, mLeaderboard, "Services/Leaderboard");
    // This comes after the views are brought up to date, so that time stands still from the very
    // step in which a card or screen appears.
    GetWorld().Time().SetHeld(AwaitsAnswer());
}

// Does nothing while view and provider agree, so it can run at every step without making a second
// view. If one card follows another directly, the view stays and has to refresh itself.
void ProviderScreens::ShowWhile(bool wanted, Handle<Object>& view, std::string_view path) const {
    if (wanted && !view)
        view = GetWorld().Instantiate(path, &Owner());
    else if (!wanted && view)
        view->Destroy();
}

} // namespace orlivane

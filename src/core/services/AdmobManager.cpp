/*
 * Drives the platform's advert service and turns its callbacks into effects in the game. Creation
 * registers the callbacks, then asks for a banner, an interstitial and a rewarded video; later
 * loads are asked for when an advert closes or is found missing. An interstitial's continuation
 * runs straight from the close callback, whereas an earned reward is only flagged, and PayReward
 * pays it in a later step. A native advert waits in its slot until there is a result popup to
 * fill.
 */
#include "core/services/AdmobManager.h"

#include "core/GameCore.h"
#include "core/links/LobbyScreen.h"
#include "core/services/Events.h"
#include "engine/base/Notify.h"
#include "engine/input/Collider.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texture.h"
#include "platform/Platform.h"

namespace orlivane {
namespace {

constexpr int kPlaysToAnInterstitial = 4;
constexpr float kVolume = 0.5f;

constexpr std::string_view kNativeGroup = "ADGroup";
constexpr std::array kNativeWidgets{"ImageTexture", "IconTexture", "AdChoicesLogoTexture",
                                    "HeadlineText", "BodyText",    "CallToActionText"};

GameCore& Core() {
    return GameCore::Instance();
}

Adverts& Ads() {
    return Core().Services().Ads();
}

const AdvertUnits& Units() {
    const Settings& settings = Core().Services().Config();
    return settings.useTestAdverts ? settings.testAdvertUnits : settings.advertUnits;
}

bool StoredNoAds() {
    return Core().Services().Plain().GetBool(AdmobManager::kNoAdsKey);
}

void RegisterNativeWidget(const Object& widget) {
    widget.Get<Collider>().onClick = [](Object&) { Ads().FollowNative(); };
}

// An empty name leaves the widget's picture and click handler as they were.
void ShowNativePicture(const Object& widget, const std::string& picture) {
    if (picture.empty())
        return;
    widget.Get<Texture>().SetName(picture);
    RegisterNativeWidget(widget);
}

void ShowNativeText(const Object& widget, const std::string& text) {
    widget.Get<Label>().SetText(text);
    RegisterNativeWidget(widget);
}

} // namespace

void AdmobManager::OnCreate() {
    if (KeyValueStore& store = Core().Services().Plain(); !store.HasKey(kNoAdsKey))
        store.SetBool(kNoAdsKey, false);
    Initialize();
}

void AdmobManager::Initialize() {
    // The callbacks capture `this`, so the manager has to live for as long as the service may call
    // them. They are registered before the loads below, whose results they receive.
    Ads().Initialize({
        .interstitialClosed = [this] { OnInterstitialClosed(); },
        .rewardEarned = [this] { OnRewardEarned(); },
        .rewardedClosed = [this] { OnRewardedClosed(); },
        .nativeLoaded = [this](const NativeAdvert& advert) { nativeAd = advert; },
    });
    Ads().LoadBanner(Units().banner);
    // The banner is loaded now but stays hidden until ShowBannerAD.
    HideBannerAD();
    Ads().LoadInterstitial(Units().interstitial);
    LoadRewardAD();
    CheckNoAds();
    Ads().SetVolume(kVolume);
}

void AdmobManager::CheckNoAds() {
    noAds = StoredNoAds();
    if (noAds)
        HideBannerAD();
    if (Core().mLobbyUI)
        Core().mLobbyUI->CheckNoAdssLobby(!noAds);
}

// The banner

void AdmobManager::ShowBannerAD() const {
    if (!noAds)
        Ads().SetBannerVisible(true);
}

void AdmobManager::HideBannerAD() const {
    Ads().SetBannerVisible(false);
}

// Interstitials

void AdmobManager::SetSTAGEPLAYCNT(int count) {
    m_StagePlayCnt = count;
    // Only exactly 4 triggers the advert; a count set straight from 3 to 5 would pass it by.
    if (count != kPlaysToAnInterstitial)
        return;
    LogAppEvent("i_ad_interstitial", {"scene_game", std::to_string(Core().miStageNo)});
    ShowInterstitialAD();
    // Restarting at 1 puts the next advert three single steps away, where the first, counted from
    // 0, took four.
    m_StagePlayCnt = 1;
}

void AdmobManager::ShowInterstitialAD(InterstitialCloseCallBack cb_) {
    // Stored before the branches, since RunInterstitialCallBack takes it from the member. It
    // replaces a continuation that is still waiting.
    CB_Close_Interstitial = std::move(cb_);
    if (noAds) {
        RunInterstitialCallBack();
    } else if (Ads().IsInterstitialLoaded()) {
        // Set before the advert is shown, because OnInterstitialClosed clears it; set afterwards,
        // it could stay true if the close arrived during the call.
        IsShowAD = true;
        LogEvent("Interstitial_Impression");
        Ads().ShowInterstitial();
    } else {
        RunInterstitialCallBack();
        Ads().LoadInterstitial(Units().interstitial);
    }
}

void AdmobManager::OnInterstitialClosed() {
    if (!Ads().IsInterstitialLoaded())
        Ads().LoadInterstitial(Units().interstitial);
    LogEvent("Interstitial_Close");
    RunInterstitialCallBack();
    // Cleared last, so the continuation still sees IsShowAD as true.
    IsShowAD = false;
}

void AdmobManager::RunInterstitialCallBack() {
    // The member is emptied before the continuation runs, so one that starts another advert can
    // store its own continuation without losing it here, and none runs twice.
    Notify(std::exchange(CB_Close_Interstitial, {}));
}

void AdmobManager::CB_CloseInterstitial_GoLobby() const {
    GameCore& core = Core();
    if (core.mSceneType != SceneType::Game)
        return;
    // StageInPlay is the stage last reset, while `miStageNo` may already name the one picked next.
    core.iFocusStateIndex = core.GetBoard().StageInPlay();
    core.LoadLobby();
}

// Rewarded videos

bool AdmobManager::IsLoadedRewardAD() const {
    return Ads().IsRewardedLoaded();
}

void AdmobManager::LoadRewardAD() const {
    Ads().LoadRewarded(Units().rewarded);
}

void AdmobManager::ShowRewardAD(RewardCloseCallBack cb_) {
    CB_Close_Reward = std::move(cb_);
    Ads().ShowRewarded();
}

bool AdmobManager::OfferRewardAD(bool paysCoins, RewardCloseCallBack cb_) {
    if (!IsLoadedRewardAD()) {
        LoadRewardAD();
        return false;
    }
    isGoldRewardAD = paysCoins;
    IsShowRewardInStage = false; // an advert that was closed early leaves it set
    ShowRewardAD(std::move(cb_));
    return true;
}

// Only raises flags; the coins and the continuation wait for PayReward, which runs in the game's
// step and not inside the service's callback.
void AdmobManager::OnRewardEarned() {
    isRewarded = true;
    if (!IsShowRewardInStage)
        IsShowRewardInCashShop = true;
}

void AdmobManager::OnRewardedClosed() {
    // Left set by a coin advert that was cut short, it would add coins to the next reward of any kind.
    if (!isRewarded)
        IsShowRewardInStage = false;
    LoadRewardAD();
}

void AdmobManager::PayReward() {
    if (!isRewarded)
        return;
    // Either flag pays the same 100 coins, and both together still pay them once.
    if (isGoldRewardAD || IsShowRewardInStage)
        PayCoins();
    // Runs after the coins are added, so the continuation sees the new balance, and before the
    // flags are cleared, so it can still tell which kind of reward this was.
    PlayRewardCallBack();
    IsShowRewardInStage = false;
    isGoldRewardAD = false;
    isRewarded = false;
}

void AdmobManager::PayCoins() const {
    GameCore& core = Core();
    if (core.mSceneType == SceneType::Title)
        return;
    core.AddCoin(kRewardCoins);
    if (core.mLobbyUI) {
        core.mLobbyUI->ShowGoldPopup();
        core.mLobbyUI->RefreshADUI();
    }
    const char* place = core.mSceneType == SceneType::Game ? "scene_game_coinShop" : "scene_lobby_coinShop";
    LogAppEvent("c_ad_reward", {place, "coin", std::to_string(kRewardCoins)});
}

void AdmobManager::PlayRewardCallBack() {
    Notify(std::exchange(CB_Close_Reward, {}));
}

// The native advert

void AdmobManager::RequestNativeAd() const {
    // An advert that has not been shown yet is kept, and no other is asked for until Step has used
    // it.
    if (!nativeAd)
        Ads().LoadNative(Units().native);
}

void AdmobManager::SetResultPopupObj(Object& obj_) {
    ResultPopupObj = obj_;
}

void AdmobManager::SettingNativeADColliderActive(bool isActive) const {
    if (!ResultPopupObj || !ResultPopupObj->IsActiveInHierarchy())
        return;
    for (const char* widget : kNativeWidgets)
        ResultPopupObj->Child(kNativeGroup).Get<Collider>(widget).SetEnabled(isActive);
}

void AdmobManager::Step() {
    if (!nativeAd || !ResultPopupObj)
        return;
    // Read afresh, so a change in the store counts even without CheckNoAds. While adverts are off,
    // the loaded one stays in its slot.
    noAds = StoredNoAds();
    if (!noAds)
        FillResultPopup(*std::exchange(nativeAd, std::nullopt));
}

void AdmobManager::FillResultPopup(const NativeAdvert& advert) const {
    Object& group = ResultPopupObj->Child(kNativeGroup);
    if (!advert.images.empty())
        ShowNativePicture(group.Child("ImageTexture"), advert.images.front());
    ShowNativePicture(group.Child("IconTexture"), advert.icon);
    ShowNativePicture(group.Child("AdChoicesLogoTexture"), advert.choicesLogo);
    ShowNativeText(group.Child("HeadlineText"), advert.headline);
    ShowNativeText(group.Child("BodyText"), advert.body);
    ShowNativeText(group.Child("CallToActionText"), advert.callToAction);
    // Shown last, once the widgets are filled.
    group.SetActive(true);
}

} // namespace orlivane

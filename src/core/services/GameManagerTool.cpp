/*
 * Fetches the server's daily configuration, keeps it in the plain store and turns it into the
 * lobby's banner, and carries the two customer-service requests. Every request goes through Send
 * into the coroutine Co_Request, which shows the loading circle, posts the body, waits step by
 * step and hands an answer to that request's handler. A configuration is written to the store
 * first and applied from there, so a fresh answer and one kept from earlier in the day take the
 * same path.
 */
#include "core/services/GameManagerTool.h"

#include "core/GameCore.h"
#include "core/links/LobbyScreen.h"
#include "core/services/AdmobManager.h"
#include "core/services/ServerRecords.h"
#include "core/services/views/LoadingCircle.h"
#include "core/text/LM.h"
#include "engine/base/Notify.h"
#include "engine/scene/Object.h"
#include "platform/Platform.h"
#include "platform/crypto/Cipher.h"
#include "platform/device/Links.h"
#include "platform/net/Http.h"

#include <algorithm>

namespace orlivane {
namespace {

constexpr std::string_view kConfigTime = "ConfigTime";
constexpr std::string_view kBannerId = "bannerUID";
constexpr std::string_view kBannerName = "bannerName";
constexpr std::string_view kBannerImage = "bannerImage";
constexpr std::string_view kBannerLink = "androidUrl";

Platform& Services() {
    return GameCore::Instance().Services();
}

KeyValueStore& Store() {
    return Services().Plain();
}

void Tell(std::string_view messageId) {
    GameCore::Instance().Popups().ShowMsgPopup(MsgPopupType::OK, LM::GetMsg(messageId));
}

// A configuration lasts for the calendar day, not for 24 hours: one fetched at 23:50 is out of
// date at 00:10. Both parts are compared, because after New Year day 365 is still greater than day
// 1 and only the year tells them apart. With no readable time in the store the answer is false, so
// the server is asked.
bool IsStoredConfigCurrent() {
    const auto fetched = DateTime::Parse(Store().GetString(kConfigTime));
    const DateTime now = Services().GetDevice().Now();
    return fetched && fetched->DayOfYear() >= now.DayOfYear() && fetched->Year() >= now.Year();
}

void StoreConfig(const ResponseConfig& config) {
    Store().SetInt(kBannerId, config.bannerUID);
    Store().SetString(kBannerName, config.bannerName);
    Store().SetString(kBannerImage, config.bannerImage);
    Store().SetString(kConfigTime, std::to_string(Services().GetDevice().Now().ticks));
    Store().SetString(kBannerLink, config.androidUrl);
}

void OnCsName(std::string_view body) {
    const auto response = ResponseCsNameCreate::Parse(body);
    if (!response || response->result != ResponseObject::kSuccess || response->csName.empty())
        return;
    Store().SetString(GameManagerTool::kNameKey, response->csName);
    Tell("id_get");
}

// A type other than these two is passed over, and the rest of the list is still granted.
void Grant(const TypeValueObj& reward) {
    if (reward.type == "coin") {
        GameCore::Instance().AddCoin(reward.value);
    } else if (reward.type == "noads") {
        // The flag is stored before CheckNoAds is called, so that the check can find it.
        Store().SetBool(AdmobManager::kNoAdsKey, true);
        AdmobManager::Instance().CheckNoAds();
    }
}

void OnCsReward(std::string_view body) {
    const auto response = ResponseCsReward::Parse(body);
    // This result also fails the test below, so the player reads the message and nothing is
    // granted. A body that cannot be parsed ends there too, without a message.
    if (response && response->result == ResponseObject::kNothingToGrant)
        Tell("no_message");
    if (!response || response->result != ResponseObject::kSuccess)
        return;

    // One transaction holds the whole list, so coins and the no-adverts flag from one answer are
    // stored together. The lobby text and the closing message follow once that is done.
    Services().Transaction([&] { std::ranges::for_each(response->rewards, Grant); });
    if (const auto& lobby = GameCore::Instance().mLobbyUI)
        lobby->UpdateText();
    Tell("cs_complete");
}

} // namespace

void GameManagerTool::OnCreate() {
    loadingCircle = &Owner().Get<LoadingCircle>("LoadingCircle");
}

void GameManagerTool::OnStart() {
    if (Services().GetDevice().IsReachable())
        SendRequestConfig();
}

void GameManagerTool::SendRequestConfig() {
    if (IsStoredConfigCurrent())
        ApplyStoredConfig();
    else
        Send({"config", RequestBody(Services().Config().packageName),
              [this](std::string_view body) { OnConfig(body); }});
}

void GameManagerTool::OnConfig(std::string_view body) {
    const auto config = ResponseConfig::Parse(body);
    // After a refusal the stored time stays as it was, so the next start asks again. Nothing is
    // applied either: an older stored banner is not shown in its place.
    if (!config || config->result != ResponseObject::kSuccess)
        return;
    Services().Transaction([&] { StoreConfig(*config); });
    ApplyStoredConfig();
}

void GameManagerTool::ApplyStoredConfig() {
    // Only a web link is taken over; with anything else IngameBannerURL keeps the value it had,
    // which is empty at the start.
    if (const std::string link = Store().GetString(kBannerLink); IsWebLink(link))
        IngameBannerURL = link;
    if (Store().GetInt(kBannerId) == 0)
        return;
    // Text that is not valid base64 leaves Banner as it was, and so without a picture on a first
    // run through here.
    if (const auto file = DecodeBase64(Store().GetString(kBannerImage)))
        Banner = Image::Decode(*file);
}

void GameManagerTool::SendRequestCSName(std::function<void()> action_) {
    Send({"csNameCreate", RequestBody(Services().Config().packageName), OnCsName, std::move(action_)});
}

void GameManagerTool::SendRequestCSReward() {
    Send({"csReward", RequestBody(Services().Config().packageName, Store().GetString(kNameKey)), OnCsReward});
}

void GameManagerTool::CloseLoadingCircle() const {
    loadingCircle->SetActive(false);
}

// A request made while the circle shows is dropped, not queued, and neither its onAnswer nor its
// onEnd is called.
void GameManagerTool::Send(Request request) {
    if (!loadingCircle->activeSelf())
        Owner().Start(Co_Request(std::move(request)));
}

// The request is taken by value so that its strings and callbacks live in the coroutine's frame
// across every wait; a reference could dangle after the first one.
Routine GameManagerTool::Co_Request(Request request) {
    loadingCircle->SetActive(true);
    const auto reply =
        Services().Web().Post(Services().Config().serverAddress + request.command, request.body);
    while (!reply->done)
        co_await NextFrame();
    if (reply->body)
        request.onAnswer(*reply->body);
    // This runs with or without an answer, and after onAnswer, so a new name is already stored by
    // then. The circle is still up at this point, so a request sent from within onEnd would be
    // dropped by Send.
    Notify(request.onEnd);
    CloseLoadingCircle();
}

} // namespace orlivane

/*
 * Runs the options panel: it slides in, sends a click to its action by the button's name, and
 * slides out before it is hidden. Show fills the texts and switches from the current state before
 * the panel moves. The sound switches are redrawn from SoundManager after a toggle, and the
 * mailbox button changes its label and its task once a customer name is stored. The close button,
 * the background and the back key all leave through OnBackKey.
 */
#include "screens/options/OptionPopupUI.h"

#include "core/services/GameManagerTool.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/motion/Tween.h"
#include "engine/text/OneLine.h"
#include "engine/ui/Sprite.h"
#include "platform/Platform.h"
#include "screens/GameManager.h"

namespace orlivane {

namespace {

constexpr Vec2 kSlideInFrom{-2000, 0};
constexpr float kSlideInSeconds = 1;
constexpr float kSlideOutSeconds = 0.2f;

GameManager& Game() {
    return GameManager::Instance();
}

/// Empty until the request server has given one.
std::string CustomerName() {
    return Game().Services().Plain().GetString(GameManagerTool::kNameKey);
}

void OpenPrivacyPage() {
    const Settings& settings = Game().Services().Config();
    const std::string& country = Game().mCountryStr;
    // Any other country, or none, gets the English page.
    Game().Services().OpenLink(country == "Kr"   ? settings.privacyLinkKorean
                               : country == "Jp" ? settings.privacyLinkJapanese
                                                 : settings.privacyLinkEnglish);
}

void OnClickSaveBtn() {
    // A click during a save is dropped, so that a second save doesn't start on top of it. Loading
    // does the same with its own flag.
    if (!Game().isSaving)
        Game().TryGoogleSave();
}

void OnClickLoadBtn() {
    if (!Game().isLoading)
        Game().TryGoogleLoad();
}

void DrawSwitch(const Object& icon, const std::string& sprite, std::string_view slider, bool isMuted) {
    // A muted "icon_music" becomes "icon_music_push", with its slider at "ToggleOff".
    icon.Get<Sprite>().SetName(sprite + (isMuted ? "_push" : "_normal"));
    icon.Child(slider).Get<Sprite>("Toggle").SetName(isMuted ? "ToggleOff" : "ToggleOn");
}

} // namespace

void OptionPopupUI::Show() {
    PlaySound(eSoundType::OpenPopup);
    ShowInit();
    SetChildBtn(Owner());
    SetText("Back/SettingTitle", LM::GetMsg("option"));
    SetText("PrivacyPolicy/Label", LM::GetMsg("privacy"));
    SetText("Button/version", Constant::VERSION);
    CheckUserId();
    DrawSwitches();
    // Has to come before the tween, which moves x from where the panel stands to 0.
    Owner().SetLocalPosition(kSlideInFrom);
    tween::MoveLocalX(Owner(), 0, kSlideInSeconds).With(Ease::OutBounce);
}

void OptionPopupUI::OnClick(Object& oObject) {
    const std::string& button = oObject.Name();
    if (button == "EWSlider" || button == "BGMSlider")
        SetAudioMute(oObject);
    else if (button == "CSBtn")
        OnClickCSBtn();
    else if (button == "PrivacyPolicy")
        OpenPrivacyPage();
    else if (button == "BtnLogInOut")
        LogInOrOut();
    else if (button == "BtnSave")
        OnClickSaveBtn();
    else if (button == "BtnLoad")
        OnClickLoadBtn();
    else if (button == "BtnClose" || button == "Backbg")
        OnBackKey();
}

void OptionPopupUI::OnBackKey() {
    // Cleared before the slide starts, so GameManager no longer points to a panel that is on its
    // way out.
    Game().mOptionPopupUI = nullptr;
    Close([this] { Owner().Start(SlideOut()); });
}

Routine OptionPopupUI::SlideOut() {
    // The slide in takes a whole second. If the panel is closed within it, that tween would pull
    // towards 0 against the one that follows.
    tween::Cancel(Owner());
    // Moves right by the width of "Back". The await keeps HidePopup from taking the panel away
    // before the slide is over.
    co_await tween::MoveLocalX(Owner(), Owner().Get<Widget>("Back").Size().x, kSlideOutSeconds);
    PlaySound(eSoundType::ClosePopup);
    Game().HidePopup(true);
}

// Sound

void OptionPopupUI::SetAudioMute(const Object& oObject) const {
    SoundManager& sound = SoundManager::Instance();
    // Any name but "BGMSlider" switches the effects. OnClick sends only the two sliders here.
    oObject.Name() == "BGMSlider" ? sound.ToggleBGMMute() : sound.ToggleEffectMute();
    DrawSwitches();
}

void OptionPopupUI::DrawSwitches() const {
    const SoundManager& sound = SoundManager::Instance();
    DrawSwitch(Owner().Child("EffectWaveIcon"), "icon_effect", "EWSlider", sound.bEffectWaveMute);
    DrawSwitch(Owner().Child("BGMIcon"), "icon_music", "BGMSlider", sound.bgmMute);
}

// The mailbox

void OptionPopupUI::CheckUserId() const {
    const std::string name = CustomerName();
    SetText("CSBtn/Label", name.empty() ? "Check Mailbox" : "CHECK CS");
    // The name comes from the request server, and is shown on the one line that it has.
    SetText("CSLabel", name.empty() ? "" : "USERID : " + OneLine(name));
}

void OptionPopupUI::OnClickCSBtn() {
    // With a name stored, a click asks for the reward. Without one it only asks for the name, and
    // the reward takes another click once the name is there.
    if (!CustomerName().empty())
        return GameManagerTool::Instance().SendRequestCSReward();
    GameManagerTool::Instance().SendRequestCSName([options = Handle(*this)] {
        // The answer may come after the panel has been closed and destroyed, which the handle
        // reveals.
        if (options)
            options->CheckUserId();
    });
}

// Signing in

void OptionPopupUI::LogInOrOut() {
    if (Game().GoogleLogInCheck())
        Game().GoogleLogOut();
    else
        Game().TryGoogleLogIn(GameManager::eLogInType::Option);
    ChangeLanguage();
}

// Reads the sign-in state only when called, so it has to run again after that state changes.
void OptionPopupUI::LogInOutTextSetting() {
    const bool isSignedIn = Game().GoogleLogInCheck();
    SetText("BtnLogInOut/Label", LM::GetMsg(isSignedIn ? "google_connected" : "google_connect"));
    Owner().Child("BtnLogInOut/googleicon").SetActive(isSignedIn);
}

} // namespace orlivane

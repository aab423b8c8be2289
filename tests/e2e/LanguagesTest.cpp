#include "MenuTest.h"

#include "core/links/PopupOpeners.h"
#include "core/services/AdmobManager.h"
#include "core/services/GameManagerTool.h"
#include "core/text/LM.h"
#include "engine/base/Screen.h"
#include "engine/ui/Label.h"
#include "screens/field/FieldUI.h"
#include "support/Lines.h"
#include "tutorial/topics/Topics.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace orlivane {
namespace {

/// The least size of type on the 720 x 1280 screen that a player reads at arm's length.
constexpr float kLeastTextHeight = 24;

std::vector<LanguageType> AllLanguages() {
    std::vector<LanguageType> all;
    all.reserve(std::size(kLanguages));
    for (const Language& language : kLanguages)
        all.push_back(language.type);
    return all;
}

/// Each screen and popup in one language, with a look at every label in view.
class EveryScreen : public MenuTest, public testing::WithParamInterface<LanguageType> {
protected:
    EveryScreen() { driver.device.language = LanguageOf(GetParam()).tag; }

    /// Every label in view has a glyph for each character, fits its box, can be read, and leaves no word
    /// alone on a line; a Korean one breaks only between words, a Japanese one only where its text says, and
    /// a Russian one ends no line in a word of one letter or in "не".
    void Check(std::string_view where) {
        SCOPED_TRACE(where);
        ++mLooks;
        CheckTree(driver.GetWorld().Root());
    }

    /// Shows a text in a label of the popup on top, as the game would for another case of it.
    void CheckWith(std::string_view path, const std::string& text, std::string_view where) {
        Manager().PeekUIFocus()->Get<Label>(path).SetText(text);
        Check(where);
    }

    int mLooks = 0;

private:
    void CheckTree(const Object& object) {
        if (!object.IsActiveInHierarchy())
            return;
        if (const auto* label = object.TryGet<Label>(); label && label->IsEnabled() && !label->Text().empty())
            CheckLabel(object, *label);
        for (const Object* child : object.Children())
            CheckTree(*child);
    }

    void CheckLabel(const Object& object, const Label& label) {
        const TextFacts facts = label.Measure();
        const std::string what = fmt::format("{} \"{}\"", object.Path(), label.Text());
        EXPECT_EQ(facts.missingGlyphs, 0) << what;
        EXPECT_FALSE(facts.overflows) << what;
        const float onScreen = facts.fontSize * glm::length(object.WorldTransform().y) / screen::kUiScale;
        EXPECT_GE(onScreen + 0.01f, kLeastTextHeight) << what;
        const std::string_view language = LanguageOf(GetParam()).tag;
        EXPECT_EQ(LoneLine(language, label.Text(), facts), std::nullopt) << what;
        if (language == "ko" || language == "ja") {
            EXPECT_EQ(LineInsideAWord(label.Text(), facts), std::nullopt) << what;
        }
        if (language == "ru") {
            EXPECT_EQ(LineEndingInAShortWord(label.Text(), facts), std::nullopt) << what;
        }
    }
};

TEST_P(EveryScreen, ShowsEveryGlyphInItsBoxAtAReadableSize) {
    // The title, the question to quit, and every tutorial's text in the popup that shows it.
    Play("start");
    Check("title");
    Play("back; settle");
    Check("exit");
    Play("back; settle; start 1");
    Check("tutorial");
    for (int stage = 1; stage <= tables.Stages().Count(); ++stage)
        if (film::TopicOf(stage))
            CheckWith("Disc/DiscLabel", LM::GetMsg(fmt::format("Tutorial {}", stage)), "tutorial text");

    // The lobby and what opens from it.
    EnterLobby({.clearLevel = 30, .coins = 500, .stars = 40, .hasHadDailyBonus = false});
    Check("daily bonus");
    Play("tap BtnCheck; settle");
    Check("lobby");
    Play("tap BtnOption; wait 1");
    Check("options");
    Play("back; settle");
    Manager().Services().Plain().SetString(GameManagerTool::kNameKey, "K7Q2X9M4W1");
    Play("tap BtnOption; wait 1");
    Check("options with a mailbox name");
    Play("back; settle; tap Btn_Box; settle; tap Get_Btn; wait 1.2");
    Check("star chest");
    Play("tap AD_Btn; wait 1");
    Check("rewarded advert");
    Play("wait 5; tap BtnAdvertClose; settle; tap BtnPlus; settle");
    Check("coin shop");
    Play("back; settle");
    for (const char* button : {"BtnRanking", "BtnAchieve"}) {
        Play(fmt::format("tap {}; settle", button));
        Check(button);
        Play("back; settle");
    }
    for (const std::string& text :
         {LM::GetMsg("NotEnoughCoin"), LM::GetMsg("AdMsg"), LM::GetMsg("id_get"), LM::GetMsg("no_message"),
          LM::GetMsg("cs_complete"), LM::GetMsg("google_connected"), std::string("Save Complete")}) {
        Manager().ShowMsgPopup(MsgPopupType::OKCancel, text);
        Play("settle");
        Check("message");
        Play("back; settle");
    }
    Manager().PushRewardDic["gold"] = "2500";
    Manager().ShowPushRewardPopup();
    Play("settle");
    Check("push reward");
    Play("back; settle");
    Manager().ShowStoreSuggetionPopup();
    Play("settle");
    Check("Veska's letter");
    Play("back; settle");

    // A stage, with the adverts that go with it, its boosters, and the ways it ends.
    Manager().Services().Plain().SetBool(AdmobManager::kNoAdsKey, false);
    Define(StageText(12, "goal bSlate;moves 6"));
    Play("start 12");
    Check("goals");
    SettlePastAdvert();
    Check("in play");
    for (int tip = 0; tip < 5; ++tip) {
        AdmobManager::Instance().HideBannerAD();
        AdmobManager::Instance().ShowBannerAD();
        Play("wait 0.5");
        Check("banner");
    }
    for (const int booster : {1, 2, 3}) {
        Play(fmt::format("tap BtnItem{}; settle", booster));
        Check("booster panel");
        Play("back; settle");
        Manager().SetItemNum(booster - 1, 0);
        Play(fmt::format("tap BtnItem{}; settle", booster));
        Check("booster shop");
        Play("back; settle");
    }
    Play("back; settle");
    Check("pause");
    Play("back; settle");
    for (const bool isShuffle : {false, true}) {
        Manager().mFieldUI->ShowShuffle(isShuffle);
        Play("wait 0.5");
        Check(isShuffle ? "shuffle" : "few moves");
        Play("settle");
    }
    Play(kClearSlates + "wait 0.6");
    Check("stage clear");
    Play("settle; wait 1");
    Check("result");
    // The native advert takes each short tip in turn, and its card sets the tip in a wider box again.
    for (int tip = 0; tip < 5; ++tip) {
        AdmobManager::Instance().RequestNativeAd();
        Play("wait 0.5");
        Check("native advert");
        Play("tap CallToActionText; wait 0.5");
        Check("native advert's card");
        Play("tap BtnAdvertClose; settle");
    }

    Begin("goal Block P 9;moves 1");
    Manager().SetCoin(100);
    Play(kClearSlates + "settle");
    Check("out of moves");
    Play("tap BtnPlayOn; settle");
    Check("not enough coins");
    Play("back; settle; tap BtnQuit; settle");
    Check("failed");

    Begin("goal Block P 9", ";  R G B;  Y R G");
    Check("dead end");

    EXPECT_GT(mLooks, 40);
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(AllLanguages()),
                         [](const testing::TestParamInfo<LanguageType>& language) {
                             return LanguageOf(language.param).name;
                         });

} // namespace
} // namespace orlivane

#include "engine/ui/Label.h"

#include "engine/render/Painter.h"
#include "engine/text/Typesetter.h"
#include "support/WorldTest.h"

#include <set>

namespace orlivane {

namespace {

class LabelTest : public WorldTest {
protected:
    Label& MakeLabel(const std::string& settings) {
        return Make("scale: ui\nLabel: " + settings).Get<Label>();
    }
};

TEST_F(LabelTest, WrapsEveryScriptBetweenWordsWithNoMissingGlyph) {
    const std::pair<std::string, std::string> texts[] = {
        {"th", "จับคู่อัญมณีสามชิ้นขึ้นไปเพื่อทำลายแผ่นหิน"},      {"ja", "同じ色の宝石を３つ以上そろえましょう。"},
        {"zh-TW", "連接三個以上相同顏色的寶石吧！"},  {"ko", "같은 색 보석을 세 개 이상 맞추세요"},
        {"vi", "Ghép ba viên ngọc cùng màu trở lên"}, {"ru", "Соберите три камня одного цвета"}};
    for (const std::string font : {"display", "body", "figures"}) {
        Label& label = MakeLabel("{box: [260, 0], font: " + font + "}");
        for (const auto& [language, text] : texts) {
            SCOPED_TRACE(font + " " + language);
            world.SetLanguage(language);
            label.SetText(text);
            const TextFacts facts = label.Measure();
            EXPECT_EQ(facts.missingGlyphs, 0);
            EXPECT_GT(facts.lines, 1);
            EXPECT_LE(facts.size.x, 260);
            EXPECT_EQ(facts.fontSize, 28); // with no place to break, it would have shrunk first
        }
    }
    EXPECT_EQ(MakeLabel("{text: \"a\U0010FFF0\"}").Measure().missingGlyphs, 1);
}

TEST_F(LabelTest, DrawsSharedCharactersInTheShapeOfTheLanguage) {
    std::set<std::string> shapes;
    for (const char* language : {"ja", "zh-CN", "zh-TW"})
        shapes.insert(PaintText({.text = "骨直", .language = language}).image.EncodePng());
    EXPECT_EQ(shapes.size(), 3U);
}

TEST_F(LabelTest, ShrinksOnlyAsFarAsItMustAndMay) {
    Label& label = MakeLabel("{size: 40, minSize: 24, box: [200, 44], text: Play}");
    EXPECT_EQ(label.Measure().fontSize, 40);

    label.SetText("Einstellungen");
    TextFacts facts = label.Measure();
    EXPECT_FALSE(facts.overflows);
    EXPECT_EQ(facts.lines, 1);
    EXPECT_THAT(facts.size.x, testing::AllOf(testing::Gt(185), testing::Le(200)));

    label.SetText("Spielstandsicherungseinstellungen");
    facts = label.Measure();
    EXPECT_TRUE(facts.overflows);
    EXPECT_EQ(facts.fontSize, 24);
}

TEST_F(LabelTest, IsPaintedOncePerTextAndOldTextsGiveUpTheirRoom) {
    Painter painter;
    Label& counter = MakeLabel("{size: 200, font: figures}");
    MakeLabel("{text: Score}");
    std::set<const Picture*> pages;
    for (int number = 1000; number < 1060; ++number) {
        counter.SetNumber(number);
        const DrawList& list = painter.Paint(world);
        ASSERT_FALSE(list.Patches().empty());
        for (const DrawList::Batch& batch : list.Batches())
            pages.insert(batch.picture);
    }
    EXPECT_EQ(pages.size(), 2U);
    painter.Paint(world);
    EXPECT_TRUE(painter.Paint(world).Patches().empty());
}

TEST_F(LabelTest, TakesBrokenAndEndlessTextsFromOutside) {
    for (const std::string& text : {std::string("a\xff\xc3"), std::string("\n\n"), std::string(3000, 'W')})
        EXPECT_LE(PaintText({.text = text, .language = "en"}).image.Width(), kMaxTextSide);
}

} // namespace

} // namespace orlivane

#include "engine/ui/Label.h"

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/text/OneLine.h"
#include "engine/text/Typesetter.h"
#include "support/Lines.h"
#include "support/WorldTest.h"

#include <fmt/core.h>

#include <set>

namespace orlivane {

namespace {

/// Where a painted text has colour, from the left of its box in UI units; and whether any reaches the rim
/// that the painting leaves clear, which would mean that some was cut off.
struct Ink {
    float left = 1e9f, right = -1e9f;
    int top = 1 << 30, bottom = -1; // in pixels
    bool cut = false;

    float Height() const { return static_cast<float>(bottom - top) / kPixelsPerUnit; }
};

Ink InkOf(const PaintedText& text) {
    Ink ink;
    const Image& image = text.image;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Row(y)[x] >> 24 == 0)
                continue;
            const float at = text.area.min.x + static_cast<float>(x) / kPixelsPerUnit;
            ink.left = std::min(ink.left, at);
            ink.right = std::max(ink.right, at + 1.f / kPixelsPerUnit);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y + 1);
            ink.cut |= std::min({x, y, image.Width() - 1 - x, image.Height() - 1 - y}) < 2;
        }
    }
    return ink;
}

class LabelTest : public WorldTest {
protected:
    Label& MakeLabel(const std::string& settings) {
        return Make("scale: ui\nLabel: " + settings).Get<Label>();
    }
};

/// Thai is written without spaces, so only its dictionary knows where a line may break: between the words
/// given here, never inside one. Japanese may break between most characters, but no line may begin with a
/// closing mark, a small kana or a lengthening bar, nor end with an opening bracket. Each box width moves the
/// breaks, so that a break in the wrong place would show at one width or another.
TEST_F(LabelTest, WrapsThaiBetweenWordsAndJapaneseByItsRulesWithNoMissingGlyph) {
    struct Case {
        std::string language;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"th", {"สลับ", "อัญมณี", "เพื่อ", "จับ", "คู่", "สี", "เดียว", "กัน", "แล้ว", "แผ่น", "หิน", "จะ", "แตก"}},
        {"ja", {"宝石を入れかえて、同じ色を３つそろえよう。「ボム」はちょっとシャッキリすごいパワー！"}},
    };
    const std::string_view noLineStart[] = {"、", "。", "！", "」", "ー", "っ", "ょ", "ッ", "ャ"};
    const auto isFitStart = [&](std::string_view text, int start) {
        const std::string_view rest = text.substr(start);
        return !text.substr(0, start).ends_with("「") &&
               std::ranges::none_of(noLineStart,
                                    [&](std::string_view mark) { return rest.starts_with(mark); });
    };
    for (const std::string font : {"display", "body", "figures"}) {
        Label& label = MakeLabel("{font: " + font + "}");
        for (const auto& [language, words] : cases) {
            world.SetLanguage(language);
            std::string text;
            std::set<int> wordStarts;
            for (const std::string& word : words) {
                wordStarts.insert(static_cast<int>(text.size()));
                text += word;
            }
            label.SetText(text);
            for (float width = 120; width <= 300; width += 3) {
                SCOPED_TRACE(fmt::format("{} {} in {}", font, language, width));
                label.SetSize({width, 0});
                const TextFacts facts = label.Measure();
                EXPECT_EQ(facts.missingGlyphs, 0);
                EXPECT_EQ(facts.fontSize, 28); // it has wrapped, not shrunk
                EXPECT_LE(facts.size.x, width);
                ASSERT_GT(facts.lineStarts.size(), 1u);
                for (const int start : facts.lineStarts) {
                    if (language == "th")
                        EXPECT_TRUE(wordStarts.contains(start)) << text.substr(start);
                    else
                        EXPECT_TRUE(isFitStart(text, start)) << text.substr(start);
                }
            }
            // What is painted is whole, and as wide as what was measured.
            label.SetSize({150, 0});
            const float measured = label.Measure().size.x;
            const Ink ink = InkOf(
                PaintText({.text = text, .style = label.Style(), .box = {150, 0}, .language = language}));
            EXPECT_FALSE(ink.cut);
            EXPECT_GE(ink.left, (150 - measured) / 2 - 1);
            EXPECT_LE(ink.right, (150 + measured) / 2 + 1);
            EXPECT_GT(ink.right - ink.left, measured - 6);
        }
    }
}

TEST_F(LabelTest, WrapsTheOtherScriptsWithNoMissingGlyph) {
    const std::pair<std::string, std::string> texts[] = {{"zh-CN", "连接三个以上相同颜色的宝石吧！"},
                                                         {"zh-TW", "連接三個以上相同顏色的寶石吧！"},
                                                         {"ko", "같은 색 보석을 세 개 이상 맞추세요"},
                                                         {"vi", "Ghép ba viên ngọc cùng màu trở lên"},
                                                         {"ru", "Соберите три камня одного цвета"}};
    for (const std::string font : {"display", "body", "figures"}) {
        Label& label = MakeLabel(fmt::format("{{box: [260, 0], font: {}}}", font));
        for (const auto& [language, text] : texts) {
            SCOPED_TRACE(fmt::format("{} {}", font, language));
            world.SetLanguage(language);
            label.SetText(text);
            const TextFacts facts = label.Measure();
            EXPECT_EQ(facts.missingGlyphs, 0);
            EXPECT_GT(facts.lineStarts.size(), 1u);
            EXPECT_LE(facts.size.x, 260);
            EXPECT_EQ(facts.fontSize, 28); // with no place to break, it would have shrunk first
        }
    }
    EXPECT_EQ(MakeLabel("{text: \"a\U0010FFF0\"}").Measure().missingGlyphs, 1);
}

/// Where a line may not begin, each case lists the pieces that its text is made of: a Korean word, which
/// pango would break between syllables; a Chinese phrase, which it would break between any two characters; a
/// Thai name marked to be kept whole, which its dictionary reads as two words. Every width from the longest
/// piece up moves the breaks, and none may fall inside a piece.
TEST_F(LabelTest, KeepsKoreanWordsChinesePhrasesMarkedNamesAndRussianShortWordsWhole) {
    const std::string name = std::string(kKeepWhole) + "วัตถุโบราณ" + std::string(kKeepWhole);
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ko", {"보석을 ", "서로 ", "바꿔 ", "같은 ", "색 ", "3개를 ", "매치하세요. ", "석판이 ", "깨져요!"}},
        {"zh-CN", {"石块挡住了去路。", "在旁边消除来打碎它！", "钱袋永远掏不空！"}},
        {"th", {"ลบ", "อัญมณี", "ที่", "ขวาง", "ทาง ", "แล้ว", "พา", name, "ไป", "ให้", "ถึง", "ลูก", "ศร"}},
        {"ru",
         {"Пещеры ", "открываются ", "и закрываются ", "с каждым ", "ходом. ", "Самоцветы ", "не двигаются ",
          "в клетках!"}},
    };
    Label& label = MakeLabel("{}");
    for (const auto& [language, pieces] : cases) {
        world.SetLanguage(language);
        std::string text;
        std::set<int> starts;
        float longest = 0;
        for (const std::string& piece : pieces) {
            starts.insert(static_cast<int>(text.size()));
            text += piece;
            label.SetSize({0, 0});
            label.SetText(piece);
            longest = std::max(longest, label.Measure().size.x);
        }
        label.SetText(text);
        for (float width = std::ceil(longest) + 1; width <= 2 * longest; width += 4) {
            SCOPED_TRACE(fmt::format("{} in {}", language, width));
            label.SetSize({width, 0});
            const TextFacts facts = label.Measure();
            EXPECT_GT(facts.lineStarts.size(), 1u);
            EXPECT_LE(facts.size.x, width);
            for (const int start : facts.lineStarts)
                EXPECT_TRUE(starts.contains(start)) << text.substr(start);
        }
    }
}

/// A text that wraps leaves no word alone on the last line of a paragraph, nor, in Chinese and Japanese, a
/// single character: it is set in a narrower measure, at the same size, that gives the word company. Every
/// width moves the breaks, so that a lone word would show at one width or another.
TEST_F(LabelTest, LeavesNoWordAloneOnTheLastLineOfAParagraph) {
    const std::pair<std::string, std::string> cases[] = {
        {"en", "Match 5 in a row to make a rainbow. Swap it with a gem to clear all gems of that colour!"},
        {"en", "Breaks the gem or obstacle you tap.\nSweeps the row and column you tap."},
        {"ru",
         "Ряд возле хрустального шара зажжёт его. Заденьте шар снова следующим ходом, пока он не погас!"},
        {"ko", "보석을 서로 바꿔 같은 색 3개를 매치하세요. 석판 위에서 매치하면 석판이 깨져요!"},
        {"ja", "5つ1列にそろえるとレインボーができるよ。"},
        {"zh-CN", "5颗连成一线可合成彩虹球。与宝石交换，就能清除该颜色的全部宝石！"},
    };
    Label& label = MakeLabel("{}");
    for (const auto& [language, text] : cases) {
        world.SetLanguage(language);
        label.SetText(text);
        for (float width = 200; width <= 460; width += 5) {
            SCOPED_TRACE(fmt::format("{} in {}", language, width));
            label.SetSize({width, 0});
            const TextFacts facts = label.Measure();
            EXPECT_EQ(facts.fontSize, 28);
            EXPECT_LE(facts.size.x, width);
            EXPECT_EQ(LoneLine(language, text, facts), std::nullopt);
        }
    }
}

TEST_F(LabelTest, DrawsSharedCharactersInTheShapeOfTheLanguage) {
    std::set<std::string> shapes;
    for (const char* language : {"ja", "zh-CN", "zh-TW"})
        shapes.insert(PaintText({.text = "骨直", .language = language}).image.EncodePng());
    EXPECT_EQ(shapes.size(), 3U);
}

/// Figures beside a caption, in one label or two, stand as tall as its letters in every script; numbers in
/// the figures font, which stand alone, are one size in every language. Outline and shadow are left off, as
/// they would pad all alike.
TEST_F(LabelTest, SetsFiguresAsTallAsTheWordsBesideThem) {
    const auto inkHeight = [](const std::string& text, Font font, const std::string& language) {
        return InkOf(PaintText({.text = text, .style = {.font = font, .size = 40}, .language = language}))
            .Height();
    };
    const std::pair<std::string, std::string> captions[] = {
        {"en", "Score"}, {"de", "Level"}, {"ja", "ステージ"}, {"ko", "스테이지"}, {"zh-CN", "关卡"}};
    for (const auto& [language, caption] : captions) {
        for (const Font font : {Font::Display, Font::Body}) {
            SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(font), language));
            const float words = inkHeight(caption, font, language);
            EXPECT_NEAR(inkHeight("42", font, language) / words, 1, 0.1);
            const Ink mixed = InkOf(PaintText(
                {.text = caption + " 42", .style = {.font = font, .size = 40}, .language = language}));
            EXPECT_NEAR(mixed.Height() / words, 1, 0.1);
            EXPECT_FALSE(mixed.cut);
        }
        EXPECT_EQ(inkHeight("25", Font::Figures, language), inkHeight("25", Font::Figures, "en")) << language;
    }
    // Korean ends its sentences with Latin marks, which stand no taller than its syllables.
    for (const Font font : {Font::Display, Font::Body})
        for (const std::string mark : {"!", "?"})
            EXPECT_LE(inkHeight("깨져요" + mark, font, "ko"), inkHeight("깨져요", font, "ko") + 0.5f) << mark;
}

TEST_F(LabelTest, ShrinksOnlyAsFarAsItMustAndMay) {
    Label& label = MakeLabel("{size: 40, minSize: 24, box: [200, 44], text: Play}");
    EXPECT_EQ(label.Measure().fontSize, 40);

    label.SetText("Einstellungen");
    TextFacts facts = label.Measure();
    EXPECT_FALSE(facts.overflows);
    EXPECT_EQ(facts.lineStarts.size(), 1u);
    EXPECT_THAT(facts.size.x, testing::AllOf(testing::Gt(185), testing::Le(200)));

    label.SetText("Spielstandsicherungseinstellungen");
    facts = label.Measure();
    EXPECT_TRUE(facts.overflows);
    EXPECT_EQ(facts.fontSize, 24);
}

TEST_F(LabelTest, SetsAPairAtTheSizeThatTheLongerOfThemNeeds) {
    Object& pair = Make(R"(
scale: ui
OneSize: {labels: [Save, Load]}
children:
  - {name: Save, Label: {size: 40, minSize: 24, box: [200, 44], wrap: false, text: Sauvegarder}}
  - {name: Load, Label: {size: 40, minSize: 24, box: [200, 44], wrap: false, text: Charger}}
)");
    Label& save = pair.Get<Label>("Save");
    Label& load = pair.Get<Label>("Load");
    RunSteps(1);
    const float shared = save.Measure().fontSize;
    EXPECT_LT(shared, 40);
    EXPECT_EQ(load.Measure().fontSize, shared);

    save.SetText("Save");
    RunSteps(1);
    EXPECT_EQ(save.Measure().fontSize, 40) << "back at full size once both fit";
    EXPECT_EQ(load.Measure().fontSize, 40);

    load.SetText("Sauvegarder");
    load.Owner().SetActive(false);
    RunSteps(1);
    EXPECT_EQ(save.Measure().fontSize, 40) << "a label out of view sets no size";
}

TEST_F(LabelTest, CutsALineThatMayNotWrapShortAtTheEndOfItsBox) {
    Label& label = MakeLabel("{size: 32, minSize: 24, box: [280, 52], wrap: false, align: left}");
    label.SetText("Alexandrina Konstantinopoulou-Wetherington");
    EXPECT_TRUE(label.Measure().overflows) << "unless it is asked for";
    label.Style().ellipsis = true;
    const TextFacts facts = label.Measure();
    EXPECT_FALSE(facts.overflows);
    EXPECT_EQ(facts.fontSize, 24);
    EXPECT_THAT(facts.size.x, testing::AllOf(testing::Gt(240), testing::Le(280)));

    const Ink ink = InkOf(PaintText({.text = label.Text(), .style = label.Style(), .box = {280, 52}}));
    EXPECT_FALSE(ink.cut);
    EXPECT_LE(ink.right, 280);
}

TEST(OneLine, FoldsEveryBreakIntoOneSpaceAndDropsWhatCantBeShown) {
    std::string accents = "e";
    for (int mark = 0; mark < 20; ++mark)
        accents += "\u0301";
    const std::pair<std::string, std::string> cases[] = {
        {"Ann", "Ann"},
        {"  Ann\n\nBo \r\n", "Ann Bo"},
        {std::string("A\0\x01\x1b[31mB\x7f", 10), "A [31mB"},
        {"Zoë\u0085Ünal\u2028X\u2029Y\tZ\u00a0W", "Zoë Ünal X Y Z W"},
        {"名前\u3000です", "名前 です"},
        {"\u202eevil\u202c \u2066x\u2069\u200b\ufeff\ue000\U000f0000!", "evil x!"},
        {"कि\u200dन्\u200c", "कि\u200dन्\u200c"}, // the joiners shape the letters
        {"Nguyê\u0303\u0301n ก\u0e34\u0e4a", "Nguyê\u0303\u0301n ก\u0e34\u0e4a"}, // marks that belong
        {accents, "e\u0301\u0301\u0301"},
        {"broken\xc2 \xe2\x80", "broken"},
        {"\n\t", ""},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(OneLine(text), line) << text;
}

TEST_F(LabelTest, IsPaintedOncePerTextAndOldTextsGiveUpTheirRoom) {
    Painter painter;
    Label& counter = MakeLabel("{size: 200, font: figures}");
    MakeLabel("{text: Score}");
    std::set<const Picture*> pages;
    for (int number = 1000; number < 1060; ++number) {
        counter.SetText(fmt::format("Wave {}", number));
        const DrawList& list = painter.Paint(world);
        ASSERT_FALSE(list.Patches().empty());
        for (const DrawList::Batch& batch : list.Batches())
            pages.insert(batch.picture);
    }
    EXPECT_EQ(pages.size(), 2U);
    painter.Paint(world);
    EXPECT_TRUE(painter.Paint(world).Patches().empty());
}

/// A figure is put together from glyphs painted before, so a counter that rolls on paints only the glyphs
/// that it had not shown, and still looks as it would if it were painted whole.
TEST_F(LabelTest, PutsFiguresTogetherFromGlyphsPaintedOnce) {
    Label& counter =
        MakeLabel("{font: figures, size: 36, box: [220, 44], align: left, gradient: [ffffff, ffe2a6], "
                  "outline: 3.5, shadow: [0, -2]}");
    Painter painter;
    const auto patches = [&](const std::string& text) {
        counter.SetText(text);
        return painter.Paint(world).Patches().size();
    };
    EXPECT_EQ(patches("1,250"), 3U * 5); // a shadow, an outline and a letter for each glyph
    EXPECT_EQ(patches("1,250"), 0U);
    EXPECT_EQ(patches("1,257"), 3U);       // the rest stand where they stood
    EXPECT_EQ(patches("Level 1,257"), 1U); // a text with letters is painted whole

    // Laid on one another, the pieces make the picture that painting the text whole makes.
    for (const std::string text : {"98", "1,024", "+3", "12:05"}) {
        SCOPED_TRACE(text);
        const TextBlock block{.text = text, .style = counter.Style(), .box = {220, 44}, .language = "en"};
        const PaintedText whole = PaintText(block);
        const std::optional<GlyphText> glyphs = SetGlyphs(block, [](const std::string&) { return true; });
        ASSERT_TRUE(glyphs);
        EXPECT_EQ(glyphs->box, whole.box);
        const glm::ivec2 wholeCorner =
            glm::round(Vec2{whole.area.min.x, whole.box.y - whole.area.max.y} * float{kPixelsPerUnit});
        const auto channel = [](std::uint32_t pixel, int shift) {
            return static_cast<int>(pixel >> shift & 255);
        };
        Image composed(whole.image.Width(), whole.image.Height());
        for (const GlyphPiece& piece : glyphs->pieces) {
            for (int y = 0; y < piece.size.y; ++y) {
                for (int x = 0; x < piece.size.x; ++x) {
                    const glm::ivec2 at = piece.corner - wholeCorner + glm::ivec2{x, y};
                    ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x < composed.Width() &&
                                at.y < composed.Height());
                    const std::uint32_t over = piece.image.Row(y)[x];
                    std::uint32_t& under = composed.Row(at.y)[at.x];
                    std::uint32_t blended = 0;
                    for (int shift = 0; shift < 32; shift += 8)
                        blended |= static_cast<std::uint32_t>(channel(over, shift) +
                                                              channel(under, shift) *
                                                                  (255 - channel(over, 24)) / 255)
                                   << shift;
                    under = blended;
                }
            }
        }
        int most = 0;
        int differing = 0;
        for (int y = 0; y < composed.Height(); ++y) {
            for (int x = 0; x < composed.Width(); ++x) {
                int difference = 0;
                for (int shift = 0; shift < 32; shift += 8)
                    difference = std::max(difference, std::abs(channel(composed.Row(y)[x], shift) -
                                                               channel(whole.image.Row(y)[x], shift)));
                most = std::max(most, difference);
                differing += difference > 32;
            }
        }
        // Only at the edges, where a glyph is painted a fraction of a pixel from its place.
        EXPECT_LT(most, 100);
        EXPECT_LT(differing, composed.Width() * composed.Height() / 100);
    }
}

/// A figure is shaped from what its figures were found to do alone and in pairs, and that must be what
/// laying the whole text out gives: the same pieces in the same places, in every font and language, with
/// kerning between figures, with spaces, and where the text must shrink or wrap.
TEST_F(LabelTest, ShapesFiguresAsLayingThemOutWould) {
    std::vector<std::string> texts{
        "1,111", "11", "7.7%", "-7", "10/20", "12:05", "+3", " 4 ", "1 1", "0", "98,765,432,109,876"};
    Random dice(11);
    constexpr std::string_view kFigures = "0123456789 +-,.:/%";
    for (int i = 0; i < 24; ++i) {
        std::string text;
        for (int length = dice.Range(1, 9); length > 0; --length)
            text += kFigures[dice.Range(0, kFigures.size())];
        texts.push_back(text);
    }
    const auto describe = [](const GlyphText& set) {
        std::string all = fmt::format("box {},{}", set.box.x, set.box.y);
        for (const GlyphPiece& piece : set.pieces)
            all += fmt::format("\n{} at {},{} size {},{}", piece.key, piece.corner.x, piece.corner.y,
                               piece.size.x, piece.size.y);
        return all;
    };
    const auto nothing = [](const std::string&) { return false; };
    for (const Font font : {Font::Figures, Font::Display, Font::Body}) {
        for (const std::string language : {"en", "ja", "th"}) {
            for (const Vec2 box : {Vec2{0}, Vec2{220, 44}, Vec2{60, 30}}) {
                const TextStyle style{.font = font,
                                      .size = 36,
                                      .align = {0.5f * static_cast<float>(box.x > 100), 0.5f},
                                      .outline = 3.5f,
                                      .shadow = {0, -2}};
                for (const std::string& text : texts) {
                    SCOPED_TRACE(fmt::format("'{}' in font {} in {} in a box of {}", text,
                                             static_cast<int>(font), language, box.x));
                    const TextBlock block{.text = text, .style = style, .box = box, .language = language};
                    const std::optional<GlyphText> remembered = SetGlyphs(block, nothing);
                    const std::optional<GlyphText> afresh = SetGlyphs(block, nothing, Shaping::Afresh);
                    ASSERT_EQ(remembered.has_value(), afresh.has_value());
                    if (remembered) {
                        EXPECT_EQ(describe(*remembered), describe(*afresh));
                    }
                }
            }
        }
    }
}

TEST_F(LabelTest, TakesBrokenAndEndlessTextsFromOutside) {
    for (const std::string& text : {std::string("a\xff\xc3"), std::string("\n\n"), std::string(3000, 'W')})
        EXPECT_LE(PaintText({.text = text, .language = "en"}).image.Width(), kMaxTextSide);
}

} // namespace

} // namespace orlivane

/*
 * Builds objects from YAML text and checks how templates, their arguments and repeated subtrees
 * turn into children, positions and component settings. The fixture registers Note, which keeps
 * the settings it was given, and defines the "Card" template that the tests use. The last test
 * checks that faulty text is reported with its file and line.
 */
#include "support/WorldTest.h"

#include "engine/scene/ObjectBuilder.h"

namespace orlivane {
namespace {

struct Note : Component {
    // The names read here are the keys a Note accepts; the misspelt `sise` in the fault test is
    // refused as unknown.
    void Load(const Data& settings) override {
        settings.Read("text", text);
        settings.Read("size", size);
    }

    std::string text;
    int size = 0;
};

class Templates : public WorldTest {
protected:
    Templates() {
        world.Builder().Register<Note>("Note");
        // The values under `params` are defaults for arguments a use leaves out. The parentheses
        // in `$(text)_face` mark where the name ends, so "ace" gives "ace_face".
        resources.DefineTemplate("Card", R"(
params: {text: blank, at: [1, 2]}
position: $at
Note: {text: $text, size: 5}
children:
  - {name: Face, Note: {text: $(text)_face, size: 7}}
  - {name: Back, Note: }
)");
    }
};

TEST_F(Templates, AUseTakesArgumentsAndIsOverlaidByName) {
    // Settings merge key by key: size 9 replaces 5 while the text still comes from the argument.
    // Children are matched by name, so Face is changed in place, `Note: false` takes the component
    // off Back, and Extra is added as the third child.
    Object& card = Make(R"(
use: Card
with: {text: ace}
Note: {size: 9}
children:
  - {name: Face, Note: {size: 1}}
  - {name: Back, Note: false}
  - {name: Extra}
)");
    EXPECT_EQ(card.LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(card.Get<Note>().text, "ace");
    EXPECT_EQ(card.Get<Note>().size, 9);
    EXPECT_EQ(card.Get<Note>("Face").text, "ace_face");
    EXPECT_EQ(card.Get<Note>("Face").size, 1);
    EXPECT_FALSE(card.Child("Back").TryGet<Note>());
    EXPECT_EQ(card.ChildCount(), 3u);
}

TEST_F(Templates, ASubtreeRepeats) {
    // `each` makes one row per entry and `repeat` counts `$i` from 1. `step` is added once for
    // each copy after the first, so the third card of the right row lies at (5, 0 + 2 * 10).
    Object& table = Make(R"(
children:
  - name: Row$side
    each: [{side: Left, x: -5}, {side: Right, x: 5}]
    children:
      - {name: Card$i, repeat: 3, position: [$x, 0], step: [0, 10], use: Card, with: {text: $side$i}}
)");
    EXPECT_EQ(table.Child("RowRight/Card3").LocalPosition(), Vec2(5, 20));
    EXPECT_EQ(table.Get<Note>("RowLeft/Card2").text, "Left2");
    EXPECT_FALSE(table.Find("RowLeft/Card4"));
}

TEST_F(Templates, AFaultNamesItsFileAndLine) {
    // Every Make names its text after the next number, so the order of the cases matters. The
    // seventh refers to itself only because it is the seventh.
    const std::pair<std::string, std::string> cases[]{
        {"name: A\nposition: [1, 2", "Test1.yaml:2: "},
        {"name: A\npositon: [1, 2]", "Test2.yaml:2: unknown key \"positon\""},
        {"name: A\nNote:\n  sise: 3", "Test3.yaml:3: unknown key \"sise\""},
        {"Note: {size: big}", "Test4.yaml:1: \"big\" is not a whole number"},
        {"name: A\nNope:", "Test5.yaml:2: unknown component \"Nope\""},
        {"use: Missing", "Test6.yaml:1: there is no template \"Missing\""},
        {"use: Test7", "Test7.yaml:1: \"Test7\" uses itself"},
        {"use: Card\nwith: {txt: a}", "Test8.yaml:2: the template has no parameter \"txt\""},
        {"name: A\nname: B", "Test9.yaml:2: \"name\" is given twice"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT(FailureOf([&] { Make(fault.first); }), testing::HasSubstr(fault.second));
    EXPECT_THAT(FailureOf([&] { world.Instantiate("Gone"); }), testing::HasSubstr("Gone.yaml"));
    resources.DefineScene("Blank", "");
    // A scene is loaded by the step after LoadScene, so both calls belong inside the lambda.
    EXPECT_THAT(FailureOf([&] {
                    world.LoadScene("Blank");
                    world.Step();
                }),
                testing::HasSubstr("scenes/Blank.yaml:1: \"children\" is missing"));
}

} // namespace
} // namespace orlivane

/*
 * Checks how enciphered text tables turn into stages, maps, boards and messages. The loader tests
 * put small tables in a temporary folder, replace one and read the result through a new Tables, so
 * a load starts from the files as they stand. Asking for the stages also reads the maps and boards
 * they name, which is how a fault deep in a board surfaces. The shipped texts are read from the
 * resources, and the last tests boot a core to see its language and stepwise loading.
 */
#include "core/text/LM.h"
#include "engine/base/Files.h"
#include "engine/text/Typesetter.h"
#include "platform/crypto/Cipher.h"
#include "support/CoreTest.h"
#include "support/WorldTest.h"

#include <fmt/core.h>

#include <cstdlib>

namespace orlivane {
namespace {

using testing::HasSubstr;

/// Fields are written with blanks between them.
std::string Tabbed(std::string text) {
    // A run of six blanks becomes six tabs and so leaves five empty fields.
    std::ranges::replace(text, ' ', '\t');
    return text;
}

/// A plain board that falls downwards, but for the fields given by their place in the file.
std::string Grid(const std::map<int, std::string>& changes = {}, int fieldsPerRow = 9, int fields = 405) {
    std::string text;
    for (int field = 0; field < fields; ++field) {
        // Each board row takes 45 fields: five layers of nine columns. Field 72 is board row 1,
        // layer 3, column 0, so it belongs to cell 9, and its usual link is 1 * 9 + 0 + 9 = 18,
        // the cell beneath. The bottom row would reach 81 or more and gets -1.
        const int below = field / 45 * 9 + field % 9 + 9;
        const std::string usual[]{"0", "1", "0", std::to_string(below < 81 ? below : -1), "0"};
        text += changes.contains(field) ? changes.at(field) : usual[field / 9 % 5];
        text += (field + 1) % fieldsPerRow == 0 || field + 1 == fields ? "\n" : "\t";
    }
    return text;
}

class TableFolder : public testing::Test {
protected:
    TableFolder() {
        Write("StageData_Kor", Tabbed("1 0 0 1 A - - - - - 5 0 0 0 0 0 0 0 0\n"));
        Write("MapData_Kor", Tabbed("A 20 3 2 0 7 15 0 4 0 0 9000 1 0 2 1 0 1 2\n"));
        Write("A_Kor", Grid());
    }

    void Write(const std::string& name, const std::string& text) const {
        WriteFile(folder.Path() / name, Encipher(text, Settings().tableKey));
    }
    Tables Load() const { return Tables(resources, folder.Path()); }

    Resources resources;
    TempFolder folder;
};

TEST_F(TableFolder, ColumnsLandInTheirFieldsAndTheFirstRowOfAKeyWins) {
    // Rows end in three ways here: with both characters, with \r alone and with nothing. The
    // second row repeats key 2, so its map "Gone" is never looked for, and neither are the x names
    // beyond stage 2's map count of 2.
    Write("StageData_Kor", Tabbed("2 8 8 2 A A x x x x 4 9 0 0 0 0 0 0 0\r\n"
                                  "2 0 0 1 Gone - - - - - 1 0 0 0 0 0 0 0 0\r"
                                  "1 0 0 1 A      1 0 0 0 0 0 0 0 0"));
    Tables tables = Load();
    const StageTable& stages = tables.Stages();
    EXPECT_EQ(stages.Count(), 2);
    EXPECT_EQ(stages.Get(2)->miMapCount, 2);
    EXPECT_EQ(stages.Get(2)->miWayPoint[1], 9);
    EXPECT_EQ(stages.Get(3), nullptr);

    const MapData& map = *tables.Maps().Get("A");
    EXPECT_EQ(map.miMoveCount, 20);
    // After the three kinds 3, 2, 0 come pairs of value and count, 7 15, 0 4 and 0 0, so miM_Count
    // gathers every second field.
    EXPECT_EQ(map.m_ListMissionType,
              (std::array{MissionType::Block, MissionType::bSlate, MissionType::None}));
    EXPECT_EQ(map.miM_Value[0], BlockType::OrangeBlock);
    EXPECT_EQ(map.miM_Count, (std::array{15, 4, 0}));
    EXPECT_EQ(map.miS_Count, 9000);
    EXPECT_EQ(map.miPossibleBlock, (std::array{true, false, true, true, false, true}));
    EXPECT_EQ(map.miSkillDisableCheck, 2);
}

TEST_F(TableFolder, OnlyTheRunningCountOfFieldsDecidesTheLayer) {
    for (const int fieldsPerRow : {9, 45, 7}) {
        // The second row of the board starts at field 45; the comma pushes the later warps one cell on.
        Write("A_Kor", Grid({{46, "48"}, {56, "12"}, {66, "25"}, {72, "x_18"}, {73, "5_19"}, {81, "3,4"}},
                            fieldsPerRow));
        const MapData map = *Load().Maps().Get("A");
        EXPECT_EQ(map.maBlock[10], BlockType::ColorBomb);
        EXPECT_EQ(map.maBTile[11], TileType::BSlateLv2);
        EXPECT_EQ(map.maFTile[12], TileType::Web);
        // What stands before the underscore sets the source: x gives NoCreate, a number gives
        // MapLink with that number, and a bare target is a Chain.
        EXPECT_THAT(map.maDir[9], testing::FieldsAre(18, FallLink::Source::NoCreate, 0));
        EXPECT_THAT(map.maDir[10], testing::FieldsAre(19, FallLink::Source::MapLink, 5));
        EXPECT_THAT(map.maDir[80], testing::FieldsAre(-1, FallLink::Source::Chain, 0));
        EXPECT_EQ(map.maWarpIndex[10], 4);
    }
}

TEST_F(TableFolder, AFaultNamesItsTableAndRow) {
    const std::string stage = "1 0 0 1 A - - - - - 5 0 0 0 0 0 0 0 0\n";
    const std::string mapTail = " 20 3 2 0 7 15 0 4 0 0 9000 1 0 2 1 0 1 2\n";
    // Each case holds the table to spoil, its new text and a part of the complaint. Grid rows
    // count lines of nine fields, so field 27 is on row 4. In the fall loop, field 117 sends cell
    // 18 back to cell 9, which falls to 18; the complaint gives row 9 because the link of cell 9
    // is field 72.
    const std::array<std::string, 3> cases[]{
        {"StageData_Kor", stage + "2 0 0 1 A", "StageData_Kor, row 2: too few fields"},
        {"StageData_Kor", "1x" + stage.substr(1), "StageData_Kor, row 1: \"1x\" is not a whole number"},
        {"StageData_Kor", "1 0 0 2 A B - - - - 1 2 0 0 0 0 0 0 0", "row 1: there is no map \"B\""},
        {"StageData_Kor", "1 0 0 7 A A A A A A 1 2 3 4 5 6 7 0 0", "row 1: 7 is not a number of maps"},
        {"StageData_Kor", "1 0 0 1 A - - - - - 0 0 0 0 0 0 0 0 0", "row 1: 0 is not a panel"},
        {"MapData_Kor", "A 20 32" + mapTail.substr(5), "MapData_Kor, row 1: 32 is not a goal kind"},
        {"MapData_Kor", "A 20 1 0 0 0 9 0 0 0 0 9 0 0 0 0 0 0 0", "row 1: the map \"A\" allows no colour"},
        {"MapData_Kor", "A" + mapTail + "../A" + mapTail, "MapData_Kor, row 2: \"../A\" is not a map name"},
        {"MapData_Kor", "A" + mapTail + "B" + mapTail, "Table/B_Kor: no such table"},
        {"A_Kor", Grid({}, 9, 404), "A_Kor, row 45: the grid ends after 404"},
        {"A_Kor", Grid({{0, "63"}}), "A_Kor, row 1: 63 is not a block"},
        {"A_Kor", Grid({{18, "90"}}), "A_Kor, row 3: 90 is not a tile"},
        {"A_Kor", Grid({{27, "81"}}), "A_Kor, row 4: 81 is not a cell"},
        {"A_Kor", Grid({{27, "y_9"}}), "A_Kor, row 4: \"y\" is not a whole number"},
        {"A_Kor", Grid({{117, "9"}}), "A_Kor, row 9: the fall chain through cell 9 loops"},
        {"A_Kor", Grid({{9, "71"}}), "A_Kor, row 2: the conveyor through cell 0 is not a closed loop"},
        {"A_Kor", Grid({{9, "74"}}), "A_Kor, row 2: the conveyor through cell 0 is not a closed loop"},
        {"A_Kor", Grid({{9, "74"}, {10, "74"}, {11, "73"}}),
         "the conveyor through cell 2 is not a closed loop"},
    };
    for (const auto& [name, text, complaint] : cases) {
        // These bytes are still enciphered, so they go back through WriteFile; Write would
        // encipher them twice. Left spoiled, the table could hide the next case's fault.
        const std::string sound = ReadFile(folder.Path() / name);
        Write(name, Tabbed(text));
        EXPECT_THAT(FailureOf([&] { Load().Stages(); }), HasSubstr(complaint));
        WriteFile(folder.Path() / name, sound);
    }
    WriteFile(folder.Path() / "A_Kor", "not enciphered");
    EXPECT_THAT(FailureOf([&] { Load().Stages(); }), HasSubstr("Table/A_Kor: it is damaged"));
}

TEST_F(TableFolder, MessagesEncipheredByOpensslLoad) {
    // The byte order mark must not join the first id, both [n] and | become line breaks, the third
    // field is ignored and the first row of an id wins.
    WriteFile(folder.Path() / "plain", "\xEF\xBB\xBF"
                                       "a\tone[n]two|three\tspare\r\n"
                                       "a\tagain\r\n");
    std::string key;
    for (const char letter : Settings().tableKey)
        key += fmt::format("{:02x}", letter);
    // The key doubles as the initial vector. Single DES belongs to OpenSSL's legacy provider, and
    // naming one provider keeps the default from loading by itself, so both are named. Without the
    // openssl command the test fails.
    const std::string command = fmt::format("openssl enc -des-cbc -provider legacy -provider default "
                                            "-K {0} -iv {0} -in {1}/plain -out {1}/Message_it",
                                            key, folder.Path().string());
    ASSERT_EQ(std::system(command.c_str()), 0);

    Tables tables = Load();
    EXPECT_EQ(tables.Messages(LanguageType::Italy).Get("a"), "one\ntwo\nthree");
    // A file in the folder replaces the whole table, so a missing id does not fall back to the
    // shipped text.
    EXPECT_EQ(tables.Messages(LanguageType::Italy).Get("OK"), "");
    EXPECT_EQ(tables.Messages(LanguageType::English).Get("OK"), "OK") << "a table that is not replaced";
}

/// Every shipped text, in any of the fonts, has a glyph for each of its characters in some installed font.
TEST(ShippedTexts, HaveEveryGlyphInEveryFont) {
    Resources resources;
    Tables tables(resources);
    const TableFiles files({resources.Folder() / "Table"});
    for (const Language& language : kLanguages) {
        const MessageTable& messages = tables.Messages(language.type);
        for (TextParse rows = files.LoadFile(language.table); rows.NextRow();) {
            const std::string id(rows.Field());
            for (const Font font : {Font::Display, Font::Body, Font::Figures}) {
                TextBlock block{.text = messages.Get(id), .language = language.tag};
                block.style.font = font;
                EXPECT_EQ(MeasureText(block).missingGlyphs, 0) << language.table << " " << id;
            }
        }
    }
}

TEST(ShippedTexts, EveryLanguageHasTheIdsOfEveryOther) {
    Resources resources;
    Tables tables(resources);
    const std::vector<std::string> english = tables.Messages(LanguageType::English).Ids();
    // Without this floor, tables that are all empty would agree and pass.
    EXPECT_GT(english.size(), 50u);
    for (const Language& language : kLanguages) {
        const std::vector<std::string> ids = tables.Messages(language.type).Ids();
        std::vector<std::string> lacking, extra;
        // set_difference needs sorted lists, so Ids() has to return them in order. Languages that
        // each match English also match one another.
        std::ranges::set_difference(english, ids, std::back_inserter(lacking));
        std::ranges::set_difference(ids, english, std::back_inserter(extra));
        EXPECT_THAT(lacking, testing::IsEmpty()) << language.table;
        EXPECT_THAT(extra, testing::IsEmpty()) << language.table;
    }
}

using Texts = CoreTest;

TEST_F(Texts, TheLanguageFollowsTheSystem) {
    // The script outranks the region: zh-Hans-HK gives zhCN although zh-HK gives zhTW. A bare zh,
    // an unlisted language and an empty one fall back to En.
    const std::pair<const char*, const char*> cases[]{
        {"it-IT", "It"},   {"pt-BR", "Pt"},        {"ko", "Kr"}, {"zh-CN", "zhCN"}, {"zh-HK", "zhTW"},
        {"zh-TW", "zhTW"}, {"zh-Hans-HK", "zhCN"}, {"zh", "En"}, {"nl-NL", "En"},   {"", "En"},
    };
    for (const auto& [system, country] : cases) {
        device.language = system;
        Boot();
        EXPECT_EQ(Core().mCountryStr, country) << system;
        EXPECT_EQ(LM::GetMsg("Quit") == "Quit", Core().mCountryStr == "En") << system;
    }
    EXPECT_EQ(LM::GetLanguageTypeStr(static_cast<LanguageType>(kLanguages.size())), "");
}

TEST_F(Texts, TheTablesLoadOneAStep) {
    // Loading ends exactly on the sixteenth step, so adding or merging a load step moves both
    // counts.
    RunSteps(15);
    EXPECT_FALSE(Core().CompliteLoad);
    RunSteps(1);
    ASSERT_TRUE(Core().CompliteLoad);
    EXPECT_EQ(Core().miMaxStageNo, tables.Stages().Count());
}

} // namespace
} // namespace orlivane

/*
 * Feeds the table loader a small set of files, one of them damaged. Each try picks a shipped
 * stage, gathers the rows and map files it needs, writes them enciphered to a temporary folder and
 * loads Tables from there. A refusal must be a one-line complaint that a second load repeats.
 * Tables that load are searched for missing maps and for fall chains without an end.
 */
#include "core/tables/Tables.h"
#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "engine/data/Resources.h"
#include "fuzz/Target.h"
#include "platform/Settings.h"
#include "platform/crypto/Cipher.h"

#include <algorithm>

namespace orlivane {

namespace {

struct TableText {
    std::string name;
    std::string text;
};

// Returns the row whose first column is `key`, with its line break. The tab after the key keeps 1
// from matching 12: in "1\ta\n12\tb\n" the key 12 is found behind the break at 3, so the row
// starts at 4. The key must be present, since npos + 1 is 0 and would give the first row.
std::string RowOf(const std::string& table, const std::string& key) {
    const std::size_t start = table.starts_with(key + '\t') ? 0 : table.find('\n' + key + '\t') + 1;
    return table.substr(start, table.find('\n', start) + 1 - start);
}

void CheckChains(const MapData& map) {
    for (int top = 0; top < Constant::CELL_COUNT; ++top) {
        int length = 0;
        // A negative `next` ends a chain. One with more steps than there are cells must have come
        // back to a cell, as 3, 5, 3 would. The range is checked before the cell is used as an
        // index.
        for (int cell = top; cell >= 0; cell = map.maDir[cell].next)
            Require(cell < Constant::CELL_COUNT && ++length <= Constant::CELL_COUNT, "every fall chain ends");
    }
}

// Called for the loading that these requests bring about, so the tables they return are not used.
void Load(Tables& tables) {
    tables.Messages(LanguageType::English);
    tables.Stages();
}

/// The tables of one shipped stage, and the English texts, with one of the files spoilt.
class TableTarget final : public Target {
public:
    bool Try(Mutator& mutator) override {
        const TempFolder folder;
        const std::vector<TableText> files = TablesOf(mutator);
        // A reference into `files`, because the loop below recognises the victim by its address. A
        // copy would match none of them, and nothing would be spoilt.
        const TableText& victim = mutator.Pick(files);
        for (const TableText& file : files)
            WriteFile(folder.Path() / file.name,
                      &file == &victim ? Spoilt(file.text, mutator) : Encipher(file.text, mKey));

        Tables tables(mResources, folder.Path());
        if (const std::string complaint = ComplaintOf(tables); !complaint.empty()) {
            Require(complaint.starts_with("Table/") && complaint.find('\n') == complaint.npos,
                    "a refusal is one line that names a table");
            // Asks the same object again. Had it kept part of the bad table, the second load could
            // succeed or complain of something else.
            Require(ComplaintOf(tables) == complaint, "nothing of a refused table is kept");
            return false;
        }
        CheckStages(tables);
        return true;
    }

private:
    static std::string ComplaintOf(Tables& tables) try {
        Load(tables);
        return {};
    } catch (const FatalError& error) {
        // Only a FatalError counts as a refusal. Any other exception passes through and fails the
        // try.
        return error.what();
    }

    static void CheckStages(Tables& tables) {
        for (const auto& [number, stage] : tables.Stages().GetDic()) {
            for (int index = 0; index < stage.miMapCount; ++index) {
                // The count and the names come from a row that may be spoilt, so at() guards the
                // index. TablesOf reads shipped rows and indexes directly.
                const MapData* map = tables.Maps().Get(stage.mMapName.at(index));
                Require(map, "a stage's maps are there");
                CheckChains(*map);
            }
        }
    }

    std::string Shipped(const std::string& name) const {
        return Decipher(ReadFile(mResources.Folder() / "Table" / name), mKey).value();
    }

    std::vector<TableText> TablesOf(Mutator& mutator) {
        // Gives 1 to the number of stages. The numbers must run without gaps, as the stage found
        // is used without a check.
        const int number = 1 + static_cast<int>(mutator.Below(mShipped.Stages().Count()));
        const StageData& stage = *mShipped.Stages().Get(number);
        std::vector<TableText> files{{"Message_Eng", mMessages},
                                     {"StageData_Kor", RowOf(mStageRows, std::to_string(number))}};
        std::string mapRows;
        for (int index = 0; index < stage.miMapCount; ++index) {
            const std::string& map = stage.mMapName[index];
            mapRows += RowOf(mMapRows, map);
            files.push_back({map + "_Kor", Shipped(map + "_Kor")});
        }
        // Added last, once the rows of all the stage's maps are collected.
        files.push_back({"MapData_Kor", mapRows});
        return files;
    }

    /// Spoilt cipher text seldom gets as far as the rows, so mostly the plain text is.
    std::string Spoilt(const std::string& text, Mutator& mutator) const {
        if (!mutator.OneIn(4))
            return Encipher(mutator.Spoil(text), mKey);
        // Of all victims, one in eight has its cipher text dented and one in eight has it spoilt;
        // the other six are spoilt before enciphering.
        return mutator.OneIn(2) ? mutator.Dent(Encipher(text, mKey)) : mutator.Spoil(Encipher(text, mKey));
    }

    // Members are initialised in the order they are declared. Shipped() needs the key and the
    // resources, so both must stay above the texts that it fills.
    const std::string mKey = Settings().tableKey;
    Resources mResources;
    Tables mShipped{mResources};
    const std::string mMessages = Shipped("Message_Eng");
    const std::string mStageRows = Shipped("StageData_Kor");
    const std::string mMapRows = Shipped("MapData_Kor");
};

} // namespace

std::unique_ptr<Target> MakeTableTarget() {
    return std::make_unique<TableTarget>();
}

} // namespace orlivane

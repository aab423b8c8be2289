/*
 * Builds tab-separated tables in memory from message texts or stages, then enciphers and stores
 * them. Both public methods pass finished text to Write, the one place that touches the output
 * folder, so a faulty message source throws before its table is written.
 */
#include "tables/TableWriter.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "platform/crypto/Cipher.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>
#include <sstream>

namespace orlivane {

namespace {

// The cast lets scoped enums through, which std::to_string doesn't take, and writes a bool as 0 or
// 1.
template <class T>
std::string Field(T value) {
    return std::to_string(static_cast<int>(value));
}

// With next 4 and link 7, this gives x_4 for NoCreate, 7_4 for MapLink and plain 4 otherwise.
// Being no template, it is preferred for a FallLink, and it stands above Fields so that the call
// there finds it.
std::string Field(FallLink fall) {
    switch (fall.source) {
    case FallLink::Source::NoCreate: return fmt::format("x_{}", fall.next);
    case FallLink::Source::MapLink: return fmt::format("{}_{}", fall.link, fall.next);
    default: return Field(fall.next);
    }
}

template <class Values>
std::string Fields(const Values& values) {
    std::vector<std::string> fields;
    fields.reserve(std::size(values));
    for (const auto& value : values)
        fields.push_back(Field(value));
    return fmt::to_string(fmt::join(fields, "\t"));
}

std::string StageRow(const StageData& stage) {
    // All of mMapName and miWayPoint is written, whatever miMapCount says.
    return fmt::format("{}\t0\t0\t{}\t{}\t{}\n", stage.miIndex, stage.miMapCount,
                       fmt::join(stage.mMapName, "\t"), Fields(stage.miWayPoint));
}

std::string MapRow(const MapData& map) {
    // The kinds of all slots come first, then a value and a count for each slot in turn: kind 0,
    // kind 1 and so on, then value 0, count 0, value 1, count 1.
    std::string goals = Fields(map.m_ListMissionType);
    for (int slot = 0; slot < MapData::kGoalSlots; ++slot)
        goals += fmt::format("\t{}\t{}", Field(map.miM_Value[slot]), map.miM_Count[slot]);
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", map.mName, map.miMoveCount, goals, map.miS_Count,
                       Fields(map.miPossibleBlock), map.miSkillDisableCheck);
}

/// Each row of the board is five lines, one for each layer.
std::string CellGrid(const MapData& map) {
    std::string text;
    for (int first = 0; first < Constant::CELL_COUNT; first += Constant::CELL_X) {
        // Generic because the layers hold different element types, for each of which Fields picks
        // the right Field.
        const auto line = [first](const auto& layer) {
            return Fields(std::span(layer).subspan(first, Constant::CELL_X)) + '\n';
        };
        text += line(map.maBlock) + line(map.maBTile) + line(map.maFTile) + line(map.maDir) +
                line(map.maWarpIndex);
    }
    return text;
}

} // namespace

void TableWriter::WriteTexts(const std::filesystem::path& source) const {
    std::istringstream lines(ReadFile(source));
    std::set<std::string> ids;
    std::string table;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines count too, so that the number in an error is the line in the source file.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        if (std::ranges::count(line, '\t') != 1)
            throw FatalError("{}:{}: expected an id, a tab and a text", source.string(), number);
        // The check above ensures that there is a tab, so the id is exactly what stands before it.
        if (!ids.insert(line.substr(0, line.find('\t'))).second)
            throw FatalError("{}:{}: the id is given twice", source.string(), number);
        table += line + '\n';
    }
    Write(source.stem().string(), table);
}

void TableWriter::WriteStages(const std::vector<Stage>& stages) const {
    std::string stageTable;
    std::string mapTable;
    for (const Stage& stage : stages) {
        stageTable += StageRow(stage.row);
        for (const MapData& map : stage.maps) {
            mapTable += MapRow(map);
            Write(map.mName + "_Kor", CellGrid(map));
        }
    }
    Write("MapData_Kor", mapTable);
    Write("StageData_Kor", stageTable);
}

/// A table that comes out as it was is left alone, so that its time shows what changed when all stages are
/// baked for one that did.
void TableWriter::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = mFolder / name;
    const std::string bytes = Encipher(text, mKey);
    // The enciphered bytes are compared, which works only as long as Encipher gives the same bytes
    // for the same text and key. A missing file is never read.
    if (!std::filesystem::exists(file) || ReadFile(file) != bytes)
        WriteFile(file, bytes);
}

} // namespace orlivane

/*
 * Reads the codes of a text board into sketches of its cells. Tables from code to value are built
 * once at start-up, so nothing may parse a cell while other globals are still being set up. A cell
 * is split at each plus sign, and each part is tried on the tables, then the warps, then the
 * marks, until one takes it and fills in its field.
 */
#include "stages/CellCodes.h"

#include <map>
#include <string>

namespace orlivane {

namespace {

// The transparent comparison lets a string_view be looked up without making a string of it.
template <class T>
using Codes = std::map<std::string, T, std::less<>>;

/// Gives `prefix` + letter + `suffix` to values that lie `stride` apart, one for each of `letters`.
template <class T>
void AddRun(Codes<T>& codes, const std::string& prefix, std::string_view letters, const std::string& suffix,
            T first, int stride = 1) {
    // Walks the enum by number, so the codes are right only while the enumerators keep the order
    // of `letters` and the distance `stride`.
    for (int value = static_cast<int>(first); const char letter : letters) {
        codes[std::string(prefix).append(1, letter).append(suffix)] = static_cast<T>(value);
        value += stride;
    }
}

Codes<BlockType> BlockCodes() {
    using enum BlockType;
    Codes<BlockType> codes{{".", Random},       {"_", Empty},         {"@", ColorBomb},   {"co", Compass},
                           {"A1", Artifact},    {"A2", Artifact_B},   {"m0", Marble_Off}, {"m1", Marble_On},
                           {"l2", Letter_Lock}, {"l1", Letter_Unlock}};
    // The same form of the next colour lies six values on: "R|" is RedBlock_V, "O|" is RedBlock_V
    // + 6 and "P|" is RedBlock_V + 30. A form added to each colour in the enum would change this
    // number.
    constexpr int kKindsPerColour = 6;
    AddRun(codes, "", kColourLetters, "", RedBlock, kKindsPerColour);
    AddRun(codes, "", kColourLetters, "|", RedBlock_V, kKindsPerColour);
    AddRun(codes, "", kColourLetters, "-", RedBlock_H, kKindsPerColour);
    AddRun(codes, "", kColourLetters, "*", RedBlock_B, kKindsPerColour);
    AddRun(codes, "p", "1234", "", DisBLv01);
    AddRun(codes, "p", kColourLetters, "", DisColor_Red);
    return codes;
}

Codes<TileType> BackCodes() {
    using enum TileType;
    Codes<TileType> codes{{"-", None}, {"jt", JewelTile}, {"go", Goal}};
    AddRun(codes, "s", "123", "", BSlateLv1);
    AddRun(codes, "d", "12", "", JewelDust_Lv1);
    return codes;
}

Codes<TileType> FrontCodes() {
    using enum TileType;
    Codes<TileType> codes{
        {"vi", Multi01},       {"wb", Web},           {"bg", Bag},           {"bs", BubbleShooter},
        {"g6", GoldBar_UL},    {"g9", GoldBar_UL_9},  {"cr5", Crayon_UL_5},  {"cl", ComboLightParent},
        {"a12", Painting_1x2}, {"a21", Painting_2x1}, {"a22", Painting_2x2}, {"a33", Painting_3x3}};
    AddRun(codes, "f", "1234", "", FSlateLv1);
    AddRun(codes, "f", kColourLetters, "", FSlate_Red);
    AddRun(codes, "f", kColourLetters, "2", FSlate_Red_Lv2);
    AddRun(codes, "j", "12", "", PrisonLv1);
    AddRun(codes, "i", "1234", "", BlindLv1);
    AddRun(codes, "t", "01", "", Torch_Off);
    AddRun(codes, "k", "01", "", Cave_Close);
    AddRun(codes, "x", "12", "", IronBox_Lv1);
    AddRun(codes, "e", "^v<>", "", MapExtend_Up);
    // These letters are spelled out since they differ from kColourLetters in order and have no O:
    // "crO" is unknown.
    AddRun(codes, "cr", "RYGBP", "", Crayon_UL_R);
    return codes;
}

// A code must be in one table only, as Apply stops at the first that has it.
const Codes<BlockType> kBlocks = BlockCodes();
const Codes<TileType> kBacks = BackCodes();
const Codes<TileType> kFronts = FrontCodes();
// "o" sets a heading of no step, which is not the same as a cell whose fall was left unwritten.
const Codes<Heading> kFalls{{"^", kUp}, {"v", kDown}, {"<", kLeft}, {">", kRight}, {"o", {}}};
const Codes<Heading> kConveyors{{"c^", kUp}, {"cv", kDown}, {"c<", kLeft}, {"c>", kRight}};

// Target is a type of its own so that a value can go into a plain field or an optional. An unknown
// code leaves it as it was.
template <class T, class Target>
bool Take(const Codes<T>& codes, std::string_view code, Target& into) {
    const auto found = codes.find(code);
    if (found == codes.end())
        return false;
    into = found->second;
    return true;
}

// "w3" gives 3. Zero is refused because a cell without a warp holds 0.
bool TakeWarp(char letter, std::string_view code, int& into) {
    if (code.size() != 2 || code[0] != letter || code[1] < '1' || code[1] > '9')
        return false;
    into = code[1] - '0';
    return true;
}

bool TakeMark(std::string_view mark, std::string_view code, bool& into) {
    // Keeps a mark set by an earlier part. In "~+&" the second part is tried on "~" too, and a
    // plain assignment would clear fallsAcross again.
    into = into || code == mark;
    return code == mark;
}

bool Apply(std::string_view code, CellSketch& cell) {
    return Take(kBlocks, code, cell.block) || Take(kBacks, code, cell.back) ||
           Take(kFronts, code, cell.front) || Take(kFalls, code, cell.fall) ||
           Take(kConveyors, code, cell.conveyor) || TakeWarp('w', code, cell.warpEntry) ||
           TakeWarp('W', code, cell.warpExit) || TakeMark("~", code, cell.fallsAcross) ||
           TakeMark("&", code, cell.inGroup) || TakeMark("!", code, cell.noRefill) ||
           TakeMark("h", code, cell.held) || TakeMark("L", code, cell.linked);
}

} // namespace

// In "R+i1", "R" sets the block and "i1" the front, while the back stays Normal. Of two codes for
// the same field the later wins. The loop also runs when `start` equals the size, so an empty text
// or a plus at the end yields an empty part, which is unknown and rejects the cell.
std::optional<CellSketch> ParseCell(std::string_view codes) {
    CellSketch cell{.back = TileType::Normal};
    for (std::size_t start = 0; start <= codes.size();) {
        const std::size_t end = std::min(codes.find('+', start), codes.size());
        if (!Apply(codes.substr(start, end - start), cell))
            return std::nullopt;
        start = end + 1;
    }
    // Done after the loop so that it overrides a back code on either side of the mark.
    if (cell.fallsAcross)
        cell.back = TileType::None;
    return cell;
}

std::optional<BlockType> ParseBlockCode(std::string_view code) {
    std::optional<BlockType> block;
    Take(kBlocks, code, block);
    return block;
}

} // namespace orlivane

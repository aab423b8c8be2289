/*
 * Splits the files of a folder into paragraphs, one for each stage, and keeps each text beside the
 * stage read from it. Every change goes through Add, which reads the text again, so the two can't
 * drift apart. Changes stay in memory until Save puts the paragraphs together into files again,
 * the handmade ones in one file and the composed ones by hundreds.
 */
#include "stagecraft/StageBook.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "stages/Features.h"
#include "stages/StageReader.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr std::string_view kHandmadeFile = "handmade.stages";
constexpr int kStagesPerFile = 100;

std::string ComposedFileOf(int number) {
    // Numbers start at 1, so one is taken off first: 100 belongs to 0001-0100, and 101 to
    // 0101-0200.
    const int before = (number - 1) / kStagesPerFile * kStagesPerFile;
    return fmt::format("{:04}-{:04}.stages", before + 1, before + kStagesPerFile);
}

} // namespace

StageBook::StageBook(std::filesystem::path folder) : mFolder(std::move(folder)) {
    ReadStageFolder(mFolder); // names the file and line of any fault, which a paragraph alone could not
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(mFolder)) {
        const std::string text = file.extension() == ".stages" ? ReadFile(file) : "";
        for (std::size_t start = 0, end; start < text.size(); start = end + 2) {
            // The paragraph keeps its own newline, and the next one starts past the blank line. In
            // "a\n\nb\n" the first ends at 1 and is "a\n", and the next starts at 3. There find
            // gives npos, so the end is the last character, 4.
            end = std::min(text.find("\n\n", start), text.size() - 1);
            Add(text.substr(start, end + 1 - start), file.filename() == kHandmadeFile);
        }
    }
}

// The pointer outlasts changes to other stages, but Put or Set on this number overwrites the stage
// that it points to.
const Stage* StageBook::Find(int number) const {
    const auto page = mPages.find(number);
    return page == mPages.end() ? nullptr : &page->second.stage;
}

std::vector<Stage> StageBook::Handmade() const {
    std::vector<Stage> stages;
    for (const auto& [number, page] : mPages)
        if (page.handmade)
            stages.push_back(page.stage);
    return stages;
}

bool StageBook::IsHandmade(int number) const {
    return mPages.contains(number) && mPages.at(number).handmade;
}

std::string StageBook::FirstLineOf(int number) const {
    const std::string& text = mPages.at(number).text;
    return text.substr(0, text.find('\n'));
}

bool StageBook::WouldRepeat(const Stage& stage) const {
    return std::ranges::any_of(mPages, [&](const auto& entry) {
        // At distance 0 is the stage that this one would replace, which must not count as a repeat
        // of it.
        const int distance = std::abs(entry.first - stage.row.miIndex);
        const Stage& other = entry.second.stage;
        return distance > 0 && (AreTwins(stage, other) || (distance == 1 && ShapeOf(stage.maps.front()) ==
                                                                                ShapeOf(other.maps.front())));
    });
}

void StageBook::Put(const std::string& text) {
    Add(text, false);
}

void StageBook::Set(int number, std::string_view setting, int value) {
    const Page& page = mPages.at(number);
    std::string text = page.text;
    // The newline and the space make it match a whole word at the start of a line, so the first
    // line of the paragraph is never matched. If nothing is found, npos + 1 wraps round to 0.
    const std::size_t start = text.find(fmt::format("\n{} ", setting)) + 1;
    if (start == 0)
        throw FatalError("stage {} has no line \"{}\"", number, setting);
    text.replace(start, text.find('\n', start) - start, fmt::format("{} {}", setting, value));
    // The text is a copy, so if the new value makes it unreadable, Add throws and the page stays
    // as it was.
    Add(text, page.handmade);
}

void StageBook::Save() const {
    std::map<std::string, std::string> files;
    for (const auto& [number, page] : mPages) {
        std::string& text = files[page.handmade ? std::string(kHandmadeFile) : ComposedFileOf(number)];
        // Each text ends in a newline, so one more makes the blank line that the constructor
        // splits at. The map goes by number, and so the stages of each file do too.
        text += (text.empty() ? "" : "\n") + page.text;
    }
    for (const auto& [name, text] : files)
        WriteFile(mFolder / name, text);
}

void StageBook::Add(const std::string& text, bool handmade) {
    const std::vector<Stage> stages = ReadStages(text, mFolder.string());
    if (stages.size() != 1)
        throw FatalError("{}: blank lines must part the stages and nothing else, near \"{}\"",
                         mFolder.string(), text.substr(0, text.find('\n')));
    mPages[stages.front().row.miIndex] = {text, stages.front(), handmade};
}

} // namespace orlivane

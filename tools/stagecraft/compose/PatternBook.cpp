/*
 * Loads the `.patterns` files of a folder into named groups when the book is made, and then only
 * looks them up. Read goes through a file line by line and hands its stream to ReadBand at each
 * line of names, which takes the rows below before Read goes on. Bands under the same group name
 * add up, even across files.
 */
#include "stagecraft/compose/PatternBook.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace orlivane {

namespace {

std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream words(line);
    return {std::istream_iterator<std::string>(words), {}};
}

/// The patterns under a line of names; none if their rows are amiss.
std::vector<Pattern> ReadBand(const std::string& names, std::istream& lines) {
    std::vector<Pattern> band;
    for (const std::string& name : WordsOf(names))
        band.push_back({name, ""});
    std::string line;
    // A line gives each pattern at most one row, and only rows of the right length count, so a
    // missing or misshapen row leaves the last pattern short and the whole band is turned away.
    for (int y = 0; y < Constant::CELL_Y && std::getline(lines, line); ++y)
        for (std::size_t nth = 0; const std::string& row : WordsOf(line))
            if (nth < band.size() && std::ssize(row) == Constant::CELL_X)
                band[nth++].signs += row;
    const auto isWhole = [](const Pattern& pattern) {
        return std::ssize(pattern.signs) == Constant::CELL_COUNT;
    };
    // A band without names passes all_of as well and comes back empty, so an indented blank line
    // ends in Read's error too.
    return std::ranges::all_of(band, isWhole) ? band : std::vector<Pattern>{};
}

} // namespace

PatternBook::PatternBook(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder))
        if (file.extension() == ".patterns")
            Read(file);
}

const std::vector<Pattern>& PatternBook::Group(std::string_view name) const {
    static const std::vector<Pattern> none;
    const auto group = mGroups.find(name);
    return group == mGroups.end() ? none : group->second;
}

void PatternBook::Read(const std::filesystem::path& file) {
    std::istringstream lines(ReadFile(file));
    std::string group;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() != ' ') {
            group = line;
            continue;
        }
        const std::vector<Pattern> band = ReadBand(line, lines);
        if (band.empty())
            throw FatalError("{}:{}: each name needs nine rows of nine signs under it", file.string(),
                             number);
        std::ranges::copy(band, std::back_inserter(mGroups[group]));
        number += Constant::CELL_Y;
    }
}

} // namespace orlivane

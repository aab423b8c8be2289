/*
 * Turns lines of text into calls on a Driver. RunScript splits a line into words, Run finds the
 * entry of kCommands with that name and number of words, and the entry's function converts the
 * arguments and acts. Lines are run as they are read, so those before a faulty one have already
 * taken effect. Errors travel up as FatalError, and RunScript puts the line number in front.
 */
#include "playtest/Script.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "platform/Numbers.h"
#include "playtest/Driver.h"
#include "playtest/State.h"
#include "playtest/bot/Bot.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace orlivane {

namespace {

constexpr int kLargestNumber = 1'000'000;

/// One line of a script.
struct Call {
    Driver& driver;
    std::ostream& results;
    /// The command and then its arguments.
    std::vector<std::string> words;

    template <class T>
    T Number(std::size_t word) const {
        const std::optional<T> number = ParseNumber<T>(words[word]);
        // Written as a negated range so that a NaN, which fails every comparison, is refused along
        // with numbers out of range.
        if (!number || !(*number >= 0 && *number <= kLargestNumber))
            throw FatalError("\"{}\" is not a number from 0 to {}", words[word], kLargestNumber);
        return *number;
    }

    Direction Side(std::size_t word) const {
        // The order must be that of kSides, since the position found here is the index there:
        // "down" is at 3 and gives kSides[3].
        constexpr std::string_view kNames[] = {"left", "right", "up", "down"};
        const auto name = std::ranges::find(kNames, words[word]);
        if (name == std::end(kNames))
            throw FatalError("\"{}\" is not left, right, up or down", words[word]);
        return kSides[name - kNames];
    }
};

// The usage text is also the syntax: the name ends at the first space, and the spaces plus one are
// the words expected. "swipe CELL left|right|up|down" has two spaces and so takes three words.
// Keep single spaces between words and none inside an argument.
struct Command {
    /// Its name, and a word for each argument.
    std::string_view usage;
    void (*run)(const Call&);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    std::size_t Words() const { return std::ranges::count(usage, ' ') + 1; }
};

// Only a stuck stage fails the script; a lost one is a normal end. The settling afterwards lets
// the next command find a screen that awaits the player.
void Autoplay(Driver& driver) {
    if (Bot(driver).Play().ending == Ending::Stuck)
        throw FatalError("the stage is stuck");
    driver.Settle();
}

// A name may appear more than once if the numbers of words differ, as with "start". The functions
// index the words without a check, because Run calls them only when the count fits. Arguments
// can't contain spaces, which goes for file names too.
constexpr Command kCommands[]{
    {"start", [](const Call& call) { call.driver.Start(); }},
    {"start STAGE", [](const Call& call) { call.driver.Start(call.Number<int>(1)); }},
    {"switch STAGE SEED",
     [](const Call& call) { call.driver.SwitchTo(call.Number<int>(1), call.Number<std::uint64_t>(2)); }},
    {"settle", [](const Call& call) { call.driver.Settle(); }},
    {"wait SECONDS", [](const Call& call) { call.driver.Wait(call.Number<float>(1)); }},
    {"step", [](const Call& call) { call.driver.Step(); }},
    {"tap NAME", [](const Call& call) { call.driver.Tap(call.words[1]); }},
    {"tap-cell CELL", [](const Call& call) { call.driver.TapCell(call.Number<int>(1)); }},
    {"swipe CELL left|right|up|down",
     [](const Call& call) { call.driver.Swipe(call.Number<int>(1), call.Side(2)); }},
    {"back", [](const Call& call) { call.driver.Back(); }},
    {"background", [](const Call& call) { call.driver.SetInBackground(true); }},
    {"foreground", [](const Call& call) { call.driver.SetInBackground(false); }},
    {"autoplay", [](const Call& call) { Autoplay(call.driver); }},
    {"shot FILE", [](const Call& call) { WriteFile(call.words[1], call.driver.Screenshot().EncodePng()); }},
    {"state", [](const Call& call) { call.results << StateOf(call.driver) << std::endl; }},
};

void Run(const Call& call) {
    // Holds the error to report if no entry fits. A known name with the wrong number of words
    // replaces it by the usage, and the last such entry wins: "start 5 6" is answered with "start
    // STAGE".
    std::string complaint = fmt::format("there is no command \"{}\"", call.words[0]);
    for (const Command& command : kCommands) {
        if (command.Name() != call.words[0])
            continue;
        if (command.Words() == call.words.size())
            return command.run(call);
        complaint = fmt::format("the command is written \"{}\"", command.usage);
    }
    throw FatalError("{}", complaint);
}

// Splits at any run of white space, so indentation and a carriage return at the end vanish, and a
// blank line gives no words.
std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& results) {
    std::string line;
    // The increment also runs for skipped lines, so the number is the one an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        const Call call{driver, results, WordsOf(line)};
        // A "#" opens a comment only at the first word; further on it is part of an argument.
        if (call.words.empty() || call.words[0].starts_with('#'))
            continue;
        try {
            Run(call);
        } catch (const FatalError& error) {
            throw FatalError("line {}: {}", number, error.what());
        }
    }
}

} // namespace orlivane

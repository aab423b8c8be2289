/*
 * Turns semicolon-separated commands into script lines for the driver, and reads back label texts,
 * the event log and each language's missed messages.
 */
#include "GameTest.h"

#include "engine/base/Files.h"
#include "engine/ui/Label.h"
#include "platform/analytics/EventLog.h"
#include "playtest/Script.h"

#include <fmt/core.h>

#include <sstream>

namespace orlivane {

std::string GameTest::Play(std::string commands) {
    std::ranges::replace(commands, ';', '\n');
    std::istringstream script(commands);
    std::ostringstream results;
    RunScript(driver, script, results);
    return results.str();
}

std::string GameTest::TextAt(std::string_view path) {
    return Manager().PeekUIFocus()->Get<Label>(path).Text();
}

void GameTest::TearDown() {
    for (const Language& language : kLanguages)
        EXPECT_THAT(tables.Messages(language.type).Missed(), testing::IsEmpty()) << language.table;
}

int GameTest::TimesLogged(std::string_view event) const {
    const std::string log = ReadFile(EventLog(driver.device).File());
    const std::string mark = fmt::format("\"name\":\"{}\"", event);
    int times = 0;
    // Each search resumes one character past the last hit, so the loop ends. The closing quote in
    // the mark keeps an event from matching a longer name that begins with it.
    for (auto at = log.find(mark); at != log.npos; at = log.find(mark, at + 1))
        ++times;
    return times;
}

} // namespace orlivane

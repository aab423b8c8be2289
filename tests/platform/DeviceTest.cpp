/*
 * Checks dates, the desktop device's view of its environment, and which links are opened and how.
 * The tests of the desktop device change environment variables through Variable, which puts the
 * old values back at the end of its scope, so they rely on nothing else in the process using those
 * variables meanwhile.
 */
#include "engine/base/Files.h"
#include "platform/Platform.h"
#include "platform/device/Links.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/device/SystemDevice.h"

#include <gmock/gmock.h>

#include <ctime>
#include <thread>

namespace orlivane {
namespace {

/// Sets an environment variable while it lasts.
class Variable {
public:
    Variable(const char* name, const std::string& value) : mName(name) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned. An empty `mOld` means the variable was not set, and the destructor then
        // removes it.
        if (const char* old = std::getenv(name))
            mOld = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { mOld ? setenv(mName, mOld->c_str(), 1) : unsetenv(mName); }

private:
    const char* mName;
    std::optional<std::string> mOld;
};

TEST(DateTime, CountsTicksFromTheYearOne) {
    // 719,162 days of 86,400 seconds, at ten million ticks a second.
    EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);

    const DateTime time = DateTime::From(2024, 12, 31, 21, 30, 5);
    EXPECT_EQ(time.Text(), "2024-12-31 21:30:05");
    EXPECT_EQ(time.DayOfYear(), 366);
    // Three hours after 21:30:05 on the last day of the year is 00:30:05 on the first day of the
    // next.
    EXPECT_EQ(time.PlusSeconds(3 * 3600).CompactDate(), "20250101");

    EXPECT_EQ(DateTime::Parse(std::to_string(time.ticks)), time);
    // The last text is the largest signed 64-bit number, so Parse must refuse values that would
    // fit the type but lie beyond its dates.
    for (const char* text : {"", "-1", "12x", "9223372036854775807"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(SystemDevice, TheCalendarIsLocal) {
    // POSIX counts the offset westwards, so -9 means nine hours ahead of UTC. That is why the
    // expected time starts from nine o'clock.
    const Variable zone("TZ", "EAST-9");
    tzset();
    const SystemDevice device;
    const DateTime expected = DateTime::From(1970, 1, 1, 9).PlusSeconds(std::time(nullptr));
    EXPECT_LT(std::abs(device.Now().ticks - expected.ticks), 60 * DateTime::kTicksPerSecond);
}

TEST(SystemDevice, TheLanguageComesFromTheFirstVariableThatIsSet) {
    struct Case {
        std::string language, all, lang, tag;
    };
    // LANGUAGE comes before LC_ALL, and LC_ALL before LANG; an empty one counts as not set. Only
    // the first entry of a list is used, an encoding or modifier is cut off, and the C locale
    // gives no language.
    for (const Case& each :
         {Case{"pt_BR:en", "de_DE", "fr_FR", "pt-BR"}, Case{"", "zh_TW.UTF-8", "fr_FR", "zh-TW"},
          Case{"", "", "de_DE@euro", "de-DE"}, Case{"", "", "C.UTF-8", ""}}) {
        const Variable language("LANGUAGE", each.language), all("LC_ALL", each.all), lang("LANG", each.lang);
        EXPECT_EQ(SystemDevice().Language(), each.tag);
    }
}

TEST(SystemDevice, ThePlayersFolderIgnoresARelativeDataHome) {
    const Variable home("HOME", "/home/ann");
    for (const auto& [dataHome, folder] :
         {std::pair{"/data", "/data/orlivane"}, {"data", "/home/ann/.local/share/orlivane"}}) {
        const Variable data("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(SystemDevice().PlayerFolder(), folder);
    }
}

TEST(SystemDevice, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    const TempFolder folder;
    const auto opened = folder.Path() / "opened";
    // The script puts brackets around each argument it gets, so a link that was split or expanded
    // by a shell would show. It moves a finished copy into place, so `opened` never appears half
    // written.
    WriteFile(folder.Path() / "xdg-open",
              "#!/bin/sh\ncd \"${0%/*}\"; printf '[%s]' \"$@\" >>notes; cp notes copy; mv copy opened\n");
    permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
    const Variable path("PATH", folder.Path().string() + ":/usr/bin:/bin");

    SystemDevice device;
    // Not a web link, so it must not reach the script; otherwise the notes would hold a second
    // pair of brackets.
    device.OpenLink("--manual");
    device.OpenLink("https://example.org/?a=$(id); b 'c'");
    // The opener runs as a process of its own, so the test waits for its file, for about ten
    // seconds at the least before giving up.
    for (int waited = 0; waited < 10'000 && !exists(opened); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(ReadFile(opened), "[https://example.org/?a=$(id); b 'c']");
}

TEST(Links, OnlyHttpAndHttpsAreWebLinks) {
    for (const char* link : {"http://example.org", "HTTPS://example.org/a?b"})
        EXPECT_TRUE(IsWebLink(link)) << link;
    for (const char* link : {"", "file:///etc/passwd", "httpx://a", " http://a", "/bin/sh", "http://a\nb"})
        EXPECT_FALSE(IsWebLink(link)) << link;
}

TEST(Links, AShippedPageOpensAsAFileAndAnAddressAsItIs) {
    ScriptedDevice device;
    const Platform platform(device, {.inMemory = true, .offline = true});
    // A relative path becomes an absolute file address, an empty link opens nothing, and an
    // address with a scheme of its own passes unchanged.
    platform.OpenLink("pages/store.html");
    platform.OpenLink("");
    platform.OpenLink("shop://details?id=1");
    EXPECT_THAT(device.openedLinks, testing::ElementsAre(testing::MatchesRegex("file:///.*/pages/store.html"),
                                                         "shop://details?id=1"));
}

} // namespace
} // namespace orlivane

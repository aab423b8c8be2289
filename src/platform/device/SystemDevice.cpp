/*
 * Answers questions about the machine from the C library and the environment, and opens links by
 * starting xdg-open. Each answer is looked up afresh at the call. The one list it keeps, mOpeners,
 * holds the processes that OpenLink started; a later OpenLink collects those that have ended.
 */
#include "platform/device/SystemDevice.h"

#include "platform/Warn.h"
#include "platform/device/Links.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>

namespace orlivane {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// "pt_BR.UTF-8:en" gives "pt-BR".
std::string TagOf(std::string locale) {
    // Only the first language of a list counts. "de_DE@euro" gives "de-DE", while "C.UTF-8" is cut
    // to "C" and so gives nothing.
    locale = locale.substr(0, locale.find_first_of(":.@"));
    std::ranges::replace(locale, '_', '-');
    return locale == "C" || locale == "POSIX" ? "" : locale;
}

} // namespace

DateTime SystemDevice::Now() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The offset is in seconds east of UTC, daylight saving included, so the result is local time.
    // A tick is 100 ns: 250,000,000 ns add 2,500,000 ticks.
    return {DateTime::From(1970, 1, 1).PlusSeconds(now.tv_sec + local.tm_gmtoff).ticks + now.tv_nsec / 100};
}

std::string SystemDevice::Language() const {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LANG"})
        if (const std::string locale = Environment(name); !locale.empty())
            return TagOf(locale);
    return {};
}

bool SystemDevice::IsReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true; // a sandbox may hide them; the request itself will tell
    bool anyUp = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        anyUp = anyUp || (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyUp;
}

void SystemDevice::OpenLink(const std::string& address) {
    // waitpid gives 0 only while the process still runs. An ended one stays a zombie until it is
    // collected here.
    std::erase_if(mOpeners, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
    // No shell sees the address, and one that starts with a scheme can't pass for an option.
    if (!HasScheme(address))
        return Warn("\"{}\" is not a link", address);

    std::string program = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ))
        return Warn("{} can't be opened: {}: {}", address, program, std::strerror(error));
    mOpeners.push_back(opener);
}

std::filesystem::path SystemDevice::PlayerFolder() const {
    std::filesystem::path data = Environment("XDG_DATA_HOME");
    // An unset or empty variable makes an empty path, which isn't absolute either, so it falls
    // back as a relative one does.
    if (!data.is_absolute())
        data = std::filesystem::path(Environment("HOME")) / ".local/share";
    return data / "orlivane";
}

} // namespace orlivane

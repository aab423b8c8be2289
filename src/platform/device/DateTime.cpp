/*
 * Converts between a count of ticks and calendar dates through std::chrono. Its days count from
 * 1970, so both directions shift by kFirstDay: From subtracts it, and DateOf, on which the year
 * and the texts rest, adds it back.
 */
#include "platform/device/DateTime.h"

#include "platform/Numbers.h"

#include <fmt/core.h>

#include <chrono>

namespace orlivane {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;

chrono::year_month_day DateOf(DateTime time) {
    return kFirstDay + chrono::days{time.Day()};
}

std::string DateText(DateTime time, std::string_view separator) {
    const chrono::year_month_day date = DateOf(time);
    return fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator, int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()});
}

} // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // Parts that run over carry on: hour 25 on 1 January is 01:00 on the 2nd.
    const chrono::seconds midnight = chrono::sys_days{chrono::year{year} / month / day} - kFirstDay;
    return DateTime{}.PlusSeconds(midnight.count() + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view ticks) {
    const auto count = ParseNumber<std::int64_t>(ticks);
    // The limit is the first moment after the calendar, so the last tick of 9999 still passes.
    if (!count || *count < 0 || *count >= From(10'000, 1, 1).ticks)
        return std::nullopt;
    return DateTime{*count};
}

int DateTime::Year() const {
    return int{DateOf(*this).year()};
}

std::string DateTime::CompactDate() const {
    return DateText(*this, "");
}

std::string DateTime::Text() const {
    const int second = SecondOfDay();
    // Second 77400 gives 21 hours, then 1290 minutes modulo 60, which is 30, and no seconds:
    // "21:30:00".
    return fmt::format("{} {:02}:{:02}:{:02}", DateText(*this, "-"), second / 3600, second / 60 % 60,
                       second % 60);
}

} // namespace orlivane

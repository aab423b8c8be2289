#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orlivane {

/// A date and time on the local calendar, in the years 1 to 9999.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr int kSecondsPerDay = 24 * 60 * 60;

    /// Steps of 100 ns since 0001-01-01 00:00.
    std::int64_t ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Nothing unless the text is a count of ticks within the calendar.
    static std::optional<DateTime> Parse(std::string_view ticks);

    /// Whole days since 0001-01-01: equal for two times on the same date.
    int Day() const { return static_cast<int>(ticks / kTicksPerSecond / kSecondsPerDay); }
    int SecondOfDay() const { return static_cast<int>(ticks / kTicksPerSecond % kSecondsPerDay); }
    int Year() const;
    /// 1 on the first of January.
    int DayOfYear() const { return Day() - From(Year(), 1, 1).Day() + 1; }
    DateTime PlusSeconds(std::int64_t seconds) const { return {ticks + seconds * kTicksPerSecond}; }

    /// "20240131"
    std::string CompactDate() const;
    /// "2024-01-31 21:30:00"
    std::string Text() const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace orlivane

#pragma once
#include <cstdint>
#include <string>

namespace celdana {

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
};

struct CalendarDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
};

// The local time and the user's regional settings for times and dates.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay Now() const = 0;
    virtual CalendarDate Today() const = 0;
    // A count of milliseconds that only moves forward, whatever the user
    // does to the clock: for measuring intervals.
    virtual std::int64_t SteadyMilliseconds() const = 0;
    virtual std::string TimeSeparator() const = 0;    // ":" in Spain
    virtual std::string DateSeparator() const = 0;    // "/" in Spain
    virtual std::string ShortDateFormat() const = 0;  // "dd/MM/yyyy" in Spain
};

}  // namespace celdana

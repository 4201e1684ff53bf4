#pragma once
#include <string>

namespace celdana {

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
};

// The local time and the user's regional settings for times and dates.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay Now() const = 0;
    virtual std::string TimeSeparator() const = 0;    // ":" in Spain
    virtual std::string DateSeparator() const = 0;    // "/" in Spain
    virtual std::string ShortDateFormat() const = 0;  // "dd/MM/yyyy" in Spain
};

}  // namespace celdana

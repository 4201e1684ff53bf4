#pragma once
#include "app/ports/clock.h"

namespace celdana::win32 {

// The local time and the user's regional time and date settings.
class RegionalClock : public Clock {
public:
    TimeOfDay Now() const override;
    CalendarDate Today() const override;
    std::int64_t SteadyMilliseconds() const override;
    std::string TimeSeparator() const override;
    std::string DateSeparator() const override;
    std::string ShortDateFormat() const override;
};

}  // namespace celdana::win32

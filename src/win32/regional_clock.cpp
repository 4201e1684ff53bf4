/*
 * Answers the clock port straight from Windows: each call reads the system afresh and keeps
 * nothing, so a changed clock or regional setting shows at the next call.
 */
#include "win32/regional_clock.h"

#include <windows.h>

#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

// A value of the user's locale; the fallback when the system has none.
std::string LocaleValue(LCTYPE type, const char* fallback) {
    wchar_t buffer[100];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, 100);
    // The length counts the closing null: ":" gives 2 and one character is converted. A failure
    // gives 0 and an empty setting 1, so both take the fallback.
    if (length <= 1) return fallback;
    return FromWide(buffer, length - 1);
}

}  // namespace

TimeOfDay RegionalClock::Now() const {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wHour, now.wMinute};
}

CalendarDate RegionalClock::Today() const {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

std::int64_t RegionalClock::SteadyMilliseconds() const { return static_cast<std::int64_t>(GetTickCount64()); }

std::string RegionalClock::TimeSeparator() const { return LocaleValue(LOCALE_STIME, ":"); }
std::string RegionalClock::DateSeparator() const { return LocaleValue(LOCALE_SDATE, "/"); }
std::string RegionalClock::ShortDateFormat() const { return LocaleValue(LOCALE_SSHORTDATE, "dd/MM/yyyy"); }

}  // namespace celdana::win32

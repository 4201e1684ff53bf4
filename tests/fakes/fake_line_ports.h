// Fakes of the clock, the shell and the device ports.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ports/clock.h"
#include "app/ports/device_ports.h"
#include "app/ports/shell.h"

namespace celdana {

class FakeClock : public Clock {
public:
    TimeOfDay Now() const override { return now; }
    CalendarDate Today() const override { return today; }
    std::int64_t SteadyMilliseconds() const override { return milliseconds; }
    std::string TimeSeparator() const override { return timeSeparator; }
    std::string DateSeparator() const override { return dateSeparator; }
    std::string ShortDateFormat() const override { return shortDateFormat; }

    TimeOfDay now{9, 0};
    CalendarDate today{2026, 12, 17};
    std::int64_t milliseconds = 0;
    std::string timeSeparator = ":";
    std::string dateSeparator = "/";
    std::string shortDateFormat = "dd/MM/yyyy";
};

class FakeShell : public Shell {
public:
    struct Call {
        std::string target;
        std::string parameters;
        bool operator==(const Call&) const = default;
    };
    bool Open(const std::string& target, const std::string& parameters) override {
        calls.push_back({target, parameters});
        return succeeds;
    }

    std::vector<Call> calls;
    bool succeeds = true;
};

// Ports exist only when listed in `devices`; each records what it was told.
class FakeDevicePorts : public DevicePorts {
public:
    struct Device {
        bool accepts = true;  // whole writes go through
        SerialSetup setup = SerialSetup::Done;
        int configured = 0;               // serial set-ups done
        std::vector<std::string> writes;  // every write, in order
        std::string Received() const;     // the bytes of the writes taken
    };

    std::unique_ptr<PortConnection> Open(const std::string& name) override;

    std::map<std::string, Device> devices;
    std::vector<std::string> opened;  // every name tried, in order
};

}  // namespace celdana

#pragma once
#include "app/ports/device_ports.h"

namespace celdana::win32 {

// COM and LPT ports opened through their device names ("\\.\COM10"), so
// that ports above 9 open too. A write is waited for with a limit: on a
// serial line, twice the time the bytes take at 9600 baud plus five seconds
// (also set as the port's own write time-out); on a parallel port, twenty
// seconds plus one per 100 kB. A write that reaches its limit is cancelled
// and counts as refused.
class WinDevicePorts : public DevicePorts {
public:
    std::unique_ptr<PortConnection> Open(const std::string& name) override;
};

// The write limit for a job of `bytes` bytes, in milliseconds.
unsigned long SerialWriteLimitMs(std::size_t bytes);
unsigned long ParallelWriteLimitMs(std::size_t bytes);

}  // namespace celdana::win32

#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace celdana {

enum class SerialSetup { Done, StateUnreadable, StateRefused };

// An opened serial or parallel port, closed when destroyed.
class PortConnection {
public:
    virtual ~PortConnection() = default;
    // Sets the serial line to 9600 baud, no parity, 8 data bits, 1 stop bit.
    virtual SerialSetup ConfigureSerialLine() = 0;
    // Writes the bytes and answers how many went out. A write never waits
    // longer than the bytes need at the line's speed (with a margin); one that
    // times out or fails counts what the port took, which is less than asked.
    virtual std::size_t Write(std::string_view bytes) = 0;
};

// The machine's COM and LPT ports, opened by name ("COM3", "LPT10") for
// reading and writing without sharing.
class DevicePorts {
public:
    virtual ~DevicePorts() = default;
    // Null when the port does not exist or cannot be opened.
    virtual std::unique_ptr<PortConnection> Open(const std::string& name) = 0;
};

}  // namespace celdana

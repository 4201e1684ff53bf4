/*
 * Opening a listed port yields a connection that holds a reference to the test's own device entry,
 * so writes and set-ups show there at once and outlive the connection. The entry must stay in the
 * map while a connection is in use.
 */
#include "fakes/fake_line_ports.h"

namespace celdana {
namespace {

class FakeConnection : public PortConnection {
public:
    explicit FakeConnection(FakeDevicePorts::Device& device) : device_(device) {}
    SerialSetup ConfigureSerialLine() override {
        if (device_.setup == SerialSetup::Done) ++device_.configured;
        return device_.setup;
    }
    std::size_t Write(std::string_view bytes) override {
        // Refused writes are recorded too, though they report 0 bytes taken.
        device_.writes.emplace_back(bytes);
        return device_.accepts ? bytes.size() : 0;
    }

private:
    FakeDevicePorts::Device& device_;
};

}  // namespace

std::string FakeDevicePorts::Device::Received() const {
    std::string all;
    if (!accepts) return all;
    for (const auto& w : writes) all += w;
    return all;
}

std::unique_ptr<PortConnection> FakeDevicePorts::Open(const std::string& name) {
    opened.push_back(name);
    const auto it = devices.find(name);
    if (it == devices.end()) return nullptr;
    return std::make_unique<FakeConnection>(it->second);
}

}  // namespace celdana

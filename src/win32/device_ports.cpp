/*
 * Opens a printer or serial port by device name and writes bytes to it with a time limit, so that
 * a device that stops answering cannot hold the caller for good. Open decides from the name
 * whether the port is serial, and that choice selects which limit Write uses. Each write is
 * overlapped: it is started, waited for up to its limit, cancelled if late, and then collected.
 * The connection owns the handle and closes it when destroyed.
 */
#include "win32/device_ports.h"

#include <windows.h>

#include <algorithm>

#include "win32/encoding.h"

namespace celdana::win32 {
namespace {

constexpr unsigned long kBaudios = 9600;
constexpr unsigned long kBitsPorByte = 10;  // start, 8 data bits, stop

class WinPortConnection : public PortConnection {
public:
    WinPortConnection(HANDLE handle, bool serial) : handle_(handle), serial_(serial) {}
    ~WinPortConnection() override { CloseHandle(handle_); }
    WinPortConnection(const WinPortConnection&) = delete;
    WinPortConnection& operator=(const WinPortConnection&) = delete;

    SerialSetup ConfigureSerialLine() override {
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        // The current state is read first so that the fields not set below keep the driver's
        // values.
        if (!GetCommState(handle_, &dcb)) return SerialSetup::StateUnreadable;
        dcb.BaudRate = CBR_9600;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        dcb.fParity = FALSE;
        if (!SetCommState(handle_, &dcb)) return SerialSetup::StateRefused;
        return SerialSetup::Done;
    }

    std::size_t Write(std::string_view bytes) override {
        // One write per call: the job and the set-up commands are small
        // enough for a DWORD; larger texts are refused.
        if (bytes.size() > 0x7FFFFFFF) return 0;
        const DWORD limit = serial_ ? SerialWriteLimitMs(bytes.size()) : ParallelWriteLimitMs(bytes.size());
        if (serial_) {
            COMMTIMEOUTS timeouts{};
            timeouts.WriteTotalTimeoutConstant = limit;
            SetCommTimeouts(handle_, &timeouts);  // the wait below bounds the write anyway
        }
        OVERLAPPED overlapped{};
        // Serial and parallel devices ignore the offset; it matters when the name leads to a file.
        overlapped.Offset = static_cast<DWORD>(offset_);
        overlapped.OffsetHigh = static_cast<DWORD>(offset_ >> 32);
        overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!overlapped.hEvent) return 0;
        DWORD written = 0;
        bool done = WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &overlapped);
        if (!done && GetLastError() == ERROR_IO_PENDING) {
            if (WaitForSingleObject(overlapped.hEvent, limit) != WAIT_OBJECT_0)
                CancelIoEx(handle_, &overlapped);
            // Waits even after a cancel: the system may use the OVERLAPPED and the caller's bytes
            // until the request has ended. A cancelled write reports failure, so the result is 0.
            done = GetOverlappedResult(handle_, &overlapped, &written, TRUE);
        } else if (done) {
            done = GetOverlappedResult(handle_, &overlapped, &written, TRUE);
        }
        CloseHandle(overlapped.hEvent);
        if (!done) return 0;
        offset_ += written;  // a port backed by a file is written in sequence
        return written;
    }

private:
    HANDLE handle_;
    bool serial_;
    unsigned long long offset_ = 0;
};

}  // namespace

unsigned long SerialWriteLimitMs(std::size_t bytes) {
    // Twice the time on the line plus five seconds: 960 bytes give 5000 + 2 * 960 * 10 * 1000 /
    // 9600 = 7000 ms.
    const unsigned long long ms = 5000ULL + 2ULL * bytes * kBitsPorByte * 1000ULL / kBaudios;
    // The cap stays below INFINITE (0xFFFFFFFF), which would make the wait endless.
    return static_cast<unsigned long>(std::min<unsigned long long>(ms, 0xFFFFFFF0ULL));
}

unsigned long ParallelWriteLimitMs(std::size_t bytes) {
    const unsigned long long ms = 20000ULL + bytes / 100;
    return static_cast<unsigned long>(std::min<unsigned long long>(ms, 0xFFFFFFF0ULL));
}

std::unique_ptr<PortConnection> WinDevicePorts::Open(const std::string& name) {
    // The device prefix is needed for ports above COM9, which do not open by their bare name.
    const std::wstring device = L"\\\\.\\" + ToWide(name);
    HANDLE handle = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<WinPortConnection>(handle, name.rfind("COM", 0) == 0);
}

}  // namespace celdana::win32

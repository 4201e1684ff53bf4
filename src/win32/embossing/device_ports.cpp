#include "win32/embossing/device_ports.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "core/port_names.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

constexpr unsigned long kBaudios = 9600;
constexpr unsigned long kBitsPorByte = 10;  // start, 8 data bits, stop

// One write, done by a thread of its own so that the caller can stop
// waiting for it: some port drivers block inside WriteFile itself. The job
// owns a copy of the bytes, so a write given up on never reads freed memory.
struct WriteJob {
    HANDLE port;
    std::string bytes;
    DWORD written = 0;
    BOOL ok = FALSE;
    LONG references = 2;  // the caller's and the thread's

    void Release() {
        if (InterlockedDecrement(&references) == 0) delete this;
    }
    static DWORD WINAPI Run(void* param) {
        auto* job = static_cast<WriteJob*>(param);
        job->ok = WriteFile(job->port, job->bytes.data(), static_cast<DWORD>(job->bytes.size()),
                            &job->written, nullptr);
        job->Release();
        return 0;
    }
};

class WinPortConnection : public PortConnection {
public:
    WinPortConnection(HANDLE handle, bool serial) : handle_(handle), serial_(serial) {}
    ~WinPortConnection() override {
        // A write still blocked in the driver keeps the handle in use: it is
        // left open rather than risk blocking here.
        if (!abandoned_) CloseHandle(handle_);
    }
    WinPortConnection(const WinPortConnection&) = delete;
    WinPortConnection& operator=(const WinPortConnection&) = delete;

    SerialSetup ConfigureSerialLine() override {
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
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
        if (abandoned_ || bytes.size() > 0x7FFFFFFF) return 0;
        const DWORD limit = serial_ ? SerialWriteLimitMs(bytes.size()) : ParallelWriteLimitMs(bytes.size());
        if (serial_) {
            // The driver's own limit; the wait below bounds the write anyway.
            COMMTIMEOUTS timeouts{};
            timeouts.WriteTotalTimeoutConstant = limit;
            SetCommTimeouts(handle_, &timeouts);
        }
        auto* job = new WriteJob{handle_, std::string(bytes)};
        HANDLE thread = CreateThread(nullptr, 0, WriteJob::Run, job, 0, nullptr);
        if (!thread) {
            delete job;
            return 0;
        }
        std::size_t written = 0;
        if (WaitForSingleObject(thread, limit) != WAIT_OBJECT_0) {
            CancelSynchronousIo(thread);
            CancelIoEx(handle_, nullptr);
            abandoned_ = WaitForSingleObject(thread, kCancelGraceMs) != WAIT_OBJECT_0;
        } else if (job->ok) {
            written = job->written;
        }
        CloseHandle(thread);
        job->Release();
        return written;
    }

private:
    static constexpr DWORD kCancelGraceMs = 1000;
    HANDLE handle_;
    bool serial_;
    bool abandoned_ = false;
};

}  // namespace

unsigned long SerialWriteLimitMs(std::size_t bytes) {
    const unsigned long long ms = 5000ULL + 2ULL * bytes * kBitsPorByte * 1000ULL / kBaudios;
    return static_cast<unsigned long>(std::min<unsigned long long>(ms, 0xFFFFFFF0ULL));
}

unsigned long ParallelWriteLimitMs(std::size_t bytes) {
    const unsigned long long ms = 20000ULL + bytes / 100;
    return static_cast<unsigned long>(std::min<unsigned long long>(ms, 0xFFFFFFF0ULL));
}

std::unique_ptr<PortConnection> WinDevicePorts::Open(const std::string& name) {
    const std::wstring device = L"\\\\.\\" + ToWide(name);
    HANDLE handle =
        CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<WinPortConnection>(handle, EsPuertoSerie(name));
}

}  // namespace celdana::win32

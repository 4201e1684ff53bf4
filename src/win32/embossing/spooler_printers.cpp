/*
 * Lists the printers the Windows spooler knows and sends raw bytes to one of them as a single-page
 * job. Both public methods start from a fresh enumeration, and printer names cross to the program
 * in Windows-1252. A job runs in a fixed order: open the printer, start the document, start the
 * page, write the bytes, end the page, end the document. SendRaw answers with the system's error
 * text when a step fails and with an empty optional when all succeed, while a failed enumeration
 * throws.
 */
#include "win32/embossing/spooler_printers.h"

#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <vector>

#include "win32/check.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

// The printers' names as the system spells them.
std::vector<std::wstring> PrinterNames() {
    constexpr DWORD kFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0, count = 0;
    std::vector<BYTE> buffer;
    // The list may grow between the two calls: ask again while it does.
    for (;;) {
        // The first pass offers an empty buffer: if there are printers it fails, but sets `needed`
        // for the resize. With no printers it succeeds at once and `count` stays 0.
        if (EnumPrintersW(kFlags, nullptr, 4, buffer.data(), static_cast<DWORD>(buffer.size()), &needed,
                          &count))
            break;
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) ThrowLastError("EnumPrintersW");
        buffer.resize(needed);
    }
    std::vector<std::wstring> names;
    // The records' name pointers lead into `buffer` itself, so the names are copied out before it
    // is freed.
    const auto* info = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        if (info[i].pPrinterName) names.emplace_back(info[i].pPrinterName);
    return names;
}

// A printer handle closed when it goes out of scope.
class PrinterHandle {
public:
    explicit PrinterHandle(HANDLE handle) : handle_(handle) {}
    ~PrinterHandle() {
        if (handle_) ClosePrinter(handle_);
    }
    PrinterHandle(const PrinterHandle&) = delete;
    PrinterHandle& operator=(const PrinterHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

std::string LastErrorText() { return SystemErrorMessage(GetLastError()); }

}  // namespace

std::vector<std::string> SpoolerPrinters::List() {
    std::vector<std::string> names;
    for (const std::wstring& name : PrinterNames()) names.push_back(FromWide(name));
    return names;
}

std::optional<std::string> SpoolerPrinters::SendRaw(const std::string& printer, const std::string& document,
                                                    std::string_view bytes) {
    // The program names printers in Windows-1252: the system's printer is
    // the one whose name reads the same way.
    std::wstring wideName;
    // If several printers read the same in Windows-1252, the last one listed is taken.
    for (const std::wstring& name : PrinterNames())
        if (FromWide(name) == printer) wideName = name;
    if (wideName.empty()) return SystemErrorMessage(ERROR_INVALID_PRINTER_NAME);

    HANDLE raw = nullptr;
    if (!OpenPrinterW(wideName.data(), &raw, nullptr)) return LastErrorText();
    // From here on every return closes the printer, after the error text has been built.
    PrinterHandle handle(raw);

    std::wstring docName = ToWide(document);
    wchar_t dataType[] = L"RAW";
    DOC_INFO_1W info{docName.data(), nullptr, dataType};
    if (StartDocPrinterW(handle.get(), 1, reinterpret_cast<BYTE*>(&info)) == 0) return LastErrorText();
    if (!StartPagePrinter(handle.get())) {
        // The reason is fetched before AbortPrinter, which may overwrite the thread's last error.
        const std::string reason = LastErrorText();
        AbortPrinter(handle.get());
        return reason;
    }
    // WritePrinter takes at most a DWORD at a time and may take less.
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // Pieces are at most 1 MiB: 2.5 MiB goes as 1, 1 and 0.5 if each is taken whole. After a
        // short write the next piece starts at the first byte not taken.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - sent, 1u << 20));
        DWORD written = 0;
        if (!WritePrinter(handle.get(), const_cast<char*>(bytes.data() + sent), chunk, &written) ||
            written == 0) {
            // Success with nothing written counts as a failure too, or the loop would never end;
            // if the system gives no error for it, a write fault is reported.
            const std::string reason = written == 0 && GetLastError() == ERROR_SUCCESS
                                           ? SystemErrorMessage(ERROR_WRITE_FAULT)
                                           : LastErrorText();
            AbortPrinter(handle.get());
            return reason;
        }
        sent += written;
    }
    if (!EndPagePrinter(handle.get()) || !EndDocPrinter(handle.get())) return LastErrorText();
    return std::nullopt;
}

}  // namespace celdana::win32

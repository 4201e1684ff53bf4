// Prints the memory of the running Celdana (the process owning the main
// window) as Windows reports it, one "name bytes" pair a line.
//   celdana_memory
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>

#include "win32/control_ids.h"

int main() {
    HWND main = FindWindowW(celdana::win32::kMainWindowClass, nullptr);
    if (!main) {
        std::fprintf(stderr, "Celdana is not running\n");
        return 1;
    }
    DWORD pid = 0;
    GetWindowThreadProcessId(main, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) {
        std::fprintf(stderr, "cannot open process %lu: error %lu\n", pid, GetLastError());
        return 1;
    }
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters)) {
        std::fprintf(stderr, "GetProcessMemoryInfo failed: error %lu\n", GetLastError());
        CloseHandle(process);
        return 1;
    }
    CloseHandle(process);
    std::printf("WorkingSetSize %llu\n", static_cast<unsigned long long>(counters.WorkingSetSize));
    std::printf("PeakWorkingSetSize %llu\n", static_cast<unsigned long long>(counters.PeakWorkingSetSize));
    std::printf("PrivateUsage %llu\n", static_cast<unsigned long long>(counters.PrivateUsage));
    std::printf("PagefileUsage %llu\n", static_cast<unsigned long long>(counters.PagefileUsage));
    return 0;
}

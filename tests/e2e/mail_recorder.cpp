// Stands in for the e-mail program in the end-to-end tests: registered as the
// mailto handler of the test prefix, it writes the address it was given
// (UTF-8) to mailto.txt beside itself.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring out(path, length);
    out = out.substr(0, out.find_last_of(L'\\') + 1) + L"mailto.txt";
    const std::wstring address = argc > 1 ? argv[1] : L"";
    const int n = WideCharToMultiByte(CP_UTF8, 0, address.data(), static_cast<int>(address.size()), nullptr,
                                      0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, address.data(), static_cast<int>(address.size()), bytes.data(), n,
                        nullptr, nullptr);
    FILE* file = _wfopen(out.c_str(), L"wb");
    if (!file) return 1;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return 0;
}

// Program entry: the main window and the message loop.
#include <windows.h>

#include <exception>

#include "win32/documents/encoding.h"
#include "win32/main_form.h"

// An exception that gets this far destroys the form first, then shows its message and ends with
// code 1. Otherwise the exit code is the one WM_QUIT carried.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    try {
        celdana::win32::MainForm form(instance);
        form.Show(showCommand);
        return celdana::win32::RunMessageLoop(form);
    } catch (const std::exception& error) {
        MessageBoxW(nullptr, celdana::win32::ToWide(error.what()).c_str(), L"Celdana", MB_OK | MB_ICONSTOP);
        return 1;
    }
}

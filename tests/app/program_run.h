// One run of the program for the recovery tests: its disk is handed on to
// the next run (as the disk keeps it), or shared with a run going on at the
// same time.
#pragma once

#include <string>

#include "fakes/main_window_harness.h"

namespace celdana {

// The recovery slots beside the settings (C:\Celdana\Celdana.ini).
constexpr const char* kCopia1 = "C:\\Celdana\\Celdana-recuperado-1.txt";
constexpr const char* kCopia2 = "C:\\Celdana\\Celdana-recuperado-2.txt";
constexpr const char* kCerrojo1 = "C:\\Celdana\\Celdana-recuperado-1.lock";
constexpr const char* kCerrojo2 = "C:\\Celdana\\Celdana-recuperado-2.lock";

struct ProgramRun : MainWindowHarness {
    // A run after `before` ended: the files stay, its locks are gone.
    explicit ProgramRun(const FakeFileSystem* before = nullptr) {
        if (before) files.files = before->files;
    }
    // A run beside others on `disk`.
    explicit ProgramRun(FakeFileSystem& disk) : MainWindowHarness(&disk) {}

    // What the user types at the end of the document, as the text area
    // changes it (its change listener is told).
    void Type(const std::string& text) {
        memo1.SetSelStart(memo1.TextLength());
        memo1.ReplaceSelection(text);
        memo1.SetModified(true);
    }
    // Time goes by, with the window's timer ticking every 50 ms.
    void Wait(int milliseconds) {
        for (int t = 0; t < milliseconds; t += 50) {
            clock.milliseconds += 50;
            form.Repetir1();
        }
    }
};

}  // namespace celdana

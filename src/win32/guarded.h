#pragma once
#include <exception>

#include "app/ports/prompts.h"

namespace celdana::win32 {

// Runs one handler called from the system (a window message, a timer, a
// dialog's notification): an exception ends that handler and is shown as the
// standard error report, never unwound through the system's dispatch.
template <typename F>
void RunGuarded(Prompts& prompts, F&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        prompts.ShowError(error.what());
    }
}

}  // namespace celdana::win32

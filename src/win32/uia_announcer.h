// UI Automation notifications (Windows 10 1709 and later) raised on a
// control; on a system without them nothing happens.
#pragma once
#include <windows.h>

#include <oleauto.h>
#include <unknwn.h>

#include "app/ports/announcer.h"

namespace celdana::win32 {

class UiaAnnouncer : public Announcer {
public:
    explicit UiaAnnouncer(HWND control);
    ~UiaAnnouncer() override;
    UiaAnnouncer(const UiaAnnouncer&) = delete;
    UiaAnnouncer& operator=(const UiaAnnouncer&) = delete;

    void Announce(const std::string& text) override;
    bool Available() const { return notify_ != nullptr; }

private:
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

    HWND control_;
    HMODULE library_ = nullptr;
    HostProviderFromHwnd hostProvider_ = nullptr;
    RaiseNotificationEvent notify_ = nullptr;
};

}  // namespace celdana::win32

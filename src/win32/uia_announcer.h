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
    bool Available() const {
        Load();
        return notify_ != nullptr;
    }

private:
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

    // The library is loaded with the first announcement: a session that
    // never types a chord never pays for it.
    void Load() const;

    HWND control_;
    mutable bool loaded_ = false;
    mutable HMODULE library_ = nullptr;
    mutable HostProviderFromHwnd hostProvider_ = nullptr;
    mutable RaiseNotificationEvent notify_ = nullptr;
};

}  // namespace celdana::win32

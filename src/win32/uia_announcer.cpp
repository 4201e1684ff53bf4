#include "win32/uia_announcer.h"

#include <oleauto.h>

#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

// NotificationKind_ActionCompleted and NotificationProcessing_MostRecent:
// while typing fast only the newest character is worth saying.
constexpr int kActionCompleted = 2;
constexpr int kMostRecent = 3;

}  // namespace

// Both functions are looked up at run time: the program must start on
// systems whose uiautomationcore.dll lacks the notification (Wine among them).
UiaAnnouncer::UiaAnnouncer(HWND control) : control_(control) {}

void UiaAnnouncer::Load() const {
    if (loaded_) return;
    loaded_ = true;
    library_ = LoadLibraryW(L"uiautomationcore.dll");
    if (!library_) return;
    hostProvider_ = reinterpret_cast<HostProviderFromHwnd>(
        reinterpret_cast<void*>(GetProcAddress(library_, "UiaHostProviderFromHwnd")));
    notify_ = reinterpret_cast<RaiseNotificationEvent>(
        reinterpret_cast<void*>(GetProcAddress(library_, "UiaRaiseNotificationEvent")));
    if (!hostProvider_ || !notify_) {
        hostProvider_ = nullptr;
        notify_ = nullptr;
    }
}

UiaAnnouncer::~UiaAnnouncer() {
    if (library_) FreeLibrary(library_);
}

// A failure is silent: the sound has already told the user the chord arrived.
void UiaAnnouncer::Announce(const std::string& text) {
    Load();
    if (!notify_) return;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider_(control_, &provider)) || !provider) return;
    BSTR display = SysAllocString(ToWide(text).c_str());
    BSTR activity = SysAllocString(L"Celdana.Caracter");
    if (display && activity) notify_(provider, kActionCompleted, kMostRecent, display, activity);
    SysFreeString(display);
    SysFreeString(activity);
    provider->Release();
}

}  // namespace celdana::win32

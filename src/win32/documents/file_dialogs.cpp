#include "win32/documents/file_dialogs.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "app/app_error.h"
#include "core/text/cp1252_literal.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

// Room for the longest path Windows knows.
constexpr DWORD kPathRoom = 32768;

// "caption|pattern|..." as the dialogs want it: pieces ended by NUL, and
// one more NUL at the end.
std::wstring FilterText(const std::string& filter) {
    std::wstring wide = ToWide(filter);
    std::replace(wide.begin(), wide.end(), L'|', L'\0');
    wide.push_back(L'\0');
    wide.push_back(L'\0');
    return wide;
}

// The folder and the name of a path, for the dialog's start.
void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& name) {
    const std::size_t cut = path.find_last_of(L"\\/");
    folder = cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
    name = cut == std::wstring::npos ? path : path.substr(cut + 1);
}

// What the open dialog's hook needs between notifications.
struct SelectionListener {
    const std::function<void(const std::string&)>* onChange;
    std::wstring last;  // the path told last: a repeated notification is not told again
};

// Runs as a child of the Explorer-style dialog; tells the program about
// every selection change. Nothing may leave a system callback by exception.
UINT_PTR CALLBACK OpenHook(HWND hook, UINT msg, WPARAM, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        SetWindowLongPtrW(hook, DWLP_USER, reinterpret_cast<const OPENFILENAMEW*>(lp)->lCustData);
        return TRUE;
    }
    if (msg != WM_NOTIFY || reinterpret_cast<NMHDR*>(lp)->code != CDN_SELCHANGE) return FALSE;
    auto* listener = reinterpret_cast<SelectionListener*>(GetWindowLongPtrW(hook, DWLP_USER));
    if (!listener || !listener->onChange || !*listener->onChange) return FALSE;
    try {
        std::wstring path(kPathRoom, L'\0');
        const LRESULT n =
            SendMessageW(GetParent(hook), CDM_GETFILEPATH, kPathRoom, reinterpret_cast<LPARAM>(path.data()));
        path.resize(n > 0 ? std::wcslen(path.c_str()) : 0);
        if (path == listener->last) return FALSE;
        listener->last = path;
        (*listener->onChange)(WideToUtf8(path));
    } catch (...) {
    }
    return FALSE;
}

// Shows one dialog; a start name the dialog refuses is dropped and the
// dialog shown again with the folder only.
std::optional<std::string> Run(OPENFILENAMEW& dialog, std::vector<wchar_t>& buffer, bool save) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
        if (chosen) return WideToUtf8(buffer.data());
        const DWORD error = CommDlgExtendedError();
        if (error == 0) return std::nullopt;  // cancelled
        if (error != FNERR_INVALIDFILENAME || attempt > 0)
            throw AppError("No se puede mostrar el diálogo de archivos (error "_cp1252 + std::to_string(error) +
                           ").");
        buffer.assign(buffer.size(), L'\0');
    }
    return std::nullopt;
}

OPENFILENAMEW Prepare(HWND owner, const std::string& initial, const std::wstring& filter,
                      std::wstring& folder, std::vector<wchar_t>& buffer) {
    std::wstring name;
    SplitPath(Utf8ToWide(initial), folder, name);
    buffer.assign(kPathRoom, L'\0');
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), kPathRoom - 1), buffer.begin());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = kPathRoom;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_ENABLESIZING;
    return dialog;
}

}  // namespace

std::optional<std::string> CommonFileDialogs::ShowOpen(
    const std::string& initial, const std::string& filter,
    const std::function<void(const std::string&)>& onSelectionChange) {
    const std::wstring filters = FilterText(filter);
    std::wstring folder;
    std::vector<wchar_t> buffer;
    OPENFILENAMEW dialog = Prepare(owner_, initial, filters, folder, buffer);
    dialog.Flags |= OFN_FILEMUSTEXIST | OFN_ENABLEHOOK;
    dialog.lpfnHook = &OpenHook;
    SelectionListener listener{&onSelectionChange, {}};
    dialog.lCustData = reinterpret_cast<LPARAM>(&listener);
    return Run(dialog, buffer, false);
}

std::optional<std::string> CommonFileDialogs::ShowSave(const std::string& initial, const std::string& filter,
                                                       int& filterIndex) {
    const std::wstring filters = FilterText(filter);
    std::wstring folder;
    std::vector<wchar_t> buffer;
    OPENFILENAMEW dialog = Prepare(owner_, initial, filters, folder, buffer);
    dialog.nFilterIndex = static_cast<DWORD>(std::max(filterIndex, 1));
    // The program asks its own replace question.
    auto chosen = Run(dialog, buffer, true);
    if (chosen) filterIndex = static_cast<int>(dialog.nFilterIndex);
    return chosen;
}

}  // namespace celdana::win32

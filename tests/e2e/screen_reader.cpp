// A console tool for the end-to-end tests: reads the running Celdana's
// windows through Microsoft Active Accessibility, from outside the process,
// the way a screen reader (NVDA, JAWS) learns what to say.
//   screen_reader view    describes the active window of Celdana (the main
//                         window, the moving-text window or a dialog): its
//                         name, then every control that takes the focus, in
//                         tab order, one a line:
//                           window "NAME"
//                           text "A STATIC TEXT SHOWN"
//                           editable text "NAME" value "VALUE"
//                           push button "NAME"
//                           check box "NAME" (radio button, likewise)
//                           list "NAME" value "SELECTED ITEM"
//                           combo box "NAME" value "VALUE"
//                         Values longer than 60 characters are cut ("..."),
//                         line breaks shown as \n. Fails, naming it, when a
//                         control has no name or no role a screen reader can
//                         tell, or when the window's name is not its caption.
//   screen_reader focus   the line of the control that has the keyboard focus
//
// Roles: Windows' oleacc gives a push button ROLE_SYSTEM_PUSHBUTTON and a list
// ROLE_SYSTEM_LIST; Wine's answers ROLE_SYSTEM_CLIENT for both (it has its own
// objects only for edits and a few others). For the standard classes that
// answer is taken as the class's role; any other class taking the focus must
// answer a role of its own.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "win32/control_ids.h"
#include "window_text.h"

namespace {

using celdana::e2e::Ask;
using celdana::e2e::TextOf;
using celdana::e2e::ToCp1252;
using celdana::e2e::Write;

struct Kind {
    const wchar_t* className;  // compared without case
    long role;
    const char* roleText;
};

// The kinds of standard control a dialog may hold.
constexpr Kind kKinds[] = {
    {L"Edit", ROLE_SYSTEM_TEXT, "editable text"},       {L"RICHEDIT50W", ROLE_SYSTEM_TEXT, "editable text"},
    {L"Button", ROLE_SYSTEM_PUSHBUTTON, "push button"}, {L"ListBox", ROLE_SYSTEM_LIST, "list"},
    {L"ComboBox", ROLE_SYSTEM_COMBOBOX, "combo box"},
};
constexpr Kind kCheckBox{L"Button", ROLE_SYSTEM_CHECKBUTTON, "check box"};
constexpr Kind kRadioButton{L"Button", ROLE_SYSTEM_RADIOBUTTON, "radio button"};

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64]{};
    GetClassNameW(hwnd, name, 64);
    return name;
}

const Kind* KindOf(HWND hwnd) {
    const std::wstring cls = ClassOf(hwnd);
    if (_wcsicmp(cls.c_str(), L"Button") == 0) {
        switch (GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK) {
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE: return &kCheckBox;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: return &kRadioButton;
            default: break;
        }
    }
    for (const Kind& kind : kKinds)
        if (_wcsicmp(cls.c_str(), kind.className) == 0) return &kind;
    return nullptr;
}

// What oleacc says of a window's client area.
struct Reading {
    std::wstring name;
    long role = 0;
    std::optional<std::wstring> value;
};

std::optional<Reading> Read(HWND hwnd) {
    IAccessible* acc = nullptr;
    // __uuidof: the IID_IAccessible of MinGW's static library is not the right one.
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&acc))))
        return std::nullopt;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Reading reading;
    BSTR text = nullptr;
    if (acc->get_accName(self, &text) == S_OK && text) reading.name = text;
    SysFreeString(text);
    text = nullptr;
    if (acc->get_accValue(self, &text) == S_OK && text) reading.value = std::wstring(text);
    SysFreeString(text);
    VARIANT role{};
    VariantInit(&role);
    if (SUCCEEDED(acc->get_accRole(self, &role)) && role.vt == VT_I4) reading.role = role.lVal;
    VariantClear(&role);
    acc->Release();
    return reading;
}

std::string Shown(const std::wstring& value) {
    std::string text;
    const std::string bytes = ToCp1252(value.size() > 60 ? value.substr(0, 60) : value);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i] == '\n' ? std::string("\\n") : std::string(1, bytes[i]);
    }
    return value.size() > 60 ? text + "..." : text;
}

// A list's selected item: what a screen reader says on reaching the list
// (Windows' oleacc gives it as the focused child; Wine's list object has no
// children, so it is read from the list itself).
std::wstring SelectedItem(HWND list) {
    const LRESULT index = Ask(list, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR) return L"";
    const LRESULT length = Ask(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) return L"";
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    Ask(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string Quoted(const std::wstring& text) { return "\"" + ToCp1252(text) + "\""; }

std::string Where(HWND control, HWND window) {
    return "the " + ToCp1252(ClassOf(control)) + " control (id " + std::to_string(GetDlgCtrlID(control)) +
           ") of \"" + ToCp1252(TextOf(window)) + "\"";
}

// The line of a control that takes the focus; an error when a screen reader
// could not name it or tell what it is.
bool Describe(HWND control, HWND window, std::string& line, std::string& error) {
    const std::optional<Reading> reading = Read(control);
    if (!reading) {
        error = Where(control, window) + " gives no accessible object";
        return false;
    }
    const Kind* kind = KindOf(control);
    const char* roleText = nullptr;
    if (kind && (reading->role == kind->role || reading->role == ROLE_SYSTEM_CLIENT))
        roleText = kind->roleText;
    if (!roleText) {
        error = Where(control, window) + " has role " + std::to_string(reading->role) +
                ", which is not the role of its kind";
        return false;
    }
    if (reading->name.empty()) {
        error = Where(control, window) + " has no name: a screen reader says only \"" + roleText + "\"";
        return false;
    }
    line = std::string(roleText) + " " + Quoted(reading->name);
    if (kind->role == ROLE_SYSTEM_LIST) {
        line += " value \"" + Shown(SelectedItem(control)) + "\"";
    } else if (kind->role == ROLE_SYSTEM_TEXT || kind->role == ROLE_SYSTEM_COMBOBOX) {
        line += " value \"" + Shown(reading->value.value_or(L"")) + "\"";
    }
    return true;
}

// Visible and enabled, and either a tab stop, one of the kinds that take the
// focus, or the one holding it now.
bool TakesFocus(HWND control, HWND focus) {
    if (!IsWindowVisible(control) || !IsWindowEnabled(control)) return false;
    if (control == focus || (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP)) return true;
    const Kind* kind = KindOf(control);
    return kind && (kind->role == ROLE_SYSTEM_TEXT || kind->role == ROLE_SYSTEM_LIST);
}

// A static text a screen reader reads out with its window (a dialog's
// message): one on screen, with text. The hidden, sizeless labels that only
// name a text area are not.
bool IsShownText(HWND control) {
    if (_wcsicmp(ClassOf(control).c_str(), L"Static") != 0 || !IsWindowVisible(control)) return false;
    RECT r{};
    GetWindowRect(control, &r);
    return r.right > r.left && r.bottom > r.top && !TextOf(control).empty();
}

int Fail(const std::string& error) {
    std::fprintf(stderr, "FAIL: %s\n", error.c_str());
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command != L"view" && command != L"focus") {
        std::fprintf(stderr, "usage: screen_reader view|focus\n");
        return 2;
    }
    HWND main = FindWindowW(celdana::win32::kMainWindowClass, nullptr);
    if (!main) return Fail("Celdana is not running");
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info) || !info.hwndActive)
        return Fail("no window of Celdana is active");
    if (FAILED(CoInitialize(nullptr))) return Fail("CoInitialize");
    const HWND window = info.hwndActive;
    std::string out, error, line;
    if (command == L"focus") {
        if (!info.hwndFocus) return Fail("nothing has the keyboard focus");
        if (!Describe(info.hwndFocus, window, line, error)) return Fail(error);
        Write(line + "\n");
        return 0;
    }
    const std::optional<Reading> own = Read(window);
    if (!own) return Fail("the window \"" + ToCp1252(TextOf(window)) + "\" gives no accessible object");
    if (own->name != TextOf(window))
        return Fail("the window \"" + ToCp1252(TextOf(window)) + "\" is named " + Quoted(own->name));
    out = "window " + Quoted(own->name) + "\n";
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (IsShownText(c)) {
            out += "text \"" + Shown(TextOf(c)) + "\"\n";
            continue;
        }
        if (!TakesFocus(c, info.hwndFocus)) continue;
        if (!Describe(c, window, line, error)) {
            Write(out);
            return Fail(error);
        }
        out += line + "\n";
    }
    Write(out);
    return 0;
}

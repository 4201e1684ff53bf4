#include "win32/edit_text_area.h"

#include <utility>

#include "core/braille/unicode_cells.h"
#include "win32/check.h"
#include "win32/documents/encoding.h"
#include "win32/moving_text/word_break.h"

namespace celdana::win32 {

LRESULT WritableColours(HDC dc) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

// The keys' state as of the message being handled, in one question to the
// system: under Wine each question is a round trip to its server (about
// 50 microseconds here), and every key of a chord asks.
ShiftState CurrentShiftState() {
    BYTE keys[256];
    if (!GetKeyboardState(keys)) return shift::None;
    ShiftState state = shift::None;
    if (keys[VK_SHIFT] & 0x80) state |= shift::Shift;
    if (keys[VK_MENU] & 0x80) state |= shift::Alt;
    if (keys[VK_CONTROL] & 0x80) state |= shift::Ctrl;
    return state;
}

EditTextArea::EditTextArea(HWND edit) : edit_(edit) {
    // Documents of any size: lift the control's default limit.
    SendMessageW(edit_, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    SendMessageW(edit_, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&BlankWordBreak));
    ApplyFont();
    // Every message of the control passes through HandleMessage first: its
    // window procedure is replaced by ours, which calls it. The common
    // controls' SetWindowSubclass would do the same at a tenth of a
    // millisecond a message under Wine (a chord sends a dozen of them),
    // against under a microsecond this way.
    SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    controlProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditTextArea::SubclassProc)));
    if (!controlProc_) ThrowLastError("SetWindowLongPtrW GWLP_WNDPROC");
}

EditTextArea::~EditTextArea() {
    // The control's own procedure comes back, unless another took over
    // after ours and calls it: then ours passes every message on.
    if (IsWindow(edit_)) {
        SetWindowLongPtrW(edit_, GWLP_USERDATA, 0);
        if (GetWindowLongPtrW(edit_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&EditTextArea::SubclassProc))
            SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc_));
    }
    if (font_) DeleteObject(font_);
}

LRESULT CALLBACK EditTextArea::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<EditTextArea*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC)), hwnd, msg, wp,
                               lp);
    return self->HandleMessage(msg, wp, lp);
}

namespace {

// The system's timer of the blinking caret (WM_SYSTIMER): twice a second
// while the area has the focus.
constexpr UINT kCaretBlink = 0x0118;

// Messages after which the control's text is certainly what it was. The
// frequent ones matter most: any other drops the cached text (the next
// reader copies the whole document out of the control again) and tells the
// form of a change (the caret's line is counted again, the recovery copy
// falls due).
bool LeavesTextAlone(UINT msg, WPARAM wp) {
    switch (msg) {
        case WM_KEYDOWN: return wp != VK_DELETE && wp != VK_INSERT && wp != VK_BACK;
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
        case EM_GETSEL:
        case EM_SETSEL:
        case EM_GETLINECOUNT:
        case EM_LINEINDEX:
        case EM_LINELENGTH:
        case EM_LINEFROMCHAR:
        case EM_GETLINE:
        case EM_GETMODIFY:
        case EM_SETMODIFY:
        case EM_SCROLLCARET:
        case EM_SETREADONLY:
        case EM_GETFIRSTVISIBLELINE:
        case EM_POSFROMCHAR:
        case EM_CHARFROMPOS:
        case EM_GETRECT:
        case EM_GETLIMITTEXT:
        case EM_SETLIMITTEXT:
        case WM_SETFONT:
        case WM_GETFONT:
        case WM_PAINT:
        case WM_NCPAINT:
        case WM_ERASEBKGND:
        case WM_TIMER:
        case kCaretBlink:
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
        case WM_NCHITTEST:
        case WM_SETCURSOR:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_GETDLGCODE:
        case WM_COPY:
        case WM_GETOBJECT:
        case WM_WINDOWPOSCHANGING:
        case WM_WINDOWPOSCHANGED:
        case WM_MOVE:
        case WM_SIZE:
        case WM_SHOWWINDOW:
        case WM_ENABLE:
        case WM_STYLECHANGING:
        case WM_STYLECHANGED:
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_MOUSEWHEEL:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEACTIVATE:
        case WM_CAPTURECHANGED:
        case WM_IME_SETCONTEXT:
        case WM_IME_NOTIFY:
        case WM_NCCALCSIZE: return true;
        default: return false;
    }
}

}  // namespace

LRESULT EditTextArea::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // The character of a VK_PACKET key-down (SendInput with
    // KEYEVENTF_UNICODE) is the next WM_CHAR: TranslateMessage posts it ahead
    // of any further key input.
    if (msg == WM_KEYDOWN) packetPending_ = wp == VK_PACKET;
    if (msg == WM_KEYDOWN && keys_.keyDown) {
        auto key = static_cast<std::uint16_t>(wp);
        keys_.keyDown(key, CurrentShiftState());
        if (key == 0) return 0;
        wp = key;
    } else if (msg == WM_KEYUP && keys_.keyUp) {
        auto key = static_cast<std::uint16_t>(wp);
        keys_.keyUp(key, CurrentShiftState());
        if (key == 0) return 0;
        wp = key;
    } else if (msg == WM_SYSKEYDOWN && altArrows_ && keys_.keyDown && wp >= VK_LEFT && wp <= VK_DOWN) {
        // The system still gets the key, so that Alt released after it does
        // not open the menu bar; Alt or F10 alone still does.
        auto key = static_cast<std::uint16_t>(wp);
        keys_.keyDown(key, CurrentShiftState());
    } else if (msg == WM_CHAR) {
        const bool sent = std::exchange(packetPending_, false);
        // A braille cell (a braille display's, typed by a screen reader) is
        // handed over as its dots; Windows-1252 has no such character, so it
        // never enters the text itself.
        if (const auto dots = braille::PuntosDeCeldaUnicode(static_cast<char32_t>(wp))) {
            if (keys_.cell) keys_.cell(*dots);
            return 0;
        }
        const auto& press = sent && keys_.sentPress ? keys_.sentPress : keys_.keyPress;
        if (press) {
            const wchar_t typed = static_cast<wchar_t>(wp);
            std::string narrow = FromWide(&typed, 1);
            char key = narrow.empty() ? '?' : narrow[0];
            press(key);
            if (key == 0) return 0;
            wp = static_cast<unsigned char>(key) < 0x80 ? static_cast<WPARAM>(key)
                                                        : ToWide(std::string(1, key))[0];
        }
    }

    // A typed character cannot change a read-only control.
    const bool keepsText = LeavesTextAlone(msg, wp) || (msg == WM_CHAR && ReadOnly());
    if (!keepsText && !ownEdit_) BeforeChange(0);
    const LRESULT result = CallWindowProcW(controlProc_, edit_, msg, wp, lp);
    if (!keepsText && !ownEdit_) cacheValid_ = false;
    return result;
}

const std::string& EditTextArea::Text() const {
    if (!cacheValid_) {
        const int length = GetWindowTextLengthW(edit_);
        std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
        const int copied = GetWindowTextW(edit_, wide.data(), length + 1);
        cache_.Overwrite() = FromWide(wide.data(), copied);
        cacheValid_ = true;
    }
    return cache_.Get();
}

std::shared_ptr<const std::string> EditTextArea::TextSnapshot() const {
    Text();
    return cache_.Share();
}

// The text goes in whole, in one message, converted once: the control lays
// a wrapped text out line by line, and every further piece or new size lays
// it out again. Nothing is drawn until it is all in. The cache is not
// filled: a document opened to be read never needs the second copy, and
// the first reader makes it.
void EditTextArea::ReplaceWholeText(const std::string& text) {
    const bool visible = IsWindowVisible(edit_) != 0;
    ownEdit_ = true;
    if (visible) SendMessageW(edit_, WM_SETREDRAW, FALSE, 0);
    SetWindowTextW(edit_, ToWide(text).c_str());
    if (visible) {
        SendMessageW(edit_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(edit_, nullptr, TRUE);
    }
    ownEdit_ = false;
    std::string().swap(cache_.Overwrite());
    cacheValid_ = false;
}

void EditTextArea::Selection(DWORD& start, DWORD& end) const {
    // The pointer form gives 32-bit positions (the return value is 16-bit).
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
}

int EditTextArea::SelStart() const {
    DWORD start = 0, end = 0;
    Selection(start, end);
    return static_cast<int>(start);
}

void EditTextArea::SetSelStart(int pos) {
    // Moving the selection walks the screen lines of a long document: skip
    // it when the caret is already there.
    DWORD start = 0, end = 0;
    Selection(start, end);
    if (static_cast<int>(start) == pos && start == end) return;
    SendMessageW(edit_, EM_SETSEL, pos, pos);
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

int EditTextArea::SelLength() const {
    DWORD start = 0, end = 0;
    Selection(start, end);
    return static_cast<int>(end - start);
}

void EditTextArea::SetSelLength(int length) {
    DWORD start = 0, end = 0;
    Selection(start, end);
    if (static_cast<int>(end - start) == length) return;
    SendMessageW(edit_, EM_SETSEL, start, start + length);
}

void EditTextArea::ReplaceSelectedText(const std::string& text) {
    DWORD start = 0, end = 0;
    Selection(start, end);
    const std::string& current = Text();  // make sure the cache is whole first
    ownEdit_ = true;
    // Each programmatic edit is its own undo step: the EDIT would otherwise
    // merge adjacent insertions, and Undo would take back a whole word.
    SendMessageW(edit_, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
    ownEdit_ = false;
    if (end <= current.size() && start <= end)
        cache_.Edit().replace(start, end - start, text);
    else
        cacheValid_ = false;
}

bool EditTextArea::Modified() const { return SendMessageW(edit_, EM_GETMODIFY, 0, 0) != 0; }

void EditTextArea::SetModified(bool modified) { SendMessageW(edit_, EM_SETMODIFY, modified, 0); }

bool EditTextArea::ReadOnly() const { return (GetWindowLongW(edit_, GWL_STYLE) & ES_READONLY) != 0; }

void EditTextArea::SetReadOnly(bool readOnly) { SendMessageW(edit_, EM_SETREADONLY, readOnly, 0); }

// A new font lays the whole document out again (seconds for a long one
// under Wine): only a real change is applied.
void EditTextArea::SetFontName(const std::string& name) {
    if (name == fontName_ && font_) return;
    fontName_ = name;
    ApplyFont();
}

void EditTextArea::SetFontSize(int points) {
    if (points == fontSize_ && font_) return;
    fontSize_ = points;
    ApplyFont();
}

void EditTextArea::ApplyFont() {
    HDC dc = GetDC(edit_);
    const int height = -MulDiv(fontSize_, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(edit_, dc);
    HFONT font =
        CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, ToWide(fontName_).c_str());
    if (!font) return;
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (font_) DeleteObject(font_);
    font_ = font;
}

bool EditTextArea::Visible() const { return IsWindowVisible(edit_) != 0; }

void EditTextArea::SetVisible(bool visible) { ShowWindow(edit_, visible ? SW_SHOW : SW_HIDE); }

bool EditTextArea::Enabled() const { return IsWindowEnabled(edit_) != 0; }

void EditTextArea::SetEnabled(bool enabled) { EnableWindow(edit_, enabled); }

void EditTextArea::SetFocus() { ::SetFocus(edit_); }

// The user's Undo command works in braille mode too, where the control is
// read-only between keys (the EDIT refuses EM_UNDO while read-only).
void EditTextArea::Undo() {
    const bool readOnly = ReadOnly();
    if (readOnly) SetReadOnly(false);
    SendMessageW(edit_, EM_UNDO, 0, 0);
    if (readOnly) SetReadOnly(true);
    cacheValid_ = false;
}

void EditTextArea::CutToClipboard() { SendMessageW(edit_, WM_CUT, 0, 0); }

void EditTextArea::CopyToClipboard() { SendMessageW(edit_, WM_COPY, 0, 0); }

void EditTextArea::PasteFromClipboard() { SendMessageW(edit_, WM_PASTE, 0, 0); }

void EditTextArea::SelectAll() { SendMessageW(edit_, EM_SETSEL, 0, -1); }

}  // namespace celdana::win32

/*
 * Models an edit control in memory: text with CR LF line breaks, a caret, a selection and one
 * level of undo. KeyDriver plays the keyboard: it gives a key or character to the test's handlers
 * first and then, unless it is 0 by then, to the area's default action. Default actions that
 * change the text go through OwnEdit, which calls BeforeChange and then Edit. Positions count
 * bytes, and a line break takes two of them.
 */
#include "fakes/fake_text_area.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/braille/unicode_cells.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace celdana {
namespace {

// Callers pass positions such as caret - 2, which may be negative or past the end; both give
// false.
bool IsLineBreakAt(const std::string& text, int pos) {
    return pos >= 0 && pos + 1 < static_cast<int>(text.size()) && text[pos] == '\r' && text[pos + 1] == '\n';
}

bool IsCaretKey(std::uint16_t key) {
    return key == vk::Left || key == vk::Right || key == vk::Up || key == vk::Down || key == vk::Home ||
           key == vk::End;
}

}  // namespace

void FakeTextArea::ReplaceWholeText(const std::string& text) {
    text_.Overwrite() = text;
    selStart_ = 0;
    selLength_ = 0;
    modified_ = false;
    canUndo_ = false;
}

// Undo is lost and the selection dropped, as in ReplaceWholeText, but the modified flag survives
// the load.
void FakeTextArea::Load(const std::string& text, int caret) {
    const bool modified = modified_;
    ReplaceWholeText(text);
    SetSelStart(caret);
    modified_ = modified;
}

void FakeTextArea::SetSelStart(int pos) {
    selStart_ = std::clamp(pos, 0, TextLength());
    // Moving the caret drops the selection, so set the start before the length.
    selLength_ = 0;
}

void FakeTextArea::SetSelLength(int length) { selLength_ = std::clamp(length, 0, TextLength() - selStart_); }

// Saves the text and caret for Undo before replacing. It does not check for read-only and does not
// call BeforeChange; that is left to the callers.
void FakeTextArea::Edit(int start, int length, std::string_view replacement) {
    undoText_ = Text();
    undoCaret_ = selStart_;
    canUndo_ = true;
    text_.Edit().replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), replacement);
    selStart_ = start + static_cast<int>(replacement.size());
    selLength_ = 0;
    modified_ = true;
}

void FakeTextArea::OwnEdit(int start, int length, std::string_view replacement) {
    BeforeChange(start);
    Edit(start, length, replacement);
}

void FakeTextArea::Undo() {
    if (!canUndo_) return;
    BeforeChange(0);
    // Swapping keeps the undone state, so a second Undo brings the change back: "ab" typed to
    // "abc" goes to "ab", then to "abc" again.
    std::swap(text_.Edit(), undoText_);
    std::swap(selStart_, undoCaret_);
    selStart_ = std::clamp(selStart_, 0, TextLength());
    selLength_ = 0;
    modified_ = true;
}

void FakeTextArea::CopyToClipboard() {
    if (selLength_ > 0)
        clipboard = Text().substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void FakeTextArea::CutToClipboard() {
    if (readOnly_ || selLength_ == 0) return;
    CopyToClipboard();
    OwnEdit(selStart_, selLength_, {});
}

void FakeTextArea::PasteFromClipboard() {
    if (!readOnly_ && !clipboard.empty()) OwnEdit(selStart_, selLength_, clipboard);
}

void FakeTextArea::SelectAll() {
    selStart_ = 0;
    selLength_ = TextLength();
}

void FakeTextArea::DefaultKeyDown(std::uint16_t key, ShiftState shift) {
    if (shift & shift::Alt) return;  // Alt makes it a system key, which the EDIT ignores
    const bool ctrl = (shift & shift::Ctrl) != 0;
    // Only Ctrl+Home and Ctrl+End are modelled among modified caret keys and Delete. Others, such
    // as Shift+Left, throw, so a test cannot pass on behaviour the fake lacks.
    if ((IsCaretKey(key) || key == vk::Delete) && shift != shift::None &&
        !(ctrl && shift == shift::Ctrl && (key == vk::Home || key == vk::End)))
        throw std::logic_error("FakeTextArea does not model this modified key: " + std::to_string(key));

    const int caret = selStart_;
    const int selEnd = selStart_ + selLength_;
    switch (key) {
        // A selection collapses to its start. Otherwise a line break is crossed in one step: in
        // "ab\r\ncd" the caret goes from 4 to 2.
        case vk::Left:
            if (selLength_ > 0)
                SetSelStart(caret);
            else if (caret > 0)
                SetSelStart(caret - (IsLineBreakAt(Text(), caret - 2) ? 2 : 1));
            break;
        case vk::Right:
            if (selLength_ > 0)
                SetSelStart(selEnd);
            else if (caret < TextLength())
                SetSelStart(caret + (IsLineBreakAt(Text(), caret) ? 2 : 1));
            break;
        case vk::Up: {
            const int start = InicioDeLinea(Text(), caret);
            if (start == 0) {
                SetSelStart(caret);
                break;
            }
            // start - 2 is where the previous line's text ends. In "ab\r\ncdef" with the caret at
            // 7, the column is 3 but the line above holds 2 characters, so the caret lands at 2.
            const int prevStart = InicioDeLinea(Text(), start - 2);
            SetSelStart(prevStart + std::min(caret - start, start - 2 - prevStart));
            break;
        }
        case vk::Down: {
            const int end = FinDeLinea(Text(), caret);
            if (end == TextLength()) {
                SetSelStart(caret);
                break;
            }
            // Skips the line break. The column is taken afresh at each move, so passing through a
            // short line loses the wider column.
            const int nextStart = end + 2;
            SetSelStart(nextStart + std::min(caret - InicioDeLinea(Text(), caret),
                                             FinDeLinea(Text(), nextStart) - nextStart));
            break;
        }
        case vk::Home: SetSelStart(ctrl ? 0 : InicioDeLinea(Text(), caret)); break;
        case vk::End: SetSelStart(ctrl ? TextLength() : FinDeLinea(Text(), caret)); break;
        case vk::Delete:
            if (readOnly_) break;
            if (selLength_ > 0)
                OwnEdit(caret, selLength_, {});
            else if (caret < TextLength())
                OwnEdit(caret, IsLineBreakAt(Text(), caret) ? 2 : 1, {});
            break;
        default: break;
    }
}

void FakeTextArea::DefaultChar(char ch) {
    if (readOnly_) return;
    const auto code = static_cast<unsigned char>(ch);
    if (code == 8) {
        if (selLength_ > 0)
            OwnEdit(selStart_, selLength_, {});
        else if (selStart_ > 0) {
            // Backspace after a line break removes both of its bytes, so no lone CR is left.
            const int n = IsLineBreakAt(Text(), selStart_ - 2) ? 2 : 1;
            OwnEdit(selStart_ - n, n, {});
        }
    } else if (code == 13) {
        OwnEdit(selStart_, selLength_, "\r\n");
    } else if (code >= 32 && code != 127) {
        OwnEdit(selStart_, selLength_, std::string(1, ch));
    }
}

KeyDriver::KeyDriver(FakeTextArea& area, KeyHandlers handlers)
    : area_(area), handlers_(std::move(handlers)) {}

void KeyDriver::KeyDown(std::uint16_t key, ShiftState shift) {
    if (handlers_.keyDown) handlers_.keyDown(key, shift);
    // Tested after the handler has run, so a handler that sets the key to 0 cancels the default
    // action.
    if (key != 0) area_.DefaultKeyDown(key, shift);
}

void KeyDriver::Char(char ch) {
    if (handlers_.keyPress) handlers_.keyPress(ch);
    if (ch != 0) area_.DefaultChar(ch);
}

void KeyDriver::KeyUp(std::uint16_t key, ShiftState shift) {
    if (handlers_.keyUp) handlers_.keyUp(key, shift);
}

// Plays a character sent without a physical key. A braille cell goes only to the cell handler and
// never into the text; other characters become one CP1252 byte, or '?' when there is none.
// sentPress, when set, takes the place of keyPress.
void KeyDriver::Sent(char32_t ch) {
    KeyDown(vk::Packet);
    if (const auto puntos = braille::PuntosDeCeldaUnicode(ch)) {
        if (handlers_.cell) handlers_.cell(*puntos);
    } else {
        const int byte = ByteCp1252DeCodigo(ch);
        char c = byte < 0 ? '?' : static_cast<char>(byte);
        if (handlers_.sentPress)
            handlers_.sentPress(c);
        else if (handlers_.keyPress)
            handlers_.keyPress(c);
        if (c != 0) area_.DefaultChar(c);
    }
    KeyUp(vk::Packet);
}

// The character follows even if the keyDown handler cancelled the key, because KeyDown works on
// its own copy. The key stays down until Release.
void KeyDriver::Press(std::uint16_t key, ShiftState shift) {
    KeyDown(key, shift);
    if (const char ch = CharacterOf(key, shift)) Char(ch);
}

void KeyDriver::Type(std::uint16_t key, ShiftState shift) {
    Press(key, shift);
    Release(key, shift);
}

void KeyDriver::Chord(std::string_view keys, std::string_view releaseOrder) {
    // The letters' key codes are their capitals; the space bar's is 32.
    auto code = [](char k) { return static_cast<std::uint16_t>(k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k); };
    // All keys go down before the first is released. With no release order given, they come up in
    // the order pressed.
    for (char k : keys) Press(code(k));
    for (char k : releaseOrder.empty() ? keys : releaseOrder) Release(code(k));
}

char KeyDriver::CharacterOf(std::uint16_t key, ShiftState shift) {
    if (shift & shift::Alt) return 0;  // a system character, not a typed one
    const bool up = (shift & shift::Shift) != 0;
    const bool ctrl = (shift & shift::Ctrl) != 0;
    if (key >= 'A' && key <= 'Z') {
        // Ctrl+A gives 1 and Ctrl+Z 26. Ctrl+H therefore gives 8, which DefaultChar treats as a
        // backspace.
        if (ctrl) return static_cast<char>(key - 'A' + 1);
        return static_cast<char>(up ? key : key - 'A' + 'a');
    }
    if (key >= '0' && key <= '9') {
        if (ctrl) return 0;
        // The Spanish layout's shifted digit row.
        static constexpr char kShifted[] = "=!\"\xB7$%&/()";
        // Indexed by the digit: Shift+7 gives '/' and Shift+0 gives '='.
        return up ? kShifted[key - '0'] : static_cast<char>(key);
    }
    switch (key) {
        case vk::Space: return ' ';
        case vk::Return: return '\r';
        case vk::Back: return '\b';
        case vk::Tab: return '\t';
        case vk::Escape: return '\x1B';
        case vk::OemComma: return ctrl ? 0 : up ? ';' : ',';
        case vk::OemMinus: return ctrl ? 0 : up ? '_' : '-';
        case vk::OemPeriod: return ctrl ? 0 : up ? ':' : '.';
        case vk::Oem3: return ctrl ? 0 : up ? '\xD1' : '\xF1';  // Ñ and ñ on the Spanish layout
        default: return 0;
    }
}

}  // namespace celdana

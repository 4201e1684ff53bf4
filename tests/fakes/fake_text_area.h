// A text area that behaves like the Windows EDIT control where the handlers
// rely on it, and a driver that delivers key strokes the way the platform does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/keys.h"
#include "app/ports/key_handlers.h"
#include "app/ports/text_area.h"

namespace celdana {

// Lines are logical lines split at CR LF; positions count CR LF as two.
// Programmatic edits (ReplaceSelection) work also when read-only, as
// EM_REPLACESEL does. Undo is the EDIT's single level: it swaps the text
// with the one before the last edit, so a second Undo redoes (unlike the
// EDIT, runs of typing are not merged into one step).
class FakeTextArea : public TextArea {
public:
    const std::string& Text() const override { return text_.Get(); }
    std::shared_ptr<const std::string> TextSnapshot() const override { return text_.Share(); }

    int SelStart() const override { return selStart_; }
    void SetSelStart(int pos) override;
    int SelLength() const override { return selLength_; }
    void SetSelLength(int length) override;

    bool Modified() const override { return modified_; }
    void SetModified(bool modified) override { modified_ = modified; }
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }

    std::string FontName() const override { return fontName_; }
    void SetFontName(const std::string& name) override { fontName_ = name; }
    int FontSize() const override { return fontSize_; }
    void SetFontSize(int points) override { fontSize_ = points; }

    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetFocus() override { focused_ = true; }
    bool Focused() const { return focused_; }
    void LoseFocus() { focused_ = false; }  // another control took the focus

    void Undo() override;
    void CutToClipboard() override;
    void CopyToClipboard() override;
    void PasteFromClipboard() override;
    void SelectAll() override;

    // The system clipboard as this text area sees it.
    std::string clipboard;

    // Sets text and caret for a test without touching the modified flag and
    // without telling the before-change listener.
    void Load(const std::string& text, int caret);

    // The control's own reaction to a key-down that the handler let through:
    // Left/Right/Up/Down/Home/End move the caret (Up/Down keep the column
    // where the line allows; Ctrl+Home/Ctrl+End go to the text's ends);
    // Delete deletes the character after the caret, a CR LF as a whole,
    // unless read-only. Page keys do not move the caret here. Selection
    // extension and word moves (Shift or Ctrl with the other caret keys) are
    // not modelled and throw std::logic_error.
    void DefaultKeyDown(std::uint16_t key, ShiftState shift);
    // The control's own reaction to a character: unless read-only, Backspace
    // deletes before the caret (a whole CR LF), Enter inserts CR LF, other
    // control characters insert nothing, any other character is inserted.
    void DefaultChar(char ch);

protected:
    void ReplaceWholeText(const std::string& text) override;  // caret 0, unmodified, no undo, like WM_SETTEXT
    void ReplaceSelectedText(const std::string& text) override { Edit(selStart_, selLength_, text); }

private:
    void Edit(int start, int length, std::string_view replacement);  // one undoable edit
    // An edit the control makes by itself (typing, Delete, cut, paste): told first.
    void OwnEdit(int start, int length, std::string_view replacement);

    CopyOnWriteText text_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool modified_ = false;
    bool readOnly_ = false;
    std::string fontName_;
    int fontSize_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool focused_ = false;

    bool canUndo_ = false;
    std::string undoText_;
    int undoCaret_ = 0;
};

// Delivers keys to a handler set and its text area in the platform's order:
// key-down, then the control's default action unless the handler set the key
// to 0; character, then the control's insertion unless swallowed; key-up.
class KeyDriver {
public:
    KeyDriver(FakeTextArea& area, KeyHandlers handlers);

    void KeyDown(std::uint16_t key, ShiftState shift = shift::None);
    void Char(char ch);
    void KeyUp(std::uint16_t key, ShiftState shift = shift::None);

    // A key going down: its key-down and, for keys that type, its character
    // (letters small unless Shift; Ctrl+letter gives the control character;
    // Alt gives none). Pressing again without Release is the auto-repeat.
    void Press(std::uint16_t key, ShiftState shift = shift::None);
    void Release(std::uint16_t key, ShiftState shift = shift::None) { KeyUp(key, shift); }
    void Type(std::uint16_t key, ShiftState shift = shift::None);  // Press then Release

    // A braille chord written with the key letters and ' ' for the space bar:
    // every key pressed in the order given, then released in `releaseOrder`
    // (the same order when empty).
    void Chord(std::string_view keys, std::string_view releaseOrder = {});

    // A character sent with no key behind it, as a screen reader sends a
    // braille display's cells (SendInput with KEYEVENTF_UNICODE): key-down and
    // key-up of vk::Packet around it. A Unicode braille character goes to the
    // cell handler and is never typed; any other to sentPress (keyPress when
    // null) as its Windows-1252 byte ("?" when it has none).
    void Sent(char32_t ch);

    // The character a key types with these modifiers; 0 when it types none.
    static char CharacterOf(std::uint16_t key, ShiftState shift);

private:
    FakeTextArea& area_;
    KeyHandlers handlers_;
};

}  // namespace celdana

#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "app/keys.h"
#include "app/ports/key_handlers.h"
#include "app/ports/text_area.h"

namespace celdana::win32 {

// The answer to WM_CTLCOLORSTATIC for a read-only EDIT that keeps the
// colours of a writable one instead of turning grey.
LRESULT WritableColours(HDC dc);

// The held modifiers, as the key handlers see them.
ShiftState CurrentShiftState();

// TextArea over a multi-line Unicode EDIT control, which it subclasses
// (SetWindowSubclass) to deliver key events. The text is cached as Windows-1252 so that handlers
// reading it on every key cost no conversion; any message that may edit the
// text behind our back drops the cache. A snapshot shares the cache.
class EditTextArea : public TextArea {
public:
    explicit EditTextArea(HWND edit);
    void SetKeyHandlers(KeyHandlers handlers) { keys_ = std::move(handlers); }
    // Alt with an arrow key reaches the key-down handler too (it arrives as a
    // system key, which is otherwise left to the system).
    void SetAltArrowsToKeyDown(bool on) { altArrows_ = on; }
    ~EditTextArea() override;
    EditTextArea(const EditTextArea&) = delete;
    EditTextArea& operator=(const EditTextArea&) = delete;

    HWND Handle() const { return edit_; }

    const std::string& Text() const override;
    std::shared_ptr<const std::string> TextSnapshot() const override;
    int SelStart() const override;
    void SetSelStart(int pos) override;
    int SelLength() const override;
    void SetSelLength(int length) override;
    bool Modified() const override;
    void SetModified(bool modified) override;
    bool ReadOnly() const override;
    void SetReadOnly(bool readOnly) override;
    std::string FontName() const override { return fontName_; }
    void SetFontName(const std::string& name) override;
    int FontSize() const override { return fontSize_; }
    void SetFontSize(int points) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    void SetFocus() override;
    void Undo() override;
    void CutToClipboard() override;
    void CopyToClipboard() override;
    void PasteFromClipboard() override;
    void SelectAll() override;

protected:
    void ReplaceWholeText(const std::string& text) override;
    void ReplaceSelectedText(const std::string& text) override;

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    void Selection(DWORD& start, DWORD& end) const;
    void ApplyFont();

    HWND edit_;
    WNDPROC controlProc_ = nullptr;  // the control's own window procedure, called after ours
    KeyHandlers keys_;
    bool altArrows_ = false;
    bool packetPending_ = false;  // the next WM_CHAR was sent by a program (VK_PACKET)
    HFONT font_ = nullptr;
    std::string fontName_ = "Courier New";
    int fontSize_ = 13;
    mutable CopyOnWriteText cache_;
    mutable bool cacheValid_ = false;
    bool ownEdit_ = false;  // true while our own call is changing the control
};

}  // namespace celdana::win32

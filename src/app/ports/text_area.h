#pragma once
#include <string>

namespace celdana {

// A multi-line text area holding Windows-1252 text with CR LF line breaks.
// Positions count characters before them, from 0, with CR LF as two.
class TextArea {
public:
    virtual ~TextArea() = default;

    virtual const std::string& Text() const = 0;
    // Replaces the whole text (not undoable, resets the caret). Prefer
    // ReplaceRange for edits: it keeps screen readers and undo calm.
    virtual void SetText(const std::string& text) = 0;
    int TextLength() const { return static_cast<int>(Text().size()); }

    virtual int SelStart() const = 0;       // the caret when nothing is selected
    virtual void SetSelStart(int pos) = 0;  // also clears the selection
    virtual int SelLength() const = 0;
    virtual void SetSelLength(int length) = 0;
    // Replaces the selection with text as one undoable edit (its own undo
    // step), also while read-only; the caret ends after it.
    virtual void ReplaceSelection(const std::string& text) = 0;

    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;

    virtual std::string FontName() const = 0;
    virtual void SetFontName(const std::string& name) = 0;
    virtual int FontSize() const = 0;  // points
    virtual void SetFontSize(int points) = 0;

    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFocus() = 0;

    virtual void Undo() = 0;  // the last edit, also while read-only
    virtual void CutToClipboard() = 0;
    virtual void CopyToClipboard() = 0;
    virtual void PasteFromClipboard() = 0;
    virtual void SelectAll() = 0;
};

}  // namespace celdana

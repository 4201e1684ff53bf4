#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace celdana {

// A text area's own copy of its text, which another thread may keep and read
// while the area goes on changing: Share() hands it over without a copy, and
// the area copies its text at a change only while a shared one is still
// kept (a worker writing it out). The text replaced then stays alive until
// the next such copy, so that a reference taken before the change on this
// thread never dangles.
class CopyOnWriteText {
public:
    const std::string& Get() const { return *text_; }
    std::shared_ptr<const std::string> Share() const { return text_; }
    // The text to change in place.
    std::string& Edit() {
        if (Shared()) Retire(std::make_shared<std::string>(*text_));
        return *text_;
    }
    // The text to replace whole: nothing is copied.
    std::string& Overwrite() {
        if (Shared()) Retire(std::make_shared<std::string>());
        return *text_;
    }

private:
    bool Shared() const {
        if (text_.use_count() > 1) return true;
        // The last other owner let it go: what it read happens before what is written now.
        std::atomic_thread_fence(std::memory_order_acquire);
        return false;
    }
    void Retire(std::shared_ptr<std::string> next) { retired_ = std::exchange(text_, std::move(next)); }

    std::shared_ptr<std::string> text_ = std::make_shared<std::string>();
    std::shared_ptr<std::string> retired_;
};

// A multi-line text area holding Windows-1252 text with CR LF line breaks.
// Positions count characters before them, from 0, with CR LF as two.
class TextArea {
public:
    virtual ~TextArea() = default;

    virtual const std::string& Text() const = 0;
    // The text as it is now, to be read on another thread: taken without a
    // copy (see CopyOnWriteText).
    virtual std::shared_ptr<const std::string> TextSnapshot() const = 0;
    // Replaces the whole text (not undoable, resets the caret). Prefer
    // ReplaceRange for edits: it keeps screen readers and undo calm.
    void SetText(const std::string& text) {
        BeforeChange(0);
        ReplaceWholeText(text);
    }
    int TextLength() const { return static_cast<int>(Text().size()); }

    virtual int SelStart() const = 0;       // the caret when nothing is selected
    virtual void SetSelStart(int pos) = 0;  // also clears the selection
    virtual int SelLength() const = 0;
    virtual void SetSelLength(int length) = 0;
    // Replaces the selection with text as one undoable edit (its own undo
    // step), also while read-only; the caret ends after it.
    void ReplaceSelection(const std::string& text) {
        BeforeChange(SelStart());
        ReplaceSelectedText(text);
    }

    // Told just before the text changes, whoever changes it: the program
    // (SetText, ReplaceSelection) or the control by itself (typing,
    // Backspace, Delete, cut, paste, undo). `from` is the first index that
    // may change.
    void SetBeforeChange(std::function<void(int from)> listener) { beforeChange_ = std::move(listener); }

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

protected:
    // Implementations call this before each change the control makes by itself.
    void BeforeChange(int from) const {
        if (beforeChange_) beforeChange_(from);
    }
    virtual void ReplaceWholeText(const std::string& text) = 0;
    virtual void ReplaceSelectedText(const std::string& text) = 0;

private:
    std::function<void(int)> beforeChange_;
};

}  // namespace celdana

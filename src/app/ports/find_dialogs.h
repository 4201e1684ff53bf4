#pragma once
#include <string>

namespace celdana {

// The two modeless dialogs of the system, find and replace. They stay open
// beside the text; each press of a search or replace button reaches the
// main window as its find or replace event.
enum class FindDialogKind { Find, Replace };

struct FindDialogOptions {
    bool down = true;  // the replace dialog offers no direction: always down
    bool matchCase = false;
    bool wholeWord = false;
};

class FindDialogs {
public:
    virtual ~FindDialogs() = default;
    virtual void Show(FindDialogKind kind) = 0;  // opens it, or brings it forward when open
    virtual std::string SearchText(FindDialogKind kind) const = 0;
    // Also updates the text shown in the dialog while it is open.
    virtual void SetSearchText(FindDialogKind kind, const std::string& text) = 0;
    virtual std::string ReplacementText() const = 0;
    virtual void SetReplacementText(const std::string& text) = 0;
    virtual FindDialogOptions Options(FindDialogKind kind) const = 0;
};

}  // namespace celdana

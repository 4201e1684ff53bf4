// The find and replace dialogs as a test drives them: texts and options are
// set directly, and Show is recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ports/find_dialogs.h"

namespace celdana {

// Search text and options are kept separately for each kind of dialog, so setting one for Find
// leaves Replace as it was; the replacement text is a single value. Show opens nothing and changes
// neither texts nor options.
class FakeFindDialogs : public FindDialogs {
public:
    void Show(FindDialogKind kind) override { shown.push_back(kind); }
    std::string SearchText(FindDialogKind kind) const override { return searchText.at(kind); }
    void SetSearchText(FindDialogKind kind, const std::string& text) override { searchText[kind] = text; }
    std::string ReplacementText() const override { return replacementText; }
    void SetReplacementText(const std::string& text) override { replacementText = text; }
    FindDialogOptions Options(FindDialogKind kind) const override { return options.at(kind); }

    // Both kinds are present from the start because the const getters use at(), which throws for a
    // missing key. A test that clears the map must put them back.
    std::map<FindDialogKind, std::string> searchText{{FindDialogKind::Find, ""},
                                                     {FindDialogKind::Replace, ""}};
    std::string replacementText;
    std::map<FindDialogKind, FindDialogOptions> options{{FindDialogKind::Find, {}},
                                                        {FindDialogKind::Replace, {}}};
    std::vector<FindDialogKind> shown;
};

}  // namespace celdana

// The find and replace dialogs as a test drives them: texts and options are
// set directly, and Show is recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ports/find_dialogs.h"

namespace celdana {

class FakeFindDialogs : public FindDialogs {
public:
    void Show(FindDialogKind kind) override { shown.push_back(kind); }
    std::string FindText(FindDialogKind kind) const override { return findText.at(kind); }
    void SetFindText(FindDialogKind kind, const std::string& text) override { findText[kind] = text; }
    std::string ReplaceText() const override { return replaceText; }
    void SetReplaceText(const std::string& text) override { replaceText = text; }
    FindDialogOptions Options(FindDialogKind kind) const override { return options.at(kind); }

    std::map<FindDialogKind, std::string> findText{{FindDialogKind::Find, ""}, {FindDialogKind::Replace, ""}};
    std::string replaceText;
    std::map<FindDialogKind, FindDialogOptions> options{{FindDialogKind::Find, {}},
                                                        {FindDialogKind::Replace, {}}};
    std::vector<FindDialogKind> shown;
};

}  // namespace celdana

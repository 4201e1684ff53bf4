#pragma once
#include <optional>
#include <string>

#include "core/choice_description.h"

namespace celdana {

// The modal input and choice dialog built from a read description. Returns
// the answer when the user accepts: the selected item's index as digits for
// a list, otherwise the field's text; nothing when cancelled.
class ChoiceDialog {
public:
    virtual ~ChoiceDialog() = default;
    virtual std::optional<std::string> Show(const std::string& caption, const std::string& prompt,
                                            const DescripcionDeDialogo& description) = 0;
};

}  // namespace celdana

#pragma once
#include <string>

#include "app/ports/text_area.h"

namespace celdana {

// Makes the area's text equal to newText by replacing only the range where
// the two differ, as one undoable edit; does nothing when they are equal.
// The range never starts or ends inside a CR LF. The caret ends after the
// replaced range and the area is marked modified: callers then set both as
// their behaviour requires.
void ReplaceTextMinimally(TextArea& area, const std::string& newText);

// Replaces `length` characters from `start` with text as one undoable edit;
// the caret ends after it. For callers that know their edit: no text
// comparison, and no caret move when the edit starts at the caret.
void ReplaceRange(TextArea& area, int start, int length, const std::string& text);

}  // namespace celdana

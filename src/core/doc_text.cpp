#include "core/doc_text.h"

namespace celdana {

std::string DocATxt(std::string_view) { return {}; }

}  // namespace celdana

#include "app/text_update.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace celdana {
namespace {

// Equal blocks are skipped with memcmp; only the block holding the first
// difference is walked byte by byte.
constexpr std::size_t kBlock = 256;

std::size_t CommonPrefix(const char* a, const char* b, std::size_t limit) {
    std::size_t n = 0;
    while (n + kBlock <= limit && std::memcmp(a + n, b + n, kBlock) == 0) n += kBlock;
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

// Length of the common ending of a[0, aLen) and b[0, bLen), at most limit.
std::size_t CommonSuffix(const char* a, std::size_t aLen, const char* b, std::size_t bLen,
                         std::size_t limit) {
    std::size_t n = 0;
    while (n + kBlock <= limit && std::memcmp(a + aLen - n - kBlock, b + bLen - n - kBlock, kBlock) == 0)
        n += kBlock;
    while (n < limit && a[aLen - n - 1] == b[bLen - n - 1]) ++n;
    return n;
}

}  // namespace

void ReplaceTextMinimally(TextArea& area, const std::string& newText) {
    const std::string& old = area.Text();
    const std::size_t shorter = std::min(old.size(), newText.size());
    std::size_t prefix = CommonPrefix(old.data(), newText.data(), shorter);
    if (prefix == old.size() && prefix == newText.size()) return;  // nothing to change
    std::size_t suffix =
        CommonSuffix(old.data(), old.size(), newText.data(), newText.size(), shorter - prefix);
    // Keep both ends of the edit off the middle of a CR LF, so that a line
    // break is replaced whole or not at all.
    if (prefix > 0 && old[prefix - 1] == '\r') --prefix;
    if (suffix > 0 && old[old.size() - suffix] == '\n') --suffix;

    const std::string middle = newText.substr(prefix, newText.size() - prefix - suffix);
    const auto removed = static_cast<int>(old.size() - prefix - suffix);
    area.SetSelStart(static_cast<int>(prefix));
    area.SetSelLength(removed);
    area.ReplaceSelection(middle);
}

void ReplaceRange(TextArea& area, int start, int length, const std::string& text) {
    area.SetSelStart(start);
    area.SetSelLength(length);
    area.ReplaceSelection(text);
}

}  // namespace celdana

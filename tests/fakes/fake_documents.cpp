/*
 * Each dialog call first records what it was shown, then takes the next script from the front of
 * its queue, so scripts must be queued in the order the dialogs will open. The rich-text reader
 * keeps no such queue and looks its answer up by the exact bytes.
 */
#include "fakes/fake_documents.h"

#include <stdexcept>

#include "app/app_error.h"

namespace celdana {

std::optional<std::string> FakeFileDialogs::ShowOpen(
    const std::string& initial, const std::string& filter,
    const std::function<void(const std::string&)>& onSelectionChange) {
    openShown.push_back({initial, filter, 0});
    if (opens.empty()) throw std::logic_error("unscripted open dialog");
    OpenScript script = opens.front();
    opens.pop_front();
    // The script is already off the queue here, so a callback that opens another dialog gets the
    // next one.
    for (const std::string& path : script.selections) onSelectionChange(path);
    return script.chosen;
}

std::optional<std::string> FakeFileDialogs::ShowSave(const std::string& initial, const std::string& filter,
                                                     int& filterIndex) {
    saveShown.push_back({initial, filter, filterIndex});
    if (saves.empty()) throw std::logic_error("unscripted save dialog");
    SaveScript script = saves.front();
    saves.pop_front();
    if (script.chosen && script.filterIndex != 0) filterIndex = script.filterIndex;
    return script.chosen;
}

std::string FakeRichTextReader::PlainTextOfRtf(const std::string& rtf) {
    // Every brace counts, escaped or not: "{\rtf1 {a}" ends at depth 1 and is refused.
    long depth = 0;
    for (char c : rtf) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    if (rtf.rfind("{\\rtf", 0) != 0 || depth != 0) throw AppError("Formato de archivo no v\xE1lido.");
    const auto it = texts.find(rtf);
    return it == texts.end() ? rtf : it->second;
}

}  // namespace celdana

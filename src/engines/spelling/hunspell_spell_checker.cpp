/*
 * Loads one dictionary at a time on a worker thread and answers from it once it is ready. Load
 * starts the worker, which fills either the dictionary or the failure message and then publishes
 * the matching state; the other methods look at that state before touching either. Load,
 * WaitForLoad and the destructor handle the same thread object, so they must not run at the same
 * time.
 */
#include "engines/spelling/hunspell_spell_checker.h"

#include <filesystem>
#include <system_error>

#include "core/spelling/languages.h"
#include "core/text/cp1252.h"

namespace celdana {
namespace {

std::filesystem::path PathOf(const std::string& utf8) {
    // Building from char8_t makes the path read the bytes as UTF-8 on every system, not in the
    // local narrow encoding.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

HunspellSpellChecker::HunspellSpellChecker(LibraryPath libraryPath) : libraryPath_(std::move(libraryPath)) {
    if (!libraryPath_) libraryPath_ = [](const std::string& utf8) { return utf8; };
}

// The worker uses this object's members, and destroying a thread that is still joinable ends the
// program.
HunspellSpellChecker::~HunspellSpellChecker() { WaitForLoad(); }

void HunspellSpellChecker::WaitForLoad() {
    // False before the first load and after a join, so repeated calls do nothing.
    if (worker_.joinable()) worker_.join();
}

void HunspellSpellChecker::Load(const std::string& folder, const std::string& name) {
    // The earlier worker must finish first: it may still write the members reset below, and
    // worker_ cannot be reassigned while joinable.
    WaitForLoad();
    dictionary_.reset();
    failure_.clear();
    state_.store(State::Loading, std::memory_order_release);
    const std::string base = Utf8Of(PathOf(folder) / RutaDesdeTexto(name));
    const std::string aff = libraryPath_(base + ".aff");
    const std::string dic = libraryPath_(base + ".dic");
    const std::string shown = ortografia::NombreDeIdioma(name);
    // The strings are captured by value because Load returns while the worker still needs them.
    // Both catches matter, as an exception leaving a thread ends the program.
    worker_ = std::thread([this, aff, dic, shown] {
        try {
            dictionary_ = std::make_unique<HunspellDictionary>(aff, dic, shown);
            // The release store comes last, so whoever sees Ready through Current also sees the
            // finished dictionary.
            state_.store(State::Ready, std::memory_order_release);
        } catch (const std::exception& e) {
            failure_ = e.what();
            state_.store(State::Unavailable, std::memory_order_release);
        } catch (...) {
            failure_ = "El diccionario \"" + shown + "\" no se pudo leer.";
            state_.store(State::Unavailable, std::memory_order_release);
        }
    });
}

std::string HunspellSpellChecker::Failure() const {
    return Current() == State::Unavailable ? failure_ : std::string();
}

bool HunspellSpellChecker::Check(std::string_view word) {
    // Until a dictionary is ready each word counts as correct, so nothing is marked during loading
    // or after a failure.
    return Current() != State::Ready || dictionary_->Check(word);
}

std::vector<std::string> HunspellSpellChecker::Suggest(std::string_view word) {
    if (Current() != State::Ready) return {};
    return dictionary_->Suggest(word);
}

std::vector<std::string> HunspellSpellChecker::Dictionaries(const std::string& folder) const {
    std::vector<std::string> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), error)) {
        files.push_back(TextoDesdeRuta(entry.path().filename()));
    }
    return ortografia::DiccionariosDe(files);
}

}  // namespace celdana

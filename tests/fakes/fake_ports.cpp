/*
 * Turns calls on the ports into records and scripted answers held in public fields, which tests
 * fill before and read after. Time passes only when a test calls Tick, and message boxes draw on
 * one queue of answers. The file system is a map from path to content: reads, sizes and writes
 * share it, and sets of paths decide which operations throw AppError.
 */
#include "fakes/fake_ports.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/app_error.h"
#include "app/sounds/sound_catalogue.h"

namespace celdana {

std::ostream& operator<<(std::ostream& out, const PlayedSound& sound) {
    // Indexed by the value of SoundMode, so the order here must follow that of the enum.
    const char* const modes[] = {" (sync)", " (async)", " (queued)"};
    return out << sound.name << modes[static_cast<int>(sound.mode)];
}

void FakeSoundPlayer::Play(const std::string& name, SoundMode mode) {
    if (!FindSound(name)) throw std::logic_error("sound not in the catalogue: " + name);
    played.push_back({name, mode});
}

std::vector<std::string> FakeSoundPlayer::Names() const {
    std::vector<std::string> names;
    for (const auto& sound : played) names.push_back(sound.name);
    return names;
}

// Starting again replaces the interval and the handler; the interval is only recorded.
void FakeTimer::Start(int intervalMs, std::function<void()> onTick) {
    interval = intervalMs;
    handler = std::move(onTick);
    running = true;
}

void FakeTimer::Tick() {
    if (running && handler) handler();
}

Answer FakePrompts::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    boxes.push_back({text, caption, flags});
    // A scripted answer goes to any box, even one with just an OK button, so such a box shown
    // before a question uses up the question's answer.
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The low four bits hold the button set; an icon flag such as 0x40 is masked away.
    if ((flags & 0x0F) == box::Ok) return Answer::Ok;
    throw std::logic_error("unscripted question: " + text);
}

DriveType FakeSystemInfo::DriveTypeOf(const std::string& root) const {
    const auto it = driveTypes.find(root);
    return it == driveTypes.end() ? DriveType::Fixed : it->second;
}

std::string FakeSystemInfo::FullPath(const std::string& path) const {
    // "D:\a.txt" comes back as it is, while "carta.txt" is joined to the current folder. Dots and
    // forward slashes are not resolved.
    const bool absolute = (path.size() > 1 && path[1] == ':') || path.rfind("\\\\", 0) == 0;
    return absolute ? path : currentFolder + "\\" + path;
}

bool FakeFileSystem::NoCase::operator()(const std::string& a, const std::string& b) const {
    // Bytes above 127 are left alone, so accented capitals and small letters make different paths.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
}

std::optional<std::string> FakeFileSystem::ReadFile(const std::string& path) const {
    // Checked before the lookup: a locked path throws even when no file is there.
    if (lockedPaths.count(path)) throw AppError("El proceso no tiene acceso al archivo.");
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

std::string FakeFileSystem::ReadHead(const std::string& path, std::size_t maxBytes) const {
    auto data = ReadFile(path);
    if (!data) throw AppError("No se encuentra el archivo.");
    return data->substr(0, maxBytes);
}

std::string FakeFileSystem::ReadAt(const std::string& path, std::uint64_t offset, std::size_t maxBytes) const {
    auto data = ReadFile(path);
    if (!data) throw AppError("No se encuentra el archivo.");
    // The guard is needed because substr throws past the end. For 5 bytes, offset 3 with a maximum
    // of 10 gives the last 2.
    return offset >= data->size() ? std::string() : data->substr(static_cast<std::size_t>(offset), maxBytes);
}

std::uint64_t FakeFileSystem::FileSize(const std::string& path) const {
    // A told size wins over the content and needs no file behind it.
    const auto told = sizes.find(path);
    if (told != sizes.end()) return told->second;
    const auto it = files.find(path);
    if (it == files.end()) throw AppError("No se encuentra el archivo.");
    return it->second.size();
}

bool FakeFileSystem::SameFile(const std::string& a, const std::string& b) const {
    // Two paths are equal when neither sorts before the other.
    return FileExists(a) && !NoCase{}(a, b) && !NoCase{}(b, a);
}

void FakeFileSystem::WriteFile(const std::string& path, const std::string& data) {
    if (failingPaths.count(path)) throw AppError("Acceso denegado.");
    files[path] = data;
    written.push_back(path);
}

bool FakeFileSystem::WriteNewFile(const std::string& path, const std::string& data) {
    if (FileExists(path)) return false;
    WriteFile(path, data);
    return true;
}

void FakeFileSystem::RemoveFile(const std::string& path) {
    if (failingPaths.count(path)) throw AppError("Acceso denegado.");
    // Removing a missing file is no error.
    files.erase(path);
}

void FakeFileSystem::CreateFolder(const std::string& path) {
    if (failingPaths.count(path)) throw AppError("Acceso denegado.");
    folders.insert(path);
}

}  // namespace celdana

#pragma once
#include <optional>
#include <string>
#include <vector>

namespace celdana {

// Where fonts are installed and how the system learns about them. Paths
// are UTF-8 (as everywhere the program keeps a file name, so a user folder
// named "José" works); face names are Windows-1252 text.
class SystemFonts {
public:
    virtual ~SystemFonts() = default;

    // The system's fonts folder as the user's shell folders name it; none
    // when that setting cannot be read.
    virtual std::optional<std::string> SystemFolder() const = 0;
    // The current user's own fonts folder (it may not exist yet); none when
    // the system has no such place.
    virtual std::optional<std::string> UserFolder() const = 0;
    virtual bool FolderExists(const std::string& path) const = 0;
    virtual bool FileExists(const std::string& path) const = 0;

    // Writes the whole file under a temporary name beside it, then renames
    // it into place, so that a failure leaves no partial file at `path`.
    // Creates `path`'s folder when missing. Throws AppError with the
    // system's message.
    virtual void WriteFileAtomically(const std::string& path, const std::string& data) = 0;

    // The font list of the machine or of the current user (face name to
    // file path); reading gives none when the value is missing or the list
    // cannot be opened, writing returns whether the value was written.
    virtual std::optional<std::string> RegisteredFont(bool machine, const std::string& face) const = 0;
    virtual bool RegisterFont(bool machine, const std::string& face, const std::string& path) = 0;

    // Makes the font file usable by this session at once and tells every
    // window that the fonts changed.
    virtual void LoadForSession(const std::string& path) = 0;
    // Asks the system for an ordinary restart (programs may still ask to
    // save their work); returns whether the system accepted the request.
    virtual bool RequestRestart() = 0;
    // The braille font file the program carries.
    virtual std::string BrailleFontData() const = 0;
    // The face names of the screen fonts the system lists now.
    virtual std::vector<std::string> ScreenFonts() const = 0;
};

}  // namespace celdana

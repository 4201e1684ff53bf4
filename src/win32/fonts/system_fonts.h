#pragma once
#include <windows.h>

#include "app/ports/system_fonts.h"

namespace celdana::win32 {

// Fonts folders, the font lists of the registry, session fonts and the
// restart request. The braille font comes from the RCDATA resource
// "ZAVARIROVA6" of `resources` (the program itself).
class WinSystemFonts : public SystemFonts {
public:
    explicit WinSystemFonts(HMODULE resources) : resources_(resources) {}

    std::optional<std::string> SystemFolder() const override;
    std::optional<std::string> UserFolder() const override;
    bool FolderExists(const std::string& path) const override;
    bool FileExists(const std::string& path) const override;
    void WriteFileAtomically(const std::string& path, const std::string& data) override;
    std::optional<std::string> RegisteredFont(bool machine, const std::string& face) const override;
    bool RegisterFont(bool machine, const std::string& face, const std::string& path) override;
    void LoadForSession(const std::string& path) override;
    bool RequestRestart() override;
    std::string BrailleFontData() const override;
    std::vector<std::string> ScreenFonts() const override;

private:
    HMODULE resources_;
};

}  // namespace celdana::win32

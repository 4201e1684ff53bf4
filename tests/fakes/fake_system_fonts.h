// Fonts folders, font lists and session loading in memory. A folder exists
// when it is listed in `folders`; writing into a folder in `readOnlyFolders`
// throws AppError and leaves nothing behind. It starts as a system whose
// fonts folder setting cannot be read (nothing is installed); tests of the
// installation call MachineWithFontsFolder().
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app_error.h"
#include "app/ports/system_fonts.h"

namespace celdana {

class FakeSystemFonts : public SystemFonts {
public:
    std::optional<std::string> SystemFolder() const override { return systemFolder; }
    std::optional<std::string> UserFolder() const override { return userFolder; }
    bool FolderExists(const std::string& path) const override { return folders.count(path) != 0; }
    bool FileExists(const std::string& path) const override { return files.count(path) != 0; }
    void WriteFileAtomically(const std::string& path, const std::string& data) override {
        const std::string folder = path.substr(0, path.rfind('\\'));
        if (readOnlyFolders.count(folder)) throw AppError("Acceso denegado.");
        folders.insert(folder);
        files[path] = data;
    }
    std::optional<std::string> RegisteredFont(bool machine, const std::string& face) const override {
        const auto& list = machine ? machineFonts : userFonts;
        const auto it = list.find(face);
        if (it == list.end()) return std::nullopt;
        return it->second;
    }
    bool RegisterFont(bool machine, const std::string& face, const std::string& path) override {
        if (!(machine ? machineListWritable : userListWritable)) return false;
        (machine ? machineFonts : userFonts)[face] = path;
        return true;
    }
    void LoadForSession(const std::string& path) override { loaded.push_back(path); }
    bool RequestRestart() override {
        ++restartRequests;
        return true;
    }
    std::string BrailleFontData() const override { return "font bytes"; }
    std::vector<std::string> ScreenFonts() const override { return screenFonts; }

    void MachineWithFontsFolder() {
        systemFolder = "C:\\windows\\Fonts";
        folders.insert(*systemFolder);
    }

    std::optional<std::string> systemFolder;
    std::optional<std::string> userFolder = "C:\\users\\ana\\AppData\\Local\\Microsoft\\Windows\\Fonts";
    std::set<std::string> folders;
    std::set<std::string> readOnlyFolders;
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> machineFonts, userFonts;
    bool machineListWritable = true, userListWritable = true;
    std::vector<std::string> loaded;
    int restartRequests = 0;
    std::vector<std::string> screenFonts{"Courier New", "Arial"};
};

}  // namespace celdana

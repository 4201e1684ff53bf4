// The braille font carried in celdana.exe, written, registered and loaded
// the way the first start installs it.
#include "win32/fonts/system_fonts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/app_error.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

class SystemFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        exe_ = LoadLibraryExW(ToWide(CELDANA_EXE_PATH).c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(exe_, nullptr);
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder_ = FromWide(temp) + "celdana-fonts-" + std::to_string(GetCurrentProcessId());
    }
    void TearDown() override {
        if (exe_) FreeLibrary(exe_);
    }
    HMODULE exe_ = nullptr;
    std::string folder_;
};

TEST_F(SystemFontsTest, TheProgramCarriesTheGeneratedFontUnchanged) {
    WinSystemFonts fonts(exe_);
    std::ifstream file(std::string("Z:") + CELDANA_BRAILLE_FONT, std::ios::binary);
    ASSERT_TRUE(file);
    const std::string expected(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(fonts.BrailleFontData(), expected);
}

TEST_F(SystemFontsTest, WrittenIntoANewFolderLoadedForTheSessionAndUsable) {
    WinSystemFonts fonts(exe_);
    const std::string path = folder_ + "\\sub\\ZavarirOVA6.ttf";
    fonts.WriteFileAtomically(path, fonts.BrailleFontData());
    EXPECT_TRUE(fonts.FileExists(path));
    EXPECT_FALSE(fonts.FileExists(path + ".celdana-tmp"));

    fonts.LoadForSession(path);
    bool listed = false;
    for (const std::string& face : fonts.ScreenFonts()) listed = listed || face == "ZavarirOVA6";
    EXPECT_TRUE(listed);

    HDC dc = GetDC(nullptr);
    HFONT font =
        CreateFontW(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"ZavarirOVA6");
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, face);
    EXPECT_STREQ(face, L"ZavarirOVA6");
    WORD glyphs[3]{};
    GetGlyphIndicesW(dc, L"aA\u00F1", 3, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    EXPECT_EQ(glyphs[0], glyphs[1]) << "a capital is drawn as its small letter";
    EXPECT_NE(glyphs[0], 0xFFFF);
    EXPECT_NE(glyphs[2], 0xFFFF);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    RemoveFontResourceW(ToWide(path).c_str());
    DeleteFileW(ToWide(path).c_str());
    RemoveDirectoryW(ToWide(folder_ + "\\sub").c_str());
    RemoveDirectoryW(ToWide(folder_).c_str());
}

TEST_F(SystemFontsTest, AFailedWriteLeavesNoFileAndReportsTheSystemMessage) {
    WinSystemFonts fonts(exe_);
    // A folder that cannot be made: its parent is a file.
    const std::string blocker = folder_ + "-file";
    fonts.WriteFileAtomically(blocker, "x");
    const std::string path = blocker + "\\ZavarirOVA6.ttf";
    EXPECT_THROW(fonts.WriteFileAtomically(path, "data"), AppError);
    EXPECT_FALSE(fonts.FileExists(path));
    DeleteFileW(ToWide(blocker).c_str());
}

TEST_F(SystemFontsTest, UserFontListTakesAndGivesBackAPath) {
    WinSystemFonts fonts(exe_);
    const std::string face = "CeldanaPrueba" + std::to_string(GetCurrentProcessId());
    EXPECT_FALSE(fonts.RegisteredFont(false, face));
    ASSERT_TRUE(fonts.RegisterFont(false, face, "C:\\fuentes\\prueba.ttf"));
    EXPECT_EQ(fonts.RegisteredFont(false, face), "C:\\fuentes\\prueba.ttf");
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0,
                            KEY_SET_VALUE, &key),
              ERROR_SUCCESS);
    RegDeleteValueW(key, ToWide(face).c_str());
    RegCloseKey(key);
    EXPECT_TRUE(fonts.SystemFolder().has_value());  // the shell folders name it
    EXPECT_TRUE(fonts.UserFolder().has_value());
}

}  // namespace
}  // namespace celdana::win32

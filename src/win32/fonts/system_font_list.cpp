/*
 * Lists the names of the installed font families. GDI calls AddFace for the fonts it finds, and
 * the set passed through the LPARAM gathers the names without repeats.
 */
#include <algorithm>
#include <set>

#include "win32/documents/encoding.h"
#include "win32/moving_text/adapters.h"

namespace celdana::win32 {
namespace {

int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
    // Faces for vertical writing ("@...") are not offered.
    if (font->lfFaceName[0] != L'@')
        reinterpret_cast<std::set<std::wstring>*>(names)->insert(font->lfFaceName);
    // Zero would stop the enumeration.
    return 1;
}

}  // namespace

std::vector<std::string> SystemFontList::Fonts() const {
    std::set<std::wstring> names;
    HDC dc = GetDC(nullptr);
    if (!dc) return {};
    LOGFONTW all{};
    // Covers all character sets, so one family can arrive several times.
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(dc, &all, &AddFace, reinterpret_cast<LPARAM>(&names), 0);
    ReleaseDC(nullptr, dc);
    std::vector<std::string> fonts;
    for (const std::wstring& name : names) fonts.push_back(FromWide(name));
    return fonts;  // the window puts them in alphabetical order
}

}  // namespace celdana::win32

#include "core/text/dos_codepage.h"

namespace celdana {
namespace {

constexpr bool ParesEnOrden() {
    for (std::size_t i = 0; i < ParesDosAnsi.size(); ++i) {
        if (ParesDosAnsi[i].dos != 0x80 + i) return false;
    }
    return true;
}
static_assert(ParesEnOrden(), "the pair of MS-DOS byte b must be at index b - 0x80");

// The byte that CaracterDos gives for every byte, with 0 meaning "unchanged"
// already replaced by the byte itself, so a text converts by plain look-up.
using TablaDeBytes = std::array<unsigned char, 256>;

constexpr TablaDeBytes TablaIdentidad() {
    TablaDeBytes t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
    return t;
}

constexpr TablaDeBytes ConstruirWindowsADos() {
    TablaDeBytes t = TablaIdentidad();
    // Walk the pairs backwards so that the first pair holding a Windows byte is
    // the one that stays (0xA6 goes to 0xB3, not 0xDD).
    for (int i = static_cast<int>(ParesDosAnsi.size()) - 1; i >= 0; --i) {
        const ParDosAnsi par = ParesDosAnsi[i];
        if (par.windows >= 0x80 && par.windows != 0xFF) t[par.windows] = par.dos;
    }
    return t;
}

constexpr bool DosConvertible(unsigned char dos) { return dos < 0xA9 || dos == 0xAD; }

constexpr TablaDeBytes ConstruirDosAWindows() {
    TablaDeBytes t = TablaIdentidad();
    for (const ParDosAnsi par : ParesDosAnsi) {
        if (DosConvertible(par.dos)) t[par.dos] = par.windows;
    }
    return t;
}

constexpr TablaDeBytes kWindowsADosTabla = ConstruirWindowsADos();
constexpr TablaDeBytes kDosAWindowsTabla = ConstruirDosAWindows();

void Convertir(std::string& texto, const TablaDeBytes& tabla) {
    for (char& c : texto) c = static_cast<char>(tabla[static_cast<unsigned char>(c)]);
}

}  // namespace

char CaracterDos(int direccion, char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80 || b == 0xFF) return 0;
    if (direccion == kWindowsADos) {
        for (const ParDosAnsi par : ParesDosAnsi) {
            if (par.windows == b) return static_cast<char>(par.dos);
        }
        return 0;
    }
    if (direccion == kDosAWindows) {
        // The pairs are indexed by MS-DOS byte from 0x80.
        return DosConvertible(b) ? static_cast<char>(ParesDosAnsi[b - 0x80].windows) : 0;
    }
    return 0;
}

void TextoADos(std::string& texto) { Convertir(texto, kWindowsADosTabla); }

void TextoDesdeDos(std::string& texto) { Convertir(texto, kDosAWindowsTabla); }

}  // namespace celdana

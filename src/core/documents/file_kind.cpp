#include "core/documents/file_kind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/braille/brf.h"
#include "core/braille/file_code.h"
#include "core/text/character_classes.h"
#include "core/text/dos_codepage.h"
#include "core/text/unicode_text.h"

namespace celdana {
namespace {

using U = unsigned char;

constexpr std::string_view kMarcaRtf = "{\\rtf";
// The first six bytes of the compound-document signature; the seventh is
// 0x1A, where reading stops.
constexpr std::string_view kMarcaDoc = "\xD0\xCF\x11\xE0\xA1\xB1";
constexpr U kFinDeArchivo = 0x1A;
// A PDF's mark, looked for in the first kilobyte as PDF readers do.
constexpr std::string_view kMarcaPdf = "%PDF-";
constexpr std::size_t kInicioPdf = 1024;
constexpr std::size_t kLargoDeLinea = 256;
// MS-DOS codes of ü é á í ó ú ñ Ñ; a code is listed when "[code]" occurs.
constexpr std::string_view kCodigosDos = "[129][130][160][161][162][163][164][165]";
constexpr U kExclamacionDos = 161;  // ¡ in code page 1252, í in code page 850: not a sign

const std::array<bool, 256> kEnListaDos = [] {
    std::array<bool, 256> en{};
    for (int c = 0; c < 256; ++c) {
        std::string marca = "[" + std::to_string(c) + "]";
        en[c] = kCodigosDos.find(marca) != std::string_view::npos;
    }
    return en;
}();

bool EsLetra(U c) { return EsVocalMinuscula(static_cast<char>(c)) || EsConsonante(static_cast<char>(c)); }

// Bytes that mark a binary file (the byte 0 among them: a text never holds it).
bool EsControlBinario(U c) { return c == 0xFF || c <= 0x08 || (c >= 0x10 && c <= 0x1F); }

// The extension, point included, in lower case: "" when the name has none.
std::string Extension(std::string_view nombre) {
    const std::size_t barra = nombre.find_last_of("/\\");
    const std::size_t punto = nombre.find_last_of('.');
    if (punto == std::string_view::npos || (barra != std::string_view::npos && punto < barra)) return {};
    std::string e(nombre.substr(punto));
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<U>(c)));
    return e;
}

// Extensions of files that are not text: a first "i" as second character
// (.ico .ini), a first "a" as third (.wav .bat .dat), or a "y", "h" or "j"
// anywhere (.sys .htm .hlp .jpg). Positions count characters, so a UTF-8
// name counts each of its characters once.
bool EsExtensionBinaria(std::string_view nombre) {
    const std::string e = Extension(nombre);
    std::size_t posicion = 0;  // 1-based character position
    bool vistaI = false, vistaA = false;
    for (U c : e) {
        if ((c & 0xC0) != 0x80) ++posicion;
        if (c == 'i' && !vistaI) {
            vistaI = true;
            if (posicion == 2) return true;
        }
        if (c == 'a' && !vistaA) {
            vistaA = true;
            if (posicion == 3) return true;
        }
        if (c == 'y' || c == 'h' || c == 'j') return true;
    }
    return false;
}

// A code "x#65x": a number sign between two equal characters above the blank
// followed by at most 255 written in digits (the first four read).
bool TieneCodigoNumerico(std::string_view linea) {
    for (std::size_t k = 0; k + 1 < linea.size(); ++k) {
        if (linea[k] != '#' || !std::isdigit(static_cast<U>(linea[k + 1]))) continue;
        std::size_t fin = k + 1;
        int n = 0;
        while (fin < linea.size() && std::isdigit(static_cast<U>(linea[fin]))) {
            if (fin - (k + 1) < 4) n = n * 10 + (linea[fin] - '0');
            ++fin;
        }
        if (n > 255 || k == 0 || fin >= linea.size()) continue;
        const U antes = static_cast<U>(linea[k - 1]);
        if (antes > 0x20 && antes == static_cast<U>(linea[fin])) return true;
    }
    return false;
}

bool TieneLlaveAntesDeLetra(std::string_view linea) {
    for (std::size_t k = 0; k + 1 < linea.size(); ++k) {
        if (linea[k] == '{' && EsLetra(static_cast<U>(linea[k + 1]))) return true;
    }
    return false;
}

// The kind by the tests of lines: Texto, Rtf, Doc, Binario, Braille or Dos.
TipoDetectado TipoPorLineas(std::string_view datos, std::string_view nombre) {
    const bool extensionBinaria = EsExtensionBinaria(nombre);
    std::size_t leidos = 0;
    int lineasConLetras = 0;
    bool marcaDeLlave = false;
    bool primeraLinea = true;
    std::string linea;
    linea.reserve(kLargoDeLinea);
    std::size_t k = 0;
    bool fin = false;
    while (!fin) {
        // Collect one line: a CR ends it, LFs are dropped, 256 characters end it.
        linea.clear();
        while (linea.size() < kLargoDeLinea) {
            if (k >= datos.size() || static_cast<U>(datos[k]) == kFinDeArchivo) {
                fin = true;
                break;
            }
            const char c = datos[k++];
            ++leidos;
            if (c == '\r') break;
            if (c != '\n') linea += c;
        }
        if (primeraLinea) {
            if (linea.find(kMarcaRtf) != std::string::npos) return TipoDetectado::Rtf;
            if (linea.starts_with(kMarcaDoc)) return TipoDetectado::Doc;
        }
        if (leidos > kLimiteTipo) return TipoDetectado::Texto;
        if (linea.empty()) continue;
        if (extensionBinaria || TieneCodigoNumerico(linea)) return TipoDetectado::Binario;
        for (char c : linea) {
            if (EsControlBinario(static_cast<U>(c))) return TipoDetectado::Binario;
        }
        bool conLetras = false;
        for (char c : linea) conLetras = conLetras || EsLetra(static_cast<U>(c));
        if (conLetras && ++lineasConLetras == 1) marcaDeLlave = TieneLlaveAntesDeLetra(linea);
        primeraLinea = false;
        if (lineasConLetras == 1 && marcaDeLlave && LineaBrailleAANSI(linea) != linea)
            return TipoDetectado::Braille;
        for (char c : linea) {
            const U u = static_cast<U>(c);
            if (kEnListaDos[u] && u != kExclamacionDos && CaracterDos(kDosAWindows, c) != 0)
                return TipoDetectado::Dos;
        }
    }
    return TipoDetectado::Texto;
}

// UTF-16 text with its mark: no unpaired surrogate and no control character
// but tab, LF, form feed and CR in the examined part.
std::optional<TipoDetectado> TipoUtf16(std::string_view datos) {
    if (!TieneMarcaUtf16(datos)) return std::nullopt;
    const bool be = static_cast<U>(datos[0]) == 0xFE;
    const std::size_t fin = std::min(datos.size(), kLimiteTipo) & ~std::size_t{1};
    bool altaPendiente = false;
    for (std::size_t k = 2; k < fin; k += 2) {
        const unsigned u = be ? (static_cast<U>(datos[k]) << 8 | static_cast<U>(datos[k + 1]))
                              : (static_cast<U>(datos[k + 1]) << 8 | static_cast<U>(datos[k]));
        const bool alta = u >= 0xD800 && u <= 0xDBFF;
        const bool baja = u >= 0xDC00 && u <= 0xDFFF;
        if (baja != altaPendiente) return std::nullopt;
        altaPendiente = alta;
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\f' && u != '\r') return std::nullopt;
    }
    // A surrogate pair cut by the limit is fine; an odd final byte of a
    // short file is not text.
    if (datos.size() < kLimiteTipo && (datos.size() % 2 != 0 || altaPendiente)) return std::nullopt;
    return be ? TipoDetectado::Utf16Be : TipoDetectado::Utf16;
}

struct Codigo {
    TipoDetectado tipo;
    std::string_view codigo;
};
constexpr Codigo kCodigos[] = {
    {TipoDetectado::Texto, ""},      {TipoDetectado::Rtf, "rtf"},       {TipoDetectado::Doc, "doc"},
    {TipoDetectado::Binario, "bin"}, {TipoDetectado::Braille, "bra"},   {TipoDetectado::Dos, "asc"},
    {TipoDetectado::Utf8, "utf8"},   {TipoDetectado::Utf16, "utf16"},   {TipoDetectado::Utf16Be, "utf16be"},
    {TipoDetectado::Docx, "docx"},   {TipoDetectado::Odt, "odt"},       {TipoDetectado::Epub, "epub"},
    {TipoDetectado::Brf, "brf"},     {TipoDetectado::Pdf, "pdf"},
};

// The examined part holds only braille ASCII, line breaks and form feeds.
bool EsBrf(std::string_view cabecera) {
    return braille::SonBytesBrf(cabecera.substr(0, std::min(cabecera.size(), kLimiteTipo)));
}

}  // namespace

std::string_view CodigoDeTipo(TipoDetectado tipo) {
    for (const Codigo& c : kCodigos)
        if (c.tipo == tipo) return c.codigo;
    return {};
}

std::optional<TipoDetectado> TipoDeCodigo(std::string_view codigo) {
    for (const Codigo& c : kCodigos)
        if (c.codigo == codigo) return c.tipo;
    return std::nullopt;
}

TipoDetectado TipoDeArchivo(std::string_view cabecera, std::string_view nombre) {
    if (cabecera.substr(0, kInicioPdf).find(kMarcaPdf) != std::string_view::npos) return TipoDetectado::Pdf;
    if (const auto utf16 = TipoUtf16(cabecera)) return *utf16;
    const std::string extension = Extension(nombre);
    if (extension == ".brf" && EsBrf(cabecera)) return TipoDetectado::Brf;
    const TipoDetectado tipo = TipoPorLineas(cabecera, nombre);
    if (extension == ".brl" && tipo != TipoDetectado::Braille && EsBrf(cabecera)) return TipoDetectado::Brf;
    if (tipo == TipoDetectado::Texto || tipo == TipoDetectado::Dos) {
        if (TieneMarcaUtf8(cabecera)) return TipoDetectado::Utf8;
        // The part the test reads: up to 0x1A, at most kLimiteTipo bytes.
        std::string_view examinada = cabecera.substr(0, std::min(cabecera.size(), kLimiteTipo));
        examinada =
            examinada.substr(0, std::min(examinada.size(), examinada.find(static_cast<char>(kFinDeArchivo))));
        const bool cortada = examinada.size() == kLimiteTipo;
        const ValidezUtf8 v = ComprobarUtf8(examinada, cortada);
        if (v.valido && v.multibyte) return TipoDetectado::Utf8;
    }
    return tipo;
}

}  // namespace celdana

// The text of the moving-text window: tidying a document into one line with
// its paragraph starts, the word steps that move it, and the lines of the
// braille line mode.
//
// Positions are 1-based as in the text helpers. Every function is linear in
// the length of its text (a megabyte is a normal document).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace celdana {

// Put where a sentence end stood at the end of a line; a word separator.
inline constexpr char kMarcaFinDeFrase = '\xFF';

// The 230-character text shown when the editor holds 10 characters or fewer.
extern const std::string TextoDemostracion;

// Timer intervals in milliseconds of the speeds 1 to 10 (index 0 is speed 1).
inline constexpr std::array<int, 10> TablaVelocidades{1000, 898, 796, 694, 592, 490, 388, 286, 184, 82};

// The sixteen basic colours as 0xRRGGBB, for the indexes 1 to 16 (index 0 is
// colour 1, black; index 15 is colour 16, white).
inline constexpr std::array<std::uint32_t, 16> TablaColores{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The window's own colours: black text on white.
inline constexpr int kColorDeFondoInicial = 16;
inline constexpr int kColorDeTextoInicial = 1;

// The tidying of a document into one line, in this order: blanks before a
// line break go; two line breaks in a row become "|"; a sentence end (. ! ?)
// at the end of a line keeps a marker instead of the break; other line breaks
// become blanks; runs of blanks become one; a blank after a marker goes;
// trailing control characters (1 to 31) go; leading blanks go.
std::string OrdenarTexto(const std::string& texto);

// The paragraph starts of a tidied text: 1, and every sentence end (. ? !)
// that is followed by a marker and a capital letter, or that is the last
// character. The markers after those sentence ends become "|"; others stay.
// An empty text has no paragraphs.
std::vector<int> MarcarParrafos(std::string& texto);

// SaltarPalabras(n, 1, text) for the word steps of a moving text, keeping the
// answer of the last call: a step one word further costs the length of that
// word, not a walk from the start of the text. Olvidar() must be called when
// the text changes.
class RecorridoDePalabras {
public:
    int Posicion(int palabras, const std::string& texto);
    void Olvidar() { palabras_ = -1; }

private:
    int palabras_ = -1;
    int posicion_ = 0;
};

// The word to move over at a step, given the position SaltarPalabras gives
// for the steps done so far (`pasos`); empty at the end of the text. Before
// the first step a position that starts no word is moved to the first word
// start; a text without one is at its end at once.
std::string PasoDePalabra(int pasos, int posicion, const std::string& texto);

// The lines of the braille line mode: at most `caracteres` characters each,
// broken at blanks, none starting with one unless the text does; a word
// longer than a line is cut into pieces of the line's length. The last line
// is the rest of the text, less a final blank.
std::vector<std::string> ConstruirLineasBraille(const std::string& texto, int caracteres);

// The choice of the braille line configuration dialog (0 to 14).
struct ConfiguracionLineaBraille {
    int caracteresPorLinea;
    int milisegundosPorPalabra;
};
ConfiguracionLineaBraille ConfiguracionDeLineaBraille(int indice);

// The words of a braille line: its blanks plus one.
int PalabrasDeLinea(const std::string& linea);

}  // namespace celdana

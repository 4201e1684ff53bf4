// What the spell checker takes for a word in the program's Windows-1252
// text, and which words it leaves alone.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace celdana::ortografia {

// A word of the text: where it starts and how many characters it has.
struct Palabra {
    int inicio = 0;
    int largo = 0;
    int Fin() const { return inicio + largo; }
    friend bool operator==(const Palabra&, const Palabra&) = default;
};

// Letters as Spanish and English write them: A-Z, a-z, the accented
// letters, ñ, ü and the other letters of Windows-1252 (not × and ÷).
bool EsLetra(char c);

// The words to check in text[desde, hasta), in order. A word is a run of
// letters; an apostrophe between two letters belongs to it ("don't"). Left
// out, as no dictionary holds them: runs joined to a digit or to º and ª
// (tokens with digits, ordinals such as 1º and 21ª), and every run of a
// web or e-mail address (a blank-separated token holding "@", "://" or
// starting with "www.").
std::vector<Palabra> PalabrasARevisar(std::string_view texto, int desde = 0, int hasta = -1);
// The same words handed to f one by one, starting before `hasta` (-1: the
// end); f returns false to stop, and so does this then.
bool RecorrerPalabras(std::string_view texto, int desde, int hasta,
                      const std::function<bool(const Palabra&)>& f);

// The word to check that ends just before `fin`; nothing when the text
// before `fin` ends in no such word. Whether what stands at `fin` finishes a
// word is the caller's to know (TerminaPalabra): used when a blank, a sign
// or a line break has just been typed there.
std::optional<Palabra> PalabraTerminadaEn(std::string_view texto, int fin);

// Whether a typed character finishes a word: a blank, a line break or a
// punctuation sign (anything that is no letter, no digit and no apostrophe).
bool TerminaPalabra(char c);

// The sentence a word stands in: from after the previous ". ! ?" or line
// break to the next one (included), without the blanks around it.
std::string FraseDe(std::string_view texto, const Palabra& palabra);

}  // namespace celdana::ortografia

// The Thiel Porta embosser's braille character code: the byte the embosser
// prints as each braille cell, its set-up commands, and the job text built
// from a document.
#pragma once

#include <string>
#include <string_view>

namespace celdana::braille {

// The 17 set-up commands sent before a job while the embosser is not yet
// configured: ESC "!" command CR LF each, 120 bytes in all.
extern const std::string_view InicioThiel;

// A document rewritten in the embosser's code (Windows-1252 in and out):
// capitals and digits get their signs, accented vowels, ñ and some marks
// their own codes, and runs of four or more line breaks become three. The
// embosser lays out lines and pages itself.
std::string TextoABraille(const std::string& texto);

// The job text of a document: each of its lines (CR LF separated) with at
// most two leading blanks, inner runs of blanks cut to one and no trailing
// blanks, each followed by CR LF. An empty document gives an empty job.
std::string TextoDelTrabajo(const std::string& documento);

}  // namespace celdana::braille

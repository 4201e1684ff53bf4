// The mailto address that hands a document to the e-mail program: the
// recipient, copy and subject come from header lines of the document
// ("para:", "cc:", "asunto:" in any case), every other line is the body.
#pragma once

#include <string>
#include <vector>

namespace celdana {

// Put in place of a header line, so that it is left out of the body.
inline const std::string MarcaCabecera = "\xFF";

// Every byte of the UTF-8 form of a Windows-1252 text outside the unreserved
// characters (A-Z a-z 0-9 - . _ ~) written as %XX.
std::string CodificarParaUrl(const std::string& texto);

// The address "MailTo:recipient?CC=copy&Subject=subject&Body=body" (the CC
// and Subject parts only when present), every part percent-encoded, each
// body line followed by %0D%0A. Header lines in `lineas` are replaced by
// MarcaCabecera.
std::string DireccionDeCorreo(std::vector<std::string>& lineas);

}  // namespace celdana

// The line under the caret read as a small command: finding the line,
// tidying its blanks, splitting it into a command and its parameters, and
// telling what kind of command it is (a reminder time, a date, a calculation,
// or something for the shell).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/text/cp1252_literal.h"

namespace celdana {

// A stretch of the document: 0-based offset of its first character and its
// length. `texto` holds the characters of the stretch.
struct LineaLeida {
    std::size_t inicio = 0;
    std::size_t largo = 0;
    std::string texto;
};

// The line a command is read from, for a caret that has `caret` characters
// before it. Lines end in CR LF. With the caret at the start of an empty line
// the line before it is taken; the line runs up to the next CR or the end.
LineaLeida LineaDelCursor(const std::string& texto, std::size_t caret);

// Leading blanks removed, every run of blanks cut to one.
std::string LimpiarLinea(const std::string& linea);

struct ComandoYParametros {
    std::string comando;
    std::string parametros;
};

// Splits a cleaned line at the blank of its first `" ` pair, or, when it
// holds no double quote, at its first blank; otherwise the whole line is the
// command. The blank at the split belongs to neither part.
ComandoYParametros DividirComando(const std::string& linea);

enum class TipoDeComando { Aviso, Fecha, Calculo, Programa };

// The first kind whose characters the command is made of: digits and the
// time separator (a reminder); exactly 10 digits and date separators (a
// date); digits, blanks, brackets and "+-*/@%<=>", with at most one decimal
// comma between two digits in each number (a calculation); anything else
// goes to the shell. Every character of a separator text counts.
TipoDeComando TipoDe(const std::string& comando, const std::string& separadorHora,
                     const std::string& separadorFecha);

// The reminder time of a command of digits and time separators, as hours
// times 100 plus minutes; no value when what is left holds no digit or does
// not fit an int.
std::optional<int> LeerHoraAviso(const std::string& comando, const std::string& separadorHora);

// Whether a reminder value names a minute of the day that can still come:
// 1 to 2359 (values like 1299 fire at the next whole hour).
bool HoraAvisoPosible(int hora);

struct Fecha {
    int dia = 0;
    int mes = 0;
    int anio = 0;
};

// Reads a date of three numbers split by the date separator, in the order of
// day, month and year given by the short date format ("dd/MM/yyyy",
// "M/d/yyyy", "yyyy-MM-dd"...). A one- or two-digit year is of the 2000s.
// No value when the text is no date of the Gregorian calendar.
std::optional<Fecha> LeerFecha(const std::string& comando, const std::string& separadorFecha,
                               const std::string& formatoCorto);

// Sunday = 0 ... Saturday = 6.
int DiaDeLaSemana(const Fecha& fecha);

inline constexpr std::array<const char*, 7> DiasDeLaSemana = {"Domingo",
                                                              "Lunes",
                                                              "Martes",
                                                              "Miércoles"_cp1252,
                                                              "Jueves",
                                                              "Viernes",
                                                              "Sábado"_cp1252};

// The time of day as the number hhmm (14:05 is 1405).
inline int HoraComoNumero(int horas, int minutos) { return horas * 100 + minutos; }

}  // namespace celdana

// Names of the embosser's ports: a prefix, "COM" for the serial ports or
// "LPT" for the parallel ones, and the port's number ("COM3", "LPT10").
#pragma once

#include <string>
#include <string_view>

namespace celdana {

inline constexpr std::string_view kPrefijoSerie = "COM";
inline constexpr std::string_view kPrefijoParalelo = "LPT";

// The port's name: the prefix and the decimal number, nothing in front.
std::string NombrePuerto(std::string_view prefijo, int numero);

// Whether a port name ("COM3") or a prefix ("COM") is of a serial port,
// whose line (speed, parity, bits) must be set up before writing to it.
bool EsPuertoSerie(std::string_view nombre);

}  // namespace celdana

// Embossing the document on a Thiel Porta over a serial or parallel port.
#include <optional>
#include <string>

#include "app/app_error.h"
#include "app/main_window.h"
#include "core/braille/embosser_code.h"
#include "core/port_names.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

// Sets up a serial line; answers the job's error when the port refuses.
std::optional<std::string> ConfigurarLineaSerie(PortConnection& puerto) {
    switch (puerto.ConfigureSerialLine()) {
        case SerialSetup::Done: return std::nullopt;
        case SerialSetup::StateUnreadable: return "Imposible configurar puerto";
        case SerialSetup::StateRefused: return "No se pudo configurar el puerto.";
    }
    return std::nullopt;
}

}  // namespace

void TForm1::PortaThielComClick() { ImprimirBraille(std::string(kPrefijoSerie)); }
void TForm1::PortaThielLPTClick() { ImprimirBraille(std::string(kPrefijoParalelo)); }

// The job is built in a text of its own: the chord keyboard's working copy
// stays as it is, so a chord held meanwhile still writes its own letter.
void TForm1::ImprimirBraille(const std::string& prefijo) {
    PortaThiel(prefijo, braille::TextoABraille(braille::TextoDelTrabajo(Memo1.Text())));
}

// Tries the ports of the kind from 10 down to 1 and sends the job to the
// first that takes all of it. While the embosser is not configured, its
// set-up commands go first.
//
// A serial port's line is set up for every job, and a port whose line
// cannot be set up is passed over like a missing one: a Bluetooth or USB
// serial port that is not connected, or a phantom port, opens all the same
// and would otherwise take the job into nothing. Machines often have such
// ports above the embosser's. A port that refuses the set-up commands still
// gets the text, whose refusal moves the search on. Set-up failures are told
// only where they matter: for the port that took the job, or when none did.
void TForm1::PortaThiel(const std::string& prefijo, const std::string& texto) {
    const bool serie = EsPuertoSerie(prefijo);
    std::optional<std::string> lineaFallida;  // the first serial set-up refused
    bool comandosRechazados = false;          // a port refused the set-up commands
    bool textoIntentado = false;              // a port got as far as the text
    for (int n = 10; n >= 1; --n) {
        const std::string nombre = NombrePuerto(prefijo, n);
        const auto puerto = p_.devices.Open(nombre);
        if (!puerto) continue;
        if (serie) {
            if (auto error = ConfigurarLineaSerie(*puerto)) {
                if (!lineaFallida) lineaFallida = std::move(error);
                continue;
            }
        }
        bool rechazaComandos = false;
        if (!ImpresoraConfigurada_) {
            rechazaComandos = puerto->Write(braille::InicioThiel) != braille::InicioThiel.size();
            if (!rechazaComandos && serie) ImpresoraConfigurada_ = true;
        }
        textoIntentado = true;
        const std::size_t escritos = puerto->Write(texto);
        if (escritos > 0 && escritos == texto.size()) {
            if (rechazaComandos) Informar("Imposible configurar Impresora.");
            Informar(std::to_string(escritos) + " bytes enviados a " + nombre + ".");
            return;
        }
        comandosRechazados |= rechazaComandos;
    }
    if (comandosRechazados) Informar("Imposible configurar Impresora.");
    // Every port found was a serial one that could not be set up: that is
    // the reason to give.
    if (lineaFallida && !textoIntentado) throw AppError(*lineaFallida);
    throw AppError("Error: el texto no pudo ser enviado a ningún puerto "_cp1252 + prefijo + ".");
}

}  // namespace celdana

// Embossing the document on a Thiel Porta over a serial or parallel port.
#include <string>

#include "app/app_error.h"
#include "app/main_window.h"
#include "core/braille/embosser_code.h"

namespace celdana {

void TForm1::PortaThielComClick() { ImprimirBraille("COM"); }
void TForm1::PortaThielLPTClick() { ImprimirBraille("LPT"); }

// The job is built in a text of its own: the chord keyboard's working copy
// stays as it is, so a chord held meanwhile still writes its own letter.
void TForm1::ImprimirBraille(const std::string& prefijo) {
    PortaThiel(prefijo, braille::TextoABraille(braille::TextoDelTrabajo(Memo1.Text())));
}

// Tries the ports of the kind from 10 down to 1 and sends the job to the
// first that takes all of it. While the embosser is not configured, its
// set-up commands go first (and a serial line is set up before them).
void TForm1::PortaThiel(const std::string& prefijo, const std::string& texto) {
    const bool serie = prefijo == "COM";
    for (int n = 10; n >= 1; --n) {
        const std::string nombre = prefijo + std::to_string(n);
        const auto puerto = p_.devices.Open(nombre);
        if (!puerto) continue;
        if (!ImpresoraConfigurada_) {
            if (serie) ConfigurarLineaSerie(*puerto);
            if (puerto->Write(braille::InicioThiel) != braille::InicioThiel.size()) {
                Informar("Imposible configurar Impresora.");
            } else if (serie) {
                ImpresoraConfigurada_ = true;
            }
        }
        const std::size_t escritos = puerto->Write(texto);
        if (escritos > 0 && escritos == texto.size()) {
            Informar(std::to_string(escritos) + " bytes enviados a " + nombre + ".");
            return;
        }
    }
    throw AppError("Error: el texto no pudo ser enviado a ning\xFAn puerto " + prefijo + ".");
}

// A serial port that cannot be set up ends the whole job.
void TForm1::ConfigurarLineaSerie(PortConnection& puerto) {
    switch (puerto.ConfigureSerialLine()) {
        case SerialSetup::Done: return;
        case SerialSetup::StateUnreadable: throw AppError("Imposible configurar puerto");
        case SerialSetup::StateRefused: throw AppError("No se pudo configurar el puerto.");
    }
}

}  // namespace celdana

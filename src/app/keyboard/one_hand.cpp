// One-handed braille: with one hand's three dot keys a cell is typed in two
// presses, its left column and then its right column.
#include <string>

#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/sounds/sound_names.h"

namespace celdana {
namespace {

// A first half waits this many timer ticks (5 seconds) for its second.
constexpr int kPulsosDeMitad = 100;

}  // namespace

void TForm1::EntregarAcorde(const std::string& acorde) {
    if (ProbarTodasLasTeclas(acorde)) return;
    std::string celda = acorde;
    if (!UnirMitad(celda)) return;
    if (ProbarLetra(celda)) return;
    EjecutarAcorde(celda);
}

bool TForm1::UnirMitad(std::string& acorde) {
    if (UnaMano_ == braille::Mano::Ninguna) return true;
    const auto mitad = braille::LeerMediaCelda(UnaMano_, acorde);
    if (!mitad) {
        // Keys of the other hand too: a whole two-handed chord, which ends a
        // pending half.
        if (PrimeraMitad_) {
            PrimeraMitad_.reset();
            Sonar(sound::Negativo);
        }
        return true;
    }
    if (!PrimeraMitad_) {
        PrimeraMitad_ = *mitad;
        PulsosMitad_ = 0;
        Sonar(sound::Alto);
        return false;
    }
    acorde = braille::UnirMediasCeldas(*PrimeraMitad_, *mitad);
    PrimeraMitad_.reset();
    return true;
}

bool TForm1::DescartarMitad() {
    if (!PrimeraMitad_) return false;
    PrimeraMitad_.reset();
    Sonar(sound::Negativo);
    return true;
}

// Not while a chord is held: the second half is on its way.
void TForm1::CaducarMitad() {
    if (!PrimeraMitad_ || !TeclasPulsadas_.empty()) return;
    if (++PulsosMitad_ <= kPulsosDeMitad) return;
    PrimeraMitad_.reset();
    Sonar(sound::Bajo);
}

void TForm1::PonerUnaMano(braille::Mano mano) {
    UnaMano_ = mano;
    PrimeraMitad_.reset();
    p_.menu.Item(UnaManoNo).SetChecked(mano == braille::Mano::Ninguna);
    p_.menu.Item(UnaManoIzquierda).SetChecked(mano == braille::Mano::Izquierda);
    p_.menu.Item(UnaManoDerecha).SetChecked(mano == braille::Mano::Derecha);
}

// The three items act as one switch: the one chosen is checked, "Alto" when
// one-handed typing goes on, "Bajo" when it goes off.
void TForm1::UnaManoNoClick() {
    PonerUnaMano(braille::Mano::Ninguna);
    SonarSiempre(sound::Bajo);
}

void TForm1::UnaManoIzquierdaClick() {
    PonerUnaMano(braille::Mano::Izquierda);
    SonarSiempre(sound::Alto);
}

void TForm1::UnaManoDerechaClick() {
    PonerUnaMano(braille::Mano::Derecha);
    SonarSiempre(sound::Alto);
}

}  // namespace celdana

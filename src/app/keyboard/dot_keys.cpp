// The braille keyboard's keys of the user's choice: read from and written to
// the settings, asked for one by one in the set-up dialog, and the character
// a chord typed told to screen readers.
#include <algorithm>
#include <array>
#include <string>

#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/sounds/sound_names.h"
#include "core/ini.h"
#include "core/text/ansi_case.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

constexpr const char* kSeccionTeclado = "Teclado";
// The settings key of each chord key, in the order of kTeclasDeAcorde.
constexpr std::array<const char*, 7> kClavesDeTeclas{"Blanco", "Punto1", "Punto2", "Punto3",
                                                     "Punto4", "Punto5", "Punto6"};
constexpr const char* kTituloConfigurar = "Configurar teclado braille";

struct NombreDeMano {
    braille::Mano mano;
    const char* nombre;  // the value of "UnaMano"
};
constexpr std::array<NombreDeMano, 3> kNombresDeMano{{
    {braille::Mano::Ninguna, "No"},
    {braille::Mano::Izquierda, "Izquierda"},
    {braille::Mano::Derecha, "Derecha"},
}};

// "punto 1 J, punto 2 K, ... tecla blanca Espacio".
std::string ListaDeTeclas(const braille::TeclasDePuntos& teclas) {
    std::string lista;
    for (std::size_t i : {1, 2, 3, 4, 5, 6, 0}) {
        if (!lista.empty()) lista += ", ";
        lista += braille::NombreDePunto(i) + " " + braille::NombreDeTecla(teclas.teclas[i]);
    }
    return lista;
}

}  // namespace

char TForm1::LetraDeAcorde(std::uint16_t key) const {
    return key < 0x80 ? TeclasDePuntos_.LetraDeAcorde(static_cast<char>(key)) : '\0';
}

// A wrong value (a name of no key, a key given twice, an unknown hand) keeps
// every key at its default and is told once.
void TForm1::LeerTeclado(const IniDocument& ini) {
    braille::TeclasDePuntos teclas;
    std::string error;
    for (std::size_t i = 0; i < kClavesDeTeclas.size() && error.empty(); ++i) {
        const std::string valor = ini.ReadString(kSeccionTeclado, kClavesDeTeclas[i], "");
        if (valor.empty()) continue;  // missing: the default key
        if (const auto tecla = braille::TeclaDeNombre(valor))
            teclas.teclas[i] = *tecla;
        else
            error = std::string(kClavesDeTeclas[i]) + "=" + valor + ": no es el nombre de una tecla";
    }
    for (std::size_t i = 0; i < teclas.teclas.size() && error.empty(); ++i)
        if (std::count(teclas.teclas.begin(), teclas.teclas.end(), teclas.teclas[i]) > 1)
            error = "la tecla " + braille::NombreDeTecla(teclas.teclas[i]) + " está dos veces"_cp1252;
    TeclasDePuntos_ = error.empty() ? teclas : braille::TeclasDePuntos{};

    braille::Mano mano = braille::Mano::Ninguna;
    const std::string valorMano = ini.ReadString(kSeccionTeclado, "UnaMano", "No");
    const auto fila = std::find_if(kNombresDeMano.begin(), kNombresDeMano.end(), [&](const NombreDeMano& m) {
        return IgualesSinMayusculas(valorMano, m.nombre);
    });
    if (fila != kNombresDeMano.end())
        mano = fila->mano;
    else if (error.empty())
        error = "UnaMano=" + valorMano + ": se espera No, Izquierda o Derecha";
    PonerUnaMano(error.empty() ? mano : braille::Mano::Ninguna);
    p_.menu.Item(AnunciarCaracter1).SetChecked(ini.ReadBool(kSeccionTeclado, "AnunciarCaracter", true));

    if (!error.empty())
        Informar("La sección \"Teclado\" del archivo de configuración tiene un valor no válido ("_cp1252 +
                 error + "). Se usan las teclas braille por defecto: " + ListaDeTeclas(TeclasDePuntos_) +
                 "; escritura con dos manos.");
}

void TForm1::EscribirTeclado(IniDocument& ini) {
    for (std::size_t i = 0; i < kClavesDeTeclas.size(); ++i)
        ini.WriteString(kSeccionTeclado, kClavesDeTeclas[i],
                        braille::NombreDeTecla(TeclasDePuntos_.teclas[i]));
    for (const NombreDeMano& m : kNombresDeMano)
        if (m.mano == UnaMano_) ini.WriteString(kSeccionTeclado, "UnaMano", m.nombre);
    ini.WriteBool(kSeccionTeclado, "AnunciarCaracter", p_.menu.Item(AnunciarCaracter1).Checked());
}

// Each dot's key in turn, then the blank key's. A key already taken or one
// the program needs is refused and asked again; Escape or closing the dialog
// keeps the old keys. The answers sound even with sound off: they are all
// the user hears of the dialog.
void TForm1::ConfigurarTecladoClick() {
    braille::TeclasDePuntos nuevas;
    nuevas.teclas.fill('\0');
    for (std::size_t i : {1, 2, 3, 4, 5, 6, 0}) {
        const std::string pregunta =
            i == 0 ? std::string("Pulse la tecla blanca") : "Pulse la tecla del punto " + std::to_string(i);
        for (;;) {
            const auto key = p_.keyPrompt.AskKey(kTituloConfigurar, pregunta);
            if (!key || *key == vk::Escape) return;
            const char tecla = *key < 0x80 ? static_cast<char>(*key) : '\0';
            const bool libre =
                std::find(nuevas.teclas.begin(), nuevas.teclas.end(), tecla) == nuevas.teclas.end();
            if (braille::EsTeclaDePunto(tecla) && libre) {
                nuevas.teclas[i] = tecla;
                SonarSiempre(sound::Afirmativo);
                break;
            }
            SonarSiempre(sound::Negativo);
        }
    }
    TeclasDePuntos_ = nuevas;
    OlvidarAcorde();
    Informar("Teclas braille: " + ListaDeTeclas(TeclasDePuntos_) + ".");
}

void TForm1::TecladoPorDefectoClick() {
    TeclasDePuntos_ = braille::TeclasDePuntos{};
    OlvidarAcorde();
    SonarSiempre(sound::Afirmativo);
    Informar("Teclas braille por defecto: " + ListaDeTeclas(TeclasDePuntos_) + ".");
}

void TForm1::AnunciarCaracter(char caracter, bool errorOrtografico) {
    if (!p_.menu.Item(AnunciarCaracter1).Checked()) return;
    std::string texto = caracter == ' ' ? std::string("espacio") : std::string(1, caracter);
    if (errorOrtografico) texto += ", error ortográfico"_cp1252;
    p_.announcer.Announce(texto);
}

}  // namespace celdana

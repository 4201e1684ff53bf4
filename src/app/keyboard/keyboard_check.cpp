// The keyboard check: whether the keyboard delivers every chord key at once
// (many keyboards drop the third or fourth key of a chord), and, if the user
// wants, whether the chords of the letters a to z arrive whole.
#include <string>

#include "app/main_window.h"
#include "app/sounds/sound_names.h"
#include "core/braille/keyboard_cells.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

// Prueba_ holds the stage of the check and decides who takes a chord. The menu command arms the
// stage Teclas, the next chord is judged against the expected keys, and a Yes to the question that
// follows starts the stage Letras. EntregarAcorde offers each chord to ProbarTodasLasTeclas before
// one-handed halves are joined, and to ProbarLetra after. Their true return means the chord is
// used up and is not executed as typing.
constexpr std::size_t kLetrasProbadas = 26;  // a to z

// The chord of a letter of the cell table.
std::string_view AcordeDeLetra(char letra) {
    for (const braille::CeldaTeclado& celda : braille::kCeldasTeclado)
        if (celda.caracter == static_cast<unsigned char>(letra)) return celda.acorde;
    return {};
}

// The keys the check asks for: the six dot keys, or one hand's three.
std::string_view TeclasDeLaPrueba(braille::Mano mano) {
    return mano == braille::Mano::Ninguna ? braille::kTeclasDeAcorde : braille::TeclasDeMano(mano);
}

}  // namespace

void TForm1::ProbarTecladoClick() {
    const std::string texto = "Pulse a la vez las teclas " +
                              braille::NombresDeTeclas(TeclasDePuntos_, TeclasDeLaPrueba(UnaMano_)) +
                              " y suéltelas. Después se le dirá qué teclas han llegado."_cp1252;
    if (p_.prompts.ShowMessageBox(texto, "Celdana", box::OkCancel | box::IconInformation) != Answer::Ok)
        return;
    // Reached only on OK: Cancel leaves the stage as it was.
    OlvidarAcorde();
    Prueba_ = Prueba::Teclas;
}

bool TForm1::ProbarTodasLasTeclas(const std::string& acorde) {
    if (Prueba_ != Prueba::Teclas) return false;
    // Cleared before the message box, so one chord is judged once and a No leaves the check
    // finished.
    Prueba_ = Prueba::Ninguna;
    const std::string_view esperadas = TeclasDeLaPrueba(UnaMano_);
    std::string llegadas, faltan;
    // The conditional picks which string the key is added to. With six keys expected and four in
    // the chord, llegadas gets four and faltan two; keys not expected are ignored.
    for (char letra : esperadas) (acorde.find(letra) != std::string::npos ? llegadas : faltan) += letra;

    std::string texto;
    if (faltan.empty()) {
        SonarSiempre(sound::Afirmativo);
        texto = "Han llegado todas las teclas: " + braille::NombresDeTeclas(TeclasDePuntos_, llegadas) +
                ". Este teclado puede escribir todos los acordes braille con estas teclas.";
    } else {
        SonarSiempre(sound::Negativo);
        texto =
            "Han llegado: " +
            (llegadas.empty() ? std::string("ninguna")
                              : braille::NombresDeTeclas(TeclasDePuntos_, llegadas)) +
            ". No han llegado: " + braille::NombresDeTeclas(TeclasDePuntos_, faltan) +
            ". Este teclado no puede escribir todos los acordes braille con estas teclas; con \"Configurar "
            "teclado braille\" puede elegir otras.";
    }
    texto +=
        "\r\n\r\n¿Desea probar también los acordes de las letras de la a a la z? Escríbalas una tras "
        "otra; no pasan al texto. Escape termina la prueba."_cp1252;
    if (p_.prompts.ShowMessageBox(texto, "Celdana", box::YesNo | box::IconInformation) == Answer::Yes) {
        Prueba_ = Prueba::Letras;
        LetraProbada_ = 0;
        LetrasFallidas_.clear();
    }
    return true;
}

bool TForm1::ProbarLetra(const std::string& acorde) {
    if (Prueba_ != Prueba::Letras) return false;
    const char letra = static_cast<char>('a' + LetraProbada_);
    // The strings must be equal: a missing key fails the letter, and so does an extra one. With
    // one hand the chord is already the joined cell here.
    if (acorde == AcordeDeLetra(letra)) {
        SonarSiempre(sound::Afirmativo);
    } else {
        SonarSiempre(sound::Negativo);
        LetrasFallidas_ += letra;
    }
    // The count moves on after a failed letter too, so no letter is asked twice. After z it goes
    // from 25 to 26 and the check ends.
    if (++LetraProbada_ == kLetrasProbadas) TerminarPruebaDeLetras();
    return true;
}

void TForm1::TerminarPruebaDeLetras() {
    Prueba_ = Prueba::Ninguna;
    // Below 26, LetraProbada_ is the letter still awaited: after a, b and c it is 3, and the text
    // names d.
    std::string texto = LetraProbada_ == kLetrasProbadas
                            ? std::string("Prueba de las letras terminada.")
                            : "Prueba de las letras terminada en la letra " +
                                  std::string(1, static_cast<char>('a' + LetraProbada_)) + ".";
    if (LetrasFallidas_.empty()) {
        SonarSiempre(sound::Afirmativo);
        // With no letter tried, nothing is said about the chords.
        texto += LetraProbada_ == 0 ? "" : " Los acordes de todas las letras probadas llegaron completos.";
    } else {
        SonarSiempre(sound::Negativo);
        texto += " No llegaron completos los acordes de las letras:";
        for (std::size_t i = 0; i < LetrasFallidas_.size(); ++i)
            (texto += i == 0 ? " " : ", ") += LetrasFallidas_[i];
        texto += ".";
    }
    Informar(texto);
}

}  // namespace celdana

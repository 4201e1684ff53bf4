// The end of the Windows session (log-off, shutdown, restart) with unsaved
// text: the text is kept in a recovery file beside the settings, and the next
// start offers it back.
#include <optional>

#include "app/app_error.h"
#include "app/main_window.h"
#include "core/cp1252.h"
#include "core/cp1252_literal.h"
#include "core/file_kind.h"
#include "core/paths.h"
#include "core/recovery_record.h"

namespace celdana {
namespace {

// Each window ending with unsaved text takes a file of its own.
constexpr int kRecuperacionesMaximo = 9;

// How each way of saving is named in a recovery file: by the code of the
// file kind it writes, so that a file written by any version reads back the
// same.
struct TipoGuardado {
    TipoDocumento documento;
    TipoDetectado archivo;
};
constexpr TipoGuardado kTiposGuardados[] = {
    {TipoDocumento::Texto, TipoDetectado::Texto},     {TipoDocumento::Dos, TipoDetectado::Dos},
    {TipoDocumento::Listado, TipoDetectado::Binario}, {TipoDocumento::Utf8, TipoDetectado::Utf8},
    {TipoDocumento::Utf16, TipoDetectado::Utf16},     {TipoDocumento::Utf16Be, TipoDetectado::Utf16Be},
    {TipoDocumento::Brf, TipoDetectado::Brf},
};

std::string CodigoDe(TipoDocumento tipo) {
    for (const TipoGuardado& t : kTiposGuardados)
        if (t.documento == tipo) return std::string(CodigoDeTipo(t.archivo));
    return std::string(CodigoDeTipo(TipoDetectado::Texto));
}

// An unknown code is read as Windows text: the text itself is never lost.
TipoDocumento TipoDe(std::string_view codigo) {
    const std::optional<TipoDetectado> archivo = TipoDeCodigo(codigo);
    for (const TipoGuardado& t : kTiposGuardados)
        if (archivo == t.archivo) return t.documento;
    return TipoDocumento::Texto;
}

}  // namespace

std::string TForm1::RutaDeRecuperacion(int numero) const {
    return ExtractFilePath(RutaConfiguracion_) + "Celdana-recuperado-" + std::to_string(numero) + ".txt";
}

// The system waits only a few seconds and then ends the program whatever it
// answers, so nothing is asked here: the text goes to disk at once. Only when
// it cannot be kept is the end held back, for the user to save by hand.
bool TForm1::FormQueryEndSession() {
    if (!Memo1.Modified() || Memo1.Text().empty()) return true;
    DocumentoRecuperado documento;
    documento.ruta = OpenDialogFileName_;
    documento.sinNombre = OpenDialogFileName_ == NombreArchivo_;
    documento.tipo = CodigoDe(TipoArchivo_);
    documento.marca = MarcaUtf8_;
    documento.leido = ArchivoAbierto_;
    documento.texto = Memo1.Text();
    const std::string datos = TextoDeRecuperacion(documento);
    try {
        CrearCarpetaDeConfiguracion();
        if (!RecuperacionEscrita_.empty()) {  // asked again: the same file takes the newer text
            p_.files.WriteFile(RecuperacionEscrita_, datos);
            return true;
        }
        for (int numero = 1; numero <= kRecuperacionesMaximo; ++numero) {
            const std::string ruta = RutaDeRecuperacion(numero);
            if (p_.files.WriteNewFile(ruta, datos)) {
                RecuperacionEscrita_ = ruta;
                return true;
            }
        }
    } catch (const AppError&) {
        // Nowhere to keep the text: the end is held back below.
    }
    return false;
}

void TForm1::FormEndSession(bool terminando) {
    if (terminando) {
        // Nobody could read a message now: a failure is only left unsaved.
        try {
            EscribirConfiguracion();
        } catch (const AppError&) {
        }
        return;
    }
    // The end was called off and the text is still here: an old copy must
    // not come back at the next start.
    DescartarRecuperacion();
}

void TForm1::DescartarRecuperacion() {
    if (RecuperacionEscrita_.empty()) return;
    try {
        p_.files.RemoveFile(RecuperacionEscrita_);
    } catch (const AppError&) {
        // Offered again at the next start; nothing is lost.
    }
    RecuperacionEscrita_.clear();
}

// At start-up: the first kept text the user takes comes back as the
// document, unsaved and under its own name, so that Save writes it where it
// was. A text refused is deleted and the next one, if any, is offered.
void TForm1::OfrecerRecuperacion() {
    for (int numero = 1; numero <= kRecuperacionesMaximo; ++numero) {
        const std::string ruta = RutaDeRecuperacion(numero);
        std::optional<DocumentoRecuperado> documento;
        try {
            if (!p_.files.FileExists(ruta)) continue;
            if (auto bytes = p_.files.ReadFile(ruta)) documento = LeerRecuperacion(*bytes);
        } catch (const AppError&) {
            // Locked now: left for a later start.
        }
        if (!documento) continue;
        const Answer respuesta = p_.prompts.ShowMessageBox(
            "Al terminar la sesión de Windows quedaron cambios sin guardar en "_cp1252 +
                Utf8ACp1252(documento->ruta) + ". ¿Recuperar ese texto? Si responde No, se descartará."_cp1252,
            "Celdana", box::YesNo | box::IconInformation);
        try {
            p_.files.RemoveFile(ruta);
        } catch (const AppError&) {
            // Offered again at the next start; nothing is lost.
        }
        if (respuesta != Answer::Yes) continue;

        if (documento->sinNombre) {
            NombreArchivo_ = OpenDialogFileName_ = SaveDialogFileName_ = DocumentoPorDefecto();
        } else {
            NombreArchivo_.clear();
            OpenDialogFileName_ = SaveDialogFileName_ = documento->ruta;
        }
        AbrirSinDialogo_ = false;
        TipoArchivo_ = TipoDe(documento->tipo);
        MarcaUtf8_ = documento->marca;
        ArchivoAbierto_ = documento->leido;
        Memo1.SetText(documento->texto);
        Memo1.SetModified(true);
        return;
    }
}

}  // namespace celdana

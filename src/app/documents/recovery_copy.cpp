// The recovery copy of a document with unsaved changes. While the text has
// changes not saved, a copy of it is kept beside the settings, brought up to
// date a moment after typing pauses and every few seconds during long typing
// (core/documents/recovery_schedule.h), written by a worker so that typing never waits.
// Saving the text, or closing without saving it, removes the copy. After a
// program that ended without closing (killed, a crash, a power cut, the end
// of the session) the next start offers its copy back.
//
// Each running window holds a numbered slot: the copy
// "Celdana-recuperado-N.txt" and its lock file, which the window holds open
// for as long as it runs. The system closes it when the program ends in any
// way, so a copy whose lock nobody holds belongs to a program no longer
// running; one whose lock is held is never offered, removed or written over.
#include <cstdio>
#include <optional>
#include <utility>

#include "app/app_error.h"
#include "app/main_window.h"
#include "core/documents/file_kind.h"
#include "core/documents/paths.h"
#include "core/documents/recovery_record.h"
#include "core/text/cp1252.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

// Windows running at once, each with its slot.
constexpr int kRanurasMaximo = 9;
// Names tried for a damaged copy set aside.
constexpr int kApartadosMaximo = 99;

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
    {TipoDocumento::Brf, TipoDetectado::Brf},         {TipoDocumento::Word, TipoDetectado::Docx},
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

std::string DosCifras(int numero) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d", numero);
    return texto;
}

}  // namespace

std::string TForm1::RutaDeRecuperacion(int numero) const {
    return ExtractFilePath(RutaConfiguracion_) + "Celdana-recuperado-" + std::to_string(numero) + ".txt";
}

std::string TForm1::RutaDeCerrojo(int numero) const {
    return ExtractFilePath(RutaConfiguracion_) + "Celdana-recuperado-" + std::to_string(numero) + ".lock";
}

// A slot with a copy in it is passed over even when nobody holds it: that
// copy is still to be offered at a later start.
bool TForm1::TomarRanura() {
    try {
        CrearCarpetaDeConfiguracion();
    } catch (const AppError&) {
        return false;
    }
    for (int numero = 1; numero <= kRanurasMaximo; ++numero) {
        if (p_.files.FileExists(RutaDeRecuperacion(numero))) continue;
        if (!p_.recovery.Hold(RutaDeCerrojo(numero))) continue;
        // Another program may have ended between the look and the lock.
        if (p_.files.FileExists(RutaDeRecuperacion(numero))) {
            p_.recovery.Release(RutaDeCerrojo(numero));
            continue;
        }
        RanuraDeCopia_ = numero;
        return true;
    }
    return false;
}

DocumentoRecuperado TForm1::CopiaDelDocumento(std::string texto) const {
    DocumentoRecuperado documento;
    documento.ruta = OpenDialogFileName_;
    documento.sinNombre = OpenDialogFileName_ == NombreArchivo_;
    documento.tipo = CodigoDe(TipoArchivo_);
    documento.marca = MarcaUtf8_;
    documento.leido = ArchivoAbierto_;
    const CalendarDate hoy = p_.clock.Today();
    const TimeOfDay ahora = p_.clock.Now();
    documento.fecha = DosCifras(hoy.day) + "/" + DosCifras(hoy.month) + "/" + std::to_string(hoy.year);
    documento.hora = DosCifras(ahora.hours) + ":" + DosCifras(ahora.minutes);
    documento.texto = std::move(texto);
    return documento;
}

// The text is handed to the store's worker as a snapshot the text area
// shares, not copied here: the worker copies it, makes the file and writes
// it, so the copy costs typing nothing on this thread.
void TForm1::RevisarRecuperacion() {
    if (!Memo1.Modified()) {
        PlanDeCopia_.Hecha();
        if (CopiaEscrita_) p_.recovery.Remove(RutaDeRecuperacion(RanuraDeCopia_));
        CopiaEscrita_ = false;
        return;
    }
    if (!PlanDeCopia_.Toca(p_.clock.SteadyMilliseconds())) return;
    PlanDeCopia_.Hecha();
    // An emptied text has nothing to bring back.
    if (Memo1.Text().empty()) {
        if (CopiaEscrita_) p_.recovery.Remove(RutaDeRecuperacion(RanuraDeCopia_));
        CopiaEscrita_ = false;
        return;
    }
    // No slot left (or none can be made): tried again after the next change.
    if (!RanuraDeCopia_ && !TomarRanura()) return;
    p_.recovery.Write(RutaDeRecuperacion(RanuraDeCopia_),
                      [documento = CopiaDelDocumento({}), texto = Memo1.TextSnapshot()]() mutable {
                          documento.texto = *texto;
                          return TextoDeRecuperacion(documento);
                      });
    CopiaEscrita_ = true;
}

void TForm1::DescartarRecuperacion() {
    PlanDeCopia_.Hecha();
    if (!RanuraDeCopia_) return;
    if (CopiaEscrita_) p_.recovery.Remove(RutaDeRecuperacion(RanuraDeCopia_));
    p_.recovery.Release(RutaDeCerrojo(RanuraDeCopia_));
    RanuraDeCopia_ = 0;
    CopiaEscrita_ = false;
}

// A copy that does not read whole is never offered: its bytes are kept under
// another name, where the user can look at them, and the user is told.
void TForm1::ApartarCopiaIncompleta(const std::string& ruta, const std::string& bytes) {
    const std::string base = ChangeFileExt(ruta, "");
    std::string aparte;
    try {
        for (int numero = 1; numero <= kApartadosMaximo && aparte.empty(); ++numero) {
            const std::string nombre =
                base + "-incompleto" + (numero > 1 ? "-" + std::to_string(numero) : std::string()) + ".txt";
            if (p_.files.WriteNewFile(nombre, bytes)) aparte = nombre;
        }
        if (!aparte.empty()) p_.files.RemoveFile(ruta);
    } catch (const AppError&) {
        // Left where it is: told again at the next start, never offered.
    }
    p_.prompts.ShowMessageBox(
        "La copia de recuperación "_cp1252 + Utf8ACp1252(ruta) +
            " está incompleta o dañada y no se puede recuperar."_cp1252 +
            (aparte.empty() ? std::string() : " Se ha apartado como " + Utf8ACp1252(aparte) + "."),
        "Celdana", box::Ok | box::IconWarning);
}

// At start-up: the first copy the user takes comes back as the document,
// unsaved and under its own name, so that Save writes it where it was; its
// slot becomes this window's, so that the text stays safe until it is saved.
// A copy refused is deleted and the next one, if any, is offered.
void TForm1::OfrecerRecuperacion() {
    for (int numero = 1; numero <= kRanurasMaximo; ++numero) {
        const std::string ruta = RutaDeRecuperacion(numero);
        if (!p_.files.FileExists(ruta)) continue;
        if (!p_.recovery.Hold(RutaDeCerrojo(numero))) continue;  // a running program's own
        std::optional<std::string> bytes;
        try {
            bytes = p_.files.ReadFile(ruta);
        } catch (const AppError&) {
            // Locked now: left for a later start.
        }
        std::optional<DocumentoRecuperado> documento;
        if (bytes) {
            documento = LeerRecuperacion(*bytes);
            if (!documento) ApartarCopiaIncompleta(ruta, *bytes);
        }
        if (!documento) {
            p_.recovery.Release(RutaDeCerrojo(numero));
            continue;
        }
        const std::string cuando =
            documento->hora.empty()
                ? std::string()
                : "; la copia de recuperación es de las "_cp1252 + documento->hora +
                      (documento->fecha.empty() ? std::string() : " del " + documento->fecha);
        const Answer respuesta = p_.prompts.ShowMessageBox(
            "Quedaron cambios sin guardar en " + Utf8ACp1252(documento->ruta) + cuando +
                ". ¿Recuperar ese texto? Si responde No, se descartará."_cp1252,
            "Celdana", box::YesNo | box::IconInformation);
        if (respuesta != Answer::Yes) {
            try {
                p_.files.RemoveFile(ruta);
            } catch (const AppError&) {
                // Offered again at the next start; nothing is lost.
            }
            p_.recovery.Release(RutaDeCerrojo(numero));
            continue;
        }

        RanuraDeCopia_ = numero;
        CopiaEscrita_ = true;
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
        PlanDeCopia_.Hecha();  // the copy holds this text already
        return;
    }
}

}  // namespace celdana

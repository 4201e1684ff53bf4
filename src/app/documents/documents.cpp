// The document's life: new, open, save, save as and the save-changes step,
// with the loader and the writer of every kind of file.
#include <array>
#include <cctype>
#include <string_view>

#include "app/app_error.h"
#include "app/choice_dialog.h"
#include "app/main_window.h"
#include "app/sounds/sound_names.h"
#include "core/braille/brf.h"
#include "core/braille/file_code.h"
#include "core/braille/unicode_cells.h"
#include "core/documents/byte_listing.h"
#include "core/documents/doc_text.h"
#include "core/documents/file_kind.h"
#include "core/documents/package_text.h"
#include "core/documents/paths.h"
#include "core/documents/pdf_text.h"
#include "core/moving_text/moving_text.h"
#include "core/text/cp1252.h"
#include "core/text/cp1252_literal.h"
#include "core/text/dos_codepage.h"
#include "core/text/line_breaks.h"
#include "core/text/unicode_text.h"

namespace celdana {
namespace {

constexpr const char* kFiltroAbrir =
    "Archivos de texto (*.TXT)|*.txt|Documentos PDF (*.pdf)|*.pdf|Cualquier archivo (*.*)|*.*";

// The formats of the Save As dialog, in the order of its filter: the
// dialog's filter index (1-based, remembered from one Save As to the next)
// is a row's place here, so rows keep their places; UTF-8 came later as the
// fourth, BRF as the fifth, Word as the sixth.
struct FormatoDeGuardado {
    std::string_view titulo;
    std::string_view patron;
    TipoDocumento tipo;
};
constexpr std::array<FormatoDeGuardado, 6> kFormatosGuardar{{
    {"Archivos de texto (*.TXT)", "*.txt", TipoDocumento::Texto},
    {"Texto MS-DOS (*.txt)", "*.txt", TipoDocumento::Dos},
    {"Archivo binario (*.*)", "*.*", TipoDocumento::Listado},
    {"Texto UTF-8 (*.txt)", "*.txt", TipoDocumento::Utf8},
    {"Braille BRF (*.brf)", "*.brf", TipoDocumento::Brf},
    {"Documento de Word (*.docx)", "*.docx", TipoDocumento::Word},
}};

std::string FiltroGuardar() {
    std::string filtro;
    for (const FormatoDeGuardado& f : kFormatosGuardar) {
        if (!filtro.empty()) filtro += '|';
        filtro.append(f.titulo).append("|").append(f.patron);
    }
    return filtro;
}

// The extension a format's files get: its pattern's ("txt" of "*.txt"); the
// byte listing, whose pattern names none, is written to ".txt" files.
std::string_view ExtensionDelFormato(const FormatoDeGuardado& formato) {
    const std::string_view extension = formato.patron.substr(formato.patron.find('.') + 1);
    return extension == "*" ? std::string_view{"txt"} : extension;
}

bool MismaExtension(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The name the user typed, with the format it is saved in.
struct EleccionDeGuardado {
    std::string ruta;
    int indice;  // 1-based row of kFormatosGuardar
};

// Blind users type names rather than browse the type list: a name typed with
// the extension of one of the formats saves in that format, whatever the list
// shows. Where several formats share the extension (the texts' ".txt"), the
// one the list shows is kept when it is one of them, else the first. The
// name then gets the format's own extension. An index out of range is plain
// text.
EleccionDeGuardado ElegirFormato(const std::string& nombre, int indice) {
    const int formatos = static_cast<int>(kFormatosGuardar.size());
    if (indice < 1 || indice > formatos) indice = 1;
    auto formato = [](int i) -> const FormatoDeGuardado& {
        return kFormatosGuardar[static_cast<std::size_t>(i - 1)];
    };
    const std::string archivo = ExtractFileName(nombre);
    const std::size_t punto = archivo.rfind('.');
    if (punto != std::string::npos) {
        const std::string_view tecleada = std::string_view(archivo).substr(punto + 1);
        if (!MismaExtension(ExtensionDelFormato(formato(indice)), tecleada)) {
            for (int i = 1; i <= formatos; ++i) {
                if (MismaExtension(ExtensionDelFormato(formato(i)), tecleada)) {
                    indice = i;
                    break;
                }
            }
        }
    }
    return {ChangeFileExt(nombre, "." + std::string(ExtensionDelFormato(formato(indice)))), indice};
}

// What the user is told when a package cannot be read.
std::string MensajeDePaquete(const std::string& archivo, const ErrorZip& error) {
    const std::string parte = error.parte.empty() ? std::string() : " (" + Utf8ACp1252(error.parte) + ")";
    switch (error.fallo) {
        case FalloZip::Cifrado:
            return "El archivo " + archivo +
                   " está protegido con contraseña y Celdana no puede abrirlo."_cp1252;
        case FalloZip::Metodo:
            return "El archivo " + archivo + " usa una compresión que Celdana no conoce" + parte + "."_cp1252;
        case FalloZip::Suma:
            return "El archivo " + archivo +
                   " está dañado: una de sus partes no coincide con su suma de comprobación"_cp1252 + parte +
                   ".";
        case FalloZip::Excesivo:
            return "El archivo " + archivo + " no se abre: una de sus partes dice ocupar " +
                   std::to_string(error.tamano >> 20) +
                   " MB al descomprimirla, demasiado para su tamaño. Puede ser un archivo hecho para bloquear el equipo."_cp1252;
        case FalloZip::Falta:
            return "Al archivo " + archivo + " le falta una parte necesaria" + parte +
                   ": no es un documento completo."_cp1252;
        case FalloZip::XmlRoto:
            return "El archivo " + archivo + " está dañado: una de sus partes no se puede leer"_cp1252 +
                   parte + ".";
        case FalloZip::Danado: break;
    }
    return "El archivo " + archivo + " está dañado y no se puede abrir"_cp1252 + parte + ".";
}

// The text area of Windows holds about a thousand million characters, but
// laying out a wrapped text of more than a few tens of megabytes takes the
// program away from the user for minutes. A listing spends up to four
// characters a byte.
constexpr std::uint64_t kMayorTexto = 32ull << 20;
constexpr std::uint64_t kMayorListado = 8ull << 20;
constexpr int kItemsPorLinea = 16;
constexpr std::uint64_t kCaracteresPorByteListado = 4;
// About a second of layout under Wine on a slow machine.
constexpr std::uint64_t kAperturaLenta = 512u << 10;
// A PDF's bytes are mostly fonts and pictures: the file may be far larger
// than its text, and reading its pages takes about as long as laying out
// eight times its size of text.
constexpr std::uint64_t kMayorPdf = 256ull << 20;
constexpr std::uint64_t kCaracteresPorBytePdf = 8;
constexpr int kIntentosDeClave = 3;

// "2", "2 y 5", "2, 5 y 7".
std::string ListaDePaginas(const std::vector<int>& paginas) {
    std::string lista;
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0) lista += i + 1 == paginas.size() ? " y " : ", ";
        lista += std::to_string(paginas[i]);
    }
    return lista;
}

// Paths are UTF-8; what the user reads is Windows-1252.
std::string Mostrar(const std::string& ruta) { return Utf8ACp1252(ruta); }

std::string ConExtensionTxt(const std::string& ruta) { return ChangeFileExt(ruta, ".txt"); }

void ComprobarTamano(const std::string& ruta, std::uint64_t tamano, std::uint64_t mayor) {
    if (tamano <= mayor) return;
    throw AppError("El archivo " + Mostrar(ruta) + " es demasiado grande para abrirlo: tiene " +
                   std::to_string(tamano >> 20) + " MB y Celdana abre hasta " + std::to_string(mayor >> 20) +
                   " MB.");
}

}  // namespace

// A file read into the editor's text, with how Save writes it back.
struct TForm1::Documento {
    std::string texto;
    TipoDocumento tipo = TipoDocumento::Texto;
    bool marca = false;
    std::size_t sinForma = 0;  // Unicode characters shown as "?"
    bool cancelado = false;    // the user gave up (a password not given): nothing opens
};

std::string TForm1::DocumentoPorDefecto() const { return CarpetaDeTrabajo_ + "texto.txt"; }

// The save-changes step. A Yes whose save does not happen (the Save As dialog
// cancelled, the write failed) answers Cancel, so that the caller keeps the
// text instead of clearing it.
void TForm1::Exit1Click() {
    if (!Memo1.Modified()) {
        RespuestaGuardar_ = Answer::No;
    } else {
        const Answer respuesta =
            p_.prompts.ShowMessageBox("¿Guardar cambios en "_cp1252 + Mostrar(OpenDialogFileName_) + "?",
                                      "Celdana", box::QuestionOrCancel);
        RespuestaGuardar_ = respuesta == Answer::Yes || respuesta == Answer::No ? respuesta : Answer::Cancel;
        if (RespuestaGuardar_ == Answer::Cancel) return;
        if (RespuestaGuardar_ == Answer::Yes) {
            bool guardado = false;
            try {
                guardado = p_.files.FileExists(OpenDialogFileName_) ? Guardar() : GuardarComo();
            } catch (const AppError& error) {
                p_.prompts.ShowError(error.what());
            }
            if (!guardado) {
                RespuestaGuardar_ = Answer::Cancel;
                return;
            }
        }
    }
    Memo1.SetText("");
    Memo1.SetModified(false);
}

void TForm1::NewClick() {
    if (Memo1.Text().empty()) {
        SonarSiempre(sound::Negativo);
        return;
    }
    Exit1Click();
    if (RespuestaGuardar_ == Answer::Cancel) return;

    NombreArchivo_ = OpenDialogFileName_ = SaveDialogFileName_ = DocumentoPorDefecto();
    TipoArchivo_ = TipoDocumento::Texto;
    MarcaUtf8_ = false;
    ArchivoAbierto_.clear();
    AbrirSinDialogo_ = true;
    ActualizarTitulo();
    // The sheet comes out, a new one goes in.
    if (BrailleActivado())
        SonarPar(sound::Qpapel, sound::Ponpapel);
    else
        SonarPar(sound::me_Qpap, sound::me_Ponp);
    Memo1.SetText("");
    Memo1.SetModified(false);
}

// Open reads the whole file before it changes anything: a file that fails
// to load leaves the document, its path and its kind as they were.
void TForm1::FileOpenClick() {
    if (Memo1.Modified()) {
        Exit1Click();
        if (RespuestaGuardar_ == Answer::Cancel) return;
    }

    std::string ruta;
    const bool sinDialogo =
        AbrirSinDialogo_ && !NombreArchivo_.empty() && p_.files.FileExists(NombreArchivo_);
    AbrirSinDialogo_ = false;
    if (sinDialogo) {
        ruta = NombreArchivo_;
    } else {
        auto elegido = p_.dialogs.ShowOpen(OpenDialogFileName_, kFiltroAbrir,
                                           [this](const std::string& path) { OpenDialog1SelChange(path); });
        if (!elegido) {
            SonarSiempre(sound::Negativo);
            return;
        }
        ruta = *elegido;
    }

    // A load that fails leaves the caption as it was.
    const std::string titulo = p_.window.Caption();
    Documento documento;
    try {
        documento = CargarDocumento(ruta);
    } catch (...) {
        p_.window.SetCaption(titulo);
        throw;
    }
    if (documento.cancelado) {
        p_.window.SetCaption(titulo);
        return;
    }

    if (sinDialogo) {
        SaveDialogFileName_ = ruta;
        NombreArchivo_.clear();
    }
    // Saved beside the file that was read, never over it.
    OpenDialogFileName_ = ConExtensionTxt(ruta);
    ArchivoAbierto_ = ruta;
    TipoArchivo_ = documento.tipo;
    MarcaUtf8_ = documento.marca;
    Memo1.SetText(documento.texto);
    Memo1.SetModified(false);

    if (documento.texto.empty()) {
        NombreArchivo_ = OpenDialogFileName_ = SaveDialogFileName_ = DocumentoPorDefecto();
        ArchivoAbierto_.clear();
        Memo1.SetText(TextoDemostracion);
        Memo1.SetModified(false);
    } else if (documento.sinForma > 0) {
        // The "?" must never replace the original characters on disk: the
        // document becomes untitled, so that Save asks for a name.
        NombreArchivo_ = OpenDialogFileName_ = SaveDialogFileName_ = DocumentoPorDefecto();
        ArchivoAbierto_.clear();
        p_.prompts.ShowMessageBox(
            std::to_string(documento.sinForma) +
                (documento.sinForma == 1 ? " carácter de "_cp1252 : " caracteres de ") + Mostrar(ruta) +
                " no se puede" + (documento.sinForma == 1 ? "" : "n") + " mostrar y aparece" +
                (documento.sinForma == 1 ? "" : "n") +
                " como \"?\". El texto se guardará con otro nombre para no cambiar el archivo original."_cp1252,
            "Celdana", box::Information);
    }

    if (Memo2.Visible()) {
        Memo2.SetVisible(false);
        Memo2.SetEnabled(false);
        Memo1.SetVisible(true);
        Memo1.SetEnabled(true);
        Memo1.SetFocus();
    }
    ActualizarTitulo();
}

// Reads a file into the editor's text by its kind. A byte 0 cannot live in
// the text area, so a text that holds one opens as a listing, which keeps
// every byte.
TForm1::Documento TForm1::CargarDocumento(const std::string& ruta) {
    const TipoDetectado tipo = TipoDelArchivo(ruta);
    if (tipo == TipoDetectado::Binario) return CargarListado(ruta);

    const std::uint64_t tamano = p_.files.FileSize(ruta);
    const bool pdf = tipo == TipoDetectado::Pdf;
    ComprobarTamano(ruta, tamano, pdf ? kMayorPdf : kMayorTexto);
    AnunciarApertura(ruta, pdf ? tamano * kCaracteresPorBytePdf : tamano);
    auto bytes = p_.files.ReadFile(ruta);
    if (!bytes) throw AppError("No se encuentra el archivo " + Mostrar(ruta) + ".");
    if (pdf) return CargarPdf(ruta, *bytes);

    if (tipo == TipoDetectado::Docx || tipo == TipoDetectado::Odt || tipo == TipoDetectado::Epub)
        return CargarPaquete(ruta, tipo, *bytes);
    Documento documento;
    if (tipo == TipoDetectado::Doc) {
        documento.texto = DocATxt(*bytes);
        return documento;
    }
    // The control reads only what begins with the mark; anything else with
    // the mark in its first line is read as the text it is.
    if (tipo == TipoDetectado::Rtf && bytes->rfind("{\\rtf", 0) == 0) {
        documento.texto = p_.richText.PlainTextOfRtf(*bytes);
        return documento;
    }
    if (tipo == TipoDetectado::Utf8 || tipo == TipoDetectado::Utf16 || tipo == TipoDetectado::Utf16Be) {
        // Braille written with Unicode braille cells (a braille translator's
        // output, notes from a braille display) reads as a BRF file does.
        if (const auto brf = braille::BrailleUnicodeABrf(*bytes, tipo)) {
            documento.texto = braille::BrfAANSI(*brf);
            return documento;
        }
        const TextoUnicode leido = tipo == TipoDetectado::Utf8 ? Utf8AWindows(*bytes) : Utf16AWindows(*bytes);
        if (leido.texto.find('\0') != std::string::npos) return CargarListado(ruta);
        documento.texto = SaltosCRLF(leido.texto);
        documento.tipo = tipo == TipoDetectado::Utf8    ? TipoDocumento::Utf8
                         : tipo == TipoDetectado::Utf16 ? TipoDocumento::Utf16
                                                        : TipoDocumento::Utf16Be;
        documento.marca = leido.marca;
        documento.sinForma = leido.sinForma;
        return documento;
    }
    if (bytes->find('\0') != std::string::npos) return CargarListado(ruta);
    // A BRF opens as its Spanish text, saved beside it as Windows text like
    // a braille file; one with other bytes past the part the kind test read
    // opens as the text it is, so that none is lost.
    if (tipo == TipoDetectado::Brf && braille::SonBytesBrf(*bytes)) {
        documento.texto = braille::BrfAANSI(*bytes);
        return documento;
    }
    documento.texto = SaltosCRLF(*bytes);
    if (tipo == TipoDetectado::Dos) {
        TextoDesdeDos(documento.texto);
        documento.tipo = TipoDocumento::Dos;
    } else if (tipo == TipoDetectado::Braille) {
        documento.texto = BrailleAANSI(documento.texto);
    }
    return documento;
}

// Word, OpenDocument and EPUB: the text of the package, read by the system's
// XML parser. A package that cannot be read says why with the refusal sound;
// parts that only add to the text (notes, a chapter) and cannot be read are
// named, and the rest opens.
TForm1::Documento TForm1::CargarPaquete(const std::string& ruta, TipoDetectado tipo,
                                        const std::string& bytes) {
    TextoDeDocumento leido;
    try {
        PaqueteZip paquete(bytes.size(), LeerDeMemoria(bytes), PresupuestoDeInflado(bytes.size()));
        leido = TextoDePaquete(tipo, paquete, [this](std::string_view xml, XmlEventSink& sink) {
            return p_.xml.Read(xml, sink);
        });
    } catch (const ErrorZip& error) {
        SonarSiempre(sound::Negativo);
        throw AppError(MensajeDePaquete(Mostrar(ruta), error));
    }
    ComprobarTamano(ruta, leido.texto.size(), kMayorTexto);
    if (!leido.noLeidas.empty()) {
        std::string partes;
        for (const std::string& parte : leido.noLeidas)
            partes += (partes.empty() ? "" : ", ") + Utf8ACp1252(parte);
        p_.prompts.ShowMessageBox("Parte del archivo " + Mostrar(ruta) +
                                      " está dañada y no se muestra: "_cp1252 + partes +
                                      ". Se muestra el resto.",
                                  "Celdana", box::Information);
    }
    Documento documento;
    documento.texto = std::move(leido.texto);
    documento.sinForma = leido.sinForma;
    return documento;
}

// A PDF: the paragraphs of its pages. One that needs a password asks for it
// (hidden as it is typed, never kept) up to three times; one whose pages are
// all images, or that cannot be read, says so with the refusal sound and
// leaves the open document as it was; pages without text are named.
TForm1::Documento TForm1::CargarPdf(const std::string& ruta, const std::string& bytes) {
    const LimitesPdf limites;
    LecturaPdf lectura = p_.pdf.Read(bytes, {}, limites);
    for (int intento = 1; lectura.estado == EstadoPdf::Clave; ++intento) {
        if (intento > kIntentosDeClave) {
            SonarSiempre(sound::Negativo);
            throw AppError("La contraseña no es correcta: el documento "_cp1252 + Mostrar(ruta) +
                           " no se abre.");
        }
        std::string clave = "[0 c]";
        const int respuesta =
            DialogoDeSeleccion(p_.choiceDialog, "Celdana", "Contraseña del documento:"_cp1252, clave);
        if (respuesta == 1) lectura = p_.pdf.Read(bytes, clave, limites);
        std::fill(clave.begin(), clave.end(), '\0');
        if (respuesta != 1) {
            SonarSiempre(sound::Negativo);
            Documento cancelado;
            cancelado.cancelado = true;
            return cancelado;
        }
    }
    if (lectura.estado == EstadoPdf::Excesivo) {
        SonarSiempre(sound::Negativo);
        throw AppError(
            "El documento PDF " + Mostrar(ruta) + " no se abre: pasa de lo que Celdana lee (" +
            std::to_string(limites.paginas) + " páginas, "_cp1252 + std::to_string(limites.caracteres >> 20) +
            " MB de texto o dos minutos de lectura). Puede ser un archivo hecho para bloquear el equipo."_cp1252);
    }
    if (lectura.estado != EstadoPdf::Leido) {
        SonarSiempre(sound::Negativo);
        throw AppError("El archivo " + Mostrar(ruta) +
                       " está dañado y no se puede abrir como documento PDF."_cp1252);
    }
    TextoPdf leido = TextoDePaginas(lectura.paginas);
    if (leido.paginasSinTexto.size() == lectura.paginas.size()) {
        SonarSiempre(sound::Negativo);
        throw AppError("El documento PDF no contiene texto: sus páginas son imágenes."_cp1252);
    }
    ComprobarTamano(ruta, leido.texto.size(), kMayorTexto);
    if (!leido.paginasSinTexto.empty()) {
        const bool una = leido.paginasSinTexto.size() == 1;
        p_.prompts.ShowMessageBox((una ? "La página "_cp1252 : "Las páginas "_cp1252) +
                                      ListaDePaginas(leido.paginasSinTexto) + " de " +
                                      Mostrar(ExtractFileName(ruta)) +
                                      (una ? " no tiene texto: es una imagen. Se muestra el resto."_cp1252
                                           : " no tienen texto: son imágenes. Se muestra el resto."_cp1252),
                                  "Celdana", box::Information);
    }
    Documento documento;
    documento.texto = std::move(leido.texto);
    documento.sinForma = leido.sinForma;
    return documento;
}

TipoDetectado TForm1::TipoDelArchivo(const std::string& ruta) const {
    const std::string cabecera = p_.files.ReadHead(ruta, kBytesParaTipo);
    if (EsPaqueteZip(cabecera)) {
        const auto paquete = TipoDePaquete(
            cabecera, p_.files.FileSize(ruta),
            [&](std::uint64_t desde, std::size_t cuantos) { return p_.files.ReadAt(ruta, desde, cuantos); });
        if (paquete) return *paquete;
    }
    return TipoDeArchivo(cabecera, ruta);
}

TForm1::Documento TForm1::CargarListado(const std::string& ruta) {
    const std::uint64_t tamano = p_.files.FileSize(ruta);
    ComprobarTamano(ruta, tamano, kMayorListado);
    const Answer letras = p_.prompts.ShowMessageBox(
        "El archivo es binario: un espacio separará los símbolos o su número de código. "
        "¿Ver como letras los caracteres comunes?"_cp1252,
        p_.window.Caption(), box::Question);
    AnunciarApertura(ruta, tamano * kCaracteresPorByteListado);
    std::optional<std::string> bytes;
    try {
        bytes = p_.files.ReadFile(ruta);
    } catch (const AppError&) {
    }
    if (!bytes) throw AppError("Imposible abrir " + Mostrar(ruta));
    Documento documento;
    // Sixteen items a line: the text area lays out a wrapped line of a
    // million items again for every screen line, and would hold the program
    // for hours; reading the listing back ignores the line breaks.
    documento.texto = ListadoEnLineas(ArchivoACodigoAnsi(*bytes, letras == Answer::Yes), kItemsPorLinea);
    documento.tipo = TipoDocumento::Listado;
    return documento;
}

// Laying out a long text keeps the program busy for seconds: the caption
// says so at once, on a window shown already (at start-up it would otherwise
// appear only with the text), so that the user knows the program is working.
// The usual caption returns with the text.
void TForm1::AnunciarApertura(const std::string& ruta, std::uint64_t caracteres) {
    if (caracteres < kAperturaLenta) return;
    p_.window.SetCaption("Abriendo "_cp1252 + Mostrar(ExtractFileName(ruta)) + "…"_cp1252);
    p_.window.Show();
}

void TForm1::OpenDialog1SelChange(const std::string& path) noexcept {
    try {
        if (path.empty() || !p_.files.FileExists(path)) return;
        const TipoDetectado tipo = TipoDelArchivo(path);
        SonarSiempre(tipo == TipoDetectado::Binario ? sound::Negativo : sound::Afirmativo);
    } catch (...) {
        // A locked or unreadable file will not open as text either.
        try {
            SonarSiempre(sound::Negativo);
        } catch (...) {
        }
    }
}

void TForm1::Save1Click() {
    if (!Memo1.Modified()) {
        SonarSiempre(sound::Negativo);
        return;
    }
    Guardar();
}

void TForm1::SaveAs1Click() { GuardarComo(); }

bool TForm1::Guardar() {
    if (OpenDialogFileName_ == NombreArchivo_) return GuardarComo();
    // A document opened from carta.doc is named carta.txt: an unrelated
    // carta.txt already there is replaced only when the user says so.
    if (!ArchivoAbierto_.empty() && p_.files.FileExists(OpenDialogFileName_) &&
        !p_.files.SameFile(OpenDialogFileName_, ArchivoAbierto_)) {
        const Answer respuesta = p_.prompts.ShowMessageBox(
            "Archivo " + Mostrar(OpenDialogFileName_) + " ya existe. ¿Desea reemplazarlo?"_cp1252, "Celdana",
            box::Question | box::DefaultButton2);
        if (respuesta != Answer::Yes) return GuardarComo();
    }
    EscribirDocumento(OpenDialogFileName_, TipoArchivo_, MarcaUtf8_);
    ArchivoAbierto_.clear();
    Memo1.SetModified(false);
    SonarSiempre(sound::Afirmativo);
    return true;
}

bool TForm1::GuardarComo() {
    for (;;) {
        if (Memo1.Text().empty()) {
            SonarSiempre(sound::Negativo);
            return false;
        }
        auto elegido = p_.dialogs.ShowSave(SaveDialogFileName_, FiltroGuardar(), SaveDialogFilterIndex_);
        if (!elegido) return false;
        const EleccionDeGuardado eleccion = ElegirFormato(*elegido, SaveDialogFilterIndex_);
        const std::string& ruta = eleccion.ruta;
        SaveDialogFileName_ = ruta;
        SaveDialogFilterIndex_ = eleccion.indice;
        if (p_.files.FileExists(ruta)) {
            const Answer respuesta = p_.prompts.ShowMessageBox(
                "Archivo " + Mostrar(ruta) + " ya existe. ¿Desea reemplazarlo?"_cp1252, "Celdana",
                box::Question | box::DefaultButton2);
            if (respuesta != Answer::Yes) continue;
        }
        // The document's kind follows the format chosen: the next Save
        // writes the same way.
        const TipoDocumento tipo = kFormatosGuardar[static_cast<std::size_t>(eleccion.indice - 1)].tipo;
        EscribirDocumento(ruta, tipo, false);
        TipoArchivo_ = tipo;
        MarcaUtf8_ = false;
        OpenDialogFileName_ = ruta;
        ArchivoAbierto_.clear();
        Memo1.SetModified(false);
        ActualizarTitulo();
        return true;
    }
}

// Turns the text into the file's bytes as `tipo` says and replaces the file.
void TForm1::EscribirDocumento(const std::string& ruta, TipoDocumento tipo, bool marca) {
    const std::string& texto = Memo1.Text();
    std::string bytes;
    switch (tipo) {
        case TipoDocumento::Texto: bytes = texto; break;
        case TipoDocumento::Dos:
            bytes = texto;
            TextoADos(bytes);
            break;
        case TipoDocumento::Listado: bytes = CodigoAnsiAArchivo(texto).bytes; break;
        case TipoDocumento::Utf8: bytes = WindowsAUtf8(texto, marca); break;
        case TipoDocumento::Utf16:
        case TipoDocumento::Utf16Be: bytes = WindowsAUtf16(texto, tipo == TipoDocumento::Utf16Be); break;
        case TipoDocumento::Brf: {
            const braille::TextoPaginado paginas = braille::PaginarEnBraille(texto, FormatoBraille_);
            p_.files.WriteFile(ruta, braille::EscribirPaginas(paginas, braille::CodigoDeCeldas::Brf));
            AvisarSinSigno(paginas.sinSigno);
            return;
        }
        case TipoDocumento::Word: bytes = DocumentoWord(texto); break;
    }
    p_.files.WriteFile(ruta, bytes);
}

// Braille has no sign for some characters (#, {, letters of other
// languages): each went to the file as the full cell, which the user finds
// as "=" in the BRF and as "\" when Celdana reads it back.
void TForm1::AvisarSinSigno(int sinSigno) {
    if (sinSigno <= 0) return;
    const bool uno = sinSigno == 1;
    Informar(std::to_string(sinSigno) +
             (uno ? " carácter no tiene signo en braille y se ha escrito"_cp1252
                  : " caracteres no tienen signo en braille y se han escrito"_cp1252) +
             " como la celda llena (puntos 1 2 3 4 5 6), que en el archivo BRF es \"=\" y Celdana lee como "
             "\"\\\"."_cp1252);
}

}  // namespace celdana

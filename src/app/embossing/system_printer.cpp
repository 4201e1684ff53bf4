// Embossing on any braille printer the system knows (on USB, on the network,
// on a port with the system's driver): the document laid out in braille
// pages, as a BRF file is, and sent as one raw job through the spooler.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/app_error.h"
#include "app/choice_dialog.h"
#include "app/main_window.h"
#include "app/sounds/sound_names.h"
#include "core/braille/brf.h"
#include "core/choice_description.h"
#include "core/documents/paths.h"
#include "core/ini.h"
#include "core/text/ansi_case.h"
#include "core/text/cp1252.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

constexpr const char* kSeccionImpresora = "Impresora braille";

// The codes an embosser's table may expect: its value in the settings and
// its item in the choice.
struct CodigoDeImpresora {
    braille::CodigoDeCeldas codigo;
    const char* valor;
    const char* elemento;
};
const std::array<CodigoDeImpresora, 2> kCodigosDeImpresora{{
    {braille::CodigoDeCeldas::Brf, "BrailleASCII", "Braille ASCII norteamericano (el de los archivos BRF)"},
    {braille::CodigoDeCeldas::Embosser, "ThielPorta",
     "Código braille español de la impresora serie Thiel Porta"_cp1252},
}};

// The place of `buscado` in `lista`, or the first place when it is not there.
template <class T>
std::size_t LugarDe(const std::vector<T>& lista, const T& buscado) {
    const auto it = std::find(lista.begin(), lista.end(), buscado);
    return it == lista.end() ? 0 : static_cast<std::size_t>(it - lista.begin());
}

}  // namespace

void TForm1::LeerImpresoraBraille(const IniDocument& ini) {
    ImpresoraBraille_ = ini.ReadString(kSeccionImpresora, "Nombre", "");
    const std::string valor = ini.ReadString(kSeccionImpresora, "Codigo", kCodigosDeImpresora[0].valor);
    const auto fila =
        std::find_if(kCodigosDeImpresora.begin(), kCodigosDeImpresora.end(),
                     [&](const CodigoDeImpresora& c) { return IgualesSinMayusculas(valor, c.valor); });
    CodigoImpresora_ = fila == kCodigosDeImpresora.end() ? braille::CodigoDeCeldas::Brf : fila->codigo;
    if (fila == kCodigosDeImpresora.end())
        Informar(
            "La sección \"Impresora braille\" del archivo de configuración tiene un valor no válido (Codigo="_cp1252 +
            valor + ": se espera BrailleASCII o ThielPorta). Se usa Braille ASCII.");
}

void TForm1::EscribirImpresoraBraille(IniDocument& ini) {
    ini.WriteString(kSeccionImpresora, "Nombre", ImpresoraBraille_);
    for (const CodigoDeImpresora& c : kCodigosDeImpresora)
        if (c.codigo == CodigoImpresora_) ini.WriteString(kSeccionImpresora, "Codigo", c.valor);
}

// The printer from the system's list, then the code of its cells, each in
// the program's choice dialog with the present choice selected. Nothing
// changes unless both are accepted.
bool TForm1::ElegirImpresoraBraille(const std::vector<std::string>& impresoras) {
    if (impresoras.empty())
        throw AppError(
            "Windows no tiene ninguna impresora. Instale la impresora braille en Windows y vuelva a "
            "intentarlo.");
    std::string valor = DescripcionDeLista(impresoras, LugarDe(impresoras, ImpresoraBraille_));
    if (DialogoDeSeleccion(p_.choiceDialog, "Impresora braille:", "", valor) != 1) return false;
    const std::size_t impresora = static_cast<std::size_t>(std::stoul(valor));

    std::vector<std::string> codigos;
    std::vector<braille::CodigoDeCeldas> valores;
    for (const CodigoDeImpresora& c : kCodigosDeImpresora) {
        codigos.emplace_back(c.elemento);
        valores.push_back(c.codigo);
    }
    valor = DescripcionDeLista(codigos, LugarDe(valores, CodigoImpresora_));
    if (DialogoDeSeleccion(p_.choiceDialog, "Código de las celdas de la impresora:"_cp1252, "", valor) != 1)
        return false;
    const std::size_t codigo = static_cast<std::size_t>(std::stoul(valor));
    if (impresora >= impresoras.size() || codigo >= valores.size()) return false;

    ImpresoraBraille_ = impresoras[impresora];
    CodigoImpresora_ = valores[codigo];
    return true;
}

void TForm1::ImpresoraBrailleClick() {
    if (Memo1.Text().empty()) {
        SonarSiempre(sound::Negativo);
        return;
    }
    // The remembered printer, while the system still has it.
    const std::vector<std::string> impresoras = p_.printers.List();
    if (ImpresoraBraille_.empty() ||
        std::find(impresoras.begin(), impresoras.end(), ImpresoraBraille_) == impresoras.end()) {
        if (!ImpresoraBraille_.empty())
            Informar("La impresora braille \"" + ImpresoraBraille_ +
                     "\" ya no está en el sistema. Elija la impresora braille."_cp1252);
        if (!ElegirImpresoraBraille(impresoras)) return;
    }

    const braille::TextoPaginado paginado = braille::PaginarEnBraille(Memo1.Text(), FormatoBraille_);
    if (paginado.paginas.empty()) {
        SonarSiempre(sound::Negativo);
        return;
    }
    // The job's name in the printer's queue.
    const std::string nombre = Utf8ACp1252(ExtractFileName(OpenDialogFileName_));
    const std::string documento = nombre.empty() ? std::string("Celdana") : "Celdana - " + nombre;
    if (const auto motivo = p_.printers.SendRaw(ImpresoraBraille_, documento,
                                                braille::EscribirPaginas(paginado, CodigoImpresora_)))
        throw AppError("La impresora \"" + ImpresoraBraille_ + "\" no ha aceptado el trabajo: " + *motivo);
    const std::size_t paginas = paginado.paginas.size();
    SonarSiempre(sound::Afirmativo);
    Informar(std::to_string(paginas) +
             (paginas == 1 ? " página enviada a "_cp1252 : " páginas enviadas a "_cp1252) +
             ImpresoraBraille_ + ".");
}

void TForm1::ElegirImpresoraBrailleClick() {
    if (ElegirImpresoraBraille(p_.printers.List())) SonarSiempre(sound::Afirmativo);
}

}  // namespace celdana

// A command-line front of the package reader, so that it can be timed as a
// whole process beside docx2txt and odt2txt on the same files:
//   celdana_package_text FILE   the text of a Word, OpenDocument or EPUB file
// The kind comes from the file's head and directory, the text from the same
// core rules and the same XmlLite adapter the program uses; it goes to
// standard output in Windows-1252.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/documents/package_text.h"
#include "win32/documents/xml_lite_reader.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::cerr << "uso: celdana_package_text ARCHIVO\n";
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string bytes = s.str();
    using namespace celdana;
    const auto tipo = TipoDePaquete(bytes.substr(0, kBytesParaTipo), bytes.size(), LeerDeMemoria(bytes));
    if (!tipo) {
        std::cerr << "no es un documento de Word, OpenDocument ni EPUB\n";
        return 1;
    }
    try {
        win32::XmlLiteReader xml;
        PaqueteZip paquete(bytes.size(), LeerDeMemoria(bytes), PresupuestoDeInflado(bytes.size()));
        const TextoDeDocumento t =
            TextoDePaquete(*tipo, paquete, [&](std::string_view x, XmlEventSink& sink) { return xml.Read(x, sink); });
        _setmode(_fileno(stdout), _O_BINARY);
        std::fwrite(t.texto.data(), 1, t.texto.size(), stdout);
    } catch (const ErrorZip& e) {
        std::cerr << "no se puede leer: " << e.parte << "\n";
        return 1;
    }
    return 0;
}

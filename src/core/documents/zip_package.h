// ZIP packages (the containers of Word, OpenDocument and EPUB files): the
// central directory, its entries read back with their checksum checked, and
// a package written from named parts.
//
// Reading is bounded: the entries of one package inflate to at most a budget
// set from the file's size, an entry never inflates past the size the
// directory gives it, and every offset is checked against the file, so that
// a damaged or hostile file gives an error, never a crash, a hang or a
// memory-hungry expansion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace celdana {

// Bytes of the file from `desde`: at most `cuantos`, fewer at its end.
using LeerBytes = std::function<std::string(std::uint64_t desde, std::size_t cuantos)>;

// A LeerBytes over bytes held in memory.
LeerBytes LeerDeMemoria(std::string_view bytes);

enum class FalloZip {
    Danado,     // no directory, offsets outside the file, a broken deflate stream
    Cifrado,    // an encrypted entry
    Metodo,     // compressed by a method other than stored or deflated
    Suma,       // the CRC-32 does not match
    Excesivo,   // inflates to more than the budget (a ZIP bomb)
    Falta,      // a part the document needs is not in the package
    XmlRoto,    // a part is not well-formed XML
};

class ErrorZip : public std::runtime_error {
public:
    ErrorZip(FalloZip fallo, std::string parte, std::uint64_t tamano = 0)
        : std::runtime_error(std::string("zip: ") + parte), fallo(fallo), parte(std::move(parte)), tamano(tamano) {}
    FalloZip fallo;
    std::string parte;       // the entry's name ("" for the directory)
    std::uint64_t tamano;    // Excesivo: the size the entry claims
};

struct EntradaZip {
    std::string nombre;
    std::uint64_t inicioLocal = 0;  // offset of its local header
    std::uint64_t comprimido = 0;
    std::uint64_t tamano = 0;
    std::uint32_t crc = 0;
    std::uint16_t metodo = 0;
    std::uint16_t banderas = 0;
};

// How many bytes all the entries read from one package may inflate to: 40
// times the file (XML compresses about ten to one), at least 64 MB, at most
// 1 GB.
std::uint64_t PresupuestoDeInflado(std::uint64_t tamanoArchivo);

class PaqueteZip {
public:
    // Reads the end record (ZIP64 too) and the central directory. Throws
    // ErrorZip(Danado) when they are missing or do not fit the file.
    PaqueteZip(std::uint64_t tamanoArchivo, LeerBytes leer, std::uint64_t presupuesto);

    const std::vector<EntradaZip>& Entradas() const { return entradas_; }
    // The entry of that exact name, or null.
    const EntradaZip* Buscar(std::string_view nombre) const;
    // The entry's bytes, checked against its CRC-32. Throws ErrorZip.
    std::string Extraer(const EntradaZip& entrada);
    // As Extraer of the named entry; Falta when there is none.
    std::string Extraer(std::string_view nombre);

private:
    std::uint64_t tamanoArchivo_;
    LeerBytes leer_;
    std::uint64_t presupuesto_;
    std::vector<EntradaZip> entradas_;
};

// A ZIP file holding the parts in order: the first stored, the rest
// deflated, names in UTF-8.
std::string EscribirZip(const std::vector<std::pair<std::string, std::string>>& partes);

}  // namespace celdana

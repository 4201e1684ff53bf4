// The ZIP directory reader against packages written here, damaged on
// purpose, and built by hand where the writer has no such form (ZIP64).
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

#include "core/documents/package_text.h"
#include "core/documents/zip_package.h"

namespace celdana {
namespace {

// The package reads through a function over the string, as it would over a file, and gets the
// total size because a ZIP is opened from its end. The default budget is 1 MB of unpacked data.
PaqueteZip Abrir(const std::string& zip, std::uint64_t presupuesto = 1 << 20) {
    return PaqueteZip(zip.size(), LeerDeMemoria(zip), presupuesto);
}

// Opening is inside the try as well, so a fault raised by the constructor is returned just like
// one raised by Extraer.
FalloZip FalloAlExtraer(const std::string& zip, const std::string& parte, std::uint64_t presupuesto = 1 << 20) {
    try {
        PaqueteZip p = Abrir(zip, presupuesto);
        p.Extraer(parte);
    } catch (const ErrorZip& e) {
        return e.fallo;
    }
    // The value returned below only completes the function. A case expecting Danado still fails
    // when nothing is thrown, because the failure is recorded here.
    ADD_FAILURE() << "no error";
    return FalloZip::Danado;
}

// Overwrites four bytes in place, lowest first as ZIP stores numbers: 4000 is 0x0FA0 and becomes
// A0 0F 00 00. The size of the package does not change, so the other offsets stay right.
void Poner32(std::string& b, std::size_t k, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[k + i] = static_cast<char>(v >> (8 * i));
}

// Position of the first central directory header. The tests add the offsets of the ZIP format to
// it: 8 flags, 10 method, 24 unpacked size, 30 extra field length, 42 offset of the local header.
std::size_t Central(const std::string& zip) { return zip.find(std::string("PK\1\2", 4)); }

TEST(ZipPackage, WrittenPartsReadBackStoredAndDeflated) {
    const std::string grande(200000, 'a');
    const std::string zip = EscribirZip({{"mimetype", "application/epub+zip"}, {"a/b.xml", grande}, {"vacio", ""}});
    EXPECT_LT(zip.size(), 5000u);  // the second part was deflated
    PaqueteZip p = Abrir(zip);
    ASSERT_EQ(p.Entradas().size(), 3u);
    // Method 0 is stored: the first part is kept as plain bytes.
    EXPECT_EQ(p.Entradas()[0].metodo, 0);
    EXPECT_EQ(p.Extraer("mimetype"), "application/epub+zip");
    EXPECT_EQ(p.Extraer("a/b.xml"), grande);
    EXPECT_EQ(p.Extraer("vacio"), "");
    // Buscar answers a missing name with a null pointer, while Extraer throws Falta for the same
    // name.
    EXPECT_EQ(p.Buscar("no"), nullptr);
    EXPECT_EQ(FalloAlExtraer(zip, "no"), FalloZip::Falta);
    // A comment after the directory is skipped.
    std::string comentado = zip;
    // The last two bytes of the end record are the comment length, low byte first. It must equal
    // the five bytes of "hola!" added next.
    comentado[comentado.size() - 2] = 5;
    comentado += "hola!";
    EXPECT_EQ(Abrir(comentado).Extraer("a/b.xml"), grande);
}

TEST(ZipPackage, DamagedPackagesGiveTheirFault) {
    const std::string zip = EscribirZip({{"guardado", "texto guardado"}, {"comprimido", std::string(5000, 'x')}});
    std::string suma = zip;
    // The first part is stored, so its text can be found in the package as it is. One changed
    // letter leaves the sizes right and the recorded CRC wrong.
    suma[zip.find("texto guardado")] = 'T';
    std::string cifrado = zip;
    // Bit 0 of the flags marks an encrypted entry.
    cifrado[Central(zip) + 8] |= 1;
    std::string metodo = zip;
    // Neither 0, stored, nor 8, deflated.
    metodo[Central(zip) + 10] = 12;
    // The directory says 4000 bytes where the stream gives 5000, then 6000.
    std::string corto = zip, largo = zip;
    // The search starts four bytes after the first header's signature, or it would find that same
    // header again.
    const std::size_t segunda = zip.find(std::string("PK\1\2", 4), Central(zip) + 4);
    Poner32(corto, segunda + 24, 4000);
    Poner32(largo, segunda + 24, 6000);
    std::string lejos = zip;
    // An offset of 1 GB lies far beyond the end of this small package.
    Poner32(lejos, segunda + 42, 1u << 30);
    struct Caso {
        const char* que;
        const std::string& zip;
        const char* parte;
        FalloZip fallo;
    } casos[] = {
        {"checksum", suma, "guardado", FalloZip::Suma},      {"encrypted", cifrado, "guardado", FalloZip::Cifrado},
        {"method", metodo, "guardado", FalloZip::Metodo},    {"longer stream", corto, "comprimido", FalloZip::Danado},
        {"shorter stream", largo, "comprimido", FalloZip::Danado}, {"offset", lejos, "comprimido", FalloZip::Danado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(FalloAlExtraer(c.zip, c.parte), c.fallo);
    }
    // No directory: cut short, empty, not a ZIP, a directory past the end.
    std::string fuera = zip;
    // The end record is 22 bytes long without a comment, so six bytes from the end is its offset
    // 16, where the start of the directory is kept.
    Poner32(fuera, fuera.size() - 6, 1u << 31);
    // Cutting 30 bytes removes the 22 of the end record and 8 of the directory before it. These
    // faults appear on opening, before any part is asked for.
    for (const std::string& roto : {zip.substr(0, zip.size() - 30), std::string(), std::string(100, 'P'), fuera}) {
        EXPECT_THROW(Abrir(roto), ErrorZip);
    }
}

TEST(ZipPackage, ABombStopsAtTheBudget) {
    // 64 MB of zeros deflate to about 64 KB: more than a budget of 16 MB.
    std::string ceros(64 << 20, '\0');
    // The empty part goes first so that the zeros are the second part, which the writer deflates.
    const std::string zip = EscribirZip({{"a", ""}, {"bomba.xml", ceros}});
    // Frees the 64 MB before the package is read; clear alone would keep the capacity.
    ceros.clear();
    ceros.shrink_to_fit();
    EXPECT_LT(zip.size(), 200000u);
    try {
        PaqueteZip p = Abrir(zip, 16 << 20);
        p.Extraer("bomba.xml");
        FAIL();
    } catch (const ErrorZip& e) {
        EXPECT_EQ(e.fallo, FalloZip::Excesivo);
        // The error carries the size of the entry, 64 MB, and not the budget it went over.
        EXPECT_EQ(e.tamano, 64u << 20);
    }
    // The budget counts every entry read: the second of two 10 MB entries
    // does not fit in 16 MB.
    const std::string dos = EscribirZip({{"a", ""}, {"uno", std::string(10 << 20, 'a')}, {"dos", std::string(10 << 20, 'b')}});
    PaqueteZip p = Abrir(dos, 16 << 20);
    EXPECT_EQ(p.Extraer("uno").size(), 10u << 20);
    EXPECT_THROW(p.Extraer("dos"), ErrorZip);
    // The three values show a floor, a ratio and a ceiling: 10 bytes get 64 MB, 10 MB get 40 times
    // their size, and 1 TB gets no more than 1 GB.
    EXPECT_EQ(PresupuestoDeInflado(10), 64u << 20);
    EXPECT_EQ(PresupuestoDeInflado(10 << 20), 400u << 20);
    EXPECT_EQ(PresupuestoDeInflado(1ull << 40), 1u << 30);
}

// One stored entry whose sizes and offset live in the ZIP64 extra field,
// found through the ZIP64 end record.
std::string Zip64(const std::string& nombre, const std::string& datos) {
    // The three helpers append numbers lowest byte first, each built on the one before.
    auto u16 = [](std::string& b, unsigned v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>(v >> 8 & 0xFF); };
    auto u32 = [&](std::string& b, std::uint32_t v) { u16(b, v & 0xFFFF), u16(b, v >> 16); };
    auto u64 = [&](std::string& b, std::uint64_t v) { u32(b, static_cast<std::uint32_t>(v)), u32(b, static_cast<std::uint32_t>(v >> 32)); };
    const std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(datos.data()), static_cast<uInt>(datos.size())));
    std::string zip;
    u32(zip, 0x04034b50);
    u16(zip, 45), u16(zip, 0), u16(zip, 0), u32(zip, 0), u32(zip, crc);
    // Both 32-bit sizes are all ones, which sends the reader to the extra field. Its 20 bytes are
    // a 4-byte heading and two 8-byte sizes.
    u32(zip, 0xFFFFFFFF), u32(zip, 0xFFFFFFFF), u16(zip, static_cast<unsigned>(nombre.size())), u16(zip, 20);
    zip += nombre;
    u16(zip, 1), u16(zip, 16), u64(zip, datos.size()), u64(zip, datos.size());
    zip += datos;
    const std::uint64_t inicioCentral = zip.size();
    std::string central;
    u32(central, 0x02014b50);
    u16(central, 45), u16(central, 45), u16(central, 0), u16(central, 0), u32(central, 0), u32(central, crc);
    u32(central, 0xFFFFFFFF), u32(central, 0xFFFFFFFF), u16(central, static_cast<unsigned>(nombre.size()));
    // Here the extra field has 28 bytes, 4 of heading and 24 of data, because the local header's
    // offset is all ones too and needs a third number.
    u16(central, 28), u16(central, 0), u16(central, 0), u16(central, 0), u32(central, 0), u32(central, 0xFFFFFFFF);
    central += nombre;
    // The order is fixed by the format: unpacked size, packed size, offset. The two sizes are
    // equal since the data is stored, and the offset is 0 because the entry opens the package.
    u16(central, 1), u16(central, 24), u64(central, datos.size()), u64(central, datos.size()), u64(central, 0);
    zip += central;
    const std::uint64_t fin64 = zip.size();
    // The 44 leaves out the signature and this length field itself, 12 of the record's 56 bytes.
    u32(zip, 0x06064b50), u64(zip, 44), u16(zip, 45), u16(zip, 45), u32(zip, 0), u32(zip, 0);
    u64(zip, 1), u64(zip, 1), u64(zip, central.size()), u64(zip, inicioCentral);
    // The locator must stand directly before the ordinary end record; it holds the position of the
    // ZIP64 one.
    u32(zip, 0x07064b50), u32(zip, 0), u64(zip, fin64), u32(zip, 1);
    u32(zip, 0x06054b50), u16(zip, 0), u16(zip, 0), u16(zip, 0xFFFF), u16(zip, 0xFFFF);
    u32(zip, 0xFFFFFFFF), u32(zip, 0xFFFFFFFF), u16(zip, 0);
    return zip;
}

TEST(ZipPackage, Zip64DirectoryAndSizes) {
    const std::string zip = Zip64("OEBPS/capitulo.xhtml", "Capítulo uno");
    PaqueteZip p = Abrir(zip);
    ASSERT_EQ(p.Entradas().size(), 1u);
    EXPECT_EQ(p.Extraer("OEBPS/capitulo.xhtml"), "Capítulo uno");
    // The extra field cut short: the sizes cannot be known.
    std::string roto = zip;
    // The length drops from 28 to 4, which leaves only the heading of the extra field and none of
    // its three numbers.
    roto[Central(zip) + 30] = 4;
    EXPECT_THROW(Abrir(roto), ErrorZip);
}

TEST(ZipPackage, KindsOfPackages) {
    // Only the head is handed over as bytes. The total size and the reading function let the
    // detection reach the directory at the end.
    auto tipo = [](const std::string& zip, std::size_t cabecera = kBytesParaTipo) {
        return TipoDePaquete(std::string_view(zip).substr(0, cabecera), zip.size(), LeerDeMemoria(zip));
    };
    const std::string tipos = "<Types><Override PartName=\"/word/document.xml\"/></Types>";
    // LibreOffice writes the list of types last, Word first.
    const std::string docx = EscribirZip({{"_rels/.rels", "r"}, {"word/document.xml", "d"}, {"[Content_Types].xml", tipos}});
    const std::string word = EscribirZip({{"[Content_Types].xml", tipos}, {"word/document.xml", "d"}});
    // A part named word/document.xml is not enough: the list of types has to name it too.
    const std::string sinTipos = EscribirZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "d"}});
    const std::string odt = EscribirZip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "c"}});
    const std::string ods = EscribirZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", "c"}});
    const std::string epub = EscribirZip({{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", "c"}});
    const std::string zip = EscribirZip({{"fotos/a.jpg", "j"}, {"word/document.xml", "d"}});
    EXPECT_EQ(tipo(docx), TipoDetectado::Docx);
    EXPECT_EQ(tipo(word), TipoDetectado::Docx);
    EXPECT_EQ(tipo(DocumentoWord("hola")), TipoDetectado::Docx);
    EXPECT_EQ(tipo(sinTipos), std::nullopt);
    EXPECT_EQ(tipo(odt), TipoDetectado::Odt);
    EXPECT_EQ(tipo(ods), std::nullopt);
    EXPECT_EQ(tipo(epub), TipoDetectado::Epub);
    EXPECT_EQ(tipo(zip), std::nullopt);
    EXPECT_EQ(tipo("hola"), std::nullopt);
    // Cut short, the directory is lost: a first Word part still says Word,
    // so that opening it tells the user the file is damaged.
    EXPECT_EQ(tipo(word.substr(0, word.size() / 2)), TipoDetectado::Docx);
    // Half of a package whose first part is a picture gives no hint of Word, so no type is
    // claimed.
    EXPECT_EQ(tipo(zip.substr(0, zip.size() / 2)), std::nullopt);
    // A head too short for the local header.
    EXPECT_EQ(tipo(docx, 20), std::nullopt);
}

}  // namespace
}  // namespace celdana

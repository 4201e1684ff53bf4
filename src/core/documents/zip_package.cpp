/*
 * Reads ZIP files through a callback that returns ranges of bytes, and writes them in memory. The
 * constructor finds the end record in the file's tail, goes from there to the central directory,
 * by way of the ZIP64 records when needed, and lists the entries. Extraction works from that list
 * and takes only the lengths before the data from the local header. Unpacking an entry lowers a
 * budget kept in the package, so reading the same entry twice costs twice.
 */
#include "core/documents/zip_package.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace celdana {
namespace {

// Signatures as U32 reads them, low byte first: 0x04034b50 is the bytes "P", "K", 3, 4.
constexpr std::uint32_t kFirmaLocal = 0x04034b50;
constexpr std::uint32_t kFirmaCentral = 0x02014b50;
constexpr std::uint32_t kFirmaFin = 0x06054b50;
constexpr std::uint32_t kFirmaFin64 = 0x06064b50;
constexpr std::uint32_t kFirmaLocalizador64 = 0x07064b50;
// Sizes of the fixed part of each record; names, extra fields and comments follow it and are added
// apart.
constexpr std::size_t kLargoFin = 22;
constexpr std::size_t kLargoLocalizador64 = 20;
constexpr std::size_t kLargoFin64 = 56;
constexpr std::size_t kLargoCentral = 46;
constexpr std::size_t kLargoLocal = 30;
constexpr std::size_t kMayorComentario = 0xFFFF;
// A directory larger than this is no document's: 64 MB hold a million entries.
constexpr std::uint64_t kMayorDirectorio = 64ull << 20;
constexpr std::uint16_t kCifrado = 0x0001;
constexpr std::uint16_t kGuardado = 0;
constexpr std::uint16_t kDeflactado = 8;

// U16, U32 and U64 read low byte first and check no bounds: the caller makes sure that 2, 4 or 8
// bytes lie at `k`. The unsigned casts keep a byte above 0x7F from spreading its sign over the
// others.
std::uint16_t U16(std::string_view b, std::size_t k) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[k]) | static_cast<unsigned char>(b[k + 1]) << 8);
}
std::uint32_t U32(std::string_view b, std::size_t k) { return U16(b, k) | static_cast<std::uint32_t>(U16(b, k + 2)) << 16; }
std::uint64_t U64(std::string_view b, std::size_t k) { return U32(b, k) | static_cast<std::uint64_t>(U32(b, k + 4)) << 32; }

void Poner16(std::string& b, std::uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8 & 0xFF);
}
void Poner32(std::string& b, std::uint32_t v) {
    Poner16(b, v & 0xFFFF);
    Poner16(b, v >> 16);
}

[[noreturn]] void Danado(std::string parte = {}) { throw ErrorZip(FalloZip::Danado, std::move(parte)); }

// Exactly `cuantos` bytes from `desde`, or Danado.
std::string LeerExacto(const LeerBytes& leer, std::uint64_t tamano, std::uint64_t desde, std::uint64_t cuantos,
                       const std::string& parte = {}) {
    // Subtracting instead of adding keeps huge offsets from wrapping round: with a file of 100
    // bytes, 20 bytes from 90 fail because 20 > 10.
    if (desde > tamano || cuantos > tamano - desde) Danado(parte);
    std::string bytes = leer(desde, static_cast<std::size_t>(cuantos));
    if (bytes.size() != cuantos) Danado(parte);
    return bytes;
}

// The ZIP64 values an entry's extra field holds for its fields set to all ones.
void LeerExtra64(std::string_view extra, EntradaZip& e, bool tamano, bool comprimido, bool inicio) {
    // The extra field is a chain of blocks, each with a 2-byte id, a 2-byte length and its data;
    // other ids are stepped over.
    for (std::size_t k = 0; k + 4 <= extra.size();) {
        const std::uint16_t id = U16(extra, k), largo = U16(extra, k + 2);
        if (k + 4 + largo > extra.size()) break;
        if (id == 0x0001) {
            std::string_view datos = extra.substr(k + 4, largo);
            std::size_t p = 0;
            auto siguiente = [&](std::uint64_t& v) {
                if (p + 8 > datos.size()) Danado(e.nombre);
                v = U64(datos, p);
                p += 8;
            };
            // The block holds only the values whose 32-bit field was all ones, in this order. When
            // just the offset is missing, it is therefore the first eight bytes.
            if (tamano) siguiente(e.tamano);
            if (comprimido) siguiente(e.comprimido);
            if (inicio) siguiente(e.inicioLocal);
            return;
        }
        k += 4 + largo;
    }
    // Without a ZIP64 block the real value is unknown, and the all-ones mark must not pass for a
    // size or an offset.
    if (tamano || comprimido || inicio) Danado(e.nombre);
}

}  // namespace

LeerBytes LeerDeMemoria(std::string_view bytes) {
    // The function keeps a view, not a copy, so the bytes must outlive it.
    return [bytes](std::uint64_t desde, std::size_t cuantos) {
        if (desde >= bytes.size()) return std::string();
        return std::string(bytes.substr(static_cast<std::size_t>(desde), cuantos));
    };
}

std::uint64_t PresupuestoDeInflado(std::uint64_t tamanoArchivo) {
    constexpr std::uint64_t kMinimo = 64ull << 20, kMaximo = 1ull << 30;
    // Comparing with the quotient avoids overflow in the product below. A 1 MB file gets the 64 MB
    // minimum, a 10 MB file 400 MB, and from about 26 MB on the maximum holds.
    if (tamanoArchivo > kMaximo / 40) return kMaximo;
    return std::clamp<std::uint64_t>(tamanoArchivo * 40, kMinimo, kMaximo);
}

PaqueteZip::PaqueteZip(std::uint64_t tamanoArchivo, LeerBytes leer, std::uint64_t presupuesto)
    : tamanoArchivo_(tamanoArchivo), leer_(std::move(leer)), presupuesto_(presupuesto) {
    // The end record lies in the last 22 bytes plus at most a 64 KB comment.
    const std::uint64_t cola = std::min<std::uint64_t>(tamanoArchivo_, kLargoFin + kMayorComentario);
    if (cola < kLargoFin) Danado();
    const std::uint64_t inicioCola = tamanoArchivo_ - cola;
    const std::string final = LeerExacto(leer_, tamanoArchivo_, inicioCola, cola);
    // Starts one past the last place where a whole record fits, since the loop steps back before
    // it reads. Going backwards finds the signature nearest the end of the file; reaching 0
    // without one means there is no end record.
    std::size_t fin = final.size() - kLargoFin + 1;
    do {
        if (fin == 0) Danado();
        --fin;
    } while (U32(final, fin) != kFirmaFin);

    std::uint64_t cuenta = U16(final, fin + 10);
    std::uint64_t largoDirectorio = U32(final, fin + 12);
    std::uint64_t inicioDirectorio = U32(final, fin + 16);
    const std::uint64_t posicionFin = inicioCola + fin;
    // One field of all ones is enough to take all three values from the ZIP64 end record. Its
    // locator lies right before the ordinary end record and holds, at byte 8, the offset of the
    // ZIP64 one.
    if (cuenta == 0xFFFF || largoDirectorio == 0xFFFFFFFF || inicioDirectorio == 0xFFFFFFFF) {
        if (posicionFin < kLargoLocalizador64) Danado();
        const std::string localizador =
            LeerExacto(leer_, tamanoArchivo_, posicionFin - kLargoLocalizador64, kLargoLocalizador64);
        if (U32(localizador, 0) != kFirmaLocalizador64) Danado();
        const std::string fin64 = LeerExacto(leer_, tamanoArchivo_, U64(localizador, 8), kLargoFin64);
        if (U32(fin64, 0) != kFirmaFin64) Danado();
        cuenta = U64(fin64, 32);
        largoDirectorio = U64(fin64, 40);
        inicioDirectorio = U64(fin64, 48);
    }
    // Each entry takes at least 46 bytes, so a directory of 460 bytes can hold no more than 10.
    // Checking this first keeps a false count from reserving a huge list below.
    if (largoDirectorio > kMayorDirectorio || cuenta > largoDirectorio / kLargoCentral) Danado();
    const std::string directorio = LeerExacto(leer_, tamanoArchivo_, inicioDirectorio, largoDirectorio);

    entradas_.reserve(static_cast<std::size_t>(cuenta));
    std::size_t k = 0;
    for (std::uint64_t n = 0; n < cuenta; ++n) {
        if (k + kLargoCentral > directorio.size() || U32(directorio, k) != kFirmaCentral) Danado();
        EntradaZip e;
        e.banderas = U16(directorio, k + 8);
        e.metodo = U16(directorio, k + 10);
        e.crc = U32(directorio, k + 16);
        e.comprimido = U32(directorio, k + 20);
        e.tamano = U32(directorio, k + 24);
        const std::size_t largoNombre = U16(directorio, k + 28), largoExtra = U16(directorio, k + 30),
                          largoComentario = U16(directorio, k + 32);
        e.inicioLocal = U32(directorio, k + 42);
        // The next entry begins after this one's name, extra field and comment; the test below
        // must come before any of them is read.
        const std::size_t siguiente = k + kLargoCentral + largoNombre + largoExtra + largoComentario;
        if (siguiente > directorio.size()) Danado();
        e.nombre = directorio.substr(k + kLargoCentral, largoNombre);
        const bool tamano64 = e.tamano == 0xFFFFFFFF, comprimido64 = e.comprimido == 0xFFFFFFFF,
                   inicio64 = e.inicioLocal == 0xFFFFFFFF;
        if (tamano64 || comprimido64 || inicio64)
            LeerExtra64(std::string_view(directorio).substr(k + kLargoCentral + largoNombre, largoExtra), e, tamano64,
                        comprimido64, inicio64);
        entradas_.push_back(std::move(e));
        k = siguiente;
    }
}

const EntradaZip* PaqueteZip::Buscar(std::string_view nombre) const {
    // With duplicate names the first entry in the directory wins.
    for (const EntradaZip& e : entradas_)
        if (e.nombre == nombre) return &e;
    return nullptr;
}

std::string PaqueteZip::Extraer(std::string_view nombre) {
    const EntradaZip* e = Buscar(nombre);
    if (!e) throw ErrorZip(FalloZip::Falta, std::string(nombre));
    return Extraer(*e);
}

std::string PaqueteZip::Extraer(const EntradaZip& e) {
    if (e.banderas & kCifrado) throw ErrorZip(FalloZip::Cifrado, e.nombre);
    if (e.metodo != kGuardado && e.metodo != kDeflactado) throw ErrorZip(FalloZip::Metodo, e.nombre);
    // Checked before anything is read or reserved. A stored entry is copied as it is, so its two
    // sizes must agree; when both tests fail, the budget is the one reported.
    if (e.tamano > presupuesto_ || (e.metodo == kGuardado && e.comprimido != e.tamano))
        throw ErrorZip(e.tamano > presupuesto_ ? FalloZip::Excesivo : FalloZip::Danado, e.nombre, e.tamano);
    const std::string local = LeerExacto(leer_, tamanoArchivo_, e.inicioLocal, kLargoLocal, e.nombre);
    if (U32(local, 0) != kFirmaLocal) Danado(e.nombre);
    // The local header has its own name and extra lengths, and the extra one may differ from the
    // directory's. A header at 100 with a name of 8 bytes and no extra puts the data at 138.
    const std::uint64_t datos = e.inicioLocal + kLargoLocal + U16(local, 26) + U16(local, 28);
    const std::string entrada = LeerExacto(leer_, tamanoArchivo_, datos, e.comprimido, e.nombre);

    std::string salida;
    if (e.metodo == kGuardado) {
        salida = entrada;
    } else {
        // Raw deflate into exactly the size the directory gives: a stream
        // that wants more room, or ends short, is damaged.
        salida.resize(static_cast<std::size_t>(e.tamano));
        z_stream z{};
        // Negative window bits mean raw deflate, without the zlib header and trailer, as ZIP
        // stores it.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) Danado(e.nombre);
        std::size_t entrada0 = 0, salida0 = 0;
        int r = Z_OK;
        // zlib counts in uInt, so larger buffers are handed over in pieces.
        constexpr std::size_t kTrozo = std::numeric_limits<uInt>::max();
        char sobra = 0;
        while (r == Z_OK) {
            const std::size_t quedaEntrada = entrada.size() - entrada0, quedaSalida = salida.size() - salida0;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entrada.data() + entrada0));
            z.avail_in = static_cast<uInt>(std::min(quedaEntrada, kTrozo));
            // With the output full, one spare byte tells a stream that has
            // ended from one that would write past the declared size.
            z.next_out = reinterpret_cast<Bytef*>(quedaSalida ? salida.data() + salida0 : &sobra);
            z.avail_out = static_cast<uInt>(quedaSalida ? std::min(quedaSalida, kTrozo) : 1);
            const uInt antesIn = z.avail_in, antesOut = z.avail_out;
            r = inflate(&z, Z_NO_FLUSH);
            entrada0 += antesIn - z.avail_in;
            // The spare byte was written: an entry declared as 5 bytes has given a sixth.
            if (quedaSalida == 0 && z.avail_out == 0) r = Z_DATA_ERROR;
            salida0 += quedaSalida ? antesOut - z.avail_out : 0;
            // A call that neither read nor wrote would repeat for ever, as with input cut short.
            if (r == Z_OK && antesIn == z.avail_in && antesOut == z.avail_out) r = Z_BUF_ERROR;
        }
        inflateEnd(&z);
        if (r != Z_STREAM_END || salida0 != salida.size()) Danado(e.nombre);
    }
    // Cannot go below zero, as the size was compared with the budget above. It is charged even if
    // the checksum then fails.
    presupuesto_ -= e.tamano;
    uLong suma = crc32(0L, Z_NULL, 0);
    for (std::size_t k = 0; k < salida.size();) {
        const std::size_t n = std::min<std::size_t>(salida.size() - k, std::numeric_limits<uInt>::max());
        suma = crc32(suma, reinterpret_cast<const Bytef*>(salida.data() + k), static_cast<uInt>(n));
        k += n;
    }
    if (suma != e.crc) throw ErrorZip(FalloZip::Suma, e.nombre);
    return salida;
}

std::string EscribirZip(const std::vector<std::pair<std::string, std::string>>& partes) {
    std::string zip, directorio;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const std::string& nombre = partes[i].first;
        const std::string& datos = partes[i].second;
        const std::uint32_t suma = static_cast<std::uint32_t>(
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(datos.data()), static_cast<uInt>(datos.size())));
        std::string guardado = datos;
        std::uint16_t metodo = kGuardado;
        // The first part stays uncompressed, as EPUB and OpenDocument ask of their "mimetype"
        // part, which lets a reader know the format from the first bytes.
        if (i > 0) {
            // compressBound gives the most that default settings can produce, so a single deflate
            // call with Z_FINISH has room to end; the string is then cut to what was written.
            uLongf largo = compressBound(static_cast<uLong>(datos.size()));
            std::string comprimido(largo, '\0');
            z_stream z{};
            deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.data()));
            z.avail_in = static_cast<uInt>(datos.size());
            z.next_out = reinterpret_cast<Bytef*>(comprimido.data());
            z.avail_out = static_cast<uInt>(comprimido.size());
            deflate(&z, Z_FINISH);
            comprimido.resize(z.total_out);
            deflateEnd(&z);
            guardado = std::move(comprimido);
            metodo = kDeflactado;
        }
        // Taken before the local header is added, because the directory entry must point at that
        // header.
        const std::uint32_t inicio = static_cast<std::uint32_t>(zip.size());
        // Version 2.0, bit 11: names in UTF-8; a fixed time (1 Jan 2000).
        auto cabecera = [&](std::string& b) {
            // These fields have the same order in the local header and the directory entry, so one
            // lambda writes both and they cannot disagree.
            Poner16(b, 20);
            Poner16(b, 0x0800);
            Poner16(b, metodo);
            Poner16(b, 0);
            // The date packs years since 1980, month and day: 20, 1 and 1 give 10273. No clock is
            // read, so the time of writing leaves no trace in the bytes.
            Poner16(b, (20 << 9) | (1 << 5) | 1);
            Poner32(b, suma);
            Poner32(b, static_cast<std::uint32_t>(guardado.size()));
            Poner32(b, static_cast<std::uint32_t>(datos.size()));
            Poner16(b, static_cast<std::uint32_t>(nombre.size()));
            Poner16(b, 0);
        };
        Poner32(zip, kFirmaLocal);
        cabecera(zip);
        zip += nombre;
        zip += guardado;
        Poner32(directorio, kFirmaCentral);
        // The version that made the entry stands only in the directory, ahead of the shared
        // fields.
        Poner16(directorio, 20);
        cabecera(directorio);
        Poner16(directorio, 0);  // comment
        Poner16(directorio, 0);  // disk
        Poner16(directorio, 0);  // internal attributes
        Poner32(directorio, 0);  // external attributes
        Poner32(directorio, inicio);
        directorio += nombre;
    }
    const std::uint32_t inicioDirectorio = static_cast<std::uint32_t>(zip.size());
    zip += directorio;
    Poner32(zip, kFirmaFin);
    // Two 16-bit disk numbers, both zero, in one write.
    Poner32(zip, 0);
    // The entry count goes in twice: for this disk and for the whole package.
    Poner16(zip, static_cast<std::uint32_t>(partes.size()));
    Poner16(zip, static_cast<std::uint32_t>(partes.size()));
    Poner32(zip, static_cast<std::uint32_t>(directorio.size()));
    Poner32(zip, inicioDirectorio);
    // With no comment the end record is the last 22 bytes, where the constructor's search looks
    // first.
    Poner16(zip, 0);
    return zip;
}

}  // namespace celdana

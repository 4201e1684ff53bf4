// The sounds built into celdana.exe match the catalogue: names, formats, lengths.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "app/sounds/sound_catalogue.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

// Checks the WAVE resources of the built executable against the sound catalogue. The first test
// maps the file as data and looks up each entry by name. ParseWave then fills a WaveFormat from
// the bytes, and the test compares it with the entry. The second test only looks up names in mixed
// case.
struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int formatTag = 0;
    std::size_t dataBytes = 0;
};

std::uint32_t Read32(const unsigned char* p) {
    // The top byte is widened to unsigned first, since a value of 0x80 or more shifted by 24 would
    // not fit an int. Bytes 44 AC 00 00 give 0xAC44, or 44100.
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Walks the RIFF chunks of a WAVE file for its format and data size.
bool ParseWave(const unsigned char* data, std::size_t size, WaveFormat& out) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
    std::size_t pos = 12;
    bool haveFormat = false, haveData = false;
    while (pos + 8 <= size) {
        const std::uint32_t chunk = Read32(data + pos + 4);
        const unsigned char* body = data + pos + 8;
        if (std::memcmp(data + pos, "fmt ", 4) == 0 && chunk >= 16) {
            out.formatTag = Read16(body);
            out.channels = Read16(body + 2);
            out.sampleRate = static_cast<int>(Read32(body + 4));
            out.bits = Read16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(data + pos, "data", 4) == 0) {
            out.dataBytes = chunk;
            // A data chunk counts only if all of its declared bytes lie within the resource, so a
            // truncated sound fails.
            haveData = pos + 8 + chunk <= size;
        }
        // RIFF pads odd-sized chunks to an even length without counting the pad byte: a size of 5
        // advances by 8 + 5 + 1 = 14.
        pos += 8 + chunk + (chunk & 1);
    }
    return haveFormat && haveData;
}

TEST(SoundResources, EveryCatalogueSoundIsAWaveResourceOfItsFormatAndLength) {
    HMODULE exe = LoadLibraryExW(ToWide(CELDANA_EXE_PATH).c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(exe, nullptr) << "cannot load " << CELDANA_EXE_PATH;
    // Without a fixed count, an empty or shortened catalogue would pass the loop unnoticed.
    ASSERT_EQ(SoundCatalogue().size(), 30u);
    for (const SoundResource& sound : SoundCatalogue()) {
        const std::string name(sound.name);
        SCOPED_TRACE(name);
        // Found by the names as the program plays them, whatever their case.
        HRSRC resource = FindResourceW(exe, ToWide(name).c_str(), L"WAVE");
        ASSERT_NE(resource, nullptr);
        HGLOBAL loaded = LoadResource(exe, resource);
        const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
        WaveFormat format;
        ASSERT_TRUE(ParseWave(bytes, SizeofResource(exe, resource), format));
        EXPECT_EQ(format.formatTag, 1);  // PCM
        EXPECT_EQ(format.channels, 1);
        EXPECT_EQ(format.sampleRate, sound.sampleRate);
        EXPECT_EQ(format.bits, sound.bitsPerSample);
        // The divisor leaves out channels because the sounds are expected to be mono. At 22050 Hz
        // and 8 bits, 11025 bytes last 500 ms.
        const double ms =
            1000.0 * static_cast<double>(format.dataBytes) / (format.sampleRate * (format.bits / 8));
        EXPECT_NEAR(ms, sound.milliseconds, 10.0);
    }
    FreeLibrary(exe);
}

TEST(SoundResources, MixedCaseNamesFindTheResource) {
    HMODULE exe = LoadLibraryExW(ToWide(CELDANA_EXE_PATH).c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(exe, nullptr);
    for (const wchar_t* name : {L"Let_p", L"CurDer_s", L"Curder_s", L"me_Ponp", L"Pb_carr1"})
        EXPECT_NE(FindResourceW(exe, name, L"WAVE"), nullptr);
    FreeLibrary(exe);
}

}  // namespace
}  // namespace celdana::win32

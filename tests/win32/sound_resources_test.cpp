// The sounds built into celdana.exe match the catalogue: names, formats, lengths.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/sounds/sound_catalogue.h"
#include "core/wave_clip.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

TEST(SoundResources, EveryCatalogueSoundIsAWaveResourceOfItsFormatAndLength) {
    HMODULE exe = LoadLibraryExW(ToWide(CELDANA_EXE_PATH).c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(exe, nullptr) << "cannot load " << CELDANA_EXE_PATH;
    ASSERT_EQ(SoundCatalogue().size(), 30u);
    for (const SoundResource& sound : SoundCatalogue()) {
        const std::string name(sound.name);
        SCOPED_TRACE(name);
        // Found by the names as the program plays them, whatever their case.
        HRSRC resource = FindResourceW(exe, ToWide(name).c_str(), L"WAVE");
        ASSERT_NE(resource, nullptr);
        HGLOBAL loaded = LoadResource(exe, resource);
        const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
        // Every sound is a WAVE file the player reads.
        const std::optional<WaveClip> clip = ParseWave(bytes, SizeofResource(exe, resource));
        ASSERT_TRUE(clip.has_value());
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->sampleRate, sound.sampleRate);
        EXPECT_EQ(clip->bitsPerSample, sound.bitsPerSample);
        const double ms =
            1000.0 * static_cast<double>(clip->bytes) / (clip->sampleRate * (clip->bitsPerSample / 8));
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

// The fake sound player guards the spelling of every sound the tests hear.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fakes/fake_ports.h"

namespace celdana {
namespace {

TEST(FakeSoundPlayer, CatalogueNamesInAnyCasePlayAndOthersFailTheTest) {
    FakeSoundPlayer player;
    player.Play("CurDer_s", SoundMode::Async);
    player.Play("NEGATIVO", SoundMode::Sync);
    EXPECT_EQ(player.Names(), (std::vector<std::string>{"CurDer_s", "NEGATIVO"}));
    for (const char* name : {"Negatvo", "Let", "", "Let_s "}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(player.Play(name, SoundMode::Async), std::logic_error);
    }
    EXPECT_EQ(player.played.size(), 2u);
}

}  // namespace
}  // namespace celdana

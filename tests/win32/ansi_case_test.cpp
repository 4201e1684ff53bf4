// The program's Windows-1252 upper-casing table against the system's own
// upper-casing of every byte.
#include <windows.h>

#include <gtest/gtest.h>

#include "core/text/ansi_case.h"

namespace celdana {
namespace {

TEST(AnsiCase, TableAgreesWithTheSystemForEveryByte) {
    for (int b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        // Through code page 1252 explicitly, whatever the system's ANSI page.
        const char byte = static_cast<char>(b);
        wchar_t wide = 0;
        ASSERT_EQ(MultiByteToWideChar(1252, 0, &byte, 1, &wide, 1), 1);
        CharUpperBuffW(&wide, 1);
        char upper = 0;
        ASSERT_EQ(WideCharToMultiByte(1252, 0, &wide, 1, &upper, 1, nullptr, nullptr), 1);
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(upper)),
                  kMayusculasAnsi[static_cast<std::size_t>(b)]);
        // CharUpperBuffA itself, where the system's ANSI page is 1252.
        if (GetACP() == 1252) {
            char a = byte;
            CharUpperBuffA(&a, 1);
            EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(a)),
                      kMayusculasAnsi[static_cast<std::size_t>(b)]);
        }
    }
}

}  // namespace
}  // namespace celdana

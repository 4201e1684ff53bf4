/*
 * Checks EscribirTexto, which opens a stream on a named file, against real files in a temporary
 * folder. Mode 2 creates or empties the file for writing; the other modes tried only read. A file
 * that cannot be read gives -1, while a failed mode 2 throws. Names are passed in Windows-1252,
 * and each test gets a folder of its own that is removed afterwards.
 */
#include "app/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#include "core/cp1252.h"

namespace celdana {
namespace {

class EscribirTextoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers keep test processes running at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("celdana_text_file_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The program's name of a file in the test folder (Windows-1252).
    std::string Ruta(const std::string& nombre) const { return TextoDesdeRuta(dir_) + "/" + nombre; }

    std::filesystem::path dir_;
};

TEST_F(EscribirTextoTest, MissingFileForReadingGivesMinusOne) {
    for (int modo : {1, 0, 7}) {
        SCOPED_TRACE(modo);
        std::fstream f;
        EXPECT_EQ(EscribirTexto(f, Ruta("falta.txt"), modo), -1);
        EXPECT_FALSE(f.is_open());
    }
}

TEST_F(EscribirTextoTest, WritesAndReadsBytesUnchanged) {
    // Text mode on Windows would alter the line ends and could stop reading at \x1A, so equal
    // bytes prove a binary stream.
    const std::string contenido = "l\xEDnea 1\r\nl\xEDnea 2\r\n\x1A\n";
    const std::string ruta = Ruta("a\xF1o.txt");  // an accented name
    std::fstream f;
    ASSERT_EQ(EscribirTexto(f, ruta, 2), 0);
    f << contenido;
    f.close();
    EXPECT_TRUE(std::filesystem::exists(dir_ / std::filesystem::path(u8"a\u00F1o.txt")));

    for (int modo : {1, 5}) {  // any mode other than 2 reads
        SCOPED_TRACE(modo);
        std::fstream g;
        ASSERT_EQ(EscribirTexto(g, ruta, modo), 0);
        const std::string leido{std::istreambuf_iterator<char>(g), std::istreambuf_iterator<char>()};
        EXPECT_EQ(leido, contenido);
    }
}

TEST_F(EscribirTextoTest, Mode2EmptiesAnExistingFile) {
    const std::string ruta = Ruta("viejo.txt");
    std::fstream f;
    ASSERT_EQ(EscribirTexto(f, ruta, 2), 0);
    f << "contenido largo";
    f.close();
    // Without emptying, the "x" would overwrite one byte and leave the size at 15.
    ASSERT_EQ(EscribirTexto(f, ruta, 2), 0);  // the same stream, reused
    f << "x";
    f.close();
    EXPECT_EQ(std::filesystem::file_size(RutaDesdeTexto(ruta)), 1u);
}

TEST_F(EscribirTextoTest, Mode2InMissingFolderThrowsNamingTheFile) {
    // The folder "no" is not created, so the open has to fail.
    const std::string ruta = Ruta("no/existe.txt");
    std::fstream f;
    try {
        EscribirTexto(f, ruta, 2);
        FAIL() << "no error raised";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("existe.txt"), std::string::npos) << e.what();
        EXPECT_NE(e.code().value(), 0);
    }
    EXPECT_FALSE(f.is_open());
}

TEST_F(EscribirTextoTest, FolderIsNotAFileToRead) {
    std::fstream f;
    EXPECT_EQ(EscribirTexto(f, TextoDesdeRuta(dir_), 1), -1);
}

}  // namespace
}  // namespace celdana

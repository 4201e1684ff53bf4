// Writes the user's guide into the file named on the command line, byte for
// byte (Windows-1252 text with CR LF lines). Run at build time.
#include <cstdio>
#include <fstream>

#include "app/help/user_guide.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_guide FILE\n");
        return 2;
    }
    const std::string guide = celdana::GuiaDeCeldana();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(guide.data(), static_cast<std::streamsize>(guide.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "write_guide: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// The search passes as a command over a file, so that they can be timed as
// whole processes beside grep and sed on the same file.
//   celdana_search_tool find FILE TEXT [word] [case]   prints the match's offset
//   celdana_search_tool replace FILE SEARCH NEW OUT    writes the replaced text (OUT - : stdout)
//   celdana_search_tool filter FILE OUT                writes the filtered text
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>

#include <fstream>
#include <string>

#include "core/editing/search.h"
#include "core/editing/space_filter.h"

namespace {

// The file mapped into memory, as grep and sed read theirs without a copy.
std::string_view Map(const char* path) {
    const int fd = open(path, O_RDONLY);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_size == 0) return {};
    void* p =
        mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    close(fd);
    return p == MAP_FAILED ? std::string_view{} : std::string_view(static_cast<const char*>(p), st.st_size);
}

// "-" writes to the standard output, as sed does.
void Write(const char* path, const std::string& data) {
    if (!std::strcmp(path, "-")) {
        std::fwrite(data.data(), 1, data.size(), stdout);
        return;
    }
    std::ofstream(path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace celdana;
    if (argc >= 4 && !std::strcmp(argv[1], "find")) {
        OpcionesBusqueda o;
        for (int i = 4; i < argc; ++i) {
            if (!std::strcmp(argv[i], "word")) o.palabraCompleta = true;
            if (!std::strcmp(argv[i], "case")) o.mayusculas = true;
        }
        const std::string_view text = Map(argv[2]);
        const auto m = FindInBuffer(text, 0, 0, argv[3], o);
        std::printf("%d\n", m.value_or(-1));
        return m ? 0 : 1;
    }
    if (argc == 6 && !std::strcmp(argv[1], "replace")) {
        const ResultadoReemplazo r = ReemplazarTodo(Map(argv[2]), 0, argv[3], argv[4], {true, true, false});
        Write(argv[5], r.texto);
        return 0;
    }
    if (argc == 4 && !std::strcmp(argv[1], "filter")) {
        Write(argv[3], FiltrarEspacios(std::string(Map(argv[2]))).texto);
        return 0;
    }
    std::fprintf(stderr,
                 "usage: find FILE TEXT [word] [case] | replace FILE SEARCH NEW OUT | filter FILE OUT\n");
    return 2;
}

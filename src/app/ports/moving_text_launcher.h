#pragma once
#include <string>

namespace celdana {

// What the moving-text window takes from the main window when it opens.
struct DatosDelEditor {
    std::string texto;          // the document
    std::string nombreArchivo;  // the file last chosen in the open dialog (a path)
    std::string fuente;         // the editor's font face and size
    int tamanoFuente = 10;
    std::string rutaConfiguracion;  // the settings file
};

// Opens the moving-text window modally and returns when it has closed.
class MovingTextLauncher {
public:
    virtual ~MovingTextLauncher() = default;
    virtual void ShowMovingText(const DatosDelEditor& datos) = 0;
};

}  // namespace celdana

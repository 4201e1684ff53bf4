#pragma once
#include <vector>

#include "app/ports/moving_text_launcher.h"

namespace celdana {

// Records every opening of the moving-text window.
class FakeMovingTextLauncher : public MovingTextLauncher {
public:
    void ShowMovingText(const DatosDelEditor& datos) override { opened.push_back(datos); }
    std::vector<DatosDelEditor> opened;
};

}  // namespace celdana

#pragma once
#include "app/ports/printers.h"

namespace celdana::win32 {

// The system's printers through the spooler: EnumPrinters (local and
// connected network printers) and raw jobs with OpenPrinter, StartDocPrinter,
// WritePrinter and EndDocPrinter. Wine lists every CUPS queue here.
class SpoolerPrinters : public Printers {
public:
    std::vector<std::string> List() override;
    std::optional<std::string> SendRaw(const std::string& printer, const std::string& document,
                                       std::string_view bytes) override;
};

}  // namespace celdana::win32

#pragma once
#include <string>

namespace celdana {

// A rich-text parser that turns an RTF document into its plain text.
class RichTextReader {
public:
    virtual ~RichTextReader() = default;
    // The plain text of `rtf` (the file's bytes): Windows-1252, lines
    // separated by CR LF. Throws AppError when the bytes are not RTF it can
    // read.
    virtual std::string PlainTextOfRtf(const std::string& rtf) = 0;
};

}  // namespace celdana

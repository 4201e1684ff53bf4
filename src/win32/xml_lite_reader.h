// The system's XML parser (XmlLite, xmllite.dll, part of Windows since
// Vista) as the XmlReader port.
#pragma once

#include <windows.h>
#include <objidl.h>

#include "app/ports/xml_reader.h"

namespace celdana::win32 {

class XmlLiteReader : public XmlReader {
public:
    // Loads xmllite.dll: MinGW-w64 ships its header but no import library.
    XmlLiteReader();
    ~XmlLiteReader() override;
    XmlLiteReader(const XmlLiteReader&) = delete;
    XmlLiteReader& operator=(const XmlLiteReader&) = delete;

    bool Read(std::string_view xml, XmlEventSink& sink) override;

private:
    using CreateXmlReaderFn = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
    HMODULE module_ = nullptr;
    CreateXmlReaderFn create_ = nullptr;
};

}  // namespace celdana::win32

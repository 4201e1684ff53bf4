// The system's XML parser (XmlLite, xmllite.dll, part of Windows since
// Vista) as the XmlReader port.
#pragma once

#include <objidl.h>
#include <windows.h>

#include "app/ports/xml_reader.h"

namespace celdana::win32 {

class XmlLiteReader : public XmlReader {
public:
    // xmllite.dll is loaded with the first document that needs it (most
    // sessions never do): MinGW-w64 ships its header but no import library.
    XmlLiteReader() = default;
    ~XmlLiteReader() override;
    XmlLiteReader(const XmlLiteReader&) = delete;
    XmlLiteReader& operator=(const XmlLiteReader&) = delete;

    bool Read(std::string_view xml, XmlEventSink& sink) override;

private:
    using CreateXmlReaderFn = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
    void Load();
    bool loaded_ = false;
    HMODULE module_ = nullptr;
    CreateXmlReaderFn create_ = nullptr;
};

}  // namespace celdana::win32

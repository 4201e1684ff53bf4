#pragma once
#include <string_view>

#include "core/documents/xml_events.h"

namespace celdana {

// The system's XML parser, which hands the parts of Word, OpenDocument and
// EPUB packages to the core's rules as events (see XmlSource).
class XmlReader {
public:
    virtual ~XmlReader() = default;
    // Reads one document into the sink; false when it is not well-formed
    // XML (the events up to the fault have been heard).
    virtual bool Read(std::string_view xml, XmlEventSink& sink) = 0;
};

}  // namespace celdana

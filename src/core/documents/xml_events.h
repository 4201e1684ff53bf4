// An XML document as a stream of events, the form in which the system's XML
// parser hands a package's parts to the rules that turn them into text.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace celdana {

// An attribute by its local name (no prefix), with its value in UTF-8,
// references decoded.
struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

// Hears a document's elements in order. Names are local names (no prefix);
// an empty element gives its start and its end; text (character data,
// CDATA and blanks between elements) comes in UTF-8 with references decoded,
// in one or more pieces.
class XmlEventSink {
public:
    virtual ~XmlEventSink() = default;
    // The local names of the attributes StartElement wants; the others are
    // not passed.
    virtual std::span<const std::string_view> WantedAttributes() const = 0;
    virtual void StartElement(std::string_view name, std::span<const XmlAttribute> attributes) = 0;
    virtual void EndElement(std::string_view name) = 0;
    virtual void Text(std::string_view utf8) = 0;
};

// Reads one XML document (its bytes as stored, any encoding its declaration
// names) into the sink. False when it is not well-formed; the events up to
// the fault have been heard.
using XmlSource = std::function<bool(std::string_view xml, XmlEventSink& sink)>;

}  // namespace celdana

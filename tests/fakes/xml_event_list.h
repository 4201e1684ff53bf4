// A hand-written stand-in for the system's XML parser in native tests: each
// "document" is a key naming a list of events written out by the test.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/documents/xml_events.h"

namespace celdana::test {

struct XmlEvent {
    enum Kind { Start, End, Text } kind;
    std::string name;  // the element, or the text
    std::vector<std::pair<std::string, std::string>> attributes;
};

inline XmlEvent Ini(std::string name, std::vector<std::pair<std::string, std::string>> attributes = {}) {
    return {XmlEvent::Start, std::move(name), std::move(attributes)};
}
inline XmlEvent Fin(std::string name) { return {XmlEvent::End, std::move(name), {}}; }
inline XmlEvent Txt(std::string text) { return {XmlEvent::Text, std::move(text), {}}; }
// An element holding only text: <name>text</name>.
inline std::vector<XmlEvent> Con(const std::string& name, const std::string& text) {
    return {Ini(name), Txt(text), Fin(name)};
}
// An empty element with attributes.
inline std::vector<XmlEvent> Vacio(const std::string& name, std::vector<std::pair<std::string, std::string>> a = {}) {
    return {Ini(name, std::move(a)), Fin(name)};
}

using EventList = std::vector<XmlEvent>;

inline EventList Junto(std::initializer_list<EventList> partes) {
    EventList todo;
    for (const EventList& p : partes) todo.insert(todo.end(), p.begin(), p.end());
    return todo;
}

// Plays the list named by the part's bytes. A list whose key ends in "!"
// (looked up without it) stops with a fault after its events, as a
// document cut short does; an unknown key is a document that is not XML.
class EventListSource {
public:
    std::map<std::string, EventList> documents;

    XmlSource Source() {
        return [this](std::string_view xml, XmlEventSink& sink) {
            std::string key(xml);
            const bool broken = key.ends_with("!");
            if (broken) key.pop_back();
            const auto it = documents.find(key);
            if (it == documents.end()) return false;
            const auto wanted = sink.WantedAttributes();
            for (const XmlEvent& e : it->second) {
                if (e.kind == XmlEvent::Start) {
                    std::vector<XmlAttribute> a;
                    for (const auto& [n, v] : e.attributes)
                        for (std::string_view w : wanted)
                            if (w == n) a.push_back({n, v});
                    sink.StartElement(e.name, a);
                } else if (e.kind == XmlEvent::End) {
                    sink.EndElement(e.name);
                } else {
                    sink.Text(e.name);
                }
            }
            return !broken;
        };
    }
};

}  // namespace celdana::test

// Fakes of the document ports: the open and save dialogs answer as a test
// scripts them, the rich-text reader knows a few RTF texts by heart.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ports/file_dialogs.h"
#include "app/ports/rich_text.h"
#include "app/ports/xml_reader.h"
#include "fakes/xml_event_list.h"

namespace celdana {

class FakeFileDialogs : public FileDialogs {
public:
    // One scripted open dialog: the files the user moves through, then the
    // file chosen (empty: cancelled).
    struct OpenScript {
        std::vector<std::string> selections;
        std::optional<std::string> chosen;
    };
    // One scripted save dialog: the name typed (empty: cancelled) and the
    // filter chosen (0: leave the one shown).
    struct SaveScript {
        std::optional<std::string> chosen;
        int filterIndex = 0;
    };
    // What the program showed.
    struct Shown {
        std::string initial;
        std::string filter;
        int filterIndex = 0;  // save dialogs: the filter shown first
    };

    std::optional<std::string> ShowOpen(
        const std::string& initial, const std::string& filter,
        const std::function<void(const std::string&)>& onSelectionChange) override;
    std::optional<std::string> ShowSave(const std::string& initial, const std::string& filter,
                                        int& filterIndex) override;

    std::deque<OpenScript> opens;  // an unscripted dialog throws
    std::deque<SaveScript> saves;
    std::vector<Shown> openShown;
    std::vector<Shown> saveShown;
};

// Text starting with "{\rtf", with its braces paired, is RTF: its plain text is looked up in `texts`
// (the bytes themselves when missing); anything else is refused.
class FakeRichTextReader : public RichTextReader {
public:
    std::string PlainTextOfRtf(const std::string& rtf) override;
    std::map<std::string, std::string> texts;
};

// The parts' bytes name event lists the test wrote (xml_event_list.h).
class FakeXmlReader : public XmlReader {
public:
    bool Read(std::string_view xml, XmlEventSink& sink) override { return source.Source()(xml, sink); }
    test::EventListSource source;
};

}  // namespace celdana

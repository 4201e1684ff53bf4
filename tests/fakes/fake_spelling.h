// The spell checker and the spelling dialog, for the behaviour tests: the
// dictionary knows the words listed as misspelt and their suggestions; the
// dialog answers from a script and keeps what it was asked.
#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ports/spell_checker.h"

namespace celdana {

class FakeSpellChecker : public SpellChecker {
public:
    void Load(const std::string& folder, const std::string& name) override {
        loads.push_back(folder + "|" + name);
        state = stateAfterLoad;
    }
    // A load left running (state set to Loading by a test) ends here.
    void WaitForLoad() override {
        ++waits;
        if (state == State::Loading) state = stateAfterLoad;
    }
    State Current() const override { return state; }
    std::string Failure() const override { return failure; }
    bool Check(std::string_view word) override {
        ++checks;
        return !misspelt.contains(std::string(word));
    }
    std::vector<std::string> Suggest(std::string_view word) override {
        const auto found = suggestions.find(std::string(word));
        return found == suggestions.end() ? std::vector<std::string>{} : found->second;
    }
    std::vector<std::string> Dictionaries(const std::string&) const override { return dictionaries; }

    State stateAfterLoad = State::Ready;
    State state = State::None;
    std::string failure;
    std::set<std::string> misspelt;
    std::map<std::string, std::vector<std::string>> suggestions;
    std::vector<std::string> dictionaries = {"es_ES", "en_US"};
    std::vector<std::string> loads;
    int checks = 0;
    int waits = 0;
};

class FakeSpellingDialog : public SpellingDialog {
public:
    RespuestaOrtografica Ask(const PreguntaOrtografica& pregunta) override {
        asked.push_back(pregunta);
        if (answers.empty()) return {};
        RespuestaOrtografica r = answers.front();
        answers.pop_front();
        return r;
    }

    std::deque<RespuestaOrtografica> answers;  // Cerrar once they run out
    std::vector<PreguntaOrtografica> asked;
};

}  // namespace celdana

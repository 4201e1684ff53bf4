// Cost of the braille keyboard's behaviour on small and large documents:
// one committed chord through the main window's handlers (wired to the
// fakes), and the minimal text update it ends with. Figures are reported,
// never asserted; the platform's EDIT is measured under Wine by
// win32_latency.cpp.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/text_update.h"
#include "bench_document.h"
#include "fakes/fake_text_area.h"
#include "fakes/main_window_harness.h"

namespace {

using celdana::bench::kMegabyte;
using celdana::bench::LinesDocument;

enum class Caret { End, Middle };

// Every this many chords the document is loaded again, outside the timing,
// so that it keeps its size and the caret its place.
constexpr std::int64_t kChordsPerLoad = 256;

// One chord (F and J down, then F and J up: a "c") through key-down,
// character and key-up handlers, on a document of state.range(0) bytes.
void BM_AcordeFJ(benchmark::State& state, Caret where) {
    const std::string documento = LinesDocument(static_cast<std::size_t>(state.range(0)));
    const int caret = where == Caret::End ? static_cast<int>(documento.size())
                                          : static_cast<int>(documento.size() / 2);
    celdana::MainWindowHarness h;
    h.form.FormCreate();
    h.memo1.Load(documento, caret);
    std::int64_t n = 0;
    for (auto _ : state) {
        h.keys.Chord("FJ");
        if (++n % kChordsPerLoad == 0) {
            state.PauseTiming();
            h.memo1.Load(documento, caret);
            state.ResumeTiming();
        }
    }
    if (h.memo1.Text().empty()) state.SkipWithError("the chord typed nothing");
}
BENCHMARK_CAPTURE(BM_AcordeFJ, caret_al_final, Caret::End)
    ->Arg(0)
    ->Arg(static_cast<std::int64_t>(kMegabyte))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AcordeFJ, caret_en_medio, Caret::Middle)
    ->Arg(static_cast<std::int64_t>(kMegabyte))
    ->Unit(benchmark::kMicrosecond);

// ReplaceTextMinimally on a 1 MB document, alternating between the document
// and the document with one character inserted at the given place, so that
// every call has one character to add or take away. Each call reads the
// whole text twice (common start, common end) and the fake text area copies
// it for its undo.
void BM_ReplaceTextMinimally(benchmark::State& state, double place) {
    const std::string a = LinesDocument(kMegabyte);
    std::string b = a;
    // On a character boundary that is not inside a CR LF.
    std::size_t at = static_cast<std::size_t>(static_cast<double>(a.size()) * place);
    if (at > 0 && at < a.size() && a[at - 1] == '\r') ++at;
    b.insert(at, 1, 'c');
    celdana::FakeTextArea area;
    area.Load(a, 0);
    bool toB = true;
    for (auto _ : state) {
        celdana::ReplaceTextMinimally(area, toB ? b : a);
        toB = !toB;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(a.size()));
}
BENCHMARK_CAPTURE(BM_ReplaceTextMinimally, al_principio, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplaceTextMinimally, en_medio, 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplaceTextMinimally, al_final, 1.0)->Unit(benchmark::kMicrosecond);

// The same update without the fake's undo copy: only the comparison
// ReplaceTextMinimally does and the one string edit any text area must do,
// the floor a real control could approach.
class BareTextArea : public celdana::FakeTextArea {
public:
    const std::string& Text() const override { return text_; }
    void SetSelStart(int pos) override { start_ = pos; }
    void SetSelLength(int length) override { length_ = length; }
    void ReplaceSelection(const std::string& text) override {
        text_.replace(static_cast<std::size_t>(start_), static_cast<std::size_t>(length_), text);
    }
    std::string text_;

private:
    int start_ = 0;
    int length_ = 0;
};

void BM_ReplaceTextMinimallySinDeshacer(benchmark::State& state, double place) {
    const std::string a = LinesDocument(kMegabyte);
    std::string b = a;
    std::size_t at = static_cast<std::size_t>(static_cast<double>(a.size()) * place);
    if (at > 0 && at < a.size() && a[at - 1] == '\r') ++at;
    b.insert(at, 1, 'c');
    BareTextArea area;
    area.text_ = a;
    bool toB = true;
    for (auto _ : state) {
        celdana::ReplaceTextMinimally(area, toB ? b : a);
        toB = !toB;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(a.size()));
}
BENCHMARK_CAPTURE(BM_ReplaceTextMinimallySinDeshacer, al_principio, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplaceTextMinimallySinDeshacer, al_final, 1.0)->Unit(benchmark::kMicrosecond);

}  // namespace

// Cost of the braille keyboard's behaviour on small and large documents:
// one committed chord through the main window's handlers (wired to the
// fakes), and the minimal text update it ends with. Figures are reported,
// never asserted; the platform's EDIT is measured under Wine by
// win32_latency.cpp.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/text_update.h"
#include "bench_document.h"
#include "fakes/fake_text_area.h"
#include "fakes/main_window_harness.h"

namespace {

using celdana::bench::kMegabyte;
using celdana::bench::LinesDocument;

enum class Caret { Start, Middle, End };

int CaretIn(const std::string& documento, Caret where) {
    switch (where) {
        case Caret::Start: return 0;
        case Caret::Middle: return static_cast<int>(documento.size() / 2);
        case Caret::End: break;
    }
    return static_cast<int>(documento.size());
}

// Every this many chords the document is loaded again, outside the timing,
// so that it keeps its size and the caret its place.
constexpr std::int64_t kChordsPerLoad = 256;

// One whole chord (F and J down, then F and J up: a "c") through key-down,
// character and key-up handlers, on a document of state.range(0) bytes.
void BM_AcordeFJ(benchmark::State& state, Caret where) {
    const std::string documento = LinesDocument(static_cast<std::size_t>(state.range(0)));
    const int caret = CaretIn(documento, where);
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
BENCHMARK_CAPTURE(BM_AcordeFJ, caret_al_principio, Caret::Start)
    ->Arg(static_cast<std::int64_t>(kMegabyte))
    ->Unit(benchmark::kMicrosecond);

// Chord after chord on a fresh copy of the document, times the key-up of J
// that completes the chord (the cell is looked up, the text updated, the
// caret placed) and then `despues`, the work that follows it on the same
// thread. The events before it, and `entre` (what other threads do between
// two chords), run untimed.
template <typename Despues, typename Entre = void (*)()>
void TimeCommits(
    benchmark::State& state, celdana::MainWindowHarness& h, const std::string& documento, int caret,
    Despues despues, Entre entre = [] {}) {
    h.memo1.Load(documento, caret);
    for (auto _ : state) {
        entre();
        h.memo1.Load(documento, caret);
        // The characters of F and J without their key-downs, whose handler
        // has nothing to do with the commit and is measured by BM_AcordeFJ.
        h.keys.Char('f');
        h.keys.Char('j');
        h.keys.Release('F');
        const auto start = std::chrono::steady_clock::now();
        h.keys.Release('J');
        despues();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (h.memo1.Text().size() != documento.size() + 1) state.SkipWithError("the chord typed nothing");
}

// Only the commit: the part win32_latency.cpp times under Wine.
void BM_SoltarUltimaTecla(benchmark::State& state, Caret where) {
    const std::string documento = LinesDocument(static_cast<std::size_t>(state.range(0)));
    celdana::MainWindowHarness h;
    h.form.FormCreate();
    TimeCommits(state, h, documento, CaretIn(documento, where), [] {});
}
BENCHMARK_CAPTURE(BM_SoltarUltimaTecla, caret_al_final, Caret::End)
    ->Arg(0)
    ->Arg(static_cast<std::int64_t>(kMegabyte))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SoltarUltimaTecla, caret_en_medio, Caret::Middle)
    ->Arg(static_cast<std::int64_t>(kMegabyte))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The commit on 1 MB and the timer tick after it, with the recovery copy
// on: the clock moves `msPorAcorde` per chord, so the copy is due as often
// as a typist at that pace would make it (250 ms: every 12th chord takes
// the copy's snapshot; 3000 ms: every chord does). With 0 the copy is never
// due: the copy off, only the change listener's note of the time left. The
// store keeps the snapshot waiting, as the worker thread would take it, and
// writes it between two chords, as the worker does in a few milliseconds:
// what is timed is what the user-interface thread does.
void BM_SoltarConCopia(benchmark::State& state, std::int64_t msPorAcorde) {
    const std::string documento = LinesDocument(kMegabyte);
    celdana::MainWindowHarness h;
    h.form.FormCreate();
    h.recovery.workerBusy = true;
    TimeCommits(
        state, h, documento, static_cast<int>(documento.size()),
        [&] {
            h.clock.milliseconds += msPorAcorde;
            h.form.Repetir1();
        },
        [&] { h.recovery.Flush(); });
    // With the copy off it is never taken; on, a run long enough takes it.
    const bool debida = state.iterations() * msPorAcorde > 2 * celdana::kEsperaMaximaDeCopiaMs;
    if ((msPorAcorde == 0 && h.recovery.writesAsked > 0) || (debida && h.recovery.writesAsked == 0))
        state.SkipWithError("the copy was not taken as planned");
}
BENCHMARK_CAPTURE(BM_SoltarConCopia, copia_no, 0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SoltarConCopia, copia_si, 250)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SoltarConCopia, copia_en_cada_acorde, 3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A floor for what every key-down pays to find the caret's line: the line
// feeds before the caret at the end of 1 MB counted with memchr alone.
void BM_LineaPorSaltos(benchmark::State& state) {
    const std::string documento = LinesDocument(kMegabyte);
    const int caret = static_cast<int>(documento.size());
    for (auto _ : state) {
        int n = 0;
        const char* p = documento.data();
        const char* end = p + caret;
        while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) !=
               nullptr) {
            ++n;
            ++p;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_LineaPorSaltos)->Unit(benchmark::kMicrosecond);

// ReplaceTextMinimally on a 1 MB document, alternating between the document
// and the document with one character inserted at the given place, so that
// every call has one character to add or take away. Each call reads the
// whole text twice (common start, common end) and the fake text area copies
// it for its undo.
// Flips a 1 MB text between itself and a copy with one character inserted
// at `place` (0 start, 1 end), through ReplaceTextMinimally on `area`.
template <typename Area>
void FlipOneCharacter(benchmark::State& state, double place, Area& area) {
    const std::string a = LinesDocument(kMegabyte);
    std::string b = a;
    // On a character boundary that is not inside a CR LF.
    std::size_t at = static_cast<std::size_t>(static_cast<double>(a.size()) * place);
    if (at > 0 && at < a.size() && a[at - 1] == '\r') ++at;
    b.insert(at, 1, 'c');
    area.Load(a, 0);
    bool toB = true;
    for (auto _ : state) {
        celdana::ReplaceTextMinimally(area, toB ? b : a);
        toB = !toB;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(a.size()));
}

void BM_ReplaceTextMinimally(benchmark::State& state, double place) {
    celdana::FakeTextArea area;
    FlipOneCharacter(state, place, area);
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
    void Load(const std::string& text, int) { text_ = text; }

protected:
    void ReplaceSelectedText(const std::string& text) override {
        text_.replace(static_cast<std::size_t>(start_), static_cast<std::size_t>(length_), text);
    }

private:
    std::string text_;
    int start_ = 0;
    int length_ = 0;
};

void BM_ReplaceTextMinimallySinDeshacer(benchmark::State& state, double place) {
    BareTextArea area;
    FlipOneCharacter(state, place, area);
}
BENCHMARK_CAPTURE(BM_ReplaceTextMinimallySinDeshacer, al_principio, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplaceTextMinimallySinDeshacer, al_final, 1.0)->Unit(benchmark::kMicrosecond);

}  // namespace

// When the recovery copy of a document with unsaved changes is brought up to
// date: a moment after typing pauses, and during long typing at least every
// few seconds, so that a program killed at any moment loses only the last
// few seconds of work.
#pragma once
#include <cstdint>
#include <optional>

namespace celdana {

// A pause in the changes this long makes the copy due.
inline constexpr std::int64_t kPausaAntesDeCopiaMs = 1000;
// A change never waits longer than this for the copy to take it.
inline constexpr std::int64_t kEsperaMaximaDeCopiaMs = 3000;
// What a kill may cost at most, as the user is told: the longest wait for a
// copy, a timer tick, and the time the copy takes to reach the disk.
inline constexpr int kSegundosEnRiesgo = 5;

// Times are milliseconds of a steady clock.
class PlanDeCopia {
public:
    // The text changed at `ahora`.
    void Cambio(std::int64_t ahora) {
        if (!primerCambio_) primerCambio_ = ahora;
        ultimoCambio_ = ahora;
    }
    // Whether changes wait that the copy does not hold yet.
    bool Pendiente() const { return primerCambio_.has_value(); }
    // Whether the copy is due at `ahora`.
    bool Toca(std::int64_t ahora) const {
        return primerCambio_ && (ahora - ultimoCambio_ >= kPausaAntesDeCopiaMs ||
                                 ahora - *primerCambio_ >= kEsperaMaximaDeCopiaMs);
    }
    // The copy took every change so far (or none is wanted any more).
    void Hecha() { primerCambio_.reset(); }

private:
    std::optional<std::int64_t> primerCambio_;  // the oldest change the copy does not hold
    std::int64_t ultimoCambio_ = 0;
};

}  // namespace celdana

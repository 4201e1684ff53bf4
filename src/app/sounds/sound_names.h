// The name of every sound of the catalogue as a constant, made from
// sound_catalogue.tsv: Sonar(sound::Curder_s). A name the catalogue does not
// hold, or holds spelt otherwise, does not compile.
#pragma once

namespace celdana::sound {

#include "sound_names.inc"

}  // namespace celdana::sound

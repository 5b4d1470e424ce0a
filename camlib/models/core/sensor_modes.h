// A sensor's readout modes by the catalogue's resolution index: resolution r
// streams the sensor's mode r, and a resolution past the sensor's modes has
// none. It is never taken for the last mode: a catalogue row with a
// resolution its sensor's description lacks would stream another mode than
// the one the host asked for, with no sign. The camera refuses to program
// such a resolution (E_INVALIDARG), and the catalogue's check holds every
// entry's resolutions to its sensor's modes.
#pragma once

#include <cstdint>

namespace vantrel::sensormodes {

// Whether resolution `res` has a mode among a sensor's `modes` (0: a sensor
// that keeps no tables by resolution, whose modes follow the catalogue's
// rows).
constexpr bool HasMode(uint32_t modes, uint32_t res) { return modes == 0 || res < modes; }

// Whether the first `count` resolutions (a row's preview or still count)
// each have a mode among `modes`.
constexpr bool Covers(uint32_t modes, uint32_t count) { return count == 0 || HasMode(modes, count - 1); }

// The table index of resolution `res` among `modes`. Only a setting written
// while the camera stands at a resolution whose start it refused (HasMode
// false) reaches a table past its modes; nothing streams there and the next
// start writes the setting again, so the index stays in the table (its
// first mode) rather than read past it.
constexpr uint32_t ModeIndex(uint32_t modes, uint32_t res) { return res < modes ? res : 0; }

}  // namespace vantrel::sensormodes

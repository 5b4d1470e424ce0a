// The front-end programs of the first-revision CCD boards whose front end
// holds the whole timing, in the setup-field form (bank 0, bank 1's timing
// rows, bank 0's operating rows in rising order) and in the five-byte form
// (the pattern block from 0x400, then the control rows). Only some rows of
// each are known; the others are counted, never sent, so these cameras run
// against the simulator only.
#pragma once

#include "models/ccd/ccd_afe.h"

namespace vantrel {

// 1024 x 768: 112 rows, setup-field form.
extern const AfeProgram kAfe1024First;
// 1360 x 1024: the 108-row setup-field program (register 0x36 by speed, 32
// at the slow one, 40 at the fast) and the 189-row five-byte one (register
// 0x37 34 or 42).
extern const AfeProgram kAfe1360First;
extern const AfeProgram kAfe1360Second;
// 1600 x 1200: 129 and 249 rows.
extern const AfeProgram kAfe1600First;
extern const AfeProgram kAfe1600Second;
// The interlaced 2048 x 1536: 196 and 440 rows (no register 4).
extern const AfeProgram kAfe2048First;
extern const AfeProgram kAfe2048Second;
// The interlaced 2560 x 1920: 223 and 441 rows (48 ms after the first row).
extern const AfeProgram kAfe2560First;
extern const AfeProgram kAfe2560Second;
// The three-field 2592 x 1944: 207 and 453 rows (register 0x37 32 or 40).
extern const AfeProgram kAfe2592First;
extern const AfeProgram kAfe2592Second;

}  // namespace vantrel

// The readout programs of the 11648 x 8742 Sony sensor of the cooled
// large-format cameras (its monochrome and colour builds share them), by
// cooledlarge::Program: full resolution at 8 bits with and without low
// noise (97 records each, codes 0x81 and 0x80), above 8 bits with and
// without it (99 and 98, codes 0x01 and 0x00), binned 2 at 8 bits and above
// (97 and 98, codes 0x84 and 0x04), binned 3 (97, 0x85) and 9 (97, 0x8C).
// The 8-bit programs differ from one another in 6 to 17 records and those
// above 8 bits from the 8-bit ones in about 50; only their first records
// are known here. Description data only.
#pragma once

#include "models/common/cooled_large_desc.h"

namespace vantrel::sensor11648 {

using cooledlarge::ProgramOf;

inline constexpr RowTable kPrograms[cooledlarge::kPrograms] = {
    ProgramOf<0x81, 97>(), ProgramOf<0x80, 97>(), ProgramOf<0x01, 99>(), ProgramOf<0x00, 98>(),
    ProgramOf<0x84, 97>(), ProgramOf<0x04, 98>(), ProgramOf<0x85, 97>(), ProgramOf<0x8C, 97>()};

// Line lengths by speed: on a fast link, and on USB 2.0 (there the full
// readout above 8 bits takes no longer with low noise).
inline constexpr cooledlarge::LineTable kFastLink = {
    {{5200, 9248, 3720, 11792, 1752, 3504}, {3380, 6148, 2474, 7842, 1166, 2332}, {2600, 4624, 1860, 5896, 876, 1752}},
    {11792, 7842, 5896}};
inline constexpr cooledlarge::LineTable kUsb2 = {{{46240, 37200, 37200, 60000, 17520, 35040},
                                                  {30740, 24740, 24740, 49480, 11660, 23320},
                                                  {23120, 18600, 18600, 37200, 8760, 17520}},
                                                 {37200, 24740, 18600}};

// A camera of the sensor with the window `w`: its programs and line
// lengths, timing unit 2, the binned 2 frame 80 lines beyond the window.
constexpr cooledlarge::Desc CameraOf(const cooledlarge::Window& w, bool colour, uint32_t caps) {
  return {
      2,
      {kPrograms[0], kPrograms[1], kPrograms[2], kPrograms[3], kPrograms[4], kPrograms[5], kPrograms[6], kPrograms[7]},
      w,
      80,
      kFastLink,
      kUsb2,
      colour,
      caps};
}

}  // namespace vantrel::sensor11648

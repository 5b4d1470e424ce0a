// The gain of the colour cameras of the 0x294A sensor line whose sensor
// takes a digital stage before its analogue code: the stage (x1, x2, x4 or
// x8) and the 11-bit code of the gain scaled by the readout (unbinned
// readouts at a hundredth, the others at 0.01115), the black-level offset
// that the fast link's 8-bit top speed adds in an unbinned readout, and the
// conversion-gain register (1 in an unbinned readout). Pure rules; the rows
// are sensor register pairs inside the register hold.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel::sensor294a {

struct StagedGain {
  uint16_t code;
  uint8_t stage;
  uint16_t offset;   // register 0x3042
  uint8_t highGain;  // register 0x3092
};

// `percent` (100 = unity) in an `unbinned` readout or another; the offset
// 4 x trunc((24 x percent - 2400) / 4000) when `offsetApplies` (an unbinned
// readout at speed 2 and 8 bits on a fast link), else 0.
StagedGain StagedGainOf(uint16_t percent, bool unbinned, bool offsetApplies);

// The seven rows of one held list: code low and high, stage, offset, high
// conversion gain.
RowList<7> StagedGainRows(const StagedGain& g);

}  // namespace vantrel::sensor294a

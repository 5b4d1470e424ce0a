// What the sensors behind the Sony I/O-line board's bridge share: a list of
// the board's rows as checked sensor rows, and the gain in 0.1 dB, nine
// bits on page 4, between the bracket's rows.
#pragma once

#include <cstdint>

#include "models/board/sony_io_board.h"
#include "models/core/sensor_rows.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

template <size_t N>
SensorRows IoCheckedRows(const RowList<N>& list) {
  SensorRows rows;
  for (const RegRow& r : list) rows.Row(r.reg, r.value);
  return rows;
}

inline SensorRows IoGainRows(const SonyIoLineBoard& board, uint16_t gain) {
  const uint16_t code = GainCode(gain, kGainSteps01dB);
  using iosensor::kGainPage, iosensor::kGain;
  return IoCheckedRows(RowList<4>(board.Bracket(true), Page(kGainPage, kGain, code & 0xFF),
                                  Page(kGainPage, kGain + 1, (code >> 8) & 0x01), board.Bracket(false)));
}

}  // namespace vantrel

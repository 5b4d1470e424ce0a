// The exposure of the sensors timed in lines of a constant length
// (keyed_lines.h).
#include "keyed_lines.h"

namespace vsim {

double PllClockKHz(const Device& d, uint32_t referenceKHz) {
  const VsimConfig& c = d.config;
  const uint32_t multiplier = d.registers[c.pllRegisters[0]] >> 8, divider = d.registers[c.pllRegisters[1]] + 1u;
  return double(referenceKHz) * multiplier / divider;
}

double KeyedLinesUs(const Device& d) {
  const VsimConfig& c = d.config;
  const int32_t key = c.keyedLineKeyRegister == 0xFFFF ? d.speedRequestIndex : d.registers[c.keyedLineKeyRegister];
  if (key < 0) return 0.0;
  const uint16_t* r = c.keyedLinesRegisters;
  const uint64_t lines = (r[0] ? uint64_t{d.registers[r[0]]} << 16 : 0) | d.registers[r[1]];
  for (uint8_t i = 0; i < c.keyedLineCount && i < 8; ++i) {
    if (c.keyedLineKeys[i] != key) continue;
    const uint16_t second = c.keyedLineSecondKeyRegister;
    if (second && d.registers[second] != c.keyedLineSecondKeys[i]) continue;
    // The entry's own clock, or the PLL's as the model programmed it.
    const double clockKHz = c.keyedLineKHz[i] ? c.keyedLineKHz[i] : PllClockKHz(d, c.keyedLinePllKHz);
    return clockKHz > 0 ? double(lines) * c.keyedLineClocks[i] * 1000.0 / clockKHz : 0.0;
  }
  return 0.0;
}

}  // namespace vsim

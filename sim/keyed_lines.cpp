// The exposure of the sensors timed in lines of a constant length
// (keyed_lines.h).
#include "keyed_lines.h"

namespace vsim {
namespace {

// The clock an entry counts in, in kHz: its own, or the PLL's as the model
// programmed it (0 before it did).
double ClockKHz(const Device& d, uint32_t entryKHz) {
  const VsimConfig& c = d.config;
  if (entryKHz) return entryKHz;
  const uint32_t multiplier = d.registers[c.pllRegisters[0]] >> 8, divider = d.registers[c.pllRegisters[1]] + 1u;
  return double(c.keyedLinePllKHz) * multiplier / divider;
}

}  // namespace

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
    const double clockKHz = ClockKHz(d, c.keyedLineKHz[i]);
    return clockKHz > 0 ? double(lines) * c.keyedLineClocks[i] * 1000.0 / clockKHz : 0.0;
  }
  return 0.0;
}

}  // namespace vsim

// The sensors whose row is their blanking plus their window's width plus a
// part of their read mode's own (blanked_row_line.h).
//
// The sensor reads its window at 1:1, 2:1, 3:1 or 4:1 by the read mode it
// holds, its columns register counting the columns it reads, less one: the
// window's width is those columns over the mode's scale. A row lasts the
// blanking plus that width plus the mode's own part, no shorter than the
// mode's shortest row, in pixel clocks, and the clock register's low two
// bits halve the pixel clock once or twice, so that a row lasts as many
// more of the profile's clocks. The exposure register counts those rows.
#include "blanked_row_line.h"

#include <algorithm>
#include <cstdint>

#include "device.h"

namespace vsim {

double BlankedRowLinesUs(const Device& d) {
  const VsimConfig& c = d.config;
  if (!c.rowLineClockKHz) return 0.0;
  const uint16_t mode = d.registers[c.windowCountRegisters[2]];
  const uint16_t* modes = c.rowLineModes;
  const auto k = static_cast<size_t>(std::find(modes, modes + 3, mode) - modes);
  if (k == 3) return 0.0;
  const uint64_t scale = (mode & 0x0Fu) + 1u;
  const uint64_t width = (d.registers[c.windowCountRegisters[0]] + 1u) / scale;
  const uint16_t* r = c.rowLineRegisters;
  const uint64_t row = std::max<uint64_t>(d.registers[r[1]] + width + c.rowLineExtraClocks[k], c.rowLineLeastClocks[k])
                       << (d.registers[r[2]] & 3u);
  return double(d.registers[r[0]]) * double(row) * 1000.0 / c.rowLineClockKHz;
}

}  // namespace vsim

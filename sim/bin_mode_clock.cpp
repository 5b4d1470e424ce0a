// The sensors whose binned readouts run their lines at clocks of their own
// (bin_mode_clock.h).
//
// The model reckons an exposure in clocks of its resolution's readout and,
// binned k x k, counts them k x k times over before it divides them into
// lines (UCMOS03100KPJ: 48 MHz full and binned 2 x 2, 21.3 MHz binned
// 3 x 3), so that a binned line lasts that many clocks at the readout's
// clock times k x k. Its shutter counts back from the frame's end in the
// same lines the frame length counts, so the frame's lines last as long:
// a binned frame of the lines the model wrote comes k x k times sooner
// than at the full readout's clock. The board's bin mode register is the
// readout, and its clock both paces the frames and lights the chart.
#include "bin_mode_clock.h"

#include "device.h"

namespace vsim {

uint64_t BinModeLineKHz(const Device& d, uint64_t lineKHz) {
  const VsimConfig& c = d.config;
  if (!c.binModeClockRegister) return lineKHz;
  const uint16_t mode = d.registers[c.binModeClockRegister];
  return mode < 3 && c.binModeClocksKHz[mode] ? c.binModeClocksKHz[mode] : lineKHz;
}

}  // namespace vsim

// The sensors whose binned readouts count an exposure's lines at clocks of
// their own (bin_mode_clock.h).
//
// The model reckons an exposure in clocks of its resolution's readout and,
// binned k x k, counts them k x k times over before it divides them into
// lines (UCMOS03100KPJ: 48 MHz full and binned 2 x 2, 21.3 MHz binned
// 3 x 3), so that a binned line holds as much exposure as that many clocks
// at the readout's clock times k x k. The board's bin mode register is the
// readout: its clock lights the chart by the lines the model wrote; the
// frames keep the line pacing's own clock.
#include "bin_mode_clock.h"

#include "device.h"

namespace vsim {

double BinModeExposureKHz(const Device& d, double lineKHz) {
  const VsimConfig& c = d.config;
  if (!c.binModeClockRegister) return lineKHz;
  const uint16_t mode = d.registers[c.binModeClockRegister];
  return mode < 3 && c.binModeClocksKHz[mode] ? static_cast<double>(c.binModeClocksKHz[mode]) : lineKHz;
}

}  // namespace vsim

// The sensors whose binned readouts count an exposure's lines at clocks of
// their own, by the board's bin mode (bin_mode_clock.cpp).
#pragma once

namespace vsim {

struct Device;

// The clock, in kHz, at which the line pacing's shutter lines hold the
// exposure: the profile's for the bin mode the board holds, else
// `lineKHz`, the line pacing's own.
double BinModeExposureKHz(const Device& d, double lineKHz);

}  // namespace vsim

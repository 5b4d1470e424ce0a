// The sensors whose binned readouts run their lines at clocks of their own,
// by the board's bin mode (bin_mode_clock.cpp).
#pragma once

#include <cstdint>

namespace vsim {

struct Device;

// The clock, in kHz, of the line pacing's lines, the frame's and the
// shutter's alike: the profile's for the bin mode the board holds, else
// `lineKHz`, the line pacing's own.
uint64_t BinModeLineKHz(const Device& d, uint64_t lineKHz);

}  // namespace vsim

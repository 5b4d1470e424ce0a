// The sensors whose exposure is lines in a register of theirs, each line a
// constant of the model's own tables (by speed or by resolution) that no
// register holds (keyed_lines.cpp): the profile carries the table and the
// simulator picks the line by what the model wrote, a sensor register or
// the index of the board's speed request.
#pragma once

#include "device.h"

namespace vsim {

// The exposure those lines make, in microseconds; 0 while the key holds
// none of the profile's entries (or no speed request came yet).
double KeyedLinesUs(const Device& d);

// The clock of the PLL the profile names (its multiplier register's high
// byte over one more than its divider register), from `referenceKHz`: 0
// before the model programmed it.
double PllClockKHz(const Device& d, uint32_t referenceKHz);

}  // namespace vsim

// What ITCMOS05010KMB and ITCMOS05010KPB, the later cameras of the 2448 x
// 2048 sensor of 2.74 um pixels (chip 0x541A, 74.25 MHz) on MTR3CMOS12290KMB's
// design, share: the start-up's first two programs as far as they are known
// (the clocks' first record of 19 and the set-up's first and last of 126)
// and the 21-record exposure with the strobe's pairs, the sensor's trigger
// switch inside the start-up left unchecked. Description data only.
#pragma once

#include "models/common/mtr3cmos12290kmb_design.h"

namespace vantrel::itcmos05010 {

// The clocks: 19 records, the 17 after the first not known here, then 10 ms.
inline constexpr RegRow kClocks[] = {Sen(0x0214, 0xF0), Unknown(17), Pause(10)};
// The set-up: 126 sensor records, the 124 between these not known here.
inline constexpr RegRow kSetUp[] = {Sen(0x0204, 0xA8), Unknown(124), Sen(0x1C34, 0x0A)};

// The design's description `d` with what both cameras do alike.
constexpr IoDesignDesc Shared(IoDesignDesc d) {
  d.shortestShutter[0] = 28;
  d.shortestShutter[1] = 48;
  d.reducedLines = 1190;
  d.fullFrameMargin = 160;
  d.firstReadout = 2048 + 120;  // the full height + 120 until the first exposure
  d.strobeInExposure = true;
  d.triggerSwitchUnchecked = true;
  return d;
}

}  // namespace vantrel::itcmos05010

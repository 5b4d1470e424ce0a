// ATR3CMOS02300KMB: the monochrome 1920 x 1200 sensor of 12 um pixels (chip
// 0x2110), read in full or 2 x 2 binned, on the I/O-line board with frame
// memory, cooled, with a fan and a window heater, as a description of that
// sensor's family camera on this board. The sensor's mode lists are known
// only by their first and last rows, so it runs against the simulator only.
// A model of a later group runs the same description.
#pragma once

#include "models/common/sensor_2110_io_desc.h"

namespace vantrel::atr3cmos02300kmb_desc {

inline constexpr sensor2110io::Desc kDesc = [] {
  sensor2110io::Desc d{};
  d.io.open = {0xFF00, 0x2110, 100, 0, false, 0xFE00, false, true};
  d.io.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  d.caps = kIoBoardCaps | devcap::kSeqFollowsRate | devcap::kHdrKb;
  d.form = sensor2110::ExpoRounding::kTruncate;
  d.hdrIsHighGain = true;
  d.cgCode = sensor2110io::CgCode::kThreeWay;
  d.colour = false;
  d.modes[0][0] = sensor2110io::kFullLow;
  d.modes[0][1] = sensor2110io::kFullHigh;
  d.modes[1][0] = sensor2110io::kBinnedLow;
  d.modes[1][1] = sensor2110io::kBinnedHigh;
  return d;
}();

}  // namespace vantrel::atr3cmos02300kmb_desc

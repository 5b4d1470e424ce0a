// ITCMOS02300KPC's board: ITCMOS02300KMC's board with the colour sensor:
// the board's sample width at 2 before the set-up and set again in the run
// rows, the frame memory told the whole frame in units of 64, the ISP set up
// at the start-up's end (demosaic 1), no black level, and a sample-width
// switch that releases one frame of a trigger-mode stream at the new width.
// The later colour cameras of this board start from this description.
// Description data only.
#pragma once

#include "models/common/itcmos02300kmc_desc.h"

namespace vantrel::itcmos02300kpc_desc {

// After the sensor runs and 10 ms: the board's sample width, the frame gate.
inline constexpr RegRow kRun[] = {Page(4, 0x58, 0x04), Page(4, 0x59, 0x00),         Page(2, 0x00, 0x00),
                                  Pause(10),           {ioboard::kHighBitDepth, 0}, {ioboard::kGate, 0xFFFF}};
inline constexpr RegRow kRun12[] = {Page(4, 0x58, 0x10), Page(4, 0x59, 0x00),         Page(2, 0x00, 0x00),
                                    Pause(10),           {ioboard::kHighBitDepth, 1}, {ioboard::kGate, 0xFFFF}};

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kmc_desc::kSensor;
  s.startDepthValue = 2;
  s.run = Rows(kRun);
  s.run12 = Rows(kRun12);
  s.packets = PacketRule::kUnitsOf64;
  s.packetRegs = {};
  s.ispDemosaic = 1;
  s.blackLevel = false;
  s.blackLevelInRun = false;
  s.depthSwitchKeepsTrigger = false;
  return s;
}();

}  // namespace vantrel::itcmos02300kpc_desc

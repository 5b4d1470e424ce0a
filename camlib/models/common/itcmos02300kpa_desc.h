// ITCMOS02300KPA's board: the colour 1920 x 1200 sensor of chip 0x174A
// (chip identifier in board register 0xFF00, then the FPGA version) on the
// I/O-line board that takes every list as bulk records and times lines,
// frames and exposure in its 50 MHz clock; frame memory, sequencer, the ISP
// set up at the start-up's end (demosaic 1): ITCMOS02300KMC's board as a
// later revision moved it. The later cameras of this board start from this
// description. Description data only.
#pragma once

#include "models/common/itcmos02300kmc_desc.h"

namespace vantrel::itcmos02300kpa_desc {

// The black level's rows, the sensor running, the board's 10 ms, the
// board's sample width and the frame gate: at 8 bits, then at 12.
inline constexpr RegRow kRun[] = {Page(4, 0x58, 0x04), Page(4, 0x59, 0x00),         Page(2, 0x00, 0x00),
                                  Pause(10),           {ioboard::kHighBitDepth, 0}, {0x0100, 0xFFFF}};
inline constexpr RegRow kRun12[] = {Page(4, 0x58, 0x10), Page(4, 0x59, 0x00),         Page(2, 0x00, 0x00),
                                    Pause(10),           {ioboard::kHighBitDepth, 1}, {0x0100, 0xFFFF}};

// ITCMOS02300KMC's board as a later revision moved it: the chip
// identifier and version word, the frame length, crop and line registers,
// the sequencer's, the readout's bin register; every list as records, the
// set-up led by the board's sample width, the colour ISP, the pulse and the
// black level the board's own.
inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kmc_desc::kSensor;
  s.io.open = {0xFF00, 0x174A, 100, 0, false, 0xFE00, false};
  s.io.switchFromVideoOnly = true;
  s.io.sequencer = {0xEC43, 0xEC44, 0xEC46};
  s.readout = Rows(io1920sensor::kLaterReadout);
  s.run = Rows(kRun);
  s.run12 = Rows(kRun12);
  s.packetRegs = {ioboard::kPacketTail, ioboard::kPackets, 0};
  s.ispDemosaic = 1;
  s.regs.frameLengthHigh = 0x0500;
  s.regs.frameLengthLow = 0x0600;
  s.regs.cropWidth = 0x0800;
  s.regs.cropHeight = 0x0900;
  s.regs.cropLeft = 0x0A00;
  s.regs.cropTop = 0x0B00;
  s.regs.lineLength = 0x0700;
  s.records = true;
  s.depthInSetup = true;
  s.startDepthValue = 2;
  s.triggerListGoesOn = true;
  s.blackLevel = s.blackLevelInRun = false;
  s.pulseAsWrites = s.startPulseAsWrites = false;
  s.depthSwitchKeepsTrigger = false;
  return s;
}();

}  // namespace vantrel::itcmos02300kpa_desc

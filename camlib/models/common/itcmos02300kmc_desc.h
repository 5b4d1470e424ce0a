// ITCMOS02300KMC's board: the 1920 x 1200 sensor of chip 0x174A (chip
// identifier in board register 0xFFFF) behind the I/O-line board of pair
// lists that times lines, frames and exposure in its 50 MHz clock; frame
// memory told each row's packets, sequencer, and a sample-width switch that
// reprograms the sensor's sample-width set with the stream going on. The
// colour camera of this board and the later board revision
// (itcmos02300kpa_desc.h) start from this description. Description data
// only.
#pragma once

#include <iterator>

#include "models/boards/io_board_1920.h"
#include "models/common/sensor_174a_rows.h"

namespace vantrel::itcmos02300kmc_desc {

// The black level's fixed rows, the sensor running, 10 ms and the frame
// gate: at 8 bits, then at 12.
inline constexpr RegRow kRun[] = {
    Page(4, 0x58, 0x04), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(10), {ioboard::kGate, 0xFFFF}};
inline constexpr RegRow kRun12[] = {
    Page(4, 0x58, 0x10), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(10), {ioboard::kGate, 0xFFFF}};

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s{};
  s.io.open = {0xFFFF, 0x174A, 100, 0, false, ioboard::kFpgaVersion, false};
  s.io.bracket = 0x0C;
  s.io.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  s.clockMHz = 50.0;
  s.line = 1302;
  s.frameMargin = 54;
  s.frameOverheadBytes = 4096;
  // 242 clocks a line on a fast link at 8 bits, 484 at 12; 2852 on USB 2.0.
  s.linkLine[0][0] = s.linkLine[0][1] = 242;
  s.linkLine[1][0] = s.linkLine[1][1] = 484;
  s.slowLine = 2852;
  s.cropLeft = 2;
  s.cropTop = 10;
  s.setup = Rows(sensor174a::kSetup);
  s.readout = Rows(sensor174a::kReadout);
  s.run = Rows(kRun);
  s.run12 = Rows(kRun12);
  s.tickMHz = 103.33;
  s.packets = PacketRule::kRowPackets;
  s.packetRegs = {ioboard::kPackets, ioboard::kPacketsHigh, 0};
  s.depthRows = sensor174a::kDepthRowsWithBlack.data();
  s.depthRowCount = static_cast<uint8_t>(std::size(sensor174a::kDepthRowsWithBlack));
  s.setupDepthRows = static_cast<uint8_t>(std::size(sensor174a::kDepthRows));
  s.blackLevel = true;
  s.blackLevelInRun = true;
  s.pulseAsWrites = true;
  s.startPulseAsWrites = true;
  s.readoutAsList = true;
  s.dummyExposureGoesOn = true;
  s.bandwidthAsAsked = true;
  s.slowestFrameLines = 4085;
  s.depthSwitchInPlace = true;
  s.depthSwitchKeepsTrigger = true;
  return s;
}();

}  // namespace vantrel::itcmos02300kmc_desc

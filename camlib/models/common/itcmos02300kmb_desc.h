// ITCMOS02300KMB's board: the 1920 x 1200 sensor of chip 0x249B on a
// 37.125 MHz clock behind the I/O-line board of pair lists, its set-up,
// readout and run rows. The later cameras of this sensor start from this
// description. Description data only.
#pragma once

#include <iterator>

#include "models/boards/io_board_1920.h"

namespace vantrel::itcmos02300kmb_desc {

inline constexpr RegRow kSetup[] = {
    Page(2, 0x05, 0x20), Page(2, 0x13, 0x00), Page(2, 0x14, 0x01), Page(2, 0x16, 0x02), Page(2, 0x1C, 0x41),
    Page(2, 0x1D, 0x00), Page(2, 0x1E, 0x02), Page(2, 0x28, 0x30), Page(2, 0x2E, 0x00), Page(2, 0x7E, 0x08),
    Page(2, 0xA9, 0x30), Page(2, 0xBC, 0x10), Page(2, 0xBE, 0x45), Page(2, 0xBF, 0x20), Page(2, 0xC0, 0x02),
    Page(2, 0xC2, 0xA0), Page(2, 0xD7, 0x00), Page(4, 0x12, 0x20), Page(4, 0x13, 0x20), Page(4, 0x1A, 0x08),
    Page(5, 0x67, 0x04), Page(5, 0x68, 0x11), Page(5, 0x6C, 0x05), Page(5, 0x73, 0x0C), Page(5, 0x75, 0x0F),
    Page(5, 0x8F, 0x7C), Page(7, 0xB7, 0x04), Page(7, 0xC5, 0x85), Page(7, 0xD5, 0x5A), Page(8, 0x25, 0x10),
    Page(8, 0x2B, 0xE0), Page(8, 0x2C, 0x0A), Page(8, 0x30, 0xAF), Page(8, 0x31, 0x10),
};
static_assert(std::size(kSetup) == 34, "the set-up list has 34 pairs");
inline constexpr RegRow kReadout[] = {
    {io1920reg::kBinMode, 0}, Page(2, 0x15, 0x00), Page(2, 0x1F, 0x00), Page(2, 0xA0, 0xA4), Page(2, 0xA5, 0x08)};
inline constexpr RegRow kRun[] = {
    Page(4, 0x58, 0x10), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(10), {ioboard::kGate, 0xFFFF}};

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s{};
  s.io.open = {0xFFFF, 0x249B, 100, 0, false, 0, false};
  s.io.bracket = 0x0C;
  s.io.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  s.clockMHz = 37.125;
  s.line = 1302;
  s.frameMargin = 54;
  s.frameOverheadBytes = 4104;
  s.linkLine[0][0] = s.linkLine[0][1] = s.linkLine[1][0] = s.linkLine[1][1] = 986;
  s.slowLine = 2112;
  s.linkPace[0] = 20;
  s.linkPace[1] = 1000;
  s.slowPace[0] = 2000;
  s.slowPace[1] = 4000;
  s.cropLeft = 3;
  s.cropTop = 10;
  s.setup = Rows(kSetup);
  s.readout = Rows(kReadout);
  s.run = Rows(kRun);
  return s;
}();

// The same sensor on the board whose FPGA version word picks its clocks:
// from 0x0500 on 50 MHz with the trailer's stamps at 100 MHz and a frame
// memory, before it 49.005 MHz, stamps at 102.094 MHz, no frame memory to
// lay out and the board's own real-time switch; rows in 1024-byte packets
// (ITCMOS02300KMD and its colour form in group 17).
inline constexpr Io1920Sensor kByVersionSensor = [] {
  Io1920Sensor s = kSensor;
  s.io.open.fpgaVersionRegister = ioboard::kFpgaVersion;
  s.clockMHz = 49.005;
  s.tickMHz = 102.094;
  s.frameOverheadBytes = 4096;
  // 1302 clocks a line on a fast link at any sample width, 2790 on USB 2.0
  // at 8 bits; from version 0x0500 on 1328 and 2845.
  s.linkLine[0][0] = s.linkLine[0][1] = s.linkLine[1][0] = s.linkLine[1][1] = 1302;
  s.slowLine = 2790;
  s.byVersion = {0x0500, 50.0, 100.0, 1328, 2845, 0x0500};
  s.cropLeft = 2;
  s.packets = PacketRule::kRowPackets;
  s.packetRegs = {ioboard::kPackets, ioboard::kPacketsHigh, 0};
  s.pulseAsWrites = true;
  s.startPulseAsWrites = true;
  s.readoutAsList = true;
  s.dummyExposureGoesOn = true;
  s.bandwidthAsAsked = true;
  s.slowestFrameLines = 4085;
  return s;
}();

}  // namespace vantrel::itcmos02300kmb_desc

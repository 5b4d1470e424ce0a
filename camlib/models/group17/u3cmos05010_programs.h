// The start-up lists of the 2448 x 2048 Sony sensor behind the bridge of
// the I/O-line boards of U3CMOS05010KMA and U3CMOS05010KPA (chip 0x250A,
// the first programme) and U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A,
// the second), and what their descriptions have in common: the 2048 x 1536
// cameras of the same boards (u3cmos03150_programs.h) with another sensor.
// Of the main programmes only a few rows are known, so the four run against
// the simulator only. Data only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_264a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/u3cmos03150_programs.h"
#include "models/sensor/bridged_io_desc.h"

namespace vantrel::group17::u3cmos05010 {

using namespace bridgedio;
using u3cmos03150::kChip250A, u3cmos03150::kChip264A;

// The open: the chip in 0xFFFF every 100 ms, then the version word, whose
// failed read does not fail the open, the boards before extended I/O told
// apart by it, then the version byte.
constexpr BoardChipCheck OpenChip(uint16_t id) {
  BoardChipCheck c = u3cmos03150::OpenChip(id);
  c.versionReadIgnored = true;
  return c;
}
// The colour camera of the second programme opens only once its board
// answers this value in this register too.
using bridgedio::kBoardCheckRegister, bridgedio::kBoardCheckValue;

// The first programme: 186 rows, of which the first and last three are
// known. The second programme's monochrome camera changes its first row and
// adds 0x1203 behind 0x0F02 (193 rows); its colour camera adds 0x0202
// behind the first row too (194 rows). Their other changes fall among the
// rows not known here.
inline constexpr RegRow kMainA[] = {Sen(0x0201, 0xC0), Sen(0x0F02, 0x6E), Sen(0x0F04, 0xE3), Unknown(180),
                                    Sen(0x0FE6, 0xAE), Sen(0x0FE7, 0x01), Sen(0x03EA, 0x00)};
inline constexpr RegRow kMainMonoB[] = {Sen(0x0201, 0xD0), Sen(0x0F02, 0x6E), Sen(0x1203, 0x55), Sen(0x0F04, 0xE3),
                                        Unknown(186),      Sen(0x0FE6, 0xAE), Sen(0x0FE7, 0x01), Sen(0x03EA, 0x00)};
inline constexpr RegRow kMainColourB[] = {Sen(0x0201, 0xD0), Sen(0x0202, 0xAA), Sen(0x0F02, 0x6E),
                                          Sen(0x1203, 0x55), Sen(0x0F04, 0xE3), Unknown(186),
                                          Sen(0x0FE6, 0xAE), Sen(0x0FE7, 0x01), Sen(0x03EA, 0x00)};
// The first programme's set-up; its colour camera leaves 0x0222 out. The
// second programme's is the 0x264A sensor's (sensor_264a_desc.h).
inline constexpr RegRow kSetupMonoA[] = {
    Sen(0x0205, 0x10), Sen(0x020B, 0x00), Sen(0x020D, 0x00), Sen(0x020C, 0x01), Sen(0x0216, 0x01), Sen(0x020E, 0x01),
    Sen(0x0219, 0x00), Sen(0x021B, 0x00), Sen(0x0222, 0xF0), Sen(0x021C, 0x10), Sen(0x029E, 0x0A), Sen(0x02A0, 0x08),
    Sen(0x0454, 0x10), Sen(0x0455, 0x00), Sen(0x0412, 0x08), Sen(0x0236, 0xC0), Sen(0x02AF, 0x0E)};
inline constexpr RegRow kSetupColourA[] = {Sen(0x0205, 0x10), Sen(0x020B, 0x00), Sen(0x020D, 0x00), Sen(0x020C, 0x01),
                                           Sen(0x0216, 0x01), Sen(0x020E, 0x01), Sen(0x0219, 0x00), Sen(0x021B, 0x00),
                                           Sen(0x021C, 0x10), Sen(0x029E, 0x0A), Sen(0x02A0, 0x08), Sen(0x0454, 0x10),
                                           Sen(0x0455, 0x00), Sen(0x0412, 0x08), Sen(0x0236, 0xC0), Sen(0x02AF, 0x0E)};

// Out of standby and running, then the stream: the first programme's
// monochrome camera sets two more sensor registers first, the second
// programme waits 25 ms.
inline constexpr RegRow kRunMonoA[] = {Sen(0x0200, 0x00), Pause(5),          Sen(0x020A, 0x00),
                                       Sen(0x0720, 0x1F), Sen(0x0740, 0x00), {ioboard::kStream, 1}};
inline constexpr RegRow kRunMonoB[] = {Sen(0x0200, 0x00), Pause(25), Sen(0x020A, 0x00), {ioboard::kStream, 1}};

// What the four share: the 2048 rows counted from the bottom edge, the
// binned frame of 1070 lines, the board's line word (9000 on USB 2.0, 900
// on USB 3), the readout periods (the first programme's 2110 and 1082
// lines, the second's the window's rows + 60 and 1080), the second
// programme's shutter of 10 behind a long exposure, the region's minimum
// of 256 x 32.
constexpr BridgedIoSensorDesc Describe(uint16_t chip, uint32_t line, uint32_t base) {
  BridgedIoSensorDesc s{};
  const bool a = chip == kChip250A;
  s.io.open = OpenChip(chip);
  s.io.bracket = 0x08;
  s.io.roi = {8, 4, 1u << 0, 0, 0, 256, 32, false};
  s.fullHeight = 2048;
  s.initialLine = line;
  s.initialBase = base;
  s.initialMinFrame = 2094;
  s.binnedMinFrame = 1070;
  s.linePace[0] = 9000;
  s.linePace[1] = 900;
  s.readoutLines[0] = a ? 2110 : 60;
  s.readoutLines[1] = a ? 1082 : 1080;
  s.readoutFromWindow = !a;
  s.stretchedShutter = a ? 0 : 10;
  s.main = a ? Rows(kMainA) : Rows(kMainMonoB);
  s.setup = a ? Rows(kSetupMonoA) : Rows(sensor264a::kSetup);
  s.mode[0] = Rows(kFullReadout);
  s.mode[1] = Rows(kBinnedReadout);
  s.pulseTable = true;
  s.sampleWidthReported = true;
  return s;
}

// Line lengths at 100 % bandwidth [full, binned][8 bits, deeper]: on USB
// 2.0 the monochrome or the colour camera's, on USB 3 the second
// programme's whatever the sample width.
inline constexpr u3cmos03150::LineBases kUsb2Mono = {{{5470, 10940}, {2780, 5560}}};
inline constexpr u3cmos03150::LineBases kUsb2Colour = {{{5200, 10400}, {2600, 5200}}};
inline constexpr u3cmos03150::LineBases kUsb3B = {{{996, 996}, {792, 792}}};

}  // namespace vantrel::group17::u3cmos05010

namespace vantrel::group17 {

// U3CMOS05010KMA, U3CMOS05010KPA (chip 0x250A), U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A): one variant's
// USB 3.0 and USB 2.0 rows of the 2448 x 2048 bridged sensor on a board of FPGA version word `version`; the board of
// U3CMOS05010KPB answers 0x1111 in its register 0x1600 too. The board's pause halts its stream: its trigger's
// re-arm leaves trigger mode inside the pause and flushes the frame memory before resuming.
constexpr SimProfile U3cmos05010BoardProfile(uint16_t usb3, uint16_t usb2, uint16_t chip, bool mono,
                                             uint16_t version = 0x500) {
  const SimProfile p = SonyBoardProfile(usb3, usb2)
                           .Chip(simchip::kBoard, 0xFFFF, chip)
                           .VersionWord(0xFEFF, version)
                           .Sensor(2448, 2048, mono, 12)
                           .Trailer(68)
                           .Crop(0xA200, 0xA400, 4)
                           .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
                           .Gate(0)
                           .PauseHoldsFrames()
                           .SensorLines(vantrel::bridgedio::kLineClockMHz, vantrel::bridgedio::reg::kLineLength,
                                        vantrel::bridgedio::reg::kFrameLength)
                           .SensorShutter(vantrel::group17::u3cmos03150::kSimShutter);
  if (chip != vantrel::group17::u3cmos05010::kChip264A || mono) return p;
  return p.Preset(
      {vantrel::group17::u3cmos05010::kBoardCheckRegister, vantrel::group17::u3cmos05010::kBoardCheckRegister},
      {vantrel::group17::u3cmos05010::kBoardCheckValue, vantrel::group17::u3cmos05010::kBoardCheckValue});
}

}  // namespace vantrel::group17

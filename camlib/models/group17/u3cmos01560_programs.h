// The start-up lists of the 1440 x 1080 Sony sensor (chip 0x273A) behind the
// bridge of the I/O-line boards of U3CMOS01560KMA and U3CMOS01560KPA, and
// what the two descriptions share: the 1080 rows counted from the sensor's
// bottom edge, the binned frame of 586 lines, the board's line word (9000
// on USB 2.0, 900 on USB 3), the readout periods of 1142 and 598 lines, the
// region's minimum of 64 x 32. Every row of both programmes is known. Data
// only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group17/u3cmos03150_programs.h"
#include "models/group17/u3cmos05010_programs.h"
#include "models/sensor/bridged_io_desc.h"

namespace vantrel::group17::u3cmos01560 {

using namespace bridgedio;

using bridgedio::kChip273A;

// The sensor's clock rows, then 10 ms.
inline constexpr RegRow kClock[] = {Sen(0x0289, 0xB0), Sen(0x028A, 0x0F), Sen(0x028B, 0xB0), Sen(0x028C, 0x0C),
                                    Pause(10)};

// The main programmes: the monochrome camera's 30 rows; the colour camera
// leaves 0x0382 out and sets six rows otherwise (29 rows).
inline constexpr RegRow kMainMono[] = {
    Sen(0x0C00, 0x80), Sen(0x120E, 0x48), Sen(0x1214, 0x1C), Sen(0x041A, 0x00), Sen(0x0426, 0x02), Sen(0x0A32, 0xF5),
    Sen(0x0A33, 0x00), Sen(0x1241, 0x28), Sen(0x0F48, 0xA3), Sen(0x0F49, 0x00), Sen(0x0F4A, 0x85), Sen(0x0F4B, 0x00),
    Sen(0x0958, 0xA3), Sen(0x0959, 0x00), Sen(0x095A, 0x85), Sen(0x095B, 0x00), Sen(0x0365, 0x60), Sen(0x0369, 0xB0),
    Sen(0x036A, 0x01), Sen(0x0279, 0x08), Sen(0x0382, 0x04), Sen(0x0AA2, 0xF6), Sen(0x12A2, 0x0A), Sen(0x0AA3, 0x00),
    Sen(0x02AF, 0x0D), Sen(0x12C1, 0xF6), Sen(0x12C7, 0x0F), Sen(0x12C8, 0x00), Sen(0x03C8, 0xF3), Sen(0x03D0, 0xF4)};
inline constexpr RegRow kMainColour[] = {
    Sen(0x0C00, 0x80), Sen(0x120E, 0x58), Sen(0x1214, 0x1C), Sen(0x041A, 0x00), Sen(0x0426, 0x02), Sen(0x0A32, 0xF5),
    Sen(0x0A33, 0x00), Sen(0x1241, 0x2A), Sen(0x0F48, 0xA3), Sen(0x0F49, 0x00), Sen(0x0F4A, 0x85), Sen(0x0F4B, 0x00),
    Sen(0x0958, 0xA3), Sen(0x0959, 0x00), Sen(0x095A, 0x85), Sen(0x095B, 0x00), Sen(0x0365, 0x00), Sen(0x0369, 0x10),
    Sen(0x036A, 0x02), Sen(0x0279, 0x08), Sen(0x0AA2, 0xF6), Sen(0x12A2, 0x06), Sen(0x0AA3, 0x00), Sen(0x02AF, 0x0D),
    Sen(0x12C1, 0xF6), Sen(0x12C7, 0x0F), Sen(0x12C8, 0x00), Sen(0x03C8, 0xF3), Sen(0x03D0, 0xF4)};

// The colour camera's set-up: its fixed output format, then the rows both
// cameras set; the monochrome camera's output follows the sample width, so
// it writes its format rows itself and takes only the rest.
inline constexpr RegRow kSetupColour[] = {Sen(0x0205, 0x01), Sen(0x020C, 0x00), Sen(0x020E, 0x01), Sen(0x0216, 0x00),
                                          Sen(0x021B, 0x00), Sen(0x021C, 0x10), Sen(0x02B0, 0x00), Sen(0x0222, 0xF0),
                                          Sen(0x0454, 0x10), Sen(0x0455, 0x00), Sen(0x0412, 0x08), Sen(0x0236, 0xC0)};
inline constexpr RowTable kSetupMono = {kSetupColour + 4, 8};

// The monochrome camera bins 2 x 2 with the sensor's other binning code.
inline constexpr RegRow kBinnedMono[] = {{sonyboard::kReadoutMode, 1}, Sen(0x0500, 0x00), Sen(0x020D, 0x22)};

// Out of standby and running: the colour camera waits 30 ms and lets the
// stream go after its colour processing is set up.
inline constexpr RegRow kRunColour[] = {Sen(0x0200, 0x00), Pause(30), Sen(0x020A, 0x00)};

// Line lengths at 100 % bandwidth [full, binned][8 bits, deeper].
using u3cmos03150::LineBases, u3cmos03150::WithLines;

constexpr BridgedIoSensorDesc Describe(uint32_t line) {
  BridgedIoSensorDesc s{};
  s.io.open = u3cmos05010::OpenChip(kChip273A);
  s.io.bracket = 0x08;
  s.io.roi = {8, 4, 1u << 0, 0, 0, 64, 32, false};
  s.fullHeight = 1080;
  s.initialLine = line;
  s.initialBase = line;
  s.initialMinFrame = 1126;
  s.binnedMinFrame = 586;
  s.linePace[0] = 9000;
  s.linePace[1] = 900;
  s.readoutLines[0] = 1142;
  s.readoutLines[1] = 598;
  s.clock = Rows(kClock);
  s.mode[0] = Rows(kFullReadout);
  s.mode[1] = Rows(kBinnedReadout);
  s.pulseTable = true;
  s.triggerTail = BridgedTriggerTail::kFifo;
  s.rearmFifoReported = true;
  return s;
}

}  // namespace vantrel::group17::u3cmos01560

namespace vantrel::group17 {

// U3CMOS01560KMA and U3CMOS01560KPA (chip 0x273A): one variant's USB 3.0 and USB 2.0 rows of the 1440 x 1080 bridged
// sensor (12-bit monochrome, 10-bit colour samples) on a board of FPGA version word `version`.
constexpr SimProfile U3cmos01560BoardProfile(uint16_t usb3, uint16_t usb2, bool mono, uint16_t version = 0x500) {
  return SonyBoardProfile(usb3, usb2)
      .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos01560::kChip273A)
      .VersionWord(0xFEFF, version)
      .Sensor(1440, 1080, mono, mono ? 12 : 10)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0)
      .SensorLines(vantrel::bridgedio::kLineClockMHz, vantrel::bridgedio::reg::kLineLength,
                   vantrel::bridgedio::reg::kFrameLength)
      .SensorShutter(vantrel::group17::u3cmos03150::kSimShutter);
}

}  // namespace vantrel::group17

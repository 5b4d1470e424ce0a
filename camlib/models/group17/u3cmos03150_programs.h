// The start-up lists of the 2048 x 1536 Sony sensor behind the bridge of
// the I/O-line boards of U3CMOS03150KMA and U3CMOS03150KPB (chip 0x250A,
// the first programme) and U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A,
// the second), the line lengths the four share and what their descriptions
// have in common. Of the main programmes only a few rows are known, so the
// four run against the simulator only. Data only.
#pragma once

#include "models/common/sensor_264a_desc.h"
#include "models/sensor/bridged_io_desc.h"

namespace vantrel::group17::u3cmos03150 {

using namespace bridgedio;

using bridgedio::kChip250A, bridgedio::kChip264A;
// Where the simulator reads the exposure back: the frame less the shutter,
// which a long exposure's stretched frame keeps too.
inline constexpr SimShutter kSimShutter = {reg::kShutter, 3, {true, 0}, false};
constexpr BoardChipCheck OpenChip(uint16_t id) { return {0xFFFF, id, 100, 0, false, ioboard::kFpgaVersion, false}; }

// The first programme: 188 rows, of which the first and last three are known.
inline constexpr RegRow kMainC[] = {Sen(0x0201, 0xC0), Sen(0x0F02, 0x6E), Sen(0x0F04, 0xE3), Unknown(182),
                                    Sen(0x0FE6, 0xAE), Sen(0x0FE7, 0x01), Sen(0x03EA, 0x00)};
// The second: 200 rows in ascending address order, the first programme's
// with changes; only its first two rows follow from them.
inline constexpr RegRow kMainD[] = {Sen(0x0201, 0xD0), Sen(0x0202, 0xAA), Unknown(198)};
// The set-up of the first programme's monochrome camera; its colour camera
// leaves the last row out. The second programme's is the 0x264A sensor's
// (sensor_264a_desc.h).
inline constexpr RegRow kSetupC[] = {
    Sen(0x0205, 0x10), Sen(0x020B, 0x00), Sen(0x020D, 0x00), Sen(0x020C, 0x01), Sen(0x020E, 0x01), Sen(0x0216, 0x01),
    Sen(0x0219, 0x00), Sen(0x021B, 0x00), Sen(0x021C, 0x10), Sen(0x029E, 0x0A), Sen(0x02A0, 0x08), Sen(0x0454, 0x10),
    Sen(0x0455, 0x00), Sen(0x0412, 0x08), Sen(0x0236, 0xC0), Sen(0x02AF, 0x0E), Sen(0x0222, 0xF0)};
constexpr RowTable kSetupColourC = {kSetupC, static_cast<uint16_t>(sizeof(kSetupC) / sizeof(kSetupC[0]) - 1)};

// Out of standby and running, then the stream; the second programme's
// monochrome camera sets 0x0222 first and waits 25 ms.
inline constexpr RegRow kRunC[] = {Sen(0x0200, 0x00), Pause(5), Sen(0x020A, 0x00), {ioboard::kStream, 1}};
inline constexpr RegRow kRunMonoD[] = {
    Sen(0x0222, 0xF0), Sen(0x0200, 0x00), Pause(25), Sen(0x020A, 0x00), {ioboard::kStream, 1}};
inline constexpr RegRow kStream[] = {{ioboard::kStream, 1}};

// What the four share: the 1536 rows counted from the bottom edge, the
// binned frame of 814 lines, the board's line pacing and readout periods
// ([full, binned]: 1582 and 810 lines in the first programme, 1596 and 824
// in the second), the second programme's shutter of 10 behind a long
// exposure, and the region's minimum width.
constexpr BridgedIoSensorDesc Describe(uint16_t chip, uint32_t line, uint32_t base, uint16_t minWidth) {
  BridgedIoSensorDesc s{};
  const bool c = chip == kChip250A;
  s.io.open = OpenChip(chip);
  s.io.bracket = 0x08;
  s.io.roi = {8, 4, 1u << 0, 0, 0, minWidth, 32, false};
  s.fullHeight = 1536;
  s.initialLine = line;
  s.initialBase = base;
  s.initialMinFrame = 2094;
  s.binnedMinFrame = 814;
  s.linePace[0] = 8000;
  s.linePace[1] = 800;
  s.readoutLines[0] = c ? 1582 : 1596;
  s.readoutLines[1] = c ? 810 : 824;
  s.stretchedShutter = c ? 0 : 10;
  s.main = c ? Rows(kMainC) : Rows(kMainD);
  s.setup = c ? Rows(kSetupC) : Rows(sensor264a::kSetup);
  s.pulseTable = true;  // the software pulse's failure is the trigger's
  s.mode[0] = Rows(kFullReadout);
  s.mode[1] = Rows(kBinnedReadout);
  return s;
}

// Line lengths at 100 % bandwidth [USB 2.0, USB 3][full, binned][8 bits,
// deeper]: the USB 2.0 link's the monochrome or the colour camera's, the
// fast link's its own.
struct LineBases {
  uint32_t v[2][2];
};
inline constexpr LineBases kUsb2Mono = {{{4270, 8540}, {2285, 4570}}};
inline constexpr LineBases kUsb2Colour = {{{4692, 9384}, {2290, 4580}}};
inline constexpr LineBases kUsb3D = {{{846, 846}, {792, 792}}};
constexpr BridgedIoSensorDesc WithLines(BridgedIoSensorDesc s, const LineBases& usb2, const LineBases& usb3) {
  for (int r = 0; r < 2; ++r) {
    for (int b = 0; b < 2; ++b) {
      s.baseLine[0][r][b] = usb2.v[r][b];
      s.baseLine[1][r][b] = usb3.v[r][b];
    }
  }
  return s;
}

}  // namespace vantrel::group17::u3cmos03150

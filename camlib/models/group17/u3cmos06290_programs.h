// The start-up lists of the 3072 x 2048 Sony sensor (chip 0x178A) behind the
// bridge of the 27 MHz I/O-line boards of U3CMOS06290KMA and U3CMOS06290KPA,
// and what the two descriptions share: lines of 215 clocks at full bandwidth
// (424 at deeper samples; 205 binned; 2400 and 580 on USB 2.0), the
// exposure's fixed 235 clocks (151 at deeper samples, 142 binned), the
// shortest frame of the window's rows + 80 (2200 binned), 8 lines beyond
// the exposure, the sensor's window 34 columns and 16 rows beyond the image
// (its whole area 3104 x 2064), the board's crop one unit and 20 rows in,
// binned 10 rows down, the region's steps of 16 x 4 and minimum of 256 x 32.
// Of the second list only its first and last rows are known, so both run
// against the simulator only. Data only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/sony_boards.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/sensor/bridged_3072_desc.h"

namespace vantrel::group17::u3cmos06290 {

using bridged3072::kChip178A;

// The first list: 39 rows in pages 2 to 5, then 5 ms.
inline constexpr RegRow kListA[] = {
    Sen(0x0211, 0x00), Sen(0x021B, 0x00), Sen(0x0237, 0x08), Sen(0x0238, 0x00), Sen(0x0239, 0x00), Sen(0x02AD, 0x49),
    Sen(0x02AF, 0x54), Sen(0x02B0, 0x33), Sen(0x02B3, 0x0A), Sen(0x02C4, 0x30), Sen(0x0303, 0x03), Sen(0x0304, 0x08),
    Sen(0x0307, 0x10), Sen(0x030F, 0x01), Sen(0x04E5, 0x06), Sen(0x04E6, 0x00), Sen(0x04E7, 0x1F), Sen(0x04E8, 0x00),
    Sen(0x04E9, 0x00), Sen(0x04EA, 0x00), Sen(0x04EB, 0x00), Sen(0x04EC, 0x00), Sen(0x04EE, 0x00), Sen(0x04F2, 0x02),
    Sen(0x04F4, 0x00), Sen(0x04F5, 0x00), Sen(0x04F6, 0x00), Sen(0x04F7, 0x00), Sen(0x04F8, 0x00), Sen(0x04FC, 0x02),
    Sen(0x0510, 0x11), Sen(0x0538, 0x81), Sen(0x053D, 0x00), Sen(0x0562, 0x00), Sen(0x056B, 0x02), Sen(0x056E, 0x11),
    Sen(0x05B4, 0xFE), Sen(0x05B5, 0x06), Sen(0x05B9, 0x00), Pause(5)};
static_assert(sizeof(kListA) / sizeof(kListA[0]) == 40, "the first list's rows");
// The second list: 47 rows (24 in page 3, 10 in page 4, 13 in page 5),
// then 5 ms; its first nine and last five are known, the 33 between them
// (in pages 3 and 4) are not.
inline constexpr RegRow kListB[] = {Sen(0x030C, 0x01), Sen(0x05BE, 0x21), Sen(0x05BF, 0x21), Sen(0x05C0, 0x2C),
                                    Sen(0x05C1, 0x2C), Sen(0x05C2, 0x21), Sen(0x05C3, 0x2C), Sen(0x05C4, 0x20),
                                    Sen(0x05C5, 0x00), Unknown(33),       Sen(0x05D6, 0x10), Sen(0x05D7, 0x0F),
                                    Sen(0x05D8, 0x0E), Sen(0x05D9, 0x0C), Sen(0x05DA, 0x06), Pause(5)};
// The hold set for the readout's settings; the monochrome camera sets its
// black level 16 here, the colour one through its black-level call.
inline constexpr RegRow kSettings[] = {Sen(0x0207, 0x01), Sen(0x0204, 0x00), Sen(0x0259, 0x02), Sen(0x0266, 0x06),
                                       Sen(0x021B, 0x1E), Sen(0x0215, 0x10), Sen(0x0216, 0x00)};
inline constexpr RowTable kSettingsColour = {kSettings, 5};
// The readout: binned, the board's mode 1 and the sensor's 2 x 2; full,
// after its bit-depth rows.
inline constexpr RegRow kBinnedMode[] = {{sonyboard::kReadoutMode, 1},
                                         Sen(0x020D, 0x05),
                                         Sen(0x0259, 0x02),
                                         Sen(0x020E, 0x23),
                                         Sen(0x020F, 0x02),
                                         Sen(0x0210, 0x01),
                                         Sen(0x0301, 0x30)};
inline constexpr RegRow kFullMode[] = {Sen(0x020E, 0x00), Sen(0x020F, 0x02), Sen(0x0210, 0x00), Sen(0x0301, 0x30)};
// The hold released, the sensor restarted (5 and 25 ms), the gate open; the
// monochrome camera lets the stream go in the same table.
inline constexpr RegRow kRun[] = {Sen(0x0207, 0x00),    Sen(0x0200, 0x06), Pause(5),
                                  Sen(0x0200, 0x00),    Pause(25),         {ioboard::kGate, 0xFFFF},
                                  {ioboard::kStream, 1}};
inline constexpr RowTable kRunColour = {kRun, 6};

constexpr Bridged3072Desc Describe(uint16_t firstLine, const BoardChipCheck& open) {
  Bridged3072Desc d{};
  d.sensor.open = open;
  d.sensor.bracket = 0x07;
  d.sensor.roi = {16, 4, 1u << 0, 0, 0, 256, 32, false};
  d.fullWidth = 3072;
  d.fullHeight = 2048;
  d.areaWidth = 3104;
  d.areaHeight = 2064;
  d.full = {{215, 424}, 2400, {235, 151}};
  d.binned = {{205, 205}, 580, {142, 142}};
  d.firstLine = firstLine;
  d.minFrameMargin = 80;
  d.binnedMinFrame = 2200;
  d.frameMargin = 8;
  d.windowExtra[0] = 34;
  d.windowExtra[1] = 16;
  d.fullCrop[0] = 1;
  d.fullCrop[1] = 20;
  d.binnedCropAdd[0] = 4;
  d.binnedCropAdd[1] = 10;
  d.windowColumn = bridged3072::reg::kWindowColumn;
  d.windowRow = bridged3072::reg::kWindowRow;
  d.windowWidth = bridged3072::reg::kWindowWidth;
  d.windowHeight = bridged3072::reg::kWindowHeight;
  d.windowLatch[0] = bridged3072::reg::kWindowLatch[0];
  d.windowLatch[1] = bridged3072::reg::kWindowLatch[1];
  d.listA = Rows(kListA);
  d.listB = Rows(kListB);
  d.settings = Rows(kSettings);
  d.binnedMode = Rows(kBinnedMode);
  d.fullMode = Rows(kFullMode);
  d.run = Rows(kRun);
  return d;
}

}  // namespace vantrel::group17::u3cmos06290

namespace vantrel::group17 {

// U3CMOS06290KMA and U3CMOS06290KPA (chip 0x178A): the USB 3.0 and USB 2.0 rows of the 3072 x 2048 bridged sensor on
// the 27 MHz board of FPGA version word `version`. The board's pause halts its stream: its trigger's re-arm
// leaves trigger mode inside the pause and flushes the frame memory before resuming.
constexpr SimProfile U3cmos06290BoardProfile(uint16_t usb3, uint16_t usb2, bool mono, uint16_t version) {
  return SonyBoardProfile(usb3, usb2)
      .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos06290::kChip178A)
      .VersionWord(0xFEFF, version)
      .Sensor(3072, 2048, mono, 12)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
      .Gate(0)
      .PauseHoldsFrames()
      .Timing(27000, 0x8000, 0x4000, 0x5000)
      .SensorShutter(vantrel::bridged3072::reg::kShutter, 3, {true, 0});
}

}  // namespace vantrel::group17

// UCMOS05100KPD (ucmos05100kpd): the 2592 x 1944 CMOS sensor on USB 2.0 with a
// window in hardware, binned or skipped, GBRG mosaic; colour, 2.2 um pixels.
// The sensor's 8-bit registers hold its window, read mode, blanking and a
// PLL clock by speed and resolution. The model is its description, kSensor,
// which the generic CMOS camera runs (common/sensor_5100_usb2_camera.cpp: the
// sensor holds its window, read mode and blanking; its PLL follows the speed
// and the resolution; the exposure counts lines of twice the blanking plus
// the window's width at that clock; stills at speed 0's clock). This board's
// PLL and blankings are its own, a host's window at full size goes out with a
// blanking of its own, its standby ignores a failed row, and it has the
// real-time switch, the legacy start steps and the EEPROM requests 0x20 and
// 0x21 (kBoard).
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_5100_usb2_camera.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos05100kpd {

using sensor5100usb2::Mode;
using sensor5100usb2::Pll;

// The PLL's multiplier M and divider P by speed (rows, 0 to 6) and
// resolution (columns).
inline constexpr Pll kPlls[7][3] = {{{24, 24}, {28, 24}, {28, 24}}, {{28, 24}, {30, 24}, {30, 24}},
                                    {{16, 12}, {20, 12}, {22, 12}}, {{18, 6}, {22, 6}, {22, 6}},
                                    {{20, 6}, {26, 6}, {26, 6}},    {{22, 6}, {30, 6}, {30, 6}},
                                    {{16, 4}, {23, 4}, {28, 4}}};

// By resolution: read `scale` rows and columns a pixel from its corner, the
// read mode and blanking binned (bin/skip mode 0) and skipped.
inline constexpr Mode kModes[3] = {
    {1, 54, 16, {0, 0}, {450, 450}}, {2, 66, 32, {0x11, 0x01}, {960, 620}}, {4, 66, 32, {0x33, 0x03}, {1600, 600}}};

// The blanking a host's window at resolution 0 is read with.
inline constexpr uint16_t kWindowBlank0 = 468;

// The USB 2.0 board opened with the legacy steps alone, with the real-time
// switch, whose firmware reads its EEPROM with request 0x20 and writes it
// with 0x21.
inline constexpr CmosBoardDesc kBoard = [] {
  CmosBoardDesc b = boards::kCmosUsb2Legacy;
  b.selectInterface = false;
  b.realtimeSwitch = true;
  b.eepromReadRequest = 0x20;
  b.eepromWriteRequest = 0x21;
  return b;
}();

inline constexpr Sensor5100Usb2 kSensor = {{},
                                           Rows(sensor5100usb2::kStart),
                                           {100, 141, 142, 100},
                                           false,
                                           0,
                                           nullptr,
                                           kPlls,
                                           kModes,
                                           {0, 0},
                                           kWindowBlank0,
                                           ProgramEnd::kQuiet,
                                           &kBoard};

inline constexpr ResolutionRow kResolutions[] = {{2592, 1944, 7, 1, 1}, {1280, 960, 28, 2, 1}, {640, 480, 90, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPD", "ucmos05100kpd")
    .Usb(0x1187)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(6, 6).Resolutions(kResolutions).Stills(3).PixelSize(2.2f)
    .Mosaic(kGBRG).Curve().Skipping().Colour(kNeutral).MaxGain(300).Exposure(294, 2000000, 70000)
    .Factory(Sensor5100Usb2Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPD: a CMOS board that carries the colour 2592 x 1944 8-bit sensor's frames, the
    // window in the sensor's columns (4) and rows (3) less one, 1, 2 or 4 a pixel by its read mode
    // (0x22), no chip read at the open.
    CmosBoardProfile(0x1187).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22)
        .PllLines(sensor5100usb2::kLinesHigh, sensor5100usb2::kLines, sensor5100usb2::kBlanking, 0x11, 0x12,
                  sensor5100usb2::kReferenceMHz * 1000),
};
// clang-format on

}  // namespace vantrel::group19::ucmos05100kpd

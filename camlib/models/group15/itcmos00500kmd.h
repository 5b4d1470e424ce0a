// ITCMOS00500KMD: the monochrome 800 x 620 sensor of chip 0x426A (9 um
// pixels) on ITCMOS00500KMB's earlier I/O-line board with frame memory
// (chip in 0xFFFF, window in 0xA200 to 0xA800, row packets, thermometer in
// 0x3E8A/0x3E8B), its own set-up program and drive 0x61, a stretched frame
// 16 lines past a long exposure. From FPGA version word 0x0200 on the board
// runs the sensor at 18.5625 MHz instead of 74.25 MHz, with full-speed lines
// of 330 clocks on the fast link and 1300 on USB 2.0. Its set-up program is
// known only in part: the camera runs against the simulator only.
// Description data; the camera is common/sony_io_cameras.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_426a_desc.h"
#include "models/common/sensor_temperature.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos00500kmd {

inline constexpr ResolutionRow kResolutions[] = {{800, 620, 81, 1, 1}};

// The set-up program, 110 pairs: the 105 between these are not known here.
inline constexpr RegRow kProgram[] = {Sen(0x0210, 0x81), Sen(0x0211, 0x0E), Sen(0x0212, 0x20),
                                      Unknown(105),      Sen(0x18DD, 0x00), Sen(0x1928, 0x00)};
static_assert(ProgramRows(kProgram) == 110, "the set-up program's pairs");

constexpr EarlyCooledDesc Camera() {
  EarlyCooledDesc d = sensor426a::Board(false, 1280, 94, 16, &sensortemp::k3E8A);
  d.baseLine[0] = 1300;
  d.baseLine[1] = 5194;
  d.lists[0] = {Rows(kProgram), 5};
  d.lists[1] = {Rows(sensor426a::kClocks), 10};
  d.lists[2] = {Rows(sensor426a::kSettings61)};
  d.lists[3] = {Rows(sensor426a::kHeld61), 0, true};
  d.triggerRows[0] = Rows(sensor426a::kVideo61);
  d.triggerRows[1] = Rows(sensor426a::kTriggered61);
  // The start step's result is its flush's, whatever the stream write gave.
  d.streamFailureReported = false;
  // A window or sample-width switch reaches the precise rate again.
  d.alwaysPrecise = true;
  d.clockByVersion = {0x0200, 18.5625, {330, 1300}};
  return d;
}
inline constexpr EarlyCooledDesc kCamera = Camera();

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00500KMD", "itcmos00500kmd")
    .Usb3(0x1382, 0x1383, u"ITCMOS00500KMD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kMono).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(EarlyCooledFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS00500KMD: ITCMOS00500KMB's earlier board, the 800 x 620 sensor of chip 0x426A in 0xFFFF, the
    // version word 0x0102 in 0xFEFF (the cameras' tests put boards of 0x0200 and on, whose sensor runs at
    // 18.5625 MHz, beside it), the window in 0xA200/0xA400, the thermometer in 0x3E8A/0x3E8B.
    SonyBoardProfile(0x1382, 0x1383).Chip(simchip::kBoard, 0xFFFF, 0x426A).VersionWord(0xFEFF, 0x0102)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3)
        .SensorShutter(earlycooled::SimShutterOf(kCamera)).SensorThermometer(0x3E8A, 0x3E8B),
};
// clang-format on

}  // namespace vantrel::group15::itcmos00500kmd

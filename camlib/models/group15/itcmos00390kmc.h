// ITCMOS00390KMC: the monochrome 720 x 540 sensor of chip 0x287A (6.9 um
// pixels) that keeps its own frame timing, on the uncooled I/O-line board of
// the earlier cooled line (lines of 74.25 MHz at 1472 clocks on the fast
// link and 5880 on USB 2.0, the frame at least the window's rows and 90, 50
// I/O ticks a microsecond, the window's rows counted from the bottom edge)
// with the sensor's own thermometer latched into 0x301E/0x301F. Its
// window, frame memory and flush report their failures, the start-up's
// window too, while the line's list goes out unchecked; every window and
// sample-width switch applies the precise rate again. Description data; the
// camera is common/sony_io_cameras.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_287a_rows.h"
#include "models/common/sensor_temperature.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"
#include "models/sensor/early_cooled_desc.h"

namespace vantrel::group15::itcmos00390kmc {

inline constexpr ResolutionRow kResolutions[] = {{720, 540, 20, 1, 1}};

// The start-up's set-up (28 pairs) and settings (11), around the I/O-line
// boards' clock rows.
// clang-format off
inline constexpr RegRow kSetUp[] = {
    Sen(0x020C, 0x01), Sen(0x020D, 0x28), Sen(0x0210, 0x4A), Sen(0x0211, 0x02), Sen(0x0216, 0x01),
    Sen(0x0279, 0x08), Sen(0x02AF, 0x0D), Sen(0x03C8, 0xF3), Sen(0x03D0, 0xF4), Sen(0x041A, 0x00),
    Sen(0x0426, 0x02), Sen(0x0958, 0xA3), Sen(0x0959, 0x00), Sen(0x095A, 0x85), Sen(0x095B, 0x00),
    Sen(0x0A32, 0xF5), Sen(0x0A33, 0x00), Sen(0x0AA2, 0xF6), Sen(0x0AA3, 0x00), Sen(0x0C00, 0x80),
    Sen(0x0F48, 0xA3), Sen(0x0F49, 0x00), Sen(0x0F4A, 0x85), Sen(0x0F4B, 0x00), Sen(0x1214, 0x1C),
    Sen(0x12C1, 0xF6), Sen(0x12C7, 0x0F), Sen(0x12C8, 0x00)};
inline constexpr RegRow kSettings[] = {
    Sen(0x0205, 0x31), Sen(0x020C, 0x01), Sen(0x020E, 0x01), Sen(0x0216, 0x01), Sen(0x021B, 0x01),
    Sen(0x021C, 0x40), Sen(0x0236, 0xC0), Sen(0x0454, 0x00), Sen(0x0455, 0x00), Sen(0x0222, 0xF0),
    Sen(0x0412, 0x08)};
// clang-format on

constexpr EarlyCooledDesc Camera() {
  EarlyCooledDesc d =
      sensor287a::IoBoardCamera(earlycooled::Sensor(0x287A, 0x08), 1472, 5880, 90, Rows(kSetUp), Rows(kSettings));
  d.thermometer = &sensortemp::k301E;
  d.rowsFromBottom = true;
  d.listFailuresReported = true;
  d.lineFailureQuiet = true;
  d.alwaysPrecise = true;
  return d;
}
inline constexpr EarlyCooledDesc kCamera = Camera();

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00390KMC", "itcmos00390kmc")
    .Usb3(0x1384, 0x1385, u"ITCMOS00390KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(6.9f).Mosaic(kMono).MaxGain(5000)
    .Exposure(16, 15000000, 2000).Factory(EarlyCooledFactory<kCamera>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS00390KMC: ATR3CMOS00390KMA's board without its cooling: chip 0x287A in board register
    // 0xFFFF, controller level 56, the version word in 0xFEFF, lines of 74.25 MHz in the sensor's own
    // registers, its frame length in 20 bits.
    SonyBoardProfile(0x1384, 0x1385).Chip(simchip::kBoard, 0xFFFF, 0x287A).Versions(56, 0).VersionWord(0xFEFF, 0x0102)
        .Sensor(720, 540, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x0214, 2, 0x0210, 3)
        .SensorShutter(earlycooled::SimShutterOf(kCamera)).FrameLengthBits(20),
};
// clang-format on

}  // namespace vantrel::group15::itcmos00390kmc

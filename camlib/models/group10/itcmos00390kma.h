// ITCMOS00390KMA: the monochrome 720 x 540 sensor of chip 0x287A (6.9 um
// pixels) on the uncooled I/O-line board of the cooled line's sensors:
// lines of 74.25 MHz, 50 I/O ticks a microsecond, every list a register
// pair list through the bridge, the board's window in 0x0800 to 0x0B00,
// the frame's packets in 16-byte units, the sensor's own thermometer and
// rows counted from the bottom edge. Description data; the camera is
// common/sony_io_cameras.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_287a_rows.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"
#include "models/sensor/early_cooled_desc.h"

namespace vantrel::group10::itcmos00390kma {

inline constexpr ResolutionRow kResolutions[] = {{720, 540, 522, 1, 1}};

// clang-format off
inline constexpr RegRow kSetUp[] = {
    Page(2, 0x0D, 0x28), Page(2, 0x10, 0x4A), Page(2, 0x11, 0x02), Page(2, 0x79, 0x08), Page(2, 0xAF, 0x0D),
    Page(3, 0xC8, 0xF3), Page(3, 0xD0, 0xF4), Page(4, 0x1A, 0x00), Page(4, 0x26, 0x02), Page(9, 0x58, 0xA3),
    Page(9, 0x59, 0x00), Page(9, 0x5A, 0x85), Page(9, 0x5B, 0x00), Page(0x0A, 0x32, 0xF5), Page(0x0A, 0x33, 0x00),
    Page(0x0A, 0xA2, 0xF6), Page(0x0A, 0xA3, 0x00), Page(0x0C, 0x00, 0x80), Page(0x0F, 0x48, 0xA3),
    Page(0x0F, 0x49, 0x00), Page(0x0F, 0x4A, 0x85), Page(0x0F, 0x4B, 0x00), Page(0x12, 0x14, 0x1C),
    Page(0x12, 0xC1, 0xF6), Page(0x12, 0xC7, 0x0F), Page(0x12, 0xC8, 0x00)};
inline constexpr RegRow kSettings[] = {
    {0x1F01, 1}, {0x1F02, 1}, Page(2, 0x05, 0x21), Page(2, 0x0E, 0x01), Page(2, 0x1B, 0x00), Page(2, 0x1C, 0x30),
    Page(2, 0x36, 0xC0), Page(4, 0x54, 0x10), Page(4, 0x55, 0x00), Page(2, 0x22, 0xF0), Page(4, 0x12, 0x08)};
// The sample width: page 2 registers 0x0C and 0x16 take 2 at 8 bits, 1 at
// high bit depth; switched with the sensor in standby beside the board's
// register.
inline constexpr RegRow kWidth8[] = {Page(2, 0x0C, 2), Page(2, 0x16, 2)};
inline constexpr RegRow kWidthHigh[] = {Page(2, 0x0C, 1), Page(2, 0x16, 1)};
inline constexpr RegRow kSwitch8[] = {Page(2, 0x00, 1), {ioboard::kHighBitDepth, 0}, Page(2, 0x0C, 2),
                                      Page(2, 0x16, 2), Page(2, 0x00, 0)};
inline constexpr RegRow kSwitchHigh[] = {Page(2, 0x00, 1), {ioboard::kHighBitDepth, 1}, Page(2, 0x0C, 1),
                                         Page(2, 0x16, 1), Page(2, 0x00, 0)};
// clang-format on

// The sensor's thermometer: page 2 register 0x1D pulsed, then the reading
// in board registers 0x111E and 0x111F.
inline constexpr uint16_t kThermometer[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x111E, 0x111F};

// The revision-4 uncooled board: 100 % lines of 235 clocks on a fast link,
// 1497 on USB 2.0 (379 and 3000 at high bit depth); the shortest frame the
// window's rows and 62; rows counted from the bottom edge; the sample
// width's own rows after its register at start-up and its switch as one
// list; the start's pulse as a list; the window's, frame memory's and
// line's failures reported and the precise rate applied on every window
// and width switch.
constexpr EarlyCooledDesc Camera() {
  EarlyCooledDesc d =
      sensor287a::IoBoardCamera(earlycooled::Sensor(0x287A, 0x08), 235, 1497, 62, Rows(kSetUp), Rows(kSettings));
  earlycooled::Revision4Board(d, 0x287A);
  d.thermometer = &kThermometer;
  d.wideBaseLine[0] = 379;
  d.wideBaseLine[1] = 3000;
  d.rowsFromBottom = true;
  d.depthRows[0] = Rows(kWidth8);
  d.depthRows[1] = Rows(kWidthHigh);
  d.widthSwitch[0] = Rows(kSwitch8);
  d.widthSwitch[1] = Rows(kSwitchHigh);
  d.pulseAsList = true;
  d.listFailuresReported = true;
  d.alwaysPrecise = true;
  return d;
}
inline constexpr EarlyCooledDesc kCamera = Camera();

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00390KMA", "itcmos00390kma")
    .Usb3(0x13C8, 0x13C9, u"ITCMOS00390KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(6.9f).Mosaic(kMono).MaxGain(5000)
    .Exposure(16, 15000000, 2000).Factory(EarlyCooledFactory<kCamera>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS00390KMA: the uncooled board of the 720 x 540 sensor, chip 0x287A in board register 0xFF00 and
    // the version word in 0xFE00, the window in 0x0800 (units of 4)/0x0900.
    SonyBoardProfile(0x13C8, 0x13C9).Chip(simchip::kBoard, 0xFF00, 0x287A).Versions(56, 0x0102)
        .Sensor(720, 540, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x0214, 2, 0x0210, 3)
        .SensorShutter(earlycooled::SimShutterOf(kCamera)).FrameLengthBits(20),
};
// clang-format on

}  // namespace vantrel::group10::itcmos00390kma

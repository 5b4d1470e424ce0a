// ITCMOS00500KMA: the monochrome 800 x 620 sensor of chip 0x426A (9 um
// pixels) on the revision-4 I/O-line board with frame memory, the first
// sensor program: the window in 0x0800 to 0x0B00, the frame in 16-byte
// units, the sensor's readout switched with the sample width, its
// thermometer in 0x128A/0x128B. Its first start-up list is known only in
// part: the camera runs against the simulator only. Description data; the
// camera is common/sony_io_cameras.cpp.
#pragma once

#include <array>

#include "device/sim_profile.h"
#include "models/common/sensor_426a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos00500kma {

inline constexpr ResolutionRow kResolutions[] = {{800, 620, 748, 1, 1}};

// 108 pairs; the 106 between these are not known here.
inline constexpr RegRow kProgram[] = {Sen(0x0210, 0x81), Unknown(106), Sen(0x1928, 0x00)};
// The settings with the sample width, at one byte (N8 = 1) and at two (N8 =
// 0): the bit depth, then the sensor's rows that follow it.
constexpr std::array<RegRow, 21> Settings(uint8_t n8) {
  return {RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(1 - n8)},
          Sen(0x0400, static_cast<uint8_t>(0x24 + 32 * n8)),
          Sen(0x0630, static_cast<uint8_t>(1 + n8)),
          Sen(0x02E2, static_cast<uint8_t>(0x10 + 8 * n8)),
          Sen(0x02E3, static_cast<uint8_t>(0x10 + 8 * n8)),
          RegRow{0x1F01, 0x0000},
          RegRow{0x1F02, 0x0001},
          Sen(0x02DC, 0x00),
          Sen(0x0404, 0x02),
          Sen(0x0426, 0x93),
          Sen(0x0430, 0x61),
          Sen(0x0431, 0x00),
          Sen(0x063C, 0xC0),
          Sen(0x0644, 0x01),
          Sen(0x0645, 0x01),
          Sen(0x0702, 0x08),
          Sen(0x07C0, 0x10),
          Sen(0x07C1, 0x00),
          Sen(0x0720, 0x1F),
          Sen(0x0740, 0x00),
          Sen(0x0710, 0x01)};
}
inline constexpr std::array<RegRow, 21> kSettings8 = Settings(1), kSettings12 = Settings(0);
// Under the hold; its result is not looked at.
inline constexpr RegRow kHeld[] = {Sen(0x0234, 1), Sen(0x023C, 0x08), Sen(0x0234, 0)};
// The sample width switched with the sensor's readout, in standby.
constexpr std::array<RegRow, 9> Width(uint8_t n8) {
  const std::array<RegRow, 21> rows = Settings(n8);
  return {Sen(0x0200, 1), Sen(0x0234, 1), rows[0], rows[1], rows[2], rows[3], rows[4], Sen(0x0234, 0), Sen(0x0200, 0)};
}
inline constexpr std::array<RegRow, 9> kWidth8 = Width(1), kWidth12 = Width(0);

constexpr EarlyCooledDesc Camera() {
  EarlyCooledDesc d = sensor426a::Board(true, 134, 120, 25, &board74::kTemperatureRegisters);
  d.baseLine[0] = 134;
  d.baseLine[1] = 1567;
  d.wideBaseLine[0] = 270;
  d.wideBaseLine[1] = 3135;
  d.lists[0] = {Rows(kProgram), 5};
  d.lists[1] = {Rows(sensor426a::kClocks), 10};
  d.lists[2] = {Rows(kSettings8)};
  d.lists[3] = {Rows(kHeld), 0, true};
  d.depthBefore = d.listCount;  // the width is among the settings
  d.wideList = 2;
  d.wideRows = Rows(kSettings12);
  d.widthSwitch[0] = Rows(kWidth8);
  d.widthSwitch[1] = Rows(kWidth12);
  // The readout switch of the first program's drive 0x61.
  d.triggerRows[0] = Rows(sensor426a::kVideo61);
  d.triggerRows[1] = Rows(sensor426a::kTriggered61);
  d.pulseAsList = true;
  return d;
}
inline constexpr EarlyCooledDesc kCamera = Camera();

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00500KMA", "itcmos00500kma")
    .Usb3(0x13C6, 0x13C7, u"ITCMOS00500KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kMono).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(EarlyCooledFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS00500KMA and ITCMOS00500KMC: the 800 x 620 sensor of chip 0x426A in board register 0xFF00 on
    // the uncooled revision-4 board, the version byte 56 and word in 0xFE00, the window in 0x0800 (units of
    // 4)/0x0900, the sensor's thermometer in 0x128A/0x128B; ITCMOS00500KMB: the chip in 0xFFFF on the earlier
    // board, the version word in 0xFEFF, the window in 0xA200/0xA400, the thermometer in 0x3E8A/0x3E8B. Pair
    // lists, 68-byte trailer; lines of 74.25 MHz in the sensor's own registers; I/O ticks at 50 MHz.
    SonyBoardProfile(0x13C6, 0x13C7).Chip(simchip::kBoard, 0xFF00, 0x426A).Versions(56, 0x0103)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3)
        .SensorShutter(earlycooled::SimShutterOf(kCamera)).SensorThermometer(0x128A, 0x128B),
};
// clang-format on

}  // namespace vantrel::group11::itcmos00500kma

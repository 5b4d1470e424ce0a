// ITCMOS00500KMC: the monochrome 800 x 620 sensor of chip 0x426A (9 um
// pixels) on the revision-4 I/O-line board with frame memory, the later
// sensor program: a stretched frame's shutter of 8 lines, the readout's
// ticks of the shortest frame's rows, its thermometer in 0x128A/0x128B. Its
// first start-up list is known only in part: the camera runs against the
// simulator only. Description data; the camera is
// common/sony_io_cameras.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_426a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos00500kmc {

inline constexpr ResolutionRow kResolutions[] = {{800, 620, 166, 1, 1}};

inline constexpr RegRow kSettings[] = {{0x1F01, 0x0002},  {0x1F02, 0x0000},  Sen(0x02DC, 0x00), Sen(0x0404, 0x02),
                                       Sen(0x0426, 0x93), Sen(0x0430, 0x31), Sen(0x0431, 0x00), Sen(0x063C, 0xC0),
                                       Sen(0x0644, 0x03), Sen(0x0645, 0x04), Sen(0x0702, 0x08), Sen(0x07C0, 0x10),
                                       Sen(0x07C1, 0x00), Sen(0x0720, 0x1F), Sen(0x0740, 0x00), Sen(0x0710, 0x01)};

constexpr EarlyCooledDesc Camera() {
  EarlyCooledDesc d = sensor426a::Board(true, 653, 62, 6, &board74::kTemperatureRegisters);
  d.baseLine[0] = 653;
  d.baseLine[1] = 1701;
  d.stretchedShutter = 8;
  d.readoutOfShortestFrame = true;
  sensor426a::LaterProgram(d, Rows(kSettings));
  return d;
}
inline constexpr EarlyCooledDesc kCamera = Camera();

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00500KMC", "itcmos00500kmc")
    .Usb3(0x13D0, 0x13D1, u"ITCMOS00500KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kMono).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(EarlyCooledFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS00500KMA and ITCMOS00500KMC: the 800 x 620 sensor of chip 0x426A in board register 0xFF00 on
    // the uncooled revision-4 board, the version byte 56 and word in 0xFE00, the window in 0x0800 (units of
    // 4)/0x0900, the sensor's thermometer in 0x128A/0x128B; ITCMOS00500KMB: the chip in 0xFFFF on the earlier
    // board, the version word in 0xFEFF, the window in 0xA200/0xA400, the thermometer in 0x3E8A/0x3E8B. Pair
    // lists, 68-byte trailer; lines of 74.25 MHz in the sensor's own registers; I/O ticks at 50 MHz.
    SonyBoardProfile(0x13D0, 0x13D1).Chip(simchip::kBoard, 0xFF00, 0x426A).Versions(0x21, 0x0104)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3)
        .SensorShutter(earlycooled::SimShutterOf(kCamera)).SensorThermometer(0x128A, 0x128B),
};
// clang-format on

}  // namespace vantrel::group11::itcmos00500kmc

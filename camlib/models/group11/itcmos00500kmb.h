// ITCMOS00500KMB: the monochrome 800 x 620 sensor of chip 0x426A (9 um
// pixels) on the earlier I/O-line board with frame memory, the later
// sensor program: the chip in 0xFFFF, the window in 0xA200 to 0xA800, row
// packets, its thermometer in 0x3E8A/0x3E8B. Its first start-up list is
// known only in part: the camera runs against the simulator only.
// Description data; the camera is common/sony_io_cameras.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_426a_desc.h"
#include "models/common/sensor_temperature.h"
#include "models/core/sim_boards.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos00500kmb {

inline constexpr ResolutionRow kResolutions[] = {{800, 620, 20, 1, 1}};

inline constexpr RegRow kSettings[] = {Sen(0x02DC, 0x01), Sen(0x0404, 0x02), Sen(0x0426, 0xA3), Sen(0x0430, 0x31),
                                       Sen(0x0431, 0x00), Sen(0x063C, 0xC0), Sen(0x0644, 0x03), Sen(0x0645, 0x04),
                                       Sen(0x0702, 0x08), Sen(0x07C0, 0x00), Sen(0x07C1, 0x00), Sen(0x0720, 0x1F),
                                       Sen(0x0740, 0x00), Sen(0x0710, 0x01)};

constexpr EarlyCooledDesc Camera() {
  EarlyCooledDesc d = sensor426a::Board(false, 1280, 94, 6, &sensortemp::k3E8A);
  d.baseLine[0] = 1300;
  d.baseLine[1] = 5194;
  sensor426a::LaterProgram(d, Rows(kSettings));
  return d;
}
inline constexpr EarlyCooledDesc kCamera = Camera();

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00500KMB", "itcmos00500kmb")
    .Usb3(0x13B5, 0x13B6, u"ITCMOS00500KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.0f).Mosaic(kMono).MaxGain(5000)
    .Exposure(6, 15000000, 2000).Factory(EarlyCooledFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS00500KMA and ITCMOS00500KMC: the 800 x 620 sensor of chip 0x426A in board register 0xFF00 on
    // the uncooled revision-4 board, the version byte 56 and word in 0xFE00, the window in 0x0800 (units of
    // 4)/0x0900, the sensor's thermometer in 0x128A/0x128B; ITCMOS00500KMB: the chip in 0xFFFF on the earlier
    // board, the version word in 0xFEFF, the window in 0xA200/0xA400, the thermometer in 0x3E8A/0x3E8B. Pair
    // lists, 68-byte trailer; lines of 74.25 MHz in the sensor's own registers; I/O ticks at 50 MHz; the
    // earlier board's pause halts its stream, which the trigger's re-arm leaves trigger mode inside.
    SonyBoardProfile(0x13B5, 0x13B6).Chip(simchip::kBoard, 0xFFFF, 0x426A).VersionWord(0xFEFF, 0x0102)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).PauseHoldsFrames().SensorTiming(74250, 0x02D8, 2, 0x02D4, 3)
        .SensorShutter(earlycooled::SimShutterOf(kCamera)).SensorThermometer(0x3E8A, 0x3E8B),
};
// clang-format on

}  // namespace vantrel::group11::itcmos00500kmb

// ATR3CMOS00500KMA: the monochrome cooled 800 x 620 camera of chip 0x426A
// (9.0 um pixels) on the earlier cooled I/O-line board, ATR3CMOS00390KMA's
// board with the sensor's registers elsewhere: a TEC with fan, the
// thermometer and TEC voltage, frame memory, a precise frame rate from the
// bandwidth, an exposure and gain sequencer and the I/O block's triggers.
// Its first start-up list is known only in part: the camera runs against
// the simulator only. Description data; the camera is
// common/sony_io_cameras.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_426a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"
#include "models/sensor/early_cooled_desc.h"

namespace vantrel::group06::atr3cmos00500kma {

inline constexpr ResolutionRow kResolutions[] = {{800, 620, 20, 1, 1}};

// 110 pairs; the 107 after these are not known here.
inline constexpr RegRow kSetUp[] = {Sen(0x0210, 0x81), Sen(0x0211, 0x0E), Sen(0x0212, 0x20), Unknown(107)};

inline constexpr EarlyCooledDesc kCamera = {earlycooled::Sensor(0x426A, 0x34),
                                            800,
                                            620,
                                            1280,
                                            {1300, 5194},
                                            94,
                                            0x0440,
                                            0x02D4,
                                            0xFF,
                                            0x02D8,
                                            0x0714,
                                            5,
                                            16,
                                            0xFFFFFF,
                                            0x020C,
                                            false,
                                            {{Rows(kSetUp), 5},
                                             {Rows(sensor426a::kClocks), 10},
                                             {Rows(sensor426a::kSettings61)},
                                             {Rows(sensor426a::kHeld61), 0, true}},
                                            4,
                                            2,
                                            {Rows(sensor426a::kVideo61), Rows(sensor426a::kTriggered61)},
                                            0x0304,
                                            0x0320,
                                            12,
                                            20,
                                            true,
                                            2,
                                            30,
                                            true};

// clang-format off
inline constexpr Model kEntry =
    CooledSmall(Model(u"ATR3CMOS00500KMA", "atr3cmos00500kma").Usb3(0x139F, 0x13A0, u"ATR3CMOS00500KMA(USB2.0)"))
        .Resolutions(kResolutions).PixelSize(9.0f).Exposure(6, 300000000, 2000)
        .Factory(EarlyCooledFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS00390KMB: chip 0x178B in board register 0xFFFF and the version word in 0xFEFF, the 768 x 512
    // sensor of 16-bit samples on the board's I2C master, the window in 0xA200 (units of 4)/0xA400, lines of
    // 27 MHz in the board's 0x8000 and frame length in 0x4000/0x5000; I/O ticks at 27 MHz.
    earlycooled::SimCooled(SonyBoardProfile(0x139F, 0x13A0).Chip(simchip::kBoard, 0xFFFF, 0x426A).VersionWord(0xFEFF, 0x0102)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3)
        .SensorShutter(earlycooled::SimShutterOf(kCamera))),
};
// clang-format on

}  // namespace vantrel::group06::atr3cmos00500kma

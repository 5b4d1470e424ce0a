// ATR3CMOS00390KMA: the monochrome cooled 720 x 540 camera of chip 0x287A
// (6.9 um pixels) on the earlier cooled I/O-line board: a TEC with fan, the
// thermometer and TEC voltage, frame memory, a precise frame rate from the
// bandwidth, an exposure and gain sequencer and the I/O block's triggers;
// its frame length counts 20 bits. Its first start-up list is known only in
// part: the camera runs against the simulator only. Description data; the
// camera is common/sony_io_cameras.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_287a_rows.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"
#include "models/sensor/early_cooled_desc.h"

namespace vantrel::group06::atr3cmos00390kma {

inline constexpr ResolutionRow kResolutions[] = {{720, 540, 20, 1, 1}};

// 28 pairs; the 22 between these are not known here.
inline constexpr RegRow kSetUp[] = {Sen(0x020C, 0x01), Sen(0x020D, 0x28), Sen(0x0210, 0x4A), Sen(0x0211, 0x02),
                                    Unknown(22),       Sen(0x12C7, 0x0F), Sen(0x12C8, 0x00)};
inline constexpr RegRow kSettings[] = {Sen(0x0205, 0x31), Sen(0x020C, 0x01), Sen(0x020E, 0x01), Sen(0x0216, 0x01),
                                       Sen(0x021B, 0x01), Sen(0x021C, 0x40), Sen(0x0236, 0xC0), Sen(0x0454, 0x00),
                                       Sen(0x0455, 0x00), Sen(0x0222, 0xF0), Sen(0x0412, 0x08)};

inline constexpr EarlyCooledDesc kCamera =
    sensor287a::IoBoardCamera(earlycooled::Sensor(0x287A, 0x08), 1472, 5880, 90, Rows(kSetUp), Rows(kSettings));

// clang-format off
inline constexpr Model kEntry =
    CooledSmall(Model(u"ATR3CMOS00390KMA", "atr3cmos00390kma").Usb3(0x139D, 0x139E, u"ATR3CMOS00390KMA(USB2.0)"))
        .Resolutions(kResolutions).PixelSize(6.9f).Exposure(16, 300000000, 2000)
        .Factory(EarlyCooledFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS00390KMA and ATR3CMOS00500KMA: chips 0x287A and 0x426A in board register 0xFFFF, the
    // version word in 0xFEFF, the 720 x 540 and 800 x 620 sensors behind the bridge, pair lists, the
    // window in 0xA200 (units of 4)/0xA400, 68-byte trailer; lines of 74.25 MHz in the sensor's own
    // registers, the first sensor's frame length in 20 bits; I/O ticks at 50 MHz.
    earlycooled::SimCooled(SonyBoardProfile(0x139D, 0x139E).Chip(simchip::kBoard, 0xFFFF, 0x287A).Versions(56, 0).VersionWord(0xFEFF, 0x0102)
        .Sensor(720, 540, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x0214, 2, 0x0210, 3)
        .SensorShutter(earlycooled::SimShutterOf(kCamera)).FrameLengthBits(20)),
};
// clang-format on

}  // namespace vantrel::group06::atr3cmos00390kma

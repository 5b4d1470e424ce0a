// MTR3CMOS46370KMA on its first board version: the monochrome 8256 x 5616
// Sony sensor of 2.315 um pixels (chip 0x492A in board register 0xFFFF),
// read in full, 2 x 2 binned, or as the board's 2048 x 1080 and 1360 x 720
// crops. Each frame ends in a 68-byte trailer whose time stamp counts
// 96.875 MHz. The mode lists are known only in part: the camera runs
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_8256_desc.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos46370kma {

// Mode lists to the board as pair lists of sensor registers: the entries
// that set the readout and window, the rest not known.
inline constexpr RegRow kMode0[] = {{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, Unknown(40),
                                    {0x3081, 0x00}, Unknown(10),    {0x3084, 0x00}, {0x3085, 0x00}, {0x3086, 0x00},
                                    {0x3087, 0x00}, Unknown(60),    {0x312F, 0x20}, {0x3130, 0x30}, {0x3131, 0x16},
                                    {0x3132, 0x10}, {0x3133, 0x16}, Unknown(40),    {0x3581, 0x08}, Unknown(5),
                                    {0x3583, 0x72}, Unknown(30)};
// The analogue and timing configuration modes 1 to 3 share (145 pairs).
inline constexpr RegRow kConfiguration[] = {{0x3047, 0x01}, Unknown(142), {0x3142, 0x5F}, {0x3143, 0x00}};
inline constexpr RegRow kMode1Pairs[] = {{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77},
                                         {0x3068, 0x1A}, {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x3581, 0x08},
                                         {0x3583, 0x72}, {0x3600, 0x7D}, Unknown(12)};
inline constexpr RegRow kMode2Pairs[] = {
    {0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1}, {0x3030, 0x33}, {0x3034, 0x00}, {0x3035, 0x01},
    {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30DD, 0x00}, {0x30E2, 0x03}, {0x312F, 0x04},
    {0x3130, 0x4C}, {0x3131, 0x04}, {0x3132, 0x48}, {0x3133, 0x04}, {0x3068, 0x1A}, {0x3080, 0x00}, {0x3081, 0x00},
    {0x30A8, 0x02}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90}, Unknown(8)};
inline constexpr RegRow kMode3Pairs[] = {
    {0x3004, 0x4F}, {0x3005, 0x35}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3034, 0x00}, {0x3035, 0x01},
    {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30DD, 0x00}, {0x30E2, 0x05}, {0x312F, 0x04},
    {0x3130, 0xE4}, {0x3131, 0x02}, {0x3132, 0xE0}, {0x3133, 0x02}, {0x3068, 0x44}, {0x3080, 0x00}, {0x3081, 0x01},
    {0x30A8, 0x02}, {0x3581, 0x0A}, {0x3583, 0x75}, {0x3600, 0x90}, Unknown(8)};

// Two lists one after the other.
template <size_t A, size_t B>
constexpr RowList<A + B> Joined(const RegRow (&a)[A], const RegRow (&b)[B]) {
  RowList<A + B> rows;
  for (const RegRow& r : a) rows.Add(r);
  for (const RegRow& r : b) rows.Add(r);
  return rows;
}
// Mode 1: its pairs, then the configuration; modes 2 and 3 the other way round.
inline constexpr auto kMode1 = Joined(kMode1Pairs, kConfiguration);
inline constexpr auto kMode2 = Joined(kConfiguration, kMode2Pairs);
inline constexpr auto kMode3 = Joined(kConfiguration, kMode3Pairs);

inline constexpr Sensor8256Desc kSensor = {
    {ChipOpen(0xFFFF, sensor8256::kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kNone), 0, 4, 430},
    {Rows(kMode0), {kMode1.data(), kMode1.size()}, {kMode2.data(), kMode2.size()}, {kMode3.data(), kMode3.size()}},
    {FrameForm::kTrailer68, 0x0200, 0x0FFF, 96.875},
};

inline constexpr ResolutionRow kResolutions[] = {
    {8256, 5616, 8, 1, 1}, {4128, 2808, 30, 2, 1}, {2048, 1080, 30, 4, 1}, {1360, 720, 30, 6, 1}};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 |
                                   f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8;
static_assert(kFlags == 0x87402459, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS46370KMA", "mtr3cmos46370kma")
    .Usb3(0x12E6, 0x12E7, u"MTR3CMOS46370KMA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).PixelSize(2.315f).Mosaic(kMono)
    .ConversionGain(1).BlackLevel(1).MaxGain(4000).Exposure(100, 15000000, 10000)
    .SimulatorOnly()
    .Factory(Sensor8256Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS46370KMA: chip 0x492A in board register 0xFFFF, the monochrome 8256 x 5616 12-bit sensor
    // over the board's I2C master, the crop at 0xA200 (units of 4)/0xA400, 68-byte trailer, lines of
    // 19.872 MHz in 0x8000 and the frame in 0x4000/0x5000 behind the gate 0x0A00.
    SonyBoardProfile(0x12E6, 0x12E7).Chip(simchip::kBoard, 0xFFFF, vantrel::sensor8256::kChipId).Sensor(8256, 5616, true, 12)
        .Trailer(68).Crop(0xA200, 0xA400, 4).Timing(19872, 0x8000, 0x4000, 0x5000).SensorShutter({0x302C, 2, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos46370kma

// ATR3CMOS46370KMD: the cooled monochrome 8256 x 5616 Sony sensor of chip
// 0x492A (board register 0xFFFF, the FPGA version word in 0xFEFF) and
// 2.315 um pixels behind the board's I2C master, in four readout modes that
// are its resolutions: the whole sensor, its 2 x 2 binning and two small
// modes the board cuts out. The board times lines (0x8000, by speed,
// readout and sample width) and frames (0x4000/0x5000); its I/O block
// counts every time in ticks of 1/20 us and carries the global-reset
// shutter, the exposure and gain sequencer and the triggers; the TEC sits
// behind the power switch 0x2700. Its mode programs are known only in part:
// the camera runs against the simulator only. Description data and the
// entry; its board and sensor are in atr3cmos46370kmd.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board492a_map.h"
#include "models/boards/io_board.h"
#include "models/common/first_cooled_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/group15/model_names.h"
#include "models/sensor/sensor_8256_map.h"

namespace vantrel::group15::atr3cmos46370kmd {

using board492a::kChipId;
constexpr double kClockMHz = 20.0;  // the I/O block's and the exposure's tick

// The board's registers this model adds to the I/O-line board's.
namespace reg = board492a;

// The sensor's registers.
namespace sensor = sensor8256::sensor;

// The sensor's clock set-up, one pair list.
inline constexpr RegRow kClockRows[] = {{0x31E8, 0x20}, {0x31E9, 0x01}, {0x3122, 0x02}, {0x3129, 0x90},
                                        {0x312A, 0x02}, {0x311F, 0x00}, {0x3123, 0x00}, {0x3124, 0x00},
                                        {0x3125, 0x01}, {0x3127, 0x02}, {0x312D, 0x02}};
// Its standby rows before it (results not looked at), its wake table after
// it (the black level cleared) and its start.
inline constexpr RegRow kStandbyRows[] = {{sensor::kStandby, 0x13}, {0x3033, 0x10}, {0x303C, 0x01}};
inline constexpr RegRow kWakeRows[] = {{sensor::kStandby, 0x12},  {0x3A43, 0}, {0x310B, 0},
                                       {sensor::kGlobalReset, 0}, {0x3019, 0}, {0x3042, 0}};
inline constexpr RegRow kStartRows[] = {{sensor::kStandby, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}};

// The readout modes' pair lists, each one request. The full (201 pairs)
// and the binned (169) start with their readout registers 0x3004-0x3007;
// the rest is not known here. The two small modes' lists (178 pairs
// each) carry their readout registers (0x0A, 0x26, 0x00, 0xA1 and 0x4F,
// 0x35, 0x00, 0xA0) near their end beside a fixed sensor window (0x3034 =
// 0, 0x3035 = 1, columns 48 to 4224, 0x30DD = 0) and rows 0x3130-0x3133 of
// 1100/1096 and 740/736 lines, where in them is not known: nothing of them
// is sent.
inline constexpr RegRow kMode0[] = {{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, Unknown(197)};
inline constexpr RegRow kMode1[] = {{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, Unknown(165)};
inline constexpr RegRow kMode2[] = {Unknown(178)};
inline constexpr RegRow kMode3[] = {Unknown(178)};

// The open: chip 0x492A in 0xFFFF every 100 ms, then the FPGA version word.
inline constexpr SonyIoSensor kIo = {
    {0xFFFF, kChipId, 100, 0, false, ioboard::kFpgaVersion}, {}, 0x01, {8, 4, kAllResolutions, 0, 0, 120, 64, false}};

inline constexpr ResolutionRow kResolutions[] = {
    {8256, 5616, 8, 1, 1}, {4128, 2808, 30, 2, 1}, {2048, 1080, 30, 4, 1}, {1360, 720, 30, 6, 1}};

ICam* NewAtr3cmos46370kmd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature |
                                   f::kRaw12 | f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal |
                                   f::kDdrAny | f::kDdr | f::kRaw8 | f::kLensPorts;
static_assert(kFlags == 0x400831B24D9, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS46370KMD", "atr3cmos46370kmd")
    .Usb3(0x1306, 0x1307, u"ATR3CMOS46370KMD(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(2.315f).Mosaic(kMono)
    .Tec(true, 61).TecTarget(200).MaxGain(4000).Exposure(100, 1000000000, 10000)
    .Factory(NewAtr3cmos46370kmd)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

}  // namespace vantrel::group15::atr3cmos46370kmd

namespace vantrel::group15 {

// ATR3CMOS46370KMD's board: chip 0x492A in board register 0xFFFF, the
// version word before the board counted bursts itself, the monochrome 8256
// x 5616 sensor in its four readout modes, lines and frames in 1/20 us
// ticks; the TEC powered by 0x2700, its target in 0x2600, the temperature
// at 0x6000.
constexpr SimProfile Atr3cmos46370kmdBoardProfile() {
  namespace m = vantrel::group15::atr3cmos46370kmd;
  return GatedIoSonyBoardProfile(m::kEntry, m::kIo.open, m::kClockMHz, true)
      .Thermal(vantrel::firstcooled::reg::kTemperature, vantrel::firstcooled::reg::kPower,
               vantrel::firstcooled::reg::kTarget, true);
}

}  // namespace vantrel::group15

namespace vantrel::group15::atr3cmos46370kmd {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16270KMC: chip 0x1200 in board register 0xFFFF, the version word 0x0300 in 0xFEFF
    // (below it the frames end in 20 bytes instead of the 68-byte trailer, its ticks at 118.8 MHz),
    // the monochrome 4640 x 3506 sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400,
    // lines of 54 MHz clocks (0x4200, frame length 0x4000/0x4100); the TEC powered by 0x2700, its
    // target in 0x2600, the temperature at 0x6000.
    Atr3cmos46370kmdBoardProfile().SensorShutter({0x302C, 2, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group15::atr3cmos46370kmd

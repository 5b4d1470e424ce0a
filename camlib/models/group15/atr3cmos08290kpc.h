// ATR3CMOS08290KPC: the cooled colour 3840 x 2160 Sony sensor of 2.9 um
// pixels (chip 0x485A) behind the board's I2C master, with I/O lines, a
// frame gate (0x0A00), a TEC switched through the power register 0x4700
// and two readout modes that are its resolutions: the whole frame and the
// sensor's 2 x 2 binning. The board times lines (0x8000, from a table by
// speed, readout, link and sample width) and frames (0x4000/0x5000) on a
// 34.783 MHz clock; the sensor takes the shutter. Description data and the
// entry; the camera is in atr3cmos08290kpc.cpp.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/io485a_map.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_4700.h"
#include "models/common/sensor_485a.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::atr3cmos08290kpc {

// The sensor's registers (models/common/sensor_485a.h) and its conversion
// gain.
namespace sensor {
using namespace sensor485a::reg;                 // NOLINT: the sensor's own names
constexpr uint16_t kCg = cooled4700::kSensorCg;  // 1 high conversion gain
}  // namespace sensor

// The board's registers this model adds to the I/O-line board's.
namespace reg {
using io485a::kMixedTrigger;
using sonyboard::kReadoutMode;
}  // namespace reg

constexpr double kClockMHz = 34.783;
constexpr uint32_t kPeriodLines = 1080;  // the I/O block's frame period in lines

// clang-format off
// The black level's start value, the sensor running, 20 ms.
inline constexpr RegRow kRun[] = {{0x30DC, 0x0F}, {0x30DD, 0x00}, {sensor::kStandby, 0x00}, Pause(20)};
// clang-format on

// Mode 0's window on the board: its crop origin (8, 12). Mode 1's: the
// board's crop from the binned frame, x + 4 in fours and y + 6.
inline constexpr sensor485a::BoardCrop kCrop = {8, 12, 4, 6};

inline constexpr SonyIoSensor kIo = {cooled4700::kOpen, {}, 0x01, {24, 4, 1u, 0, 0, 312, 372, false}};

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 43, 1, 1}, {1920, 1080, 62, 2, 1}};
inline constexpr ColourData kColour = {
    {432, 256, 421}, {1.602696, -0.432644, -0.170052, -0.356758, 1.757899, -0.401142, 0.121065, -0.757834, 1.636769}};

ICam* NewAtr3cmos08290kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08290KPC", "atr3cmos08290kpc")
    .Usb3(0x1310, 0x1311, u"ATR3CMOS08290KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kLensPorts)
    .Speed(4, 2).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Colour(kColour).MaxGain(5000).Exposure(100, 1000000000, 10000)
    .Factory(NewAtr3cmos08290kpc);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

}  // namespace vantrel::group15::atr3cmos08290kpc

namespace vantrel::group15 {

// ATR3CMOS08290KPC's board: chip 0x485A in board register 0xFFFF, the
// capability byte and the version word read after it, its clock 34.783
// MHz; the TEC powered by 0x4700, its target in 0x4800, the temperature
// latched at 0x6100, the drive at 0x7300.
constexpr SimProfile Atr3cmos08290kpcBoardProfile() {
  namespace m = vantrel::group15::atr3cmos08290kpc;
  return GatedIoSonyBoardProfile(m::kEntry, m::kIo.open, m::kClockMHz, false)
      .Versions(56, 0)
      .Thermal(vantrel::cooled4700::reg::kTemperature, vantrel::cooled4700::reg::kPower,
               vantrel::cooled4700::reg::kTarget, true, vantrel::cooled4700::reg::kTecVoltage);
}

}  // namespace vantrel::group15

namespace vantrel::group15::atr3cmos08290kpc {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS03100KPA: the CMOS board of the 2048 x 1536 sensor, whose register 0x123B answers 0x09, 0x00
    // once the sensor is ready; the sensor bins, the board takes the window whole.
    Atr3cmos08290kpcBoardProfile().SensorShutter({0x3050, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group15::atr3cmos08290kpc

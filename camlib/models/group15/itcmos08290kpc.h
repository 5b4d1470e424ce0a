// ITCMOS08290KPC: the uncooled colour 3840 x 2160 Sony sensor of 2.9 um
// pixels (chip 0x485A) behind the board's I2C master, ATR3CMOS08290KPC's
// sensor tables and open without its cooler, with I/O lines, a frame gate
// (0x0A00) and two readout modes that are its resolutions: the whole frame
// and the sensor's 2 x 2 binning. Its line length follows the bandwidth and
// its frame the precise frame rate, both in clocks of 30 MHz; the board
// holds frames in 512,000,000 bytes of memory, told their rows in packets.
// Description data and the entry; the camera is in itcmos08290kpc.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/io485a_map.h"
#include "models/boards/io_board.h"
#include "models/boards/row_packets_map.h"
#include "models/common/cooled_4700.h"
#include "models/common/sensor_485a.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos08290kpc {

// The board's registers beside the I/O-line board's.
namespace reg {
using io485a::kMixedTrigger;
using rowpackets::kRowPackets, rowpackets::kFramePackets;
using sonyboard::kReadoutMode;
}  // namespace reg

constexpr double kClockMHz = 30.0;
constexpr uint32_t kRateNumerator = 300000000;  // the clock in tenths of a frame a second
constexpr uint32_t kFrameTimeLines = 2250;      // the frame time's lines beyond the frame

// The line length at 100 % of the bandwidth: the fast link's in mode 0 {8
// bits, high} and in the binned mode; the slow link's in mode 0 and binned,
// doubled at high bit depth.
constexpr uint32_t kFastLine[2] = {310, 620}, kFastBinnedLine = 216;
constexpr uint32_t kSlowLine = 3580, kSlowBinnedLine = 900;

// clang-format off
// The start-up's close: in standby, black level 16, low conversion gain,
// 0x30A4 = 0x20, running, 20 ms.
inline constexpr RegRow kClose[] = {{0x3000, 0x01}, {0x30DC, 0x10}, {0x30DD, 0x00}, {0x3034, 0x00}, {0x30A4, 0x20},
                                    {0x3000, 0x00}, Pause(20)};
// clang-format on

// Mode 0's window on the board: its crop origin (8, 21). Mode 1's: the
// board's crop from the binned frame, x + 4 in fours and y + 11.
inline constexpr sensor485a::BoardCrop kCrop = {8, 21, 4, 11};

inline constexpr SonyIoSensor kIo = {cooled4700::kOpen, {}, 0x01, {16, 4, 1u, 0, 0, 304, 372, false}};

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 43, 1, 1}, {1920, 1080, 62, 2, 1}};
inline constexpr ColourData kColour = {
    {441, 256, 414}, {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652, 1.546966}};

ICam* NewItcmos08290kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS08290KPC", "itcmos08290kpc")
    .Usb3(0x1373, 0x1374, u"ITCMOS08290KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLensPorts | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).TecTarget(100).Colour(kColour).MaxGain(5000).Exposure(30, 60000000, 10000)
    .Factory(NewItcmos08290kpc);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

}  // namespace vantrel::group15::itcmos08290kpc

namespace vantrel::group15 {

// ITCMOS08290KPC's board: ATR3CMOS08290KPC's without its cooler, lines and
// frames in clocks of 30 MHz.
constexpr SimProfile Itcmos08290kpcBoardProfile() {
  namespace m = vantrel::group15::itcmos08290kpc;
  return GatedIoSonyBoardProfile(m::kEntry, m::kIo.open, m::kClockMHz, false).Versions(56, 0);
}

}  // namespace vantrel::group15

namespace vantrel::group15::itcmos08290kpc {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS04190KMD: ATR3CMOS04190KMF's board without its cooling; its EEPROM holds the calibration
    // block at 72 and the temperature record at 92 (slope 3600, offset 300.0 degrees).
    Itcmos08290kpcBoardProfile().SensorShutter({0x3050, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group15::itcmos08290kpc

// ATR3CMOS81170KMA: the cooled monochrome 8900 x 9120 camera of 10 um
// pixels built for long exposures, on the board of chip 0x1081: the
// exposure counts sensor lines of 4937 clocks at 15.625 MHz and the frame
// length follows it, bounded by the bandwidth setting; triggers may be timed
// to dates; a location receiver that answers at the start puts its block in
// every frame's trailer. The start waits for the board's link training. Its
// camera (atr3cmos81170kma.cpp) is the generic USB camera holding the board
// (board/board_1081_board.h) and its sensor.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/board1081_map.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"

namespace vantrel {
ICam* CreateAtr3cmos81170kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group04::atr3cmos81170kma {

// The board's registers, named in its description.
namespace reg = board1081;

using reg::kChipId;

// The sensor's lines: 4937 clocks of 15.625 MHz; the frame length counts
// the lines past the first 9222; the bandwidth's bound on it is
// trunc(31648.77 / (percent / 25)) - 9222, at least kLeastFrame.
constexpr uint16_t kLineClocks = 4937;
constexpr double kSensorMHz = 15.625;
constexpr uint32_t kFrameOffset = 9222;
constexpr double kBoundLines = 31648.77;
constexpr int32_t kLeastFrame = 2;
// A frame length under kShortFrame is reached from kShortFrameStep.
constexpr uint32_t kShortFrame = 202, kShortFrameStep = 210;
// The link's training is waited for this long at the start.
constexpr uint32_t kTrainingMs = 1000;

inline constexpr ResolutionRow kResolutions[] = {{8900, 9120, 1, 1, 1}};

inline constexpr Model kEntry =
    Model(u"ATR3CMOS81170KMA", "atr3cmos81170kma")
        .Usb3(0x15CA, 0x15CB, u"ATR3CMOS81170KMA(USB2.0)")
        .Flags((kCooledBoard & ~f::kRoiHardware) | f::kRaw16 | f::kBlackLevel | f::kPreciseFrameRate | f::kHeat)
        .Speed(9, 9)
        .Resolutions(kResolutions)
        .Fan(4)
        .IoLines(0)
        .PixelSize(10.0f)
        .Mosaic(kMono)
        .Tec(true, 62)
        .TecTarget(50)
        .Heat(4, 4)
        .BlackLevel(1)
        .MaxGain(3000)
        .Exposure(15, 2000000000, 10000)
        .Factory(CreateAtr3cmos81170kma);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS81170KMA: chip 0x1081 in board register 0xFFFF, the version word in 0xFEFF, the
    // monochrome 8900 x 9120 sensor, samples named in bits in 0x0200, the crop at 0x0800 (units of
    // 4)/0x0900, bulk records to the board, the link reported trained (1) in 0x7B00 once the sensor
    // runs (0x0100 = 1); I/O ticks at 50 MHz, frames from 0xEE00 = 1 on, triggers fired at the dates
    // written from 0x1F70 on, and in trigger mode the count in 0x7D00 let out by a start (0x7500 = 1);
    // lines of the sensor's clock in 0x0700, its frame length in 0x1F23/0x1F25 (counted past the
    // sensor's first lines, as the board's own pace reads it).
    SimProfile(0x15CA, 0x15CB).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x1081).Versions(1, 0)
        .VersionWord(0xFEFF, 0x0100).Sensor(8900, 9120, true, 16).SampleBitsAt(0x0200).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).LinkTraining(0x0100, 0x7B00).TrainedAs(1)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).TimedTriggers(0x1F70).CountedStart(0x7D00, 0x7500)
        .Timing(static_cast<uint32_t>(kSensorMHz * 1000), reg::kLineLength, reg::kFrameLengthHigh, reg::kFrameLengthLow)
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos81170kma

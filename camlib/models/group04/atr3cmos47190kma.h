// ATR3CMOS47190KMA: the cooled short-wave-infrared camera whose 7680 x 6144
// picture is a mosaic of nine 2560 x 2048 Sony sensors, three across and
// three down (3840 x 3072 with every sensor binned by 2), read by one
// board that writes every sensor it selects through its bridge, trains its
// links to them at each start and sends the nine tiles one after the
// other. Samples of 8 or 12 bits, and a high-dynamic-range format of two
// gains whose frames come in pairs merged here. TEC, fan, heater, an
// optional GPS receiver, triggers at dates, a sequencer and I/O lines. Its
// common register table is known only in part: the camera runs against
// the simulator only. Its camera (atr3cmos47190kma.cpp) is the generic USB
// camera holding the board (board/mosaic_board.h) and its sensors.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/boards/mosaic_board_map.h"
#include "models/common/swir_2560_sensor.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"
#include "models/sensor/swir_2560_map.h"

namespace vantrel {
ICam* CreateAtr3cmos47190kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group04::atr3cmos47190kma {

// The board's registers, named in its description.
namespace reg = mosaicboard;

// The sensors' registers, named in their description.
namespace sensor = swir2560::sensor;

constexpr uint16_t kChipId = reg::kChipId;
constexpr uint16_t kSensorType = 992;
constexpr uint32_t kSensors = 9, kTilesAcross = 3;
constexpr uint16_t kAllSensors = (1u << kSensors) - 1;  // a bit a sensor in kSelect
constexpr uint16_t kStandbyValue = 1;                   // sensor 0x0200 = 1 over the bridge
constexpr uint16_t kTrailerBytes = 68, kGpsTrailerBytes = 132;
constexpr double kTickMHz = 74.21875;  // the trailer's tick counter
constexpr double kLineMHz = 74.25;     // the sensors' line clock
constexpr uint32_t kFrameClock10 = 742500000;
constexpr double kBoardMHz = swir2560::kBoardClockMHz;
// The board waits this many reads for its links, 50 ms apart.
constexpr uint32_t kTrainingReads = 30, kTrainingPauseMs = 50;
// The shortest frame in lines; the shutter's lines past the exposure.
constexpr uint32_t kMinFrame = 2140, kShutterLines = 52, kLongestFrame = 0xFFFFFF;
// The pair buffer of the HDR format: two 16-bit frames' worth of the
// largest frame with the GPS trailer.
constexpr uint32_t kPairBufferBytes = 94371972;
// The two gains of the HDR format before any are set, in percent.
constexpr uint16_t kHdrFirstGain = 100, kHdrSecondGain = 1800;
// The exposure a trigger-mode switch trains the links at, and the bursts it
// fires: software and external trigger.
constexpr uint32_t kTrainingExposureUs = 50;
constexpr uint16_t kSoftwareTrainingBurst = 20, kExternalTrainingBurst = 100;

// The sensors' black level, by sensor in tile-row order.
inline constexpr uint8_t kBlackLevels[kSensors] = {0x58, 0x5A, 0x57, 0x5A, 0x44, 0x58, 0x45, 0x38, 0x3A};

// The rows before the common table, then its 10 ms.
inline constexpr RegRow kPrelude[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x56), Sen(0x0425, 0x58),
                                      Pause(10)};

// The start table after the resolution: the sensors' fixed settings, the
// stream and the board's output on.
inline constexpr RegRow kStart[] = {Sen(0x0630, 0x01), Sen(0x07C8, 0x6F), Sen(0x02DC, 0x01), Sen(0x02E3, 0x08),
                                    Sen(0x02E6, 0x26), Sen(0x0404, 0x02), Sen(0x0426, 0x92), Sen(0x0430, 0x29),
                                    Sen(0x0431, 0x00), Sen(0x0600, 0x00), Sen(0x063C, 0xC0), Sen(0x0644, 0x03),
                                    Sen(0x0645, 0x04), {reg::kStream, 1}, {reg::kOutput, 1}};

// The readout of each resolution: the sensors' region mask, binning and
// readout word, then the board's binning.
inline constexpr RegRow kReadouts[2][4] = {
    {Sen(0x0304, 0x03), Sen(0x023C, 0x00), Sen(0x0400, 0x24), {reg::kBinning, 0}},
    {Sen(0x0304, 0x00), Sen(0x023C, 0x00), Sen(0x0400, 0xAC), {reg::kBinning, 1}}};
// The board's readout words of a tile by resolution.
inline constexpr uint16_t kTileReadout[2][2] = {{2, 0x18}, {1, 0x0C}};
// The sensors' window of the full resolution: from column 0, 0x0AA0 (2720)
// columns wide, more than the tile's 2560; its height the tile's and 8 rows.
constexpr uint16_t kWindowWidth = swir2560::sensor::kFullWindowWidth, kWindowTail = swir2560::sensor::kFullWindowTail;

// The fixed start timing every readout switch sends: line length 0x086C,
// frame length 0x0A5C lines, shutter 128 lines, the trigger frame, the
// anti-shutter on and the links' pattern.
inline constexpr RegRow kStartTiming[] = {Sen(0x02D8, 0x6C), Sen(0x02D9, 0x08), Sen(0x02D4, 0x5C), Sen(0x02D5, 0x0A),
                                          Sen(0x02D6, 0x00), Sen(0x0440, 0x80), Sen(0x0441, 0x00), Sen(0x0442, 0x00),
                                          {0xEC24, 0x0000},  {0xEC0C, 0x002F},  {0xEC25, 0x6892},  Sen(0x0720, 0x5F),
                                          Sen(0x0740, 0x00), Sen(0x0750, 0x07), Sen(0x0751, 0x03)};
// Once the links are trained: the anti-shutter off and the links' data.
inline constexpr RegRow kTrainedRows[] = {Sen(0x0720, 0x50), Sen(0x0740, 0x01), Sen(0x0750, 0x02)};
constexpr uint16_t kFirstPushPauseMs = 50;

inline constexpr ResolutionRow kResolutions[] = {{7680, 6144, 8, 1, 1}, {3840, 3072, 32, 2, 2}};

inline constexpr Model kEntry = Model(u"ATR3CMOS47190KMA", "atr3cmos47190kma")
                                    .Usb3(0x15BE, 0x15BF, u"ATR3CMOS47190KMA(USB2.0)")
                                    .Flags((kCooledBoard & ~f::kRoiHardware) | f::kRaw12 | f::kTriggerExternal |
                                           f::kCg | f::kVariantAny | f::kPreciseFrameRate | f::kHeat)
                                    .Speed(9, 9)
                                    .Resolutions(kResolutions)
                                    .Fan(4)
                                    .IoLines(4)
                                    .PixelSize(3.45f)
                                    .Mosaic(kMono)
                                    .Tec(true, 62)
                                    .TecTarget(50)
                                    .HdrDefaults(2324, 1094, 3900)
                                    .Heat(4, 4)
                                    .MaxGain(3000)
                                    .Exposure(15, 600000000, 10000)
                                    .Factory(CreateAtr3cmos47190kma)
                                    .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{330, kEntry}};

constexpr uint16_t k7680Modes[4][2] = {{7680, 6144}, {3840, 3072}, {0, 0}, {0, 0}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS47190KMA: chip 0x992A in board register 0xFFFF, the version byte and the word in
    // 0xFEFF, nine 2560 x 2048 sensors of type 992 behind the bridge as one 7680 x 6144 picture
    // (3840 x 3072 while 0x0400 = 1) sent tile by tile, the sensors 0x1F02 selects written, their
    // types read by the index in 0x1F01 from 0x1415/0x1416; samples named in bits in 0x0200, frames
    // in HDR pairs while 0x1F40 = 1, the links trained by 0x1F30 and reported in 0x1A00, lines of
    // 74.25 MHz in the sensors' own registers, bulk records to the board, I/O ticks at 50 MHz, frames
    // from 0xEE00 = 1 on, triggers fired at the dates written from 0x1F70 on; the sensors' shutter
    // in their 0x0440 to 0x0442, counted back from the frame's end.
    SonyBoardProfile(0x15BE, 0x15BF).Chip(simchip::kBoard, 0xFFFF, kChipId).Versions(56, 0)
        .VersionWord(0xFEFF, 0x0101).Sensor(7680, 6144, true, 12).SampleBitsAt(reg::kSampleBits).Trailer(68)
        .Gate(0).Modes(reg::kBinning, k7680Modes).BulkTarget(vantrel::kBoardTarget)
        .Mosaic(3, reg::kSelect, reg::kSensorIndex, reg::kTypeLow, reg::kTypeHigh,
                kSensorType, reg::kHdr)
        .LinkTraining(reg::kTrain, reg::kTrained)
        .SensorTiming(74250, sensor::kLineLength, 2, sensor::kFrameLength, 3)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).TimedTriggers(reg::kTimedHour)
        .SensorShutter(sensor::kShutter, 3, {true, 0})
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos47190kma

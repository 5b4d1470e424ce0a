// ATR3CMOS81170KMA: the cooled monochrome 8900 x 9120 camera of 10 um
// pixels built for long exposures, on the board of chip 0x1081: the
// exposure counts sensor lines of 4937 clocks at 15.625 MHz and the frame
// length follows it, bounded by the bandwidth setting; triggers may be timed
// to dates; a location receiver that answers at the start puts its block in
// every frame's trailer. The start waits for the board's link training. Its
// camera is a class of its own (atr3cmos81170kma.cpp).
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"

namespace vantrel {
ICam* CreateAtr3cmos81170kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group04::atr3cmos81170kma {

// The board's registers.
namespace reg {
constexpr uint16_t kRun = 0x0100;         // 1: the sensor runs
constexpr uint16_t kSampleBits = 0x0200;  // 8 or 16 bits a sample
constexpr uint16_t kLineLength = 0x0700;  // sensor clocks a line
constexpr uint16_t kCropWidth = 0x0800, kCropHeight = 0x0900, kCropLeft = 0x0A00, kCropTop = 0x0B00;
constexpr uint16_t kSensor = 0x1000;  // the sensor's gain rows go through it
constexpr uint16_t kSetup = 0x1900;   // cleared at the start
// The frame length in lines past the exposure's (low and high word) and its
// reset pulse at a trigger-mode switch.
constexpr uint16_t kFrameLengthLow = 0x1F25, kFrameLengthHigh = 0x1F23, kFrameReset = 0x1F24;
// A timed trigger: its date (hour, minute, second, millisecond,
// microsecond, day, month, year less 2000), its index, the count and the
// timed triggers on.
constexpr uint16_t kTimedHour = 0x1F70, kTimedMinute = 0x1F71, kTimedSecond = 0x1F72, kTimedMilli = 0x1F73;
constexpr uint16_t kTimedMicro = 0x1F74, kTimedDay = 0x1F75, kTimedMonth = 0x1F76, kTimedYear = 0x1F77;
constexpr uint16_t kTimedCount = 0x1F78, kTimedIndex = 0x1F79, kTimedOn = 0x1F80;
constexpr uint16_t kLocation = 0x6F00;    // the location receiver's word; kNoLocation without one
constexpr uint16_t kFrameStart = 0x7500;  // 1: the frames counted in kFrames start
// The exposure in lines: low word, bits 16-31, bits 32-47.
constexpr uint16_t kLinesLow = 0x7A00, kLinesMid = 0x7F00, kLinesTop = 0x7E00;
constexpr uint16_t kTrained = 0x7B00;  // non-zero once the link to the sensor is trained
constexpr uint16_t kFrames = 0x7D00;   // frames to take; kContinuous: no end
constexpr uint16_t kRealtime = 0xB000;
constexpr uint16_t kHeatLevel = 0x4E00;
constexpr uint16_t kTriggerOn = 0xEC00, kTriggerSource = 0xEC01, kBurst = 0xEC03, kPulse = 0xEC0A,
                   kMixedTrigger = 0xEC29;
constexpr uint16_t kSequencerOn = 0xEC50, kSequencerIndex = 0xEC52, kSequencerGain = 0xEC43;
constexpr uint16_t kSequencerTicksHigh = 0xEC44, kSequencerTicksLow = 0xEC46;
constexpr uint16_t kStream = 0xEE00;
}  // namespace reg

constexpr uint16_t kChipId = 0x1081;
constexpr uint16_t kContinuous = 0xFFFF;
constexpr uint16_t kNoLocation = 0x9999;
// The trailers without and with the location block, their tick clock; the
// I/O unit's clock.
constexpr uint16_t kTrailerBytes = 68, kLocationTrailerBytes = 132;
constexpr double kTickMHz = 100.0, kIoMHz = 50.0;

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

// Heater power by level 1 to 4 (any other level counts as 1); fan speeds by
// level 1 to 3 (4 and above stop it).
inline constexpr uint16_t kHeatLevels[4] = {450, 350, 250, 150};
inline constexpr uint16_t kFanSpeeds[4] = {350, 250, 150, 0};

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
    // written from 0x1F70 on.
    SimProfile(0x15CA, 0x15CB).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x1081).Versions(1, 0)
        .VersionWord(0xFEFF, 0x0100).Sensor(8900, 9120, true, 16).SampleBitsAt(0x0200).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).LinkTraining(0x0100, 0x7B00).TrainedAs(1)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).TimedTriggers(0x1F70),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos81170kma

// The registers of the board of chip 0x1081 (ATR3CMOS81170KMA's): the
// chip identifier it answers, the sensor's run switch, the sample width in bits, the line length in sensor
// clocks, the crop, the sensor's gain rows, the frame length past the
// exposure's lines and its reset pulse, the timed triggers' dates, the
// location receiver's word, the frames counted and their start, the
// exposure in lines, the link's training flag, real time, the trigger
// block and the sequencer; the cooling block is the powered boards'
// (board/powered_cooling.h). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::board1081 {

constexpr uint16_t kChipId = 0x1081;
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

// Not registers: the frames counted without end, the location word
// without a receiver, the trailers without and with the location block and
// their tick clock, the I/O unit's clock.
constexpr uint16_t kContinuous = 0xFFFF;
constexpr uint16_t kNoLocation = 0x9999;
constexpr uint16_t kTrailerBytes = 68, kLocationTrailerBytes = 132;
constexpr double kTickMHz = 100.0, kIoMHz = 50.0;

// Heater power by level 1 to 4 (any other level counts as 1); fan speeds by
// level 1 to 3 (4 and above stop it).
inline constexpr uint16_t kHeatLevels[4] = {450, 350, 250, 150};
inline constexpr uint16_t kFanSpeeds[4] = {350, 250, 150, 0};

}  // namespace vantrel::board1081

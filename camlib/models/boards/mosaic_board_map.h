// The registers of ATR3CMOS47190KMA's board, which reads nine sensors as
// the tiles of one picture, under the names its camera gives them: the
// I/O-line board's (io_board.h) and the wide I/O unit's (wide_io_map.h)
// where it keeps them, the tiles' window and readout (tiled_board_map.h),
// and its own: the chip identifier, the bridge's standby write, the
// sensors it selects and their types, the links' training, the HDR pairs,
// the stream of the sensors, the timed triggers, the GPS receiver's kind,
// the output and the cooling block's fan speed, heater and TEC voltage.
// Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/sony_boards.h"
#include "models/boards/tiled_board_map.h"
#include "models/boards/wide_io_map.h"

namespace vantrel::mosaicboard {

constexpr uint16_t kChipId = 0x992A;                        // read from 0xFFFF at the open
constexpr uint16_t kSampleBits = sonyboard::kHighBitDepth;  // 8 or 12 bits a sample
constexpr uint16_t kBinning = ioboard::kBinning;            // 1: the sensors binned
// One tile's window: half its width, its height, and the board's two
// readout words of the resolution.
constexpr uint16_t kTileWidth = tiledboard::kTileWidth, kTileHeight = tiledboard::kTileHeight,
                   kReadoutA = tiledboard::kReadoutA, kReadoutB = tiledboard::kReadoutB;
constexpr uint16_t kStandby = 0x1002;  // the bridge's write of the sensors' standby (kStandbyValue)
constexpr uint16_t kSensorIndex = tiledboard::kSensorIndex;  // the sensor whose type 0x1415/0x1416 read
constexpr uint16_t kSelect = 0x1F02;                         // the sensors the bridge writes, a bit each
constexpr uint16_t kTypeLow = 0x1415, kTypeHigh = 0x1416;
constexpr uint16_t kTrain = 0x1F30;     // 1 starts the links' training
constexpr uint16_t kTrained = 0x1A00;   // non-zero once the links are trained
constexpr uint16_t kHdr = 0x1F40;       // 1: frames in two-gain pairs
constexpr uint16_t kStreamOn = 0x1F41;  // 0 while the sensors are reprogrammed
constexpr uint16_t kHdrPaired = 0x1F42;
// Triggers at dates: the date (hour, minute, second, millisecond,
// microsecond, day, month, year less 2000), the count, the entry's index
// and the switch.
constexpr uint16_t kTimedHour = 0x1F70, kTimedMinute = 0x1F71, kTimedSecond = 0x1F72, kTimedMilli = 0x1F73;
constexpr uint16_t kTimedMicro = 0x1F74, kTimedDay = 0x1F75, kTimedMonth = 0x1F76, kTimedYear = 0x1F77;
constexpr uint16_t kTimedCount = 0x1F78, kTimedIndex = 0x1F79, kTimedOn = 0x1F80;
constexpr uint16_t kGps = 0x6F00;  // the receiver's kind; kNoGps without one
constexpr uint16_t kRealtime = ioboard::kRealtime;
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;
// The I/O unit: exposure, trigger frame and frame period in 48 bits of
// board ticks (high word first), the exposure's fixed 8 us.
constexpr uint16_t kSensorTrigger = ioboard::kSensorTrigger, kTriggerSource = 0xEC01, kBurst = ioboard::kTriggerCount,
                   kPulse = ioboard::kSoftwarePulse;
constexpr uint16_t kExposureTop = wideio::kExposureTop, kExposureMid = wideio::kExposureMid,
                   kExposureLow = wideio::kExposureLow;
constexpr uint16_t kTriggerFrameTop = wideio::kReadoutTop, kTriggerFrameMid = wideio::kReadoutMid,
                   kTriggerFrameLow = wideio::kReadoutLow;
constexpr uint16_t kExposureOffset = ioboard::kExposureOffset;
constexpr uint16_t kMixed = ioboard::kMixedTrigger;
constexpr uint16_t kPeriodTop = ioboard::kLoopPeriodHigh, kPeriodMid = ioboard::kLoopPeriodLow,
                   kPeriodLow = tiledboard::kLoopPeriodLowest;
constexpr uint16_t kSequencer = ioboard::kSequencer;
constexpr uint16_t kStream = ioboard::kStream, kOutput = 0xFA00;
// Cooling.
constexpr uint16_t kTecVoltage = 0x4600;
constexpr uint16_t kFanSpeed = 0x4C00;
constexpr uint16_t kHeater = 0x4D00, kHeaterLevel = 0x4E00;

// Not registers: the GPS receiver's word without one; fan speeds by level
// 1 to 4 (any higher level kFanOtherSpeed); heater power by level 1 to 4
// (any higher level as 1).
constexpr uint16_t kNoGps = 0x9999;
inline constexpr uint16_t kFanSpeeds[4] = {450, 300, 150, 0};
constexpr uint16_t kFanOtherSpeed = 150;
inline constexpr uint16_t kHeatLevels[4] = {450, 350, 250, 150};

}  // namespace vantrel::mosaicboard

// The registers of the cooled I/O-line board of chip 0x1291 that carries
// the 9552 x 6336 sensor (ATR3CMOS60520KMA) beyond the I/O-line board's
// (io_board.h) and the cooled 0x1291 boards' (cooled1291_map.h, whose names
// it takes), under the names its camera gives them: the chip identifier and
// its register, the start-up, the readout, the exposure, gain and frame time,
// the black level, the TEC's target read back, the row padding, the line,
// the board's halving, the trigger's reset, the filters, the start's last
// words, the climate, the processing share, the defect switch, the I/O
// block's timing, the sequencer's entry and the delays. Description data
// only.
#pragma once

#include <cstdint>

#include "models/boards/cooled1291_map.h"

namespace vantrel::cooled9552 {

using namespace cooled1291::reg;                                   // NOLINT: the board's own names
constexpr uint16_t kChipRegister = 0xFFFF, kChipId = 0x1291;       // the board's chip identifier, where it is read
constexpr uint16_t kStartUp = 0x0300;                              // 1 before the sensor's first rows
constexpr uint16_t kReadout = 0x2000;                              // the readout mode 0 to 5
constexpr uint16_t kExposureHigh = 0x4100, kExposureLow = 0x4200;  // the exposure in microseconds
constexpr uint16_t kGain = 0x4300;                                 // the gain in percent
// The frame time beyond its fixed part, bits 32-47, 16-31 and 0-15.
constexpr uint16_t kFrameTime[3] = {0x4400, 0x4500, 0x4600};
constexpr uint16_t kBlackLevel = 0x4900;
constexpr uint16_t kTecTargetRead = 0x5100;
constexpr uint16_t kRowPadding = 0x5B00;
constexpr uint16_t kLineTime = 0x8000;
constexpr uint16_t kSensorModel = 0x8219;                        // reads 9 on boards that need no defect switch
constexpr uint16_t kHalveColumns = 0xAA00, kHalveRows = 0xAC00;  // the board's halving: 3 whole frame, 2 binned
constexpr uint16_t kTriggerReset = 0xB400;
constexpr uint16_t kSharpen = 0xBC00, kSharpenB = 0xBD00;
constexpr uint16_t kOutputWord = 0xBE00, kOutputValue = 14;  // written last at every start
constexpr uint16_t kSensorWord = 0xBF00, kSensorValue = 0x009E;
// The climate words: the chamber's temperature and humidity, the
// surroundings'.
constexpr uint16_t kChamber = 0xDD00, kSurroundings = 0xDD02;
constexpr uint16_t kHwPercent = 0xE100;
constexpr uint16_t kDefectSwitch = 0xE700;
// The I/O block's timing: the line time again, the exposure in clocks (bits
// 32-47, 16-31, 0-15), the shutter in clocks, ten lines, the exposure's
// lines and the shutter, the line period's word, the mixed flag and the
// global reset; the sequencer's entry; the delays (high, low).
constexpr uint16_t kLinePeriod = 0xEC28, kLinePeriodValue = 3000;
constexpr uint16_t kClocks[3] = {0xEC05, 0xEC06, 0xEC09};
constexpr uint16_t kShutterClocksHigh = 0xEC2A, kShutterClocksLow = 0xEC2B;
constexpr uint16_t kTenLines[3] = {0xEC24, 0xEC29, 0xEC25};
constexpr uint16_t kLinesHigh = 0xEC62, kLinesLow = 0xEC63, kShutterHigh = 0xEC64, kShutterLow = 0xEC65;
constexpr uint16_t kMixedTrigger = 0xEC30;
constexpr uint16_t kGlobalReset = 0xEC69;
constexpr uint16_t kTriggerRestart = 0xEC78;
constexpr uint16_t kSeqClocksHigh = 0xEC41, kSeqClocksLow = 0xEC42, kSeqShutter = 0xEC43;
constexpr uint16_t kSeqFrameLow = 0xEC44, kSeqFrameHigh = 0xEC45;
constexpr uint16_t kSeqCode = 0xEC53, kSeqCodeB = 0xEC54;
constexpr uint16_t kSeqMicrosHigh = 0xEC74, kSeqMicrosLow = 0xEC75, kSeqGain = 0xEC76;
constexpr uint16_t kSeqLinesHigh = 0xEC7D, kSeqLinesLow = 0xEC7E;
constexpr uint16_t kSeqShutterClocksHigh = 0xEC38, kSeqShutterClocksLow = 0xEC39;
constexpr uint16_t kExposurePreDelay = 0xEC70, kExposurePostDelay = 0xEC72;
constexpr uint16_t kLinePreDelay = 0xEC79, kLinePostDelay = 0xEC7B;

}  // namespace vantrel::cooled9552

// The registers of the cooled I/O-line board of chip 0x1291 that carries
// the 6064 x 4040 sensor (ATR3CMOS24500KPB) beyond the I/O-line board's
// (io_board.h) and the cooled 0x1291 boards' (cooled1291_map.h), under the
// names its camera gives them: the readout, the board's long-exposure
// timer, the I/O block's exposure, shutter and frame period, the mixed
// flag, the long-exposure and trigger state, the low-noise clock, the
// start-up's last word and a sequencer entry's. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::cooled6064 {

constexpr uint16_t kReadout = 0x2000;                          // the readout mode, 0 to 2
constexpr uint16_t kFullReadout = 0x0300;                      // 2 before the full readout's programme
constexpr uint16_t kFrameTimer[3] = {0x4400, 0x4500, 0x4600};  // the frame less 0.3 s, bits 32-47, 16-31, 0-15
constexpr uint16_t kExposureTop = 0xEC05, kExposureHigh = 0xEC06, kExposureLow = 0xEC10;
constexpr uint16_t kShutterTimeHigh = 0xEC2A, kShutterTimeLow = 0xEC2B;
constexpr uint16_t kPeriodTop = 0xEC24, kPeriodHigh = 0xEC29, kPeriodLow = 0xEC25;
constexpr uint16_t kMixedTrigger = 0xEC30;  // software triggers accepted beside the line's
constexpr uint16_t kLongFlag = 0xEC62;
constexpr uint16_t kLongState = 0xB600;  // the long-exposure and trigger state
constexpr uint16_t kTriggerReset = 0xB400;
constexpr uint16_t kLowNoise = 0xDF00;
constexpr uint16_t kReady = 0xBE00;  // the start-up's last write
constexpr uint16_t kReadyValue = 14;
// A sequencer entry's shutter, frame, shutter time and gain codes.
constexpr uint16_t kSeqShutter = 0xEC43, kSeqFrameLow = 0xEC44, kSeqFrameHigh = 0xEC45;
constexpr uint16_t kSeqShutterTimeHigh = 0xEC38, kSeqShutterTimeLow = 0xEC39;
constexpr uint16_t kSeqGain = 0xEC53, kSeqGainSecond = 0xEC54;
// The board's mode constant of the window by readout mode.
constexpr uint16_t kWindowMode[3] = {0x2F, 0x29, 0x1F};

}  // namespace vantrel::cooled6064

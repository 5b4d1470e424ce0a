// The I/O-line boards of the colour 2448 x 2048 Sony sensor (chip 0x304A):
// the board's registers by name (bulk records and single writes), the
// sensor's thermometer words, and what the fourth and the fifth board do
// differently. Description data only: board/board_2448_board.cpp reads it.
#pragma once

#include <cstdint>

#include "device/caps.h"
#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"

namespace vantrel {

namespace board2448 {

namespace reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kReadoutMode;
constexpr uint16_t kOutputForm = 0x0C00;  // 1 packed 12-bit samples, 2 the dual-gain pair
// The bridge's page-2 register and the one beside it: the sensor's standby
// and run words, its gain mode.
constexpr uint16_t kSensorMode = 0x1002, kSensorGainMode = 0x1004;
constexpr uint16_t kRgbOutput = ioboard::kRgbOutput;
constexpr uint16_t kSharpenA = 0x2A00, kSharpenB = 0x2B00;
constexpr uint16_t kRealtime = ioboard::kRealtime;  // frames handed on as they come while 1
constexpr uint16_t kBurst = ioboard::kTriggerCount;
// The board's side of the sensor's trigger: the gate the I/O part fires through.
constexpr uint16_t kGate = ioboard::kSensorTrigger;
// The exposure's ticks, the frame period, the loop period and the shutter
// lines of the I/O unit, each a high and a low word.
constexpr uint16_t kExposureHigh = ioboard::kExposureHigh, kExposureLow = ioboard::kExposureLow;
constexpr uint16_t kPeriodHigh = ioboard::kFramePeriodHighLater, kPeriodLow = ioboard::kFramePeriodLow;
constexpr uint16_t kLoopHigh = ioboard::kLoopPeriodHigh, kLoopLow = ioboard::kLoopPeriodLow;
constexpr uint16_t kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow;
constexpr uint16_t kTimingOn = 0xEC32;
constexpr uint16_t kSequencerGain = 0xEC43, kSequencerTimeHigh = 0xEC44, kSequencerTimeLow = 0xEC46;
// The frame memory held while 1.
constexpr uint16_t kFlushHold = ioboard::kFlushStrobe;
}  // namespace reg

// The sensor's thermometer as the board reads it: two bridge writes, then
// the low and the high word.
inline constexpr uint16_t kTemperatureWords[6] = {reg::kSensorMode, 0x1D01, reg::kSensorMode, 0x1D00, 0x111E, 0x111F};

}  // namespace board2448

// What the boards differ in.
struct Board2448Form {
  // Each switch of the sensor's trigger sets the board's gate with it; else
  // the trigger-mode switch and the start set the gate themselves.
  bool gateWithSensor;
  devcap::CapsRule caps;
  // The host's tone table (devcap::kHostLut) with samples wider than 8 bits.
  bool hostLutWide;
  // The host's 16-bit tone curve (every 256th point) and sharpening on the
  // board.
  bool boardCurveAndSharpen;
};

// The fourth board: the trigger counter beside the I/O-line board's own.
inline constexpr Board2448Form kFourthBoard2448 = {
    true, {kIoBoardCaps | devcap::kLoopTrigger, 0, 0, true}, false, false};
// The fifth: the HDR combination's factors, the host's tone table with
// samples wider than 8 bits, sharpening from FPGA version 0x500 on, the
// board's curve.
inline constexpr Board2448Form kFifthBoard2448 = {
    false, {kIoBoardCaps | devcap::kLoopTrigger | devcap::kHdrKb, devcap::kHwUsm, 0x500, true}, true, true};

}  // namespace vantrel

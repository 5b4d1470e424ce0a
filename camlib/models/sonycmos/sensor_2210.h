// The description of a model on the 1920 x 1080 sensor with byte-wide
// registers behind the board's I2C master (bulk target 0x0160, chip 0x2210),
// read at 1920 x 1080 or binned 2 x 2. The board crops the columns, times
// the frames in ticks of 27 MHz and keeps frames in its memory; the line
// stretches with a long exposure. What the models on it differ in: the
// sensor clock, frame margin and line base of each readout (a mono sensor
// has a fast form for 8-bit video at full resolution), how a line is timed,
// the black level's width and the mode programs as far as they are known.
// The generic USB camera runs it on the board of these models
// (board/stepped_bulk_list_board.h) with the sensor that reads it (sensor/sensor_2210.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

namespace sensor2210 {
inline constexpr uint16_t kTarget = 0x0160;

// The board: the older trigger that restarts the sensor's readout, no
// standby at the stop, windows of at least 256 x 32 rounded at every
// resolution; a trigger-mode switch runs the sensor's whole start-up again
// (the sensor's switch, through the camera).
inline constexpr BulkListBoardDesc kBoard = {false, false, 256, 32, false, BulkTriggerSwitch::kSensor};

// The board times the whole frame in 48 bits of 27 MHz ticks, high word
// first, over the registers the other boards keep the line and frame
// length in.
inline constexpr uint64_t kFrameTickHz = 27000000;
inline constexpr uint16_t kFrameTicksHigh = bulkreg::kLineLength;
inline constexpr uint16_t kFrameTicksMiddle = bulkreg::kFrameLengthHigh, kFrameTicksLow = bulkreg::kFrameLengthLow;

// The registers the camera writes again after a mode program (high byte
// first where two or three): half the line length, the frame length and 4,
// the frame length, the two bytes after it (0 and 4 in every exposure), the
// exposure lines (20 bits, in the top of three bytes), the coarse and the
// fine gain, the black level's high bits and low byte, the trigger mode (2
// in trigger mode, 0 otherwise), and the window: its first and last rows,
// its columns, its rows and two words it ends with (1 and 3).
inline constexpr uint16_t kHalfLine = 0x320C, kFramePlus4 = 0x320E, kFrameLength = 0x322E, kAfterFrame = 0x3230;
inline constexpr uint16_t kExposure = 0x3E00, kCoarseGain = 0x3E08, kFineGain = 0x3E09;
inline constexpr uint16_t kBlackHigh = 0x3907, kBlackLow = 0x3908, kTriggerMode = 0x3222;
inline constexpr uint16_t kFirstRow = 0x3202, kLastRow = 0x3206, kColumns = 0x3208, kRows = 0x320A;
inline constexpr uint16_t kWindowEndA = 0x3210, kWindowEndB = 0x3212;

// The gain in percent as the coarse code of its 63-step stage (0x3F from the
// sixth on) and the fine code within it, in steps of 40 % above unity.
struct GainCodes {
  uint8_t coarse, fine;
};
constexpr GainCodes GainCodesOf(uint16_t gain) {
  constexpr uint8_t kCoarse[] = {0x03, 0x07, 0x23, 0x27, 0x2F, 0x3F};
  const uint16_t b = static_cast<uint16_t>((int32_t{gain} - 100) / 40);
  const uint16_t stage = b / 63 < 5 ? b / 63 : 5;
  return {kCoarse[stage], static_cast<uint8_t>(0x40 + b % 63)};
}

// A mode program: its known first and last rows around the rows not known here.
struct ModeProgram {
  BulkRecord rows[9];
};
constexpr ModeProgram Mode(uint16_t total) {
  // clang-format off
  return {{{kTarget, 0x0103, 1}, {kTarget, 0x0100, 0}, {kTarget, 0x36E9, 0x80}, {kTarget, 0x36F9, 0x80},
           BulkUnknown(static_cast<uint16_t>(total - 8)), {kTarget, 0x4826, 0x00}, {kTarget, 0x4827, 0x42},
           {kTarget, 0x4818, 0x00}, {kTarget, 0x4819, 0x80}}};
  // clang-format on
}
}  // namespace sensor2210

// How a line's time in microseconds follows from its length L and the
// sensor clock K (Hz).
enum class LineTimeRule : uint8_t {
  kRounded,       // (L x 10^6 + K / 2) / K
  kPlusBlanking,  // (L + 72) x 10^6 / K, truncated
};

// One readout form: full, full's fast form, binned.
struct Readout2210 {
  double clockHz;
  uint32_t margin;    // frame lines beyond the window
  uint32_t lineBase;  // the line length of speed 2
  const sensor2210::ModeProgram* program;
};

struct Sensor2210Desc {
  Readout2210 full, fast, binned;
  bool hasFast;  // the fast form, taken for 8-bit video at full resolution
  LineTimeRule lineTime;
  uint16_t blackHighMask;  // the black level's high byte
};

// A line's time in microseconds (at least 1).
constexpr uint32_t LineMicros(LineTimeRule rule, uint32_t line, double clockHz) {
  const uint32_t t = rule == LineTimeRule::kRounded ? static_cast<uint32_t>((line * 1e6 + clockHz / 2) / clockHz)
                                                    : static_cast<uint32_t>((line + 72) * 1e6 / clockHz);
  return t ? t : 1;
}

// The camera running `desc` (defined once, beside the other bulk-list cameras).
ICam* NewSensor2210Camera(const Sensor2210Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor2210Desc& kDescription>
inline constexpr auto Sensor2210Factory = DescribedModel<NewSensor2210Camera, kDescription>;

}  // namespace vantrel

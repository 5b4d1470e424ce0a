// The cooled 2048 x 2048 cameras of chip 0x1200 whose board trains its link
// to the sensor at every start, keeps frames in its memory, times the
// exposure on its I/O block and switches a TEC, fan and heater: the two
// board generations' register maps, the line bases by speed, the exposure,
// gain and window rules a model names, and the description a model is.
// The family camera (cooled_2048_trained.cpp) reads it. Description data
// and pure rules only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/common/board_training.h"
#include "models/common/trained_board_desc.h"
#include "models/core/model_entry.h"

namespace vantrel {

namespace cooled2048 {

// A sequencer entry's registers: the read-out delay, the lines and the
// clocks (each high, low), the gain code and its extra.
struct SequencerRegisters {
  uint16_t restHigh, restLow, linesHigh, linesLow, clocksHigh, clocksLow, gain, gainExtra;
};

// The registers the two board generations keep in different places.
struct Registers {
  uint16_t train, trainState, trainRetry;
  uint16_t apply;       // takes the timing written before it
  uint16_t gate;        // 0xFFFF free-running, 0 armed, n frames a trigger
  uint16_t resolution;  // the resolution index
  uint16_t cleared;     // 0 at every start
  uint16_t cgMode;
  uint16_t denoiseControl;  // 8: no denoise
  uint16_t flushGate;
  // The frame memory: slots, a slot's bytes (low, high), all slots' bytes.
  uint16_t memory[5];
  uint16_t lineBase;  // the speed's line base (0: none, the exposure takes it)
  // The exposure's blanking lines (0: none) and its lines, high and low.
  uint16_t lineBlanking, linesHigh, linesLow;
  uint16_t triggerReset;
  uint16_t sharpen[2];
  // The window's rows: top, rows, left, width, the sensor's top and rows.
  uint16_t window[6];
  // The cooling: temperature, TEC target and voltage, the power switch (and
  // the one the fan's and the stop's switch-off use below board version
  // 0x400; 0: the same), enable, stage, setting, off, fan off, fan level,
  // heater enable and level.
  uint16_t temperature, tecTarget, tecVoltage, power, powerBefore400;
  uint16_t coolingEnable, coolingStage, coolingSetting, coolingOff, fanOff, fanLevel;
  uint16_t heaterEnable, heaterLevel;
  // The denoise tables' registers (in the order of boardfilters::kRows1d
  // and kRows2d).
  const uint16_t (*denoise1d)[22];
  const uint16_t (*denoise2d)[6];
  SequencerRegisters sequencer;
  // Below board version 0x400, where a model tells the generations apart:
  // the heater's enable and the realtime switch (0: none).
  uint16_t heaterEnableBefore400 = 0, realtimeBefore400 = 0;
};

inline constexpr uint16_t kLaterDenoise1d[22] = {0x8100, 0x8200, 0x8300, 0x8400, 0x8500, 0x8600, 0x8700, 0x8800,
                                                 0x8900, 0x8A00, 0x8B00, 0x8C00, 0x8D00, 0x8E00, 0x8F00, 0x9000,
                                                 0x9100, 0x9200, 0x9300, 0x9400, 0x9500, 0x9600};
inline constexpr uint16_t kLaterDenoise2d[6] = {0x9700, 0x9800, 0x9900, 0x9A00, 0x9B00, 0x9C00};
inline constexpr uint16_t kEarlyDenoise1d[22] = {0xA000, 0xB200, 0xB400, 0xB600, 0xB800, 0xBA00, 0xBC00, 0xBE00,
                                                 0xC000, 0xC200, 0xC400, 0xC600, 0xC800, 0xCA00, 0xCC00, 0xCE00,
                                                 0xD000, 0xD200, 0xD400, 0xD600, 0xD800, 0xDA00};
inline constexpr uint16_t kEarlyDenoise2d[6] = {0xDC00, 0xDE00, 0xF000, 0xF200, 0xF400, 0xF600};

// The earlier board.
inline constexpr Registers kEarlyBoard = {0x7000,
                                          0x7E00,
                                          0x6400,
                                          0x7200,
                                          0x7400,
                                          0x8200,
                                          0x8400,
                                          0xAE00,
                                          0xF800,
                                          0xE800,
                                          {0x5000, 0x5200, 0x5400, 0x5600, 0x5800},
                                          0,
                                          0x7800,
                                          0x7C00,
                                          0x7600,
                                          0xE400,
                                          {0x4000, 0x4200},
                                          {0xA800, 0xA400, 0xA600, 0xA200, 0x8000, 0x6200},
                                          0x9800,
                                          0x9200,
                                          0x8300,
                                          0x4600,
                                          0x4700,
                                          0xB100,
                                          0x8C00,
                                          0x9600,
                                          0x8E00,
                                          0xE000,
                                          0x2B00,
                                          0x2400,
                                          0x9A00,
                                          &kEarlyDenoise1d,
                                          &kEarlyDenoise2d,
                                          {0xEC38, 0xEC39, 0xEC41, 0xEC42, 0xEC45, 0xEC46, 0xEC40, 0xEC43}};

// The later board: its own registers from 0x1F00 on.
inline constexpr Registers kLaterBoard = {0x1F02,
                                          0x1F01,
                                          0x1F0A,
                                          0x1F03,
                                          0x1F04,
                                          0x0D00,
                                          0x0E00,
                                          0x0C00,
                                          0x8000,
                                          0xB200,
                                          {0xB600, 0xB800, 0xBA00, 0xBC00, 0xBE00},
                                          0x1F0B,
                                          0,
                                          0x1F05,
                                          0x1F06,
                                          0xB400,
                                          {0x2A00, 0x2B00},
                                          {0x0B00, 0x0900, 0x0A00, 0x0800, 0x1F08, 0x1F09},
                                          0x4000,
                                          0x4300,
                                          0x4600,
                                          0x4200,
                                          0,
                                          0x4900,
                                          0x4400,
                                          0x4800,
                                          0x4500,
                                          0x4A00,
                                          0x4C00,
                                          0x4D00,
                                          0x4E00,
                                          &kLaterDenoise1d,
                                          &kLaterDenoise2d,
                                          {0xEC47, 0xEC48, 0xEC40, 0xEC41, 0xEC44, 0xEC46, 0xEC42, 0xEC43}};

// How the exposure counts: lines of 534 clocks with the frame's rest in
// lines (the line base extra lines), lines of the line base and 560 clocks,
// or lines of the line base and 518 clocks past the exposure's first 237;
// or lines of 534 clocks with the blanking lines of the speed, which a
// longer exposure than 2048 lines shrinks, sent apart from its clocks (the
// frame period and blanking in clocks beside them from board version 0x400
// on, the clocks' low 32 bits alone below it); or lines of the line base
// and the model's own line clocks whose frame period is the window's rows
// and one line, the read-out delay the rows the exposure leaves of the
// window and its 12 more (one line from there on).
enum class ExposureRule : uint8_t { kFixedLine534, kLine560, kLine518, kBlankedLine534, kFramedLine };
// The gain: the sensor's code table, the five-bit code, the gain stages;
// or the 11 um sensor's stages of the I/O-timed boards (from 100 %, no
// stage 4, the count's base raised in LCG, HDR no different).
enum class GainRule : uint8_t { kCodeTable, kFiveBitCode, kStages, kLcgStages };
// What the start-up writes to the denoise control: 8 (the bypass), 0 (the
// board's processor off), or nothing.
enum class StartControl : uint8_t { kDenoiseOff, kProcessorOff, kNone };

// The fixed line of the earlier board: d = (50 t + 267) / 534 (0 past 32
// bits); below 2048 lines the rest F = 2048 - d with S the line base (d at
// least 1), else F = S = L + 2048 - d while d < L + 2048, else 0.
struct FixedLineExposure {
  uint32_t lines, rest, blanking;
};
constexpr uint32_t kFixedLine = 534, kFixedRows = 2048;
// The rounded lines of 534 clocks alone (0 past 32 bits).
constexpr uint32_t FixedLinesOf(uint64_t clocks) {
  const uint64_t d64 = (clocks + kFixedLine / 2) / kFixedLine;
  return d64 > 0xFFFFFFFFu ? 0u : static_cast<uint32_t>(d64);
}
constexpr FixedLineExposure FixedLineOf(uint64_t clocks, uint32_t base) {
  const uint32_t d = FixedLinesOf(clocks);
  if (d < kFixedRows) return {d ? d : 1u, kFixedRows - d, base};
  const uint32_t f = d < base + kFixedRows ? base + kFixedRows - d : 0;
  return {d, f, f};
}
// A sequencer entry's rest on that board: L below 2048 lines, else L + 2048
// - d while d < L + 2048, else 0.
constexpr uint32_t FixedLineSequencerRest(uint32_t d, uint32_t base) {
  if (d < kFixedRows) return base;
  return d < base + kFixedRows ? base + kFixedRows - d : 0;
}

// Lines of t us at `clockMHz` in lines of `line` clocks, the first
// `offsetClocks` not counted, rounded; 0 past 32 bits (or below zero), at
// least 1.
constexpr uint32_t ExposureLinesOf(uint32_t t, double clockMHz, uint32_t line, double offsetClocks) {
  const double v = (t - offsetClocks / clockMHz) * clockMHz / line + 0.5;
  const uint32_t lines = v >= 4294967296.0 || v < 0 ? 0u : static_cast<uint32_t>(v);
  return lines ? lines : 1u;
}

// The gain stages of the 11 um sensor by gain in percent: 4 below 129 %,
// then 1, 2, 3, 5, 6 and 7 from 725 %.
struct GainBound {
  uint16_t below;
  uint8_t stage;
};
inline constexpr GainBound kGainStages[] = {{129, 4}, {249, 1}, {368, 2}, {370, 3}, {495, 5}, {725, 6}};
constexpr uint16_t GainStage(uint16_t gain) {
  for (const GainBound& b : kGainStages)
    if (gain < b.below) return b.stage;
  return 7;
}
// A stage's two words: the mode word with its odd-stage bit 0x8000, and
// 4 stage + stage / 2 above a base.
struct StageWords {
  uint16_t mode, count;
};
constexpr StageWords StageWordsOf(uint16_t stage, uint16_t modeBase, uint16_t countBase) {
  return {static_cast<uint16_t>(stage & 1 ? modeBase | 0x8000 : modeBase),
          static_cast<uint16_t>(countBase + 4 * stage + stage / 2)};
}
constexpr uint16_t kStageModeBase = 0x0A61, kStageCountBase = 0x2640;
inline constexpr StageWords kHdrStageWords = {0x8A61, 0x2647};  // HDR's one setting

// The line bases in clocks by speed level of the 50 MHz boards whose line
// lasts the base and 560 clocks, and of the 25 MHz boards of the 11 um
// sensor (the base and 518): one row on a fast link, else by resolution and
// sample width.
inline constexpr trainedboard::LineExtras kLineBases560 = {
    {1000, 500, 100, 0},
    {{{5680, 2550, 1520, 996}, {11920, 5680, 3600, 2550}}, {{1000, 500, 100, 16}, {1520, 750, 350, 278}}}};
inline constexpr trainedboard::LineExtras kLineBases518 = {
    {1040, 518, 260, 30},
    {{{11100, 5290, 3354, 2386}, {22716, 11100, 7228, 5290}}, {{1032, 644, 412, 208}, {3354, 2386, 1418, 934}}}};

// The 518-clock line's rest of the frame: 2 line (h + 72 - lines), or 61
// lines from h + 12 lines on.
constexpr uint32_t kRestRows518 = 72, kLongRestRows518 = 61;

// The open (chip 0x1200 in 0xFF00, then the version word from 0xFE00) and
// regions: columns to 8, rows to 4, at least `minWidth` x `minHeight`.
constexpr SonyIoSensor IoOf(int32_t minWidth, int32_t minHeight) {
  SonyIoSensor s;
  s.open = trainedboard::kOpen;
  s.roi = {8, 4, kAllResolutions, 0, 0, minWidth, minHeight, false};
  return s;
}

}  // namespace cooled2048

// How a model of the design differs from the others.
struct Cooled2048Desc {
  const cooled2048::Registers* regs;
  double clockMHz;  // the exposure clock
  double tickMHz;   // the trailer's tick counter
  // The open's chip check and the region rule.
  SonyIoSensor io;
  // The sensor rows written before the training (the last only above board
  // version `lastRowAbove`, 0: always), their failures returned or not.
  RegRow setUp[3];
  uint8_t setUpRows;
  uint16_t lastRowAbove;
  bool setUpChecked;
  // Sensor rows by conversion-gain mode written after the sample width at
  // the start (their results not looked at) and after the mode at its
  // switch (null: none).
  const trainedboard::CgRows* cgRows;
  trainedboard::Training training;
  // The start-up writes the conversion gain before the denoise bypass, and
  // flushes the memory after the processor's request.
  bool cgBeforeDenoise, startFlush;
  cooled2048::StartControl startControl;
  // The line base by speed; the register takes it plus `lineRegisterAdd`;
  // it starts at `firstLineBase`.
  const trainedboard::LineExtras* lineBases;
  uint16_t lineRegisterAdd;
  uint32_t firstLineBase;
  cooled2048::ExposureRule exposure;
  uint16_t lineClocks;  // the framed line's clocks besides the line base
  cooled2048::GainRule gain;
  // The window's first row takes y + `topAdd` (doubled with the rows when
  // `topDoubled`), the sensor's top Y + `sensorTopAdd`, its rows H +
  // `sensorRowsAdd`.
  // `sensorHalfRows`: the sensor's rows are half the window's (the sensor
  // reads two rows at once) before `sensorRowsAdd`.
  bool topDoubled, sensorHalfRows;
  uint16_t topAdd, sensorTopAdd, sensorRowsAdd;
  // Capabilities: always, and from board version `capsFromVersion` on.
  uint32_t caps, capsFromVersionBits;
  uint16_t capsFromVersion;
  // The conversion gain sends the gain alone first.
  bool cgGainFirst;
  // The earlier board: no re-applied exposure with a trigger count, the
  // exposure and gain again after the trigger switch's short exposure, a
  // start in trigger mode that re-applies them after 5 ms, the sensor to
  // standby at the stop, the still switch.
  bool earlyBoard;
  // The later 25 MHz board: the switch reads the trigger state and burst,
  // and primes one frame when no trigger was enabled; its free-running
  // writes travel in one list, its start exposes 100 us in video mode too.
  bool primesTrigger;
  // That frame is 100 us, triggered by the I/O unit alone, and none is
  // taken when a trigger was enabled; the start's pulse goes as single
  // writes.
  bool plainPrime;
  // The sensor to standby at the stop without the earlier board's other
  // programmes.
  bool stopStandby;
  // The version word picks the board's generation for the camera's life:
  // below 0x400 no frame memory (the speed sends the frame's read-out time
  // instead, the window and the video start flush nothing), the trigger
  // count re-applies the exposure rather than gating frames, the sequencer
  // takes an entry's lines alone, and the TEC, heater and realtime switch
  // sit at their older registers. No still switch.
  bool generations;
  // A failing TEC set-up write is returned with the TEC left unpowered (a
  // TEC reported on whose drive was never set up would pull unlimited).
  bool tecChecked;
};

ICam* NewCooled2048TrainedCamera(const Cooled2048Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                 const CamModel* model);

template <const Cooled2048Desc& kDescription>
inline constexpr auto Cooled2048TrainedFactory = DescribedModel<NewCooled2048TrainedCamera, kDescription>;

}  // namespace vantrel

// The second-revision board of the monochrome 2048 x 2048 sensor (chip
// 0x1200): a board with I/O lines, a sequencer and a frame memory that trains
// its link to the sensor at every start, takes the registers written before
// its commit register at once, and releases frames through its release
// register (0xFFFF free-running, 0 none, n a burst). Its registers, the
// sensor's registers behind the board (board register 0x1000 + n), the pure
// rules of its exposure (and the fixed line's blanking), five-bit gain code,
// the 11 um sensor's gain stages, sequencer gain, packet layout and line
// extras, and the description a model of this board is. The family
// camera (TrainedBoardCamera, trained_board.cpp) reads the description.
// Description data and pure rules only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/boards/trained1200_map.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"

namespace vantrel {

namespace trainedboard {

constexpr uint16_t kChipId = 0x1200;
constexpr uint16_t kChipRegister = 0xFF00, kVersionRegister = 0xFE00;

// Board registers.
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kGate = ioboard::kGate;  // 0 at the stop
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPackets = ioboard::kPackets,
                   kPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kFrameRows = 0x6200;
constexpr uint16_t kTrainRetry = 0x6400, kTrain = 0x7000, kTrainState = 0x7E00;
constexpr uint16_t kCommit = 0x7200;   // takes over the registers written before it
constexpr uint16_t kRelease = 0x7400;  // 0xFFFF free-running, 0 none, n a burst of n
constexpr uint16_t kLinesLow = 0x7600, kLinesHigh = 0x7C00;
constexpr uint16_t kRowStart = trained1200::kRowStart;
constexpr uint16_t kBinned = 0x8200, kReadout = 0x8400;
constexpr uint16_t kLineExtra = 0x8800;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
constexpr uint16_t kCgMode = 0xAE00;
constexpr uint16_t kTriggerReset = 0xE400;
constexpr uint16_t kMemoryHold = 0xE800;  // 1 while the memory is flushed or the sample width changes
constexpr uint16_t kMixedTrigger = ioboard::kMixedTrigger;
constexpr uint16_t kSeqGain = ioboard::kSequencerGain, kSeqLinesHigh = ioboard::kSequencerTimeHigh,
                   kSeqLinesLow = ioboard::kSequencerTimeLow, kSeqGainExtra = 0xEC43;
constexpr uint16_t kSequencer = ioboard::kSequencer, kSeqIndex = ioboard::kSequencerIndex;
constexpr uint16_t kStream = ioboard::kStream;
constexpr uint16_t kIspMatrix = 0xF800, kIspWb = 0xFC00;
constexpr uint16_t kPowerRequest = 0x90;  // vendor request of the power reading

// The training state: trained, or in its second stage (asked once more).
constexpr uint16_t kTrained = 3, kSecondStage = 1;
constexpr uint16_t kTrainings = 10;

// The sensor's registers through the board's bridge (board 0x1000 + n).
constexpr uint16_t Sensor(uint16_t n) { return static_cast<uint16_t>(0x1000 + n); }
constexpr uint16_t kGainCode = Sensor(0x0B), kGainHigh = Sensor(0x0A), kGainLow = Sensor(0x09);
constexpr uint16_t kGainExtra = Sensor(0x07);
constexpr uint16_t kAfterTraining = Sensor(0x41), kAfterTrainingValue = 0x3B32;

// The line lasts the line extra and this many board clocks.
constexpr uint32_t kLineBase = 560;
// The open: chip 0x1200 in 0xFF00, polled 100 ms after each try, then the
// version word from 0xFE00.
constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 100, 0, false, kVersionRegister};
// Regions: columns to 8, rows to 4, at least `minWidth` x 32 in the modes of
// `mask`.
constexpr RoiRule Roi(uint32_t mask, int32_t minWidth) { return {8, 4, mask, 0, 0, minWidth, 32, false}; }
// The open and the region rule as the I/O-line boards' description holds them.
constexpr SonyIoSensor IoOf(const RoiRule& roi) {
  SonyIoSensor s;
  s.open = kOpen;
  s.roi = roi;
  return s;
}

// Lines of a line of `lineClocks` board clocks: t x clock / line + 0.5,
// truncated; 0 when it does not fit 32 bits.
constexpr uint32_t LinesOf(uint32_t timeUs, double clockMHz, uint32_t lineClocks) {
  const double lines = double(timeUs) * clockMHz / double(lineClocks) + 0.5;
  return lines >= 4294967296.0 ? 0u : static_cast<uint32_t>(lines);
}
// Exposure lines of the line extra E: a line of E + 560 clocks. The exposure
// register takes at least 1, the sequencer's not.
constexpr uint32_t ExposureLines(uint32_t timeUs, double clockMHz, uint32_t extra) {
  return LinesOf(timeUs, clockMHz, extra + kLineBase);
}

// The gain's step s = (g - 100) / 50, its five-bit code k and the extra
// value d: s 0 gives k 1; up to 31 k = s; above, k 31 and d rising from
// 0x89F1 by 0x400 a step up to 0xA9F1 at 40.
struct GainCodes {
  uint16_t code, extra;
};
constexpr uint32_t GainStep(uint16_t gain) { return gain > 100 ? (gain - 100u) / 50u : 0u; }
// The code and extra of a step s: up to 31 k = s; 32 to 40 k 31 and d
// rising by 0x400 a step; beyond (or below 0) k 31 and d 0xA9F1.
constexpr GainCodes GainOfStep(int32_t s) {
  if (s >= 0 && s <= 31) return {static_cast<uint16_t>(s), 0x89F1};
  if (s >= 32 && s <= 40) return {31, static_cast<uint16_t>(0x400 * s + 0x9F1)};
  return {31, 0xA9F1};
}
constexpr GainCodes GainOf(uint16_t gain) {
  const uint32_t s = GainStep(gain);
  if (s == 0) return {1, 0x89F1};
  return GainOfStep(static_cast<int32_t>(s));
}
// The sensor's three code words; HDR keeps them fixed.
constexpr uint16_t GainCodeWord(uint16_t k) { return static_cast<uint16_t>(0xB000 | (k << 4)); }
constexpr uint16_t GainHighWord(uint16_t k) { return static_cast<uint16_t>(k >> 2); }
constexpr uint16_t GainLowWord(uint16_t k) { return static_cast<uint16_t>(((k & 3) << 14) | 0x019E); }
constexpr uint16_t kHdrCode = 0xB010, kHdrHigh = 4, kHdrLow = 0xC19E;

// The boards of a fixed line send blanking lines with every exposure: from
// 2048 exposure lines on, as many as keep the frame at 2048 + B lines; below,
// the base B itself with at least one exposure line.
constexpr uint32_t kBlankedRows = 2048;
struct BlankedExposure {
  uint32_t lines;
  uint16_t blanking;
};
constexpr BlankedExposure BlankedLines(uint32_t lines, uint32_t base) {
  if (lines >= kBlankedRows)
    return {lines, static_cast<uint16_t>(lines < base + kBlankedRows ? base + kBlankedRows - lines : 0)};
  return {lines ? lines : 1u, static_cast<uint16_t>(base)};
}

// The 11 um sensor's gain stages: 1 below 249 %, 2 to 367, 3 at 368 and
// 369, 5 to 494, 6 to 724, 7 from 725 (no stage 4); the sensor's 0x0C marks
// the odd stages, its 0x0D counts them above a base that LCG raises.
constexpr uint16_t GainStage(uint16_t gain) {
  return gain < 249 ? 1 : gain < 368 ? 2 : gain < 370 ? 3 : gain < 495 ? 5 : gain < 725 ? 6 : 7;
}
constexpr uint16_t StageWordOdd(uint16_t stage) { return static_cast<uint16_t>(0x2A69 | ((stage & 1) ? 0x8000 : 0)); }
constexpr uint16_t StageWordCount(uint16_t stage, bool lcg) {
  const uint32_t a = lcg ? 0x930 : 0x800;
  return static_cast<uint16_t>(((a + stage) << 2) + (stage >> 1));
}
constexpr uint16_t kStageOdd = Sensor(0x0C), kStageCount = Sensor(0x0D);
constexpr uint16_t kCodeHigh = Sensor(0x08), kCodeLow = Sensor(0x07);
constexpr uint16_t kBlanking = 0x7800;  // the fixed-line boards' blanking lines

// A sensor row that the conversion-gain mode chooses: `lcg` in LCG, else
// `other`.
struct CgRow {
  uint16_t reg, lcg, other;
};
// The rows a start-up writes after the sample width, and those a
// conversion-gain switch writes, in their order.
struct CgRows {
  CgRow start[4];
  CgRow change[2];
};

// The sequencer's gain entry: the code a (written as a + 1) and the extra x.
struct SequencerGain {
  uint16_t code, extra;
};
constexpr SequencerGain SequencerGainOf(uint16_t gain) {
  const uint32_t s = GainStep(gain);
  const uint16_t a = s == 0 ? 2 : s <= 31 ? static_cast<uint16_t>(2 * s) : 62;
  const uint16_t x = s <= 31 ? 34 : s <= 40 ? static_cast<uint16_t>(s + 2) : 42;
  return {a, x};
}

// The frame in 512-byte USB packets: rows of w samples (256 two-byte ones
// at high bit depth), the rest of a row in 8-byte units, a packet more per
// row from 8 bytes of rest; or, as one stream, w x h samples and 64 bytes
// (32 two-byte samples).
struct Packets {
  uint16_t tail;
  uint32_t count;
};
constexpr Packets RowPackets(uint32_t w, uint32_t h, bool high) {
  const uint32_t per = high ? 256 : 512, unit = high ? 4 : 8;
  const uint32_t rest = w % per;
  const uint32_t p = w / per + (rest >= unit ? 1 : 0);
  return {static_cast<uint16_t>((rest / unit) << 8 | (w / per)), h * p};
}
constexpr Packets StreamPackets(uint32_t w, uint32_t h, bool high) {
  const uint32_t per = high ? 256 : 512, unit = high ? 4 : 8;
  const uint32_t n = w * h + (high ? 32 : 64);
  return {static_cast<uint16_t>((n % per) / unit), n / per};
}

// The line extra E in board clocks by speed level (0 to 3, higher as 3):
// one row on a fast link, else by mode (resolution index) and sample width.
struct LineExtras {
  uint16_t fast[4];
  uint16_t slow[5][2][4];  // [mode][high bit depth][level]
};
constexpr uint16_t LineExtraOf(const LineExtras& t, bool fast, uint8_t mode, bool high, uint16_t level) {
  const uint16_t s = level < 3 ? level : 3;
  return fast ? t.fast[s] : t.slow[mode < 5 ? mode : 4][high ? 1 : 0][s];
}

}  // namespace trainedboard

namespace trainedboard {
enum class LineRule : uint8_t { kExtra, kWholeLine, kFixedLine };
enum class GainRule : uint8_t { kFiveBitCode, kCodeTable, kStages };
}  // namespace trainedboard

// How a model of the board differs from the others.
struct TrainedBoardDesc {
  // The board clock in MHz (the trailer's ticks run twice as fast), doubled
  // for the version words from `fastFrom` to `fastTo` (0, 0: never).
  double clockMHz;
  uint16_t fastFrom, fastTo;
  // The trailer's bytes, and the longer trailer from version 1536 (0: none).
  uint16_t trailerBytes, longTrailerBytes;
  // The open's chip check and the region rule (none for the models without
  // regions: their rule is never asked).
  SonyIoSensor io;
  // The bin factor by resolution index (1 for the full one).
  uint8_t bins[5];
  // The training's strobe is the sample-width flag (else 1), each attempt
  // waits `trainWaitMs`, and failed attempts after the first are retried
  // through the retry strobe.
  bool strobeIsBitDepth;
  uint32_t trainWaitMs;
  bool retryStrobes;
  // The start-up's window program of the models without regions: frame
  // rows 8 beyond the window, 0xA800 the binned flag.
  bool startWindowProgram;
  // 0xA800 takes the window's height instead of its top.
  bool topIsHeight;
  // A sensor row written after the sample width at every start (0: none).
  uint16_t startRegister, startValue;
  // Binned modes write 0x8200 = 1 and the bin-or-skip code to 0x8400.
  bool binSkipCodes;
  // From this version word on the frame's packets count as one stream
  // (0: never).
  uint16_t streamPacketsFrom;
  // A start in trigger mode arms one frame with a short exposure and flushes
  // the memory (else it re-arms as a zero trigger and pauses before the
  // stream).
  bool startArmsOneFrame;
  // The trigger switch waits 10 ms after stopping the stream and restarts it
  // before a 10 ms pause (else 50 ms before the restart).
  bool triggerSwitchA;
  // The conversion gain re-applies the gain alone (else exposure and gain).
  bool cgGainOnly;
  // The capability word from version 1024 (denoise from 1280), else always.
  bool capsByVersion;
  // The open returns the version read's result (else 0).
  bool openReturnsRead;
  // The board meters the level range itself and takes its two counts.
  bool levelRangeCounts;
  const trainedboard::LineExtras* extras;
  // The trailer's tick clock in MHz (0: twice the board clock).
  double tickMHz;
  // How the speed's line value times the exposure: the line extra plus 560
  // clocks (0x8800 the extra), the extra plus `lineBase` clocks with 0x8800
  // the whole line, or a fixed line of `lineBase` clocks with the value the
  // blanking base sent with every exposure.
  trainedboard::LineRule lineRule;
  uint16_t lineBase;
  bool lineFromZero;  // the line value starts at 0 (else 16)
  // The gain as the five-bit code, the sensor's code table, or its stages.
  trainedboard::GainRule gainRule;
  // Rows by conversion-gain mode at the start and at its switch (null:
  // none).
  const trainedboard::CgRows* cgRows;
  // The training writes no sensor row once trained, and its retries wait
  // `retryWaitMs` (0: 2 ms).
  bool noAfterTrainingRow;
  uint32_t retryWaitMs;
  // The start's step arms a trigger mode with one short frame (the start-up
  // arms nothing, leaves the board's processor alone and starts the stream
  // at once), and the switch to software trigger and every re-arm release
  // one short frame before the memory's flush.
  bool startStep;
  // The start-up flushes the memory before the stream.
  bool startFlush;
  // The short frame also on a switch to external trigger and at a start
  // step in video mode; a failing trigger source does not end the start
  // step.
  bool shortFrameAlways;
  // The window in one pair list, its rows 4 lower and the frame's rows half
  // the sensor's and 7; the sequencer's entries in pair lists too.
  bool halfRowWindow;
  // The capability word adds the hardware denoise.
  bool capsDenoise;
};

ICam* NewTrainedBoardCamera(const TrainedBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

template <const TrainedBoardDesc& kDescription>
inline constexpr auto TrainedBoardFactory = DescribedModel<NewTrainedBoardCamera, kDescription>;

// The second-revision board of the monochrome 2048 x 2048 sensor: chip
// 0x1200 in board register 0xFF00, version word 1024 in 0xFE00, the sensor
// behind the bridge, the link trained through 0x7000 (any value) and 0x7E00
// (1 to both transfers of the first read, then 3), the crop at 0xA200/0xA400 and the release at 0x7400
// (0xFFFF free-running, 0 none, n a burst) taken at the commit 0x7200, the
// crop's rows binned by the readout (0x8200, or the bin-or-skip code in
// 0x8400 on the boards that have one), the description's long trailer from
// version 1536 on.
constexpr uint16_t kTrainedBoardVersion = 1024;

constexpr uint8_t kBinCodeRows[4] = {2, 3, 4, 8};

template <const vantrel::modelrows::Model& kEntry, const vantrel::TrainedBoardDesc& kBoard>
constexpr SimProfile TrainedBoardProfile() {
  namespace tb = vantrel::trainedboard;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  const SimProfile m = SonyBoardProfile(kRow.pid[0], kSecond.pid[0])
                           .Chip(simchip::kBoard, tb::kChipRegister, tb::kChipId)
                           .Versions(0, kTrainedBoardVersion)
                           .Sensor(2048, 2048, true, (kRow.model.flag & vantrel::modelflag::kRaw16) ? 16 : 12)
                           .Trailer(kBoard.trailerBytes)
                           .LongTrailerFrom(1536, kBoard.longTrailerBytes)
                           .Crop(tb::kCropWidth, tb::kCropHeight, 1)
                           .LinkTraining(tb::kTrain, tb::kTrainState)
                           .TrainsOnAnyValue(2)
                           .Gate(tb::kRelease)
                           .Commits(tb::kCommit);
  return kBoard.binSkipCodes ? m.RowsBinnedByCode(tb::kBinned, tb::kReadout, kBinCodeRows)
                             : m.RowsBinnedByMode(tb::kBinned, kBinnedAtMode1);
}

}  // namespace vantrel

// The first-revision board of the monochrome 2048 x 2046 sensor (chip
// 0x1200): the board before the I/O lines and the commit register. It checks
// the sensor's own identifier (0x1201 in 0xFF40) at every start, trains its
// link to the sensor as the second revision does (strobe 0x9040, the state
// word in 0x7E00), times the exposure in
// lines with a blanking register beside it, and sends each frame with 20
// bytes that carry nothing read. Its registers, the pure rules of its
// exposure, blanking, gain codes and regions, and the description a model of
// this board is; the camera of first_revision_board.cpp reads it.
// Description data and pure rules only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/board1200_map.h"
#include "models/boards/io_board.h"
#include "models/common/board_training.h"
#include "models/common/gain_code_table.h"
#include "models/common/trained_board_desc.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/core/sim_boards.h"

namespace vantrel {

namespace firstrevision {

constexpr uint16_t kChipRegister = 0xFF00, kChipId = 0x1200;
// The sensor's identifier, which the board shows once the sensor is up.
constexpr uint16_t kSensorChipRegister = 0xFF40, kSensorChipId = 0x1201;

// Board registers beside those of its map (board1200_map.h).
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kGate = ioboard::kGate;  // 0 at the stop
using trainedboard::kCropHeight;
using trainedboard::kCropLeft;
using trainedboard::kCropTop;
using trainedboard::kCropWidth;
using trainedboard::Sensor;

// From this version word on the conversion gain has a second register, and
// from the next the board denoises.
constexpr uint16_t kSecondCgFrom = 512, kDenoiseFrom = 768;
// The bytes after every frame's pixels.
constexpr uint16_t kTailBytes = 20;

// The sensor's wait: 0x1201 in 0xFF40, read 100 ms after each try, given
// up once more than 2000 ms have passed.
constexpr IdPoll kSensorPoll = {kSensorChipId, 0, 2001, 100, 0};
// The open: chip 0x1200 in 0xFF00 read 100 ms after each try; the version
// word at open where the model reads one there.
constexpr BoardChipCheck Open(uint16_t versionRegister) {
  BoardChipCheck c{kChipRegister, kChipId, 100, 0, false, versionRegister};
  c.versionReadIgnored = true;
  return c;
}

// Exposure lines (t x mul + add) / div in 64 bits; short times give 0.
struct LineClock {
  uint32_t mul, add, div;
};
constexpr uint32_t ExposureLines(uint32_t timeUs, const LineClock& c) {
  return static_cast<uint32_t>((uint64_t{timeUs} * c.mul + c.add) / c.div);
}
// The blanking written beside N lines on the board that counts the frame
// as max(N, 2048) lines and the blanking: B below 2048 lines, then what
// keeps the frame at 2048 + B lines, then none.
constexpr uint32_t kFrameLines = 2048;
constexpr uint32_t BlankingBeside(uint32_t lines, uint32_t base) {
  if (lines < kFrameLines) return base;
  if (lines < base + kFrameLines) return base - lines + kFrameLines;
  return 0;
}

// The blanking by speed level (0 to 3, higher as 3): one row on a fast
// link, else by mode (resolution index) and sample width.
struct Blankings {
  uint16_t fast[4];
  uint16_t slow[2][2][4];  // [mode][high bit depth][level]
};
constexpr uint16_t BlankingOf(const Blankings& t, bool fast, uint8_t mode, bool high, uint16_t level) {
  const uint16_t s = level < 3 ? level : 3;
  return fast ? t.fast[s] : t.slow[mode ? 1 : 0][high ? 1 : 0][s];
}

// The sensor's gain words by how the model codes the gain.
enum class GainForm : uint8_t {
  kCodeTable,  // the table's code in sensor 0x48 and 0x47
  kFiveBit,    // the five-bit code in sensor 0x4B, 0x4A and 0x49
};
constexpr uint16_t kTableGainHigh = Sensor(0x48), kTableGainLow = Sensor(0x47);
constexpr uint16_t TableGainHighWord(uint8_t k) { return static_cast<uint16_t>((k << 4) + (k >> 2)); }
constexpr uint16_t TableGainLowWord(uint8_t k) { return static_cast<uint16_t>(((k & 3) << 14) | 0x263A); }
constexpr uint16_t kTableHdrHigh = 0x0363, kTableHdrLow = 0x663A;
constexpr uint16_t kFiveBitCode = Sensor(0x4B), kFiveBitHigh = Sensor(0x4A), kFiveBitLow = Sensor(0x49);
// The five-bit code k = (3g / 2 - 100) / 50, at most 25 (1 at 100 %).
constexpr uint16_t FiveBitCode(uint16_t gain) {
  const int32_t k = ((3 * int32_t{gain}) >> 1) - 100;
  const int32_t code = k > 0 ? k / 50 : 0;
  return static_cast<uint16_t>(code < 25 ? code : 25);
}
constexpr uint16_t kFiveBitHdrCode = 0xB010, kFiveBitHdrHigh = 4, kFiveBitHdrLow = 0xC19E;

// Regions: top and bottom to even rows, columns to 8, at least 32 x 32 in
// the full mode; the binned mode's least is 16 x 16.
constexpr RoiRule RoiOf(uint8_t mode) {
  const int32_t least = mode ? 16 : 32;
  return {8, 2, kAllResolutions, 0, 0, least, least, false};
}

}  // namespace firstrevision

// How a model of the board differs from the other.
struct FirstRevisionBoardDesc {
  // The version word read at the open from this register (0: none; the
  // board's version register is read at every query instead).
  uint16_t versionAtOpen;
  // The training (strobed with the sample-width flag, else 1).
  trainedboard::Training training;
  bool strobeIsBitDepth;
  // Sensor rows the start writes before the training, one at a time.
  const RegRow* startRows;
  uint8_t startRowCount;
  // Exposure lines, and the blanking: kept from the speed and written
  // beside every exposure, or written by the speed itself.
  firstrevision::LineClock lines;
  bool blankingWithExposure;
  const firstrevision::Blankings* blankings;
  firstrevision::GainForm gain;
  // The board run and stopped through 0x5400 (its real-time flag in
  // 0x5200), or the readout enable and frame-memory hold of 0xE600/0xE800
  // (its real-time flag in 0xEA00).
  bool streamSwitch;
  // Regions of interest (the window written by every region write).
  bool regions;
};

ICam* NewFirstRevisionBoardCamera(const FirstRevisionBoardDesc& desc, const char16_t* path,
                                  std::unique_ptr<Implcfg> cfg, const CamModel* model);

template <const FirstRevisionBoardDesc& kDescription>
inline constexpr auto FirstRevisionBoardFactory = DescribedModel<NewFirstRevisionBoardCamera, kDescription>;

// The first-revision board of the monochrome 2048 x 2046 sensor: chip
// 0x1200 in 0xFF00 and the sensor's 0x1201 in 0xFF40 at every start, the
// link trained through 0x9040 (any value) and 0x7E00 as the second
// revision's, the crop at 0xA200/0xA400 binned 2 x 2 by 0x8200 = 1, 20
// bytes after each frame, and version word 768 (the second conversion-gain
// register from 512, denoise from 768) in 0xFE40 on the boards that read it
// at open, else in 0xFE00.
constexpr uint16_t kFirstRevisionVersion = 768;

template <const vantrel::modelrows::Model& kEntry, const vantrel::FirstRevisionBoardDesc& kBoard>
constexpr SimProfile FirstRevisionBoardProfile() {
  namespace fr = vantrel::firstrevision;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  const SimProfile m = SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
                           .Chip(simchip::kBoard, fr::kChipRegister, fr::kChipId)
                           .Preset({fr::kSensorChipRegister, 0}, {fr::kSensorChipId, 0})
                           .Sensor(2048, 2046, true, 12)
                           .Trailer(fr::kTailBytes)
                           .Crop(fr::kCropWidth, fr::kCropHeight, 1)
                           .BinsByMode(fr::kBinned, kBinnedAtMode1)
                           .LinkTraining(fr::kTrain, vantrel::trainedboard::kTrainState)
                           .TrainsOnAnyValue(2)
                           .Gate(0);
  return kBoard.versionAtOpen ? m.VersionWord(kBoard.versionAtOpen, kFirstRevisionVersion)
                              : m.Versions(0, kFirstRevisionVersion);
}

}  // namespace vantrel

// What every board of group 17 shares, as descriptions of the Sony-sensor
// family's pieces: how its open identifies the board (chip identifier
// polled every 100 ms, then the version byte and word the models read) and
// how a frame and its trailer are read (trailer size, where the frame number
// sits, the tick clock, by FPGA version where boards differ). A model names
// the open of its board and the frame read of its trailer; the rest of the
// open (the transport's open, the bare-open flag, the traces) and of the
// frame read (the time-out, the grab) is the family's. Data only.
//
// What the family's I/O-line boards already do the same way for every model
// of the group: the board's ISP switched on at every start (white balance,
// then matrix, `ispstage::kWb | ispstage::kMatrix`), the sensor put to
// standby through the bridge at stop (SonyIoLineBoard::StandbySensor), the
// software trigger pulse, the sequencer registers in I/O ticks with the
// exposure below the board's fixed part taken as none, and the re-arm that
// lets the stream go before it returns the first failure.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/io_chip_words_map.h"
#include "models/sonycmos/sony_usb3_pattern.h"
#include "usb/pl_usb.h"

namespace vantrel::group17 {

// Where the boards keep their chip identifier.
using iochipwords::kChipWord, iochipwords::kChipWordLow;

// The transport alone: the boards without a chip to identify.
inline constexpr BoardChipCheck kOpenTransport = {};

// No chip polled, the version word from 0xFE00 (its read's result).
inline constexpr BoardChipCheck kOpenVersionOnly = [] {
  BoardChipCheck c{};
  c.fpgaVersionRegister = kBoardVersionWord;
  c.versionWithoutPoll = true;
  return c;
}();

// The chip in 0xFFFF, then the version byte and the version word (its read's
// result).
constexpr BoardChipCheck OpenThenByteAndWord(uint16_t id) {
  return ChipOpen(kChipWord, id, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
}

// The same with the chip in 0xFF00 and the version word from 0xFE00.
constexpr BoardChipCheck OpenLowThenByteAndWord(uint16_t id) {
  BoardChipCheck c = ChipOpen(kChipWordLow, id, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  c.fpgaVersionRegister = kBoardVersionWord;
  return c;
}

// The chip in 0xFFFF, the version word without its result, the boards before
// extended I/O told apart by it, then the version byte; the open succeeds
// once the chip matched.
constexpr BoardChipCheck OpenWordThenByteOlderBoards(uint16_t id) {
  BoardChipCheck c = ChipOpen(kChipWord, id, IdRhythm::kWaitFirst, OpenFollowUp::kVersionIgnored);
  c.versionBeforeByte = true;
  c.olderBoards = true;
  return c;
}

// The same on a board whose second register must read its value too.
constexpr BoardChipCheck OpenWordThenByteOlderBoards(uint16_t id, uint16_t reg, uint16_t value) {
  BoardChipCheck c = OpenWordThenByteOlderBoards(id);
  c.checkRegister = reg;
  c.checkValue = value;
  return c;
}

// The chip in 0xFFFF (or 0xFF00), then the version byte alone.
constexpr BoardChipCheck OpenThenByte(uint16_t id, uint16_t reg = kChipWord) {
  return ChipOpen(reg, id, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureOnly);
}

// The chip in 0xFFFF, then the version word alone, its failure not the
// open's.
constexpr BoardChipCheck OpenThenWordIgnored(uint16_t id) {
  return ChipOpen(kChipWord, id, IdRhythm::kWaitFirst, OpenFollowUp::kVersionIgnored);
}

// The chip alone, in 0xFF00.
constexpr BoardChipCheck OpenLowChipOnly(uint16_t id) {
  return ChipOpen(kChipWordLow, id, IdRhythm::kWaitFirst, OpenFollowUp::kNone);
}

// A check that gives the chip longer to answer.
constexpr BoardChipCheck WithTimeout(BoardChipCheck c, uint32_t ms) {
  c.timeoutMs = ms;
  return c;
}

// The board with I/O lines that opens by `open` and takes windows by
// `roi`; its sequencer and bracket as the family's.
constexpr SonyIoSensor IoBoardOf(BoardChipCheck open, RoiRule roi) {
  SonyIoSensor s;
  s.open = open;
  s.roi = roi;
  return s;
}

// The frame reads, by trailer. The boards before extended I/O (below FPGA
// version kExtendedIoVersion) send the 60-byte trailer of a 96.002 MHz
// counter, the later ones the 68-byte trailer of a 100 MHz counter.
inline constexpr double kOlderTickMHz = 96.002;
inline constexpr FrameRead kFramesAdded12 = {FrameForm::kAdded12, 0, 0xFFFF, kOlderTickMHz};
inline constexpr FrameRead kFrames60 = {FrameForm::kTrailer60, 0, 0xFFFF, kOlderTickMHz};
inline constexpr FrameRead kFramesByBoard = {
    FrameForm::kTrailer60or68, kExtendedIoVersion, 0xFFFF, 100.0, 60, kOlderTickMHz};
// The 68-byte trailer of a counter of `tickMHz`.
constexpr FrameRead Frames68(double tickMHz) { return {FrameForm::kTrailer68, 0, 0xFFFF, tickMHz}; }
// The 68-byte trailer whose counter runs at 100 MHz from FPGA version
// 0x700, at `earlyTickMHz` before.
constexpr FrameRead Frames68From700(double earlyTickMHz) {
  return {FrameForm::kTrailer68, 0x700, 0xFFFF, 100.0, 60, earlyTickMHz};
}
// The 20 bytes behind the frame of a counter of `tickMHz`.
constexpr FrameRead FramesAdded20(double tickMHz) { return {FrameForm::kAdded20, 0, 0xFFFF, tickMHz}; }
// Trailers read and never decoded: 52 bytes, 12 or 4 bytes behind the frame.
inline constexpr FrameRead kFrames52 = {FrameForm::kTrailer52};
inline constexpr FrameRead kFramesAdded12Bare = {FrameForm::kAdded12Bare};
inline constexpr FrameRead kFramesAdded4 = {FrameForm::kNoTrailer};

}  // namespace vantrel::group17

// The CCD boards: an FPGA that counts lines and frames, gates the stream and
// programs the front end. Its registers are named here once; the board, its
// sensor and the sensor descriptions name them, never their numbers. The
// board's description (CcdBoardDesc) is read from the sensor's.
#pragma once

#include <cstdint>

namespace vantrel {

// FPGA registers of the CCD boards.
namespace ccdreg {
constexpr uint16_t kFrameLow = 0x0000, kFrameHigh = 0x0001;
constexpr uint16_t kBlank = 0x0002, kLine = 0x0003, kVBlank = 0x0004, kShortest = 0x0005;
constexpr uint16_t kBlank2 = 0x0006, kLine2 = 0x0007;
constexpr uint16_t kRun = 0x0008;
constexpr uint16_t kStrobe = 0x0009;  // 1, 10 ms, 0 after a timing change
constexpr uint16_t kGate = 0x000A;    // frames let through: 0 none, 0xFFFF without end
constexpr uint16_t kHighBitDepth = 0x000C;
constexpr uint16_t kGateProgressive = 0x000D;  // the frame gate of the progressive 1360-column board
// AFE registers the operations write after the start-up.
constexpr uint16_t kAfeMode = 0x000, kAfeGain = 0x005, kAfeSweep = 0x064, kAfeTail = 0x068;
constexpr uint32_t kAfeStandby = 3;
// The same front end written in the setup-field form (8-bit registers).
constexpr uint16_t kAfeGainStandard = 0x01;
// The frame split of the boards whose front end times the frames: the whole
// frames, then the shutter line (setup-field form; the five-byte form takes
// the frames one register up, offset by 0x1000, and the shutter in kAfeSweep).
constexpr uint16_t kAfeFramesStandard = 0x62, kAfeShutterStandard = 0x63, kAfeFrames = 0x063;
constexpr uint32_t kAfeFramesOffset = 0x1000;
constexpr uint16_t kGateOpen = 0xFFFF;
}  // namespace ccdreg

// The form the front end is written in.
enum class CcdAfeForm : uint8_t {
  kAlternate,  // always the five-byte form
  kStandard,   // the setup-field form (8-bit register, 24-bit value)
  // Asked of the board at every open (request 0x10): 1 the five-byte form,
  // anything else the setup-field form, each with its mosaic (askedMosaic:
  // RGGB with the five-byte form and GBRG with the other unless the
  // description says otherwise).
  kAsked,
  // Asked the same way, the form alone: the mosaic stays the row's.
  kAskedForm,
};

// The frame gate and the trigger behind it.
enum class CcdTrigger : uint8_t {
  kNone,        // no gate: the family's E_NOTIMPL
  kGate,        // gate closed, 10 ms, gate = n
  kGateOrHold,  // the same, but a count of 0 only closes it
};

// How a frame arrives.
enum class CcdFrame : uint8_t {
  kPerSample,  // width x height samples of the frame's format
  kFixed,      // frameBytes (twice that with more than 8 bits) whatever the resolution
  // Interlaced fields (CcdFields), put back into their rows block by block.
  kFields,
};

// How an interlaced sensor sends a frame of `frameLines` lines: `count`
// fields, the first on rows firstRow, firstRow + count, ..., each next field
// on the rows after (row r of slot k is frame row r x count + k), every
// field beginning with bytes not of the image.
struct CcdFields {
  uint8_t count;        // fields per frame
  uint8_t firstRow;     // the row the first field begins at
  uint32_t rows;        // rows the fields place in all (the destination bounds them)
  uint32_t frameLines;  // lines the device sends per frame
  // Bytes dropped at the start of every field: skipBytes, plus a line's
  // bytes x skipHalfLines / 2 where it goes by the width.
  uint32_t skipBytes;
  uint32_t skipHalfLines;
  // The last block of every field places only the field's remainder (the
  // one or two bytes more that the later fields bring are dropped).
  bool dropFieldTail;
  // Every field ends a read: its last block is short, the field's remainder
  // and one byte more for each field before it. Else the frame's blocks run
  // on across its fields, the last one the frame's remainder.
  bool fieldEndsRead = true;
};

// Fields of whole lines and nothing else, `count` of them in a frame of
// `rows` rows, the first beginning at row `firstRow`, the frame's blocks
// running on across them.
constexpr CcdFields WholeLineFields(uint8_t count, uint8_t firstRow, uint32_t rows) {
  return {count, firstRow, rows, rows, 0, 0, false, false};
}

// A sensor mode's frame on a board with two (chosen by the frame's width):
// `transferRows` rows of `width` bytes, image row i being transfer row
// firstRow + rowStep x i (rowStep 1 and firstRow 0: the image as it comes).
struct CcdModeFrame {
  uint16_t width, height;
  uint32_t transferRows;
  uint32_t firstRow, rowStep;
};

// What the board does whatever its sensor's program: how its front end is
// written and its open, its frame gate, and how a frame arrives.
struct CcdBoardDesc {
  CcdAfeForm afeForm = CcdAfeForm::kAlternate;
  uint8_t askedMosaic[2] = {0, 1};  // kAsked: with the setup-field form, with the five-byte form
  bool legacyOpenSteps = true;
  bool selectInterface = false;
  CcdTrigger trigger = CcdTrigger::kNone;
  uint16_t gate = ccdreg::kGate;
  CcdFrame frame = CcdFrame::kPerSample;
  uint32_t frameBytes = 0;  // kFixed: the frame's bytes at 8 bits per sample
  uint16_t lineBytes = 0;   // kFields: a line's bytes at 8 bits per sample
  bool wideLines = false;   // kFields: a block's whole lines counted at two bytes a sample
  CcdFields fields{};       // kFields
  bool blocksFromWindow = false;
  // Two sensor modes: the frame of the mode of the width, in place of `frame`.
  bool twoModes = false;
  CcdModeFrame modes[2]{};
};

}  // namespace vantrel

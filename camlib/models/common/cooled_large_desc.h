// The description of a cooled large-format camera whose Sony sensor (chip
// 0x1291 on the board) takes a register program of about a hundred bridged
// records for each readout mode, sample width and low-noise setting: full
// resolution and binned 2, 3 and 9, the frame length on the board, the
// exposure and I/O timing at 72 MHz, a frame memory of 1,024,000,000 bytes,
// a TEC with fan and a window heater. What the sensors differ in is data:
// their programs, the window's rows, offsets and mode constants, the line
// lengths by speed and the binned 2 frame's margin. Data only: the sensor
// that reads it, on the generic camera's I/O-line board, is compiled once
// in cooled_large.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel::cooledlarge {

// The programs by readout: full resolution at 8 bits with and without low
// noise, above 8 bits with and without it; binned 2 at 8 bits and above;
// binned 3; binned 9.
enum Program : uint8_t {
  kFull8LowNoise,
  kFull8,
  kFullHighLowNoise,
  kFullHigh,
  kBinned2At8,
  kBinned2High,
  kBinned3,
  kBinned9,
  kPrograms
};

// A program of `kRecords` records for sensor mode code `kCode`: standby
// for the start-up, the mode, the normal readout, the first row 0x55 and
// the rows cleared; the maker's further settings (pages 0x00 to 0x0A, the
// last three in 0x0A86-0x0A88) are not known here and never sent.
template <uint8_t kCode, uint16_t kRecords>
inline constexpr RegRow kProgramRows[] = {Sen(0x0000, 0x04),    Sen(0x0001, kCode), Sen(0x0002, 0x10),
                                          Sen(0x0006, 0x55),    Sen(0x0008, 0x00),  Sen(0x0009, 0x00),
                                          Unknown(kRecords - 6)};
template <uint8_t kCode, uint16_t kRecords>
constexpr RowTable ProgramOf() {
  return Rows(kProgramRows<kCode, kRecords>);
}

// Line lengths (72 MHz clocks) by speed 0, 1, 2 and above, then readout:
// full at 8 bits, full above (without low noise), binned 2 at 8 bits and
// above, binned 3 and 9 at 8 bits and above; `fullHighLowNoise` the full
// readout above 8 bits with low noise.
struct LineTable {
  uint16_t lines[3][6];
  uint16_t fullHighLowNoise[3];
};

// The window by readout mode: rows the sensor reads beyond the height,
// the columns before the first (the board's start is (x + that) / 4); the
// board's mode constant (0x0B00) binned [mode - 1][above 8 bits] and at
// full resolution [low noise][above 8 bits].
struct Window {
  uint16_t rowsExtra[4], columnsBefore[4];
  uint16_t binnedConstant[3][2], fullConstant[2][2];
};

// The capability word's model bits: the monochrome cameras', the colour
// twin's.
constexpr uint32_t kMonoCaps = 0x3000002B, kColourCaps = 0x30000007;

struct Desc {
  uint16_t timingUnit;  // board 0x1F08 at the start-up
  RowTable programs[kPrograms];
  Window window;
  // Lines a frame keeps beyond the window binned 2 (full: 120; binned 3
  // and 9: 60).
  uint16_t binned2FrameExtra;
  LineTable fastLink, usb2;
  // The colour twin: the board's colour processing at the start-up instead
  // of its own gamma, and neither sharpening, denoise nor gamma table.
  bool colour;
  uint32_t caps;
};

}  // namespace vantrel::cooledlarge

namespace vantrel {

// The generic camera running `desc` on its board (defined once, with the
// sensor).
ICam* NewCooledLargeCamera(const cooledlarge::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

template <const cooledlarge::Desc& kDescription>
inline constexpr auto CooledLargeFactory = DescribedModel<NewCooledLargeCamera, kDescription>;

}  // namespace vantrel

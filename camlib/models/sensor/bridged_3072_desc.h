// The 3072 x 2048 Sony sensor behind the bridge of the pair-request
// I/O-line board of chip 0x178A whose timing runs on one 27 MHz clock (the
// sensor's, the I/O ticks' and the board's): the board takes the line
// length (0x8000) and the frame length (0x4000/0x5000), times the frame and
// keeps the shutter on its clock; the sensor takes its shutter, gain,
// window and readout rows; the stream gate 0x0A00 stays open while the
// sensor runs free and takes the trigger form in trigger mode. The full
// frame's window counts its columns from the sensor's right edge; binned,
// the sensor reads its whole area for the board to crop. What the models
// around the sensor do differently is data here. Data only: the sensor that
// reads it is compiled once in bridged_3072_sensor.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board27.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace bridged3072 {
// The chip identifier the sensor's boards answer.
constexpr uint16_t kChip178A = 0x178A;
// The sensor's registers behind the bridge (page << 8 | register): the
// hold (page 2 register 0x07), shutter (three bytes, 17 bits), gain (two
// bytes), black level (two bytes, 12 bits), the window's latches and its
// start column and row, width and height (two bytes each, low first), the
// readout's bit-depth rows and the stop.
namespace reg {
constexpr uint8_t kHold = 0x07;
constexpr uint16_t kShutter = 0x0234, kGain = 0x021F, kBlack = 0x0215;
constexpr uint16_t kWindowLatch[2] = {0x03A5, 0x03A4};
constexpr uint16_t kWindowColumn = 0x039C, kWindowRow = 0x03A0, kWindowWidth = 0x039E, kWindowHeight = 0x03A2;
constexpr uint16_t kReadoutDepth = 0x020D, kReadoutDepthAlso = 0x0259;
constexpr uint16_t kStop = 0x0209;
}  // namespace reg
}  // namespace bridged3072

struct Bridged3072Desc {
  SonyIoSensor sensor;  // the open, the hold register, the region rule
  uint16_t fullWidth, fullHeight;
  uint16_t areaWidth, areaHeight;  // the sensor's whole area, read binned
  // Lines at 100 % bandwidth on a fast link (by sample width) and on USB
  // 2.0 (doubled for deeper samples), the exposure's fixed clocks (by
  // sample width): full, binned.
  Readout27 full, binned;
  uint16_t firstLine;  // the line length (and its base) until the first bandwidth
  uint32_t minFrameMargin, binnedMinFrame;
  uint32_t frameMargin;       // lines the frame keeps beyond the exposure (and the shortest shutter)
  uint16_t windowExtra[2];    // the sensor's window beyond the image: columns, rows
  uint16_t fullCrop[2];       // the board's crop start at full resolution: unit, row
  uint16_t binnedCropAdd[2];  // added to the binned window's x (before / 4) and y
  uint16_t windowColumn, windowRow, windowWidth, windowHeight;
  uint16_t windowLatch[2];
  // The start-up after the sample width: three tables whose failure ends
  // it, the mode rows (binned; full after its bit-depth rows) as tables a
  // failure ends silently, then the run table whose failure ends it.
  RowTable listA, listB, settings, binnedMode, fullMode, run;
  bool isp;         // the board's ISP set up (Bayer and demosaic 2) and the stream let go after the run
  bool blackLevel;  // the sensor's black level is the camera's (else the family's default)
};

ICam* NewBridged3072Camera(const Bridged3072Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

template <const Bridged3072Desc& kDescription>
inline constexpr auto Bridged3072Factory = DescribedModel<NewBridged3072Camera, kDescription>;

}  // namespace vantrel

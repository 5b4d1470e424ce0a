// The I/O-line board of the 3840 x 2160 Sony sensor of 2.9 um pixels (chip
// 0x585A, bulk target 0x0134) whose sensor, lines, frame rates and I/O
// timing all run on one 24 MHz clock: its registers, the chip checks of
// its open, the firmware versions from which its later revision changes
// form, and what its cameras differ in (Board3840At24Desc), read by
// board/board_3840_24_board. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/core/bulk_record.h"

namespace vantrel {
namespace board3840at24 {

constexpr uint16_t kTarget = 0x0134;
constexpr uint32_t kClockMHz = 24;  // the sensor's lines, the frame rates and the I/O ticks
constexpr BulkRecord S(uint16_t reg, uint8_t value) { return {kTarget, reg, value}; }

// The board's registers (beside the I/O-line boards' ioboard:: names).
namespace reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kReadoutMode;
constexpr uint16_t kIspTiming = 0x1F0B;
constexpr uint16_t kThermometer = 0x1F09;
constexpr uint16_t kHeater = 0x4D00;
constexpr uint16_t kBitRange = 0x5900;
constexpr uint16_t kOemLow = 0xF500, kOemHigh = 0xF700;  // the OEM identifier's words
constexpr uint16_t kFpgaVersion = 0xFE00;
}  // namespace reg

constexpr uint16_t kChipId = 0x585A;
// The revision of chip 0x678E that takes every list as bulk records.
constexpr uint16_t kRecordsChipId = 0x678E;

// The chip polled every 100 ms, then the board's version byte; the
// revision of bulk records answers with its own chip; the cooled cameras
// read the firmware version word in the check.
inline constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0, false, true};
inline constexpr BoardChipCheck kRecordsOpen = {0xFF00, kRecordsChipId, 100, 0, true, 0, false, true};
inline constexpr BoardChipCheck kCooledOpen = {0xFF00, kChipId, 100, 0, true, reg::kFpgaVersion, false, true};

// Firmware versions from which the later revision takes the frame's packet
// count, has its own thermometer and keeps a bit range.
constexpr uint16_t kFramePacketsVersion = 1026;
constexpr uint16_t kThermometerVersion = 1024;
constexpr uint16_t kBitRangeVersion = 1029;

// The board's crop origin rows: at full resolution 0x0B00 = `fullTop` and
// 0x0A00 = `fullLeft` (a later cooled board starts its crop further in);
// binned 0x0B00 = the window's row + `binnedTop`.
struct Crop {
  uint16_t fullTop;
  uint16_t binnedTop;
  uint16_t fullLeft = 8;
};

}  // namespace board3840at24

// The forms of the revision of chip 0x678E that takes every list as bulk
// records: its readout rows of each resolution, its out-of-standby list
// (the start-up's black level among it) and the words of its list of
// pipeline words (none: the empty list). Its analogue set goes before the
// clock rows, the colour processing is set up at every start even on a
// monochrome camera, the frame memory learns the frame's packets, the
// board's thermometer serves from firmware 1024, 0x0A00 is 1 at full
// resolution and the gain sits in 0x3070/0x3071.
struct Board3840At24Records {
  const BulkRecord* fullRows;
  const BulkRecord* binnedRows;
  uint16_t modeCount;
  const BulkRecord* running;
  uint16_t runningCount;
  uint16_t wordCount;
};

struct Board3840At24Desc {
  board3840at24::Crop crop;
  const BulkRecord* analogue;  // the analogue set of the start-up
  uint16_t analogueCount;
  // The on-board processor set up at every start; a monochrome camera
  // pauses inside the sensor's last list instead.
  bool colour;
  // The board revision whose firmware version decides the frame memory's
  // packet form (per row, per frame from 1026), the thermometer (the
  // family's board thermometer, its own from 1024) and, monochrome, the bit
  // range kept in the board (reported from 1029); its stills are taken at
  // the preview's resolution as it streams.
  bool firmwareForms;
  // The revision without the bulk record request: its lists go as pair
  // lists (sensor rows through the I2C bulk request, board rows as a board
  // pair list, waits on the host), its start-up's first board writes as a
  // host table and its clock rows one by one.
  bool pairLists = false;
  // The open reads the OEM identifier after the version byte.
  bool readsOem = true;
  // A restart whose step fails still lets the held stream go before it
  // reports the failure.
  bool restartReleases = false;
  // The revision of bulk records (none: the chip 0x585A boards).
  const Board3840At24Records* records = nullptr;
};

}  // namespace vantrel

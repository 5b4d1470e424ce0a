// The I/O-line board of chip 0x1291 (the board makes the frame timing, the
// sensor takes only its shutter, the I/O unit counts line clocks): the
// registers of its own beside the bulk-list boards' (which the models'
// description, common/board_1291_desc.h, adds to board1291::reg), its open,
// the clocks of the camera that runs its description-only models, and what
// the board's models differ in (Board1291Desc). Read by
// board/board_1291_board. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/bulk_list_board.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"

namespace vantrel {
namespace board1291 {

namespace reg {
constexpr uint16_t kSensorPage0 = 0x1000;  // the bridge to the sensor's first page: (register << 8) | value
constexpr uint16_t kPacing = 0x1A00;
constexpr uint16_t kRealtime = ioboard::kRealtime;
constexpr uint16_t kTimingUnit = 0x1F08;  // 2 runs the sensor's timing
// The frame length (two words) on the boards that keep it themselves.
constexpr uint16_t kOwnFrameHigh = 0x1F0A, kOwnFrameLow = 0x1F0B;
// The sequencer's entry: its exposure in I/O ticks (three words), its
// shutter, its frame (two words), its start in line clocks (two words) and
// its gain codes.
constexpr uint16_t kSequencerTime[3] = {0xEC44, 0xEC45, 0xEC46};
constexpr uint16_t kSequencerShutter = 0xEC48, kSequencerFrameHigh = 0xEC49, kSequencerFrameLow = 0xEC4A;
constexpr uint16_t kSequencerStartHigh = wideio::kEntryShutterHigh, kSequencerStartLow = wideio::kEntryShutterLow;
constexpr uint16_t kSequencerRange = wideio::kEntryGain, kSequencerCode = wideio::kEntryGainLow;
}  // namespace reg

// The clocks of the camera that runs the models that are descriptions: its
// frame reader's ticks and its I/O unit's, a microsecond.
constexpr double kCameraTickMHz = 104.727, kCameraIoMHz = 74.25;

// The open: chip 0x1291 in 0xFF00 every 100 ms, the FPGA byte asked for
// once it matched, no version word.
constexpr BoardChipCheck kOpen = {0xFF00, 0x1291, 100, 0, true, 0, false, true};
// A model's own open, or this one.
constexpr const BoardChipCheck& OpenOf(const BoardChipCheck* open) { return open ? *open : kOpen; }

}  // namespace board1291

// What a model on this board gives, which the board (Board1291Board) and
// the sensors on it read.
struct Board1291Desc {
  SonyBulkSensor bulk;     // initial line length and window height
  uint16_t firstWidth;     // initial window width
  boardio::Clocks clocks;  // line clock, frame clock (0.1 Hz), I/O clock, frame margin, long shutter
  uint32_t firstMinFrame;  // the shortest frame before the first bandwidth step
  RoiRule roi;
  // The line length at full bandwidth: [USB 2.0][other than index 0][high bit depth].
  uint32_t baseLine[2][2][2];
  // The board's pacing (0x1A00): [USB 2.0][high bit depth].
  uint16_t pacing[2][2];
  bool xFromRight = true;                // the region's horizontal offset counts from the right edge
  const BoardChipCheck* open = nullptr;  // the open when it is not board1291::kOpen
  uint32_t firstBaseLine = 0;            // the line length of full bandwidth before the first step (0: the line's)
  uint32_t slowestFrame = 32764;         // lines of the longest frame the minimum rate counts with
};

}  // namespace vantrel

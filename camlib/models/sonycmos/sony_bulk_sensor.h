// The description side of the Sony-sensor cameras on bulk register lists:
// the records a list is built from, beside what the cameras differ in that
// the boards and the shared bodies read (SonyBulkSensor, with the boards'
// description in boards/bulk_list_board.h). Data only, so a model's
// translation unit stays small.
#pragma once

#include <cstdint>

#include "models/boards/bulk_list_board.h"
#include "models/boards/io_board.h"
#include "models/core/bulk_record.h"
#include "models/sonycmos/cooled_bulk_board.h"

namespace vantrel {

// Board registers of the bulk-list boards.
namespace bulkreg {
constexpr uint16_t kFrameCounter = bulkboard::kFrameCounter;  // frames let through: 0 none, 0xFFFF without end
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
using bulkboard::kCropWidth, bulkboard::kCropHeight, bulkboard::kCropLeft, bulkboard::kCropTop;
using bulkboard::kReadout, bulkboard::kFrameLengthHigh, bulkboard::kFrameLengthLow, bulkboard::kLineLength;
constexpr uint16_t kGainMode = 0x0C00;  // 0 linear, 2 dual gain (HDR)
using bulkboard::kHdrFactor, bulkboard::kHdrOffset, bulkboard::kIspBlack;
constexpr uint16_t kPacketWords = bulkboard::kPacketWords, kPacketBlocksLow = bulkboard::kPacketBlocksLow,
                   kPacketBlocksHigh = bulkboard::kPacketBlocksHigh;
constexpr uint16_t kRealtime = ioboard::kRealtime;  // the USB default's real-time switch
// The frame memory, as on the I/O-line boards.
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;
constexpr uint16_t kSlots = ioboard::kSlots;  // frame-memory slots (0: real time)
constexpr uint16_t kSlotBytesLow = ioboard::kSlotBytesLow, kSlotBytesHigh = ioboard::kSlotBytesHigh;
constexpr uint16_t kMemoryBytesLow = ioboard::kMemoryBytesLow, kMemoryBytesHigh = ioboard::kMemoryBytesHigh;
constexpr uint16_t kStream = ioboard::kStream;
constexpr uint16_t kFpgaVersion = ioboard::kFpgaVersion;
}  // namespace bulkreg

// Sensor registers the Sony sensors on these boards share.
namespace sonyreg {
constexpr uint16_t kStandby = bulkboard::kSensorStandby;           // 1 standby, 0 operating
constexpr uint16_t kHold = 0x3001;                                 // 1 holds the registers written until 0
constexpr uint16_t kLinearMode = 0x3030;                           // 0 LCG, 1 HCG
constexpr uint16_t kWindowColumn = 0x303C, kWindowWidth = 0x303E;  // low byte, then high
constexpr uint16_t kWindowRow = 0x3044, kWindowHeight = 0x3046;
constexpr uint16_t kShutter = 0x3050;  // three bytes, low first
constexpr uint16_t kGain = 0x3070;     // two bytes, low first
constexpr uint16_t kBlackLow = 0x30DC, kBlackHigh = 0x30DD;
// The older sensors' operation register: 0 stops, 1 runs.
constexpr uint16_t kOperate = bulkboard::kSensorOperate;
}  // namespace sonyreg

constexpr BulkRecord Board(uint16_t reg, uint16_t value) { return {kBoardTarget, reg, value}; }
constexpr BulkRecord BulkPause(uint16_t ms) { return {kBulkPauseTarget, 0xFFFF, ms}; }
constexpr BulkRecord BulkUnknown(uint16_t rows) { return {kBulkUnknownTarget, 0, rows}; }
// A sensor register through the board's bridge as a board record: board
// register 0x1000 + its high byte takes its low byte and the value.
constexpr BulkRecord BridgeRecord(uint16_t reg, uint8_t value) {
  return Board(static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value));
}

// Line times of the conversion-gain boards by readout mode (0 full, 1
// binned) and speed level 0, 1, 2 or above: on the fast link {high bit
// depth, 8 bits}; on USB 2.0 one value, doubled at high bit depth.
struct CgLineTimes {
  uint16_t fast[2][4][2];
  uint16_t slow[2][4];
};

}  // namespace vantrel

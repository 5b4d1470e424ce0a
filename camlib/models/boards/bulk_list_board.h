// The Sony boards that take register lists in one bulk request (0x22):
// each record names the target it reaches (the board, the sensor behind the
// board, a pause), so one list carries board and sensor rows in order. Their
// registers by name, the records, what the boards differ in and the bulk
// geometry of the sensors on them.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/bulk_record.h"

namespace vantrel {

// The registers of the bulk-list boards by name.
namespace bulkboard {
constexpr uint16_t kFrameCounter = 0x0100;  // frames let through: 0 none, 0xFFFF without end
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kReadout = 0x0400;  // the readout mode: the resolution
constexpr uint16_t kFrameLengthHigh = 0x0500, kFrameLengthLow = 0x0600;
constexpr uint16_t kLineLength = 0x0700;
constexpr uint16_t kCropWidth = 0x0800, kCropHeight = 0x0900, kCropLeft = 0x0A00, kCropTop = 0x0B00;
constexpr uint16_t kHdrFactor = 0x1F0C, kHdrOffset = 0x1F0D;  // the HDR combination's K and B
constexpr uint16_t kIspBlack = 0x1F10;                        // the board ISP's black level
constexpr uint16_t kPacketWords = 0x5A00, kPacketBlocksLow = 0x5C00, kPacketBlocksHigh = 0x5E00;
// The frame memory, as on the I/O-line boards.
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;
constexpr uint16_t kSlots = ioboard::kSlots;  // frame-memory slots (0: real time)
constexpr uint16_t kSlotBytesLow = ioboard::kSlotBytesLow, kSlotBytesHigh = ioboard::kSlotBytesHigh;
constexpr uint16_t kMemoryBytesLow = ioboard::kMemoryBytesLow, kMemoryBytesHigh = ioboard::kMemoryBytesHigh;
constexpr uint16_t kFpgaVersion = ioboard::kFpgaVersion;
// The sensor registers the board's own forms write: the stop's standby
// (1), and the older trigger's restart of the readout (0 stops, 1 runs).
constexpr uint16_t kSensorStandby = 0x3000;
constexpr uint16_t kSensorOperate = 0x0100;
}  // namespace bulkboard

// How a bulk-list board ends a trigger-mode switch after the frame count:
// its flush pulse (the FIFO reset inside) before 20 ms, the FIFO reset and
// 30 ms; or 20 ms for the count to settle first, then the flush where
// `kSettleFlush`, the FIFO reset and 30 ms. `kSensor`: no frame count, the
// sensor's own switch run through the camera (its result not kept), on a
// board that takes the camera's steps.
enum class BulkTriggerSwitch : uint8_t { kFlushSettle, kSettle, kSettleFlush, kSensor };

// What the bulk-list boards differ in.
struct BulkListBoardDesc {
  // The later board's flush: a FIFO reset inside the pulse; its trigger
  // flushes the frame memory, the older one's restarts the readout.
  bool fifoFlush;
  // The stop also puts the sensor in standby (S 0x3000 = 1).
  bool standbyAtStop;
  // The window rules: the smallest window, and whether at resolutions
  // other than 0 the window is only rounded.
  uint16_t minWidth, minHeight;
  bool onlyRoundAboveRes0;
  BulkTriggerSwitch triggerSwitch = BulkTriggerSwitch::kFlushSettle;
  // The logic version the open read, in place of the board's register at
  // each query.
  bool storedVersion = false;
};

// What the bulk-list cameras differ in that their boards and the shared
// bodies read: the sensor's bulk geometry. Below the sensor families, so a
// board's description may hold it.
struct SonyBulkSensor {
  uint16_t sensorTarget;
  uint16_t minWidth, minHeight;  // the smallest window
  bool onlyRoundAboveRes0;       // at resolutions other than 0 the window is only rounded
  bool standbyAtStop;            // the stop also puts the sensor in standby (S 0x3000 = 1)
  bool fifoFlush;                // the later board's flush: a FIFO reset inside the pulse
  uint32_t initialLine;
  uint32_t initialHeight;
  uint8_t usb2LineFactor;  // the line length on a USB 2.0 registration, times
};

}  // namespace vantrel

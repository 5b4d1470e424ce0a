// The description of a camera whose 5280-column Sony sensor (chip 0x1291,
// 8-bit registers with 16-bit addresses behind the board's bridge) sits on
// the board of chip 0x1291 at 72 MHz: what its readouts differ in (the
// readout program and the board's readout index, the vertical window the
// sensor reads, the board's crop, the steps its shutter counts in, the line
// lengths of full bandwidth) and whether the board's ISP is set up at
// every start. The camera that runs it (the generic camera with the sensor
// of sensor_5280.cpp) is compiled once. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/common/board_1291_desc.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

namespace sensor5280 {

// The sensor's registers the camera writes: multi-byte values low byte
// first from the register named.
namespace sensor {
constexpr uint16_t kShutter = 0x000E;                     // 2 bytes
constexpr uint16_t kFirstLine = 0x001C, kLines = 0x001E;  // 12 bits each
constexpr uint16_t kGain = 0x0026, kGainB = 0x0028;       // 12 bits each, the same code
constexpr uint16_t kBlackLevel = 0x0054;                  // 11 bits
// The first page's control registers, written through the bridge's first
// page: standby, the master and the streaming switch.
constexpr uint8_t kStandby = 0x00, kMaster = 0x01, kStreaming = 0x02;
}  // namespace sensor

// Sensor register `reg` (page << 8 | address) = `value` through the bridge.
constexpr BulkRecord Sen(uint16_t reg, uint8_t value) { return BridgeRecord(reg, value); }

// The sensor woken after the readout program.
inline constexpr BulkRecord kWake[] = {Sen(0x005A, 0x00), Sen(0x0009, 0x00), Sen(0x00A1, 0x01), Sen(0x0057, 0x00),
                                       Sen(0x001B, 0x01)};

// The chip, the frame reader's ticks and the line clock (also the I/O
// unit's) of these cameras.
constexpr uint16_t kChipId = 0x1291;
constexpr double kTickMHz = 230.4, kLineMHz = 72.0;
constexpr uint32_t kFrameClock10 = 720000000;
// The shortest frame: the window's height and this many lines.
constexpr uint32_t kFrameMargin = 180;

}  // namespace sensor5280

// One readout (resolution): its program and the board's readout index
// (0x0400) written before it; the sensor's first line ((y x rowScale) >>
// rowShift) + rowOffset and its lines (h >> heightShift) + extraLines, in
// 16 bits; the board's crop from column (x + columnOffset) / 4 and row
// cropRow; the shutter in multiples of shutterStep lines, with
// shutterMargin lines kept short of the frame (and taken as the shutter of
// a longer exposure); the line length of full bandwidth [USB 2.0][high bit
// depth].
struct Readout5280 {
  const BulkRecord* program;
  uint16_t programCount;
  uint16_t boardReadout;
  uint8_t rowScale, rowShift;
  uint16_t rowOffset;
  uint8_t heightShift;
  uint16_t extraLines, columnOffset, cropRow;
  uint8_t shutterStep, shutterMargin;
  uint16_t baseLine[2][2];
};

// A camera: its board, its readouts by resolution index, and with `isp`
// the board's ISP set up to demosaic by method 4 at the end of every start.
struct Sensor5280Desc {
  Board1291Desc board;
  Readout5280 readouts[3];
  uint8_t readoutCount;
  bool isp;
};

namespace sensor5280 {

// The board of these cameras: bulk records to it, initial line 1200 and
// window `width` x `height`, frame timing and I/O unit at 72 MHz (12 lines
// kept), the shortest frame and the line of full bandwidth before the
// first bandwidth step, regions to 16 columns and 4 lines of at least
// 128 x 32 from the left edge, the pacing by link and depth. The line
// lengths are the readouts'.
constexpr Board1291Desc Board(uint16_t width, uint16_t height, uint32_t firstMinFrame, uint32_t firstBaseLine) {
  return {{kBoardTarget, 128, 32, false, false, false, 1200, height, 1},
          width,
          {kLineMHz, kFrameClock10, kLineMHz, 12, 12},
          firstMinFrame,
          {16, 4, kAllResolutions, 0, 0, 128, 32, false},
          {{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}},
          {{1996, 3000}, {6000, 24000}},
          false,
          nullptr,
          firstBaseLine};
}

}  // namespace sensor5280

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor5280Camera(const Sensor5280Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor5280Desc& kDescription>
inline constexpr auto Sensor5280Factory = DescribedModel<NewSensor5280Camera, kDescription>;

}  // namespace vantrel

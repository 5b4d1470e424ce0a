// The description of a model on the I/O-line board of chip 0x1291 (the
// board makes the frame timing, the sensor takes only its shutter, the I/O
// unit counts line clocks): the bulk-list boards' registers beside the
// board's own and what the boards' models differ in (boards/board1291.h:
// Board1291Desc), and what a model that is its description alone adds
// (Board1291Model): its mode program, the rows that take the sensor out of
// standby, its window and shortest frame. The
// camera that runs such a model (the generic camera with the sensor of
// board_1291.cpp) is compiled once. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/board1291.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {
namespace board1291 {

// The board's registers (bulk records and single writes): the bulk-list
// boards' own beside the board's (boards/board1291.h).
namespace reg {
using namespace bulkreg;  // NOLINT: the bulk-list boards' registers are this board's
}  // namespace reg

// The sensor's standby in the bridge's first page: 1 halts it for a mode
// change, 2 stands it by, 0 runs.
constexpr uint16_t kSensorHalt = 0x0001, kSensorStandby = 0x0002, kSensorRun = 0x0000;

// The registers of the board's first sensor (MTR3CMOS20210KPB's) the shared
// exposure and gain write: the shutter (3 bytes, low first) and the gain
// (9 bits, low byte first).
constexpr uint16_t kSensorShutter = 0x0440, kSensorGain = 0x0714;

}  // namespace board1291

namespace board1291 {

// A row of a mode program: a sensor register through the bridge and its
// value at full resolution and binned; a register of kUnknownRegister
// stands for `full` rows not known here.
struct ModeRow {
  uint16_t reg;
  uint8_t full, binned;
};
constexpr ModeRow Same(uint16_t r, uint8_t value) { return {r, value, value}; }
constexpr ModeRow Gap(uint8_t rows) { return {kUnknownRegister, rows, rows}; }

// The window at full resolution: the sensor reads the window's rows from
// y + `topOffset`, `extraRows` more, all its columns (`columns` of them),
// held while they change; the board crops the columns from x / 4 + `left`
// and the rows from `top`. Binned the sensor sends all and the board crops
// from x / 4 and y + `binnedTop`.
struct Window1291 {
  uint16_t topOffset, extraRows, columns, left, top, binnedTop;
};

}  // namespace board1291

// A model that is its description: the board's description, the mode
// program, the rows that take the sensor out of standby, the window and the
// shortest frame (the window's height + `minFrameMargin` at full
// resolution, `binnedMinFrame` binned); with `isp` the board's ISP set up
// after the start to demosaic by method 1.
struct Board1291Model {
  Board1291Desc board;
  const board1291::ModeRow* mode;
  uint16_t modeCount;
  const RegRow* run;
  uint16_t runCount;
  board1291::Window1291 window;
  uint16_t minFrameMargin, binnedMinFrame;
  bool isp;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewBoard1291Camera(const Board1291Model& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const Board1291Model& kDescription>
inline constexpr auto Board1291Factory = DescribedModel<NewBoard1291Camera, kDescription>;

// A camera on the board of chip 0x1291 whose lines and I/O unit run at
// 72 MHz, from its catalogue entry: chip 0x1291 in board register 0xFF00,
// board version 56 and FPGA version 0x0102, its first resolution, the
// board's crop in fours, bulk records to the board, the line and frame
// lengths on the board.
template <const vantrel::modelrows::Model& kEntry>
constexpr SimProfile Board1291At72Profile() {
  namespace reg = vantrel::board1291::reg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, 0xFF00, vantrel::board1291::kOpen.id)
      .Versions(56, 0x0102)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
      .Trailer(68)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4)
      .BulkTarget(vantrel::kBoardTarget)
      .Timing(72000, reg::kLineLength, reg::kFrameLengthHigh, reg::kFrameLengthLow)
      .IoUnit(0xEC00, kStrobeOutput, 72000, vantrel::ioboard::kStream)
      .Gate(0);
}

}  // namespace vantrel

// The description of a cooled Sony CCD camera on the board of 32-bit
// registers that times its sensor from a line offset, a line length
// stretched by speed, link and sample width, a frame offset and a frame
// length, full or binned 2 x 2 (the binning register), with the family's
// cooling. The cameras of this board differ only in the constants below;
// its sensor (sensor/sony_ccd_sensor.cpp) reads them, on the board of
// board/sony_ccd_board.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"

namespace vantrel {

namespace ccdboard {
// The board's identifier (register 0xFFFF) at the open, polled every
// 100 ms; the sensor's reads back as 0x9928 above the sensor's own id once
// that id was written to the sensor's register, polled every 100 ms for up
// to 3 s.
inline constexpr uint16_t kBoardId = 0x9928;
inline constexpr uint32_t kPollPauseMs = 100, kSensorLimitMs = 3000;
inline constexpr uint32_t kSensorAnswer = 0x99280000;
// The line length after construction, before the first speed.
inline constexpr uint32_t kFirstLine = 3184;

// Board registers (32 bits each; the ISP's are the 16-bit ones).
namespace reg {
inline constexpr uint16_t kReset = 0x0000, kHighBitDepth = 0x5000;
inline constexpr uint16_t kLineOffset = 0x1000, kLine = 0x2000, kFrameOffset = 0x3000;
inline constexpr uint16_t kWidth = 0x1300, kHeight = 0x1400;
inline constexpr uint16_t kRun = 0x1500;  // 0 stops, 0xFFFF runs, n frames
// The speed's copies of the line offset, line, frame offset and frame.
inline constexpr uint16_t kSpeedOffset = 0x1800, kSpeedLine = 0x1900, kSpeedFrameOffset = 0x2100, kSpeedFrame = 0x2200;
inline constexpr uint16_t kBinning = 0x2800, kBinningB = 0x2900;
inline constexpr uint16_t kTiming0 = 0x0560;  // the readout's timing, 0x560 to 0x56F
}  // namespace reg
inline constexpr uint32_t kResetValue = 20;

// Register-value rows of a 32-bit table.
struct Rows {
  const uint32_t* rows;  // register, value, ...
  uint32_t count;        // words (twice the rows)
};
}  // namespace ccdboard

struct CooledCcdBoardDesc {
  double clockMHz[2];  // the pixel clock on the USB 3 row, on the USB 2.0 row
  uint16_t gainRegister;
  double gainFactor;  // k of the gain code
  uint16_t sensorIdRegister, sensorId;
  uint32_t lineOffset, lineBase;  // clocks
  uint32_t frameOffset, frame;    // lines (the frame is VMAX)
  uint32_t width, height;         // the full sensor (0x1300, 0x1400)
  // The line's stretch by speed 0 to 2: on the USB 3 row, on the USB 2.0 row
  // with samples wider than 8 bits, on the USB 2.0 row at 8 bits.
  uint16_t stretch[3][3];
  uint32_t a0, c0, d0;  // the speed's positions without stretch (SonyCcdLineRows)
  // The timing table's model values: 0x563 and 0x567.
  uint32_t timing563, timing567;
  // The link's set-up, by row (USB 3, USB 2.0), each checked as a table
  // unless `usb3Unchecked` (a lone write whose result is not kept).
  ccdboard::Rows link[2];
  bool usb3Unchecked;
  // Rows written before the reset and the sample width, all three as one
  // checked table when `resetChecked`, else as lone unchecked writes.
  ccdboard::Rows beforeReset;
  bool resetChecked;
  uint32_t runMs;      // the sensor's run at the end of the start-up
  uint32_t triggerMs;  // the pause between the trigger's two writes
};

// The description's rules, pure: the stretch of a speed (0 above speed 2).
uint32_t CooledCcdBoardStretch(const CooledCcdBoardDesc& d, uint32_t speed, bool usb3, bool highBitDepth);

ICam* NewCooledCcdBoardCamera(const CooledCcdBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const CooledCcdBoardDesc& kDescription>
inline constexpr auto CooledCcdBoardFactory = DescribedModel<NewCooledCcdBoardCamera, kDescription>;

}  // namespace vantrel

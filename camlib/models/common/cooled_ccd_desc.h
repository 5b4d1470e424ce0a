// The description of a cooled camera on the 2748 x 2200 Sony CCD board
// (32-bit registers, chip 0x9928 with the sensor's identifier 0x99280694):
// the full frame or 2748 x 1092, its lines of 3184 pixel clocks of
// 53.846 MHz stretched by the speed, the link and the sample width. The
// models differ only in the constants below; its sensor
// (common/cooled_ccd.cpp) reads them, on the board of board/sony_ccd_board.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"

namespace vantrel {

namespace cooledccd {
// The board's identifier (register 0xFFFF) at the open; the sensor's,
// selected by writing its low half to kSensorId.
inline constexpr uint16_t kBoardIdRegister = 0xFFFF, kBoardId = 0x9928;
inline constexpr uint16_t kSensorId = 0xFFFB;
inline constexpr uint32_t kSensorChip = 0x99280694;
inline constexpr uint32_t kSensorLimitMs = 3000, kPollPauseMs = 30;

inline constexpr double kPixelClockMHz = 53.846;
inline constexpr uint32_t kLineBase = 3184;   // the line without stretch, in pixel clocks
inline constexpr uint32_t kTimingBase = 436;  // the horizontal timing base, stretched with the line
inline constexpr uint32_t kWidth = 2748;
inline constexpr uint32_t kFullHeight = 2200, kBinnedHeight = 1092;
inline constexpr uint32_t kFullVertical = 61, kFullFrame = 2261;  // the full frame's vertical value and lines

// Board registers (32 bits each).
namespace reg {
inline constexpr uint16_t kReset = 0x0000, kMode = 0x0138, kHighBitDepth = 0x5000;
inline constexpr uint16_t kTimingBase = 0x1000, kLine = 0x2000, kVertical = 0x3000, kFrame = 0x4000;
inline constexpr uint16_t kWidth = 0x1300, kHeight = 0x1400;
// The speed's copies of the timing base, line, vertical value and frame.
inline constexpr uint16_t kSpeedBase = 0x1800, kSpeedLine = 0x1900, kSpeedVertical = 0x2100, kSpeedFrame = 0x2200;
inline constexpr uint16_t kShutter = 0x0075;  // lines from the exposure's start to the frame's end, << 14
inline constexpr uint16_t kGain = 0x0105, kBlackLevel = 0x0106;
inline constexpr uint16_t kAcquisition = 0x1500;  // 0 stops, 0xFFFF runs, n frames per trigger
inline constexpr uint16_t kSoftwareTrigger = 0x2500;
inline constexpr uint16_t kFpgaVersion = 0xFEFF;
// The readout's timing registers 0x560 to 0x56F.
inline constexpr uint16_t kTiming0 = 0x0560, kTimingLine = 0x0562, kTimingShift = 0x0563;
}  // namespace reg
inline constexpr uint32_t kResetValue = 20;
inline constexpr uint32_t kShutterShift = 14;
// Bit 0 of the full frame's 0x563 on a USB 2.0 link.
inline constexpr uint32_t kSlowLinkShift = 0x1;

// The full frame's readout timing (0x560 to 0x56F); the binned frame's
// with its three model constants (0x563 to 0x565) in place.
inline constexpr uint32_t kFullTiming[] = {1,      0x100000, 3184,   0x46000, 0x3FFFFFF, 0x3FFFFFF, 0x3FFFFFF, 2261,
                                           0x2002, 0,        0x1FFF, 0x1FFF,  0x1FFF,    0x1FFF,    0x1FFF,    0x1FFF};
inline constexpr uint32_t kBinnedTiming[] = {0x300801, 0x1100000, 0x8C70, 0,      0,      0,      0x3FFFFFF, 1211,
                                             0x2002,   0,         0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF, 0x1FFF,    0x1FFF};
inline constexpr uint32_t kBinnedModelRow = 3;  // 0x563, the first of the model's three

// The speed's positions without stretch (ccd/ccd_afe.h): A = 375 x
// 8192, C = 3329 x 8192 + 375, D = 406 x 8192 + 379.
inline constexpr uint32_t kPositionAStart = 375, kPositionC0 = 27271543, kPositionDHigh = 406, kPositionDLow = 379;
inline constexpr uint32_t kPositionScale = 8192;
}  // namespace cooledccd

// What sets one model apart: its mode word, its line stretches and its
// binned frame.
struct CooledCcdDesc {
  uint32_t modeWord;  // register 0x138 at the start-up
  // Line stretch in pixel clocks by speed 0 and 1: on a USB 3 link, on a
  // USB 2.0 link with samples wider than 8 bits, on a USB 2.0 link at 8 bits.
  uint16_t stretch[2][3];
  uint32_t binnedVertical, binnedFrame;  // 2748 x 1092: vertical value, frame lines
  uint32_t binnedTiming[3];              // 2748 x 1092: registers 0x563, 0x564, 0x565
};

// The description's rules, pure: the stretch of a speed (0 above speed 1);
// the exposure's lines (t x 53.846 / line + 0.5, 2^32 or more counting as
// 0, at least 1); the gain code; the black level at the sample width.
uint32_t CooledCcdStretch(const CooledCcdDesc& d, uint32_t speed, bool usb3, bool highBitDepth);
uint32_t CooledCcdExposureLines(uint32_t micros, uint32_t line);
uint16_t CooledCcdGainCode(uint16_t percent);

ICam* NewCooledCcdCamera(const CooledCcdDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const CooledCcdDesc& kDescription>
inline constexpr auto CooledCcdFactory = DescribedModel<NewCooledCcdCamera, kDescription>;

}  // namespace vantrel

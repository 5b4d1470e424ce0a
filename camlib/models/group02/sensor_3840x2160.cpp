#include "models/group02/sensor_3840x2160.h"

#include <cmath>

#include "device/pl_base.h"
#include "models/common/board_temperature.h"

namespace vantrel {
namespace {

using namespace sensor3840;

constexpr double kClockMHz = 74.25;
constexpr uint32_t kMostLines = 1048567;  // the shutter's 20 bits, less the frame's margin
constexpr uint32_t kFrameMargin = 8;
constexpr uint32_t kBinnedFrame = 2250;
constexpr uint32_t kFrameBlank = 90;
constexpr uint32_t kWideRegister = 0xFFFF;

// Full frame: windows of at least 256 x 372, columns in 16s; binned, only
// the alignment to 4.
constexpr RoiRule kFullRoi = {16, 4, 1u, kWidth, kHeight, 256, 372, false};
constexpr RoiRule kBinnedRoi = {4, 4, 0u, 0, 0, 0, 0, false};

uint32_t Narrow(uint32_t v) { return v > kWideRegister ? kWideRegister : v; }

}  // namespace

HRESULT Sony3840Base::SetExpoTime(uint32_t micros) {  // 13
  uint32_t lines = ExposureLines(micros, kClockMHz, static_cast<int32_t>(line_));
  uint32_t line = line_;
  if (lines < 2) lines = 2;
  // A longer exposure than the shutter counts runs with longer lines.
  while (lines >= kMostLines) {
    lines /= 2;
    line *= 2;
  }
  uint32_t frame = Resolution() == 1 ? kBinnedFrame : winH_ + kFrameBlank;
  uint32_t shutter = kFrameMargin;
  if (lines < frame - kFrameMargin)
    shutter = frame - lines;
  else
    frame = lines + kFrameMargin;
  const RowList<8> rows(Wide(0x3050, shutter, 3, 0x0F), Wide(0x3028, frame, 3, 0x0F), Wide(0x302C, Narrow(line), 2));
  return SendHeld(rows);
}

HRESULT Sony3840Base::SetExpoGain(uint16_t gain) {  // 14
  // In HCG the gain counts 1.67 times; below unity there is no code.
  const double g = (Pl().GetCG() != 0 ? 1.67 : 1.0) * 0.01 * gain;
  const double code = g > 1.0 ? std::trunc(std::log10(g) * (200.0 / 3.0)) : 0.0;
  const RowList<2> rows(Wide(0x306C, static_cast<uint32_t>(code), 2, 0x07));
  return SendHeld(rows);
}

HRESULT Sony3840Base::SetSpeed(uint16_t level) {  // 16
  const bool high = HighBitDepth(), binned = Resolution() != 0;
  uint32_t line = kOtherLineLength;
  if (FastLink()) {
    if (level < 5) line = kLineLengths[level][binned ? 2 : high ? 0 : 1];
  } else {
    if (level < 5) line = kLineLengths[level][binned ? 4 : 3];
    if (high) line *= 2;
  }
  // USB 2.0's slowest full-frame line at high bit depth (65,600) is longer
  // than the two 8-bit registers hold: the longest they do.
  line_ = Narrow(line);
  const RowList<2> rows(Wide(0x302C, line_, 2));
  return SendHeld(rows);
}

HRESULT Sony3840Base::NormalizeRoi(RECT* rect) {  // 25
  NormalizeRoiRule(rect, Resolution() == 0 ? kFullRoi : kBinnedRoi, Resolution(), RowWidth(), RowHeight());
  return S_OK;
}

HRESULT Sony3840Base::SetCG(int32_t mode) {  // 36
  bWriteSonyI2C(0x3030, mode != 0 ? 1 : 0);
  return Pl().CallExpoProcGain();
}

HRESULT Sony3840Base::SetBlackLevel(uint16_t level) {  // 37
  const auto v = static_cast<uint16_t>(HighBitDepth() ? level / 4 : level * 4);
  bWriteSonyI2C(0x30DC, v & 0xFF);
  return bWriteSonyI2C(0x30DD, (v >> 8) & 3);
}

HRESULT Sony3840Base::GetTemperature(int16_t* temperature) {  // 38
  return ReadFamilyBoardTemperature(*this, temperature);
}

HRESULT Sony3840Base::WriteRoi(const RECT* rect) {  // 156
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
  // At full resolution the sensor counts columns from the other edge.
  const int32_t x = Resolution() == 0 ? static_cast<int32_t>(kWidth) - r.right : r.left;
  return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                   static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
}

}  // namespace vantrel

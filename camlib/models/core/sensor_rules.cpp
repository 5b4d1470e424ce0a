#include "models/core/sensor_rules.h"

#include <cmath>

#include "device/catalogue.h"
#include "usb/cusb.h"

namespace vantrel {
namespace {

constexpr double kTwoTo32 = 4294967296.0;

// Rounding as the boards' window rules do it, with division truncating toward zero.
int32_t RoundDown(int32_t v, int32_t a) { return a > 1 ? v - v % a : v; }
int32_t RoundUp(int32_t v, int32_t a) { return a > 1 && v % a ? v / a * a + a : v; }

bool Normalised(uint32_t mask, uint32_t index) {
  return mask == kAllResolutions || (index < 32 && (mask >> index & 1u));
}

}  // namespace

uint32_t ExposureLines(uint32_t timeUs, double clockMHz, int32_t lineLength) {
  const double lines = std::trunc(static_cast<double>(timeUs) * clockMHz / static_cast<double>(lineLength) + 0.5);
  // A line length of 0 or below gives no usable count; such a value must not
  // reach the integer conversion.
  if (!(lines >= 0.0) || lines >= kTwoTo32) return 0;
  return static_cast<uint32_t>(lines);
}

uint32_t LinesTruncated(uint32_t timeUs, double clockMHz, int32_t lineLength) {
  const double lines = std::trunc(static_cast<double>(timeUs) * clockMHz / static_cast<double>(lineLength));
  if (!(lines >= 0.0) || lines >= kTwoTo32) return 0;
  return static_cast<uint32_t>(lines);
}

FrameShutter ApplyShutterRule(uint32_t lines, uint32_t baseFrame, const ShutterRule& rule) {
  const uint32_t n = lines < 1 ? 1 : lines;
  if (n < baseFrame - rule.margin) return {baseFrame - rule.startOffset - n, baseFrame};
  const uint32_t frame = n > 0xFFFFFFFFu - rule.longExtra ? 0xFFFFFFFFu : n + rule.longExtra;
  return {rule.longShutter, frame};
}

double ExposureClockMHz(const ExposureClock& rule, double clockMHz, uint32_t resolution, bool skip) {
  if (rule.rule == ExposureClockRule::kPixelClock || resolution == 0) return clockMHz;
  const uint8_t divisor = skip ? rule.skipDivisor : rule.binDivisor;
  return clockMHz / (divisor ? divisor : 1);
}

uint16_t GainCode(uint16_t percent, double stepsPerDecade) {
  double code = std::trunc(stepsPerDecade * std::log10(percent * 0.01));
  // Gain 0 has no logarithm; the code saturates instead of overflowing the conversion.
  if (!(code >= -2147483648.0)) code = -2147483648.0;
  if (code > 2147483647.0) code = 2147483647.0;
  return static_cast<uint16_t>(static_cast<int32_t>(code));
}

uint32_t BoardCapsOf(const CUsb& cam, const devcap::CapsRule& rule) {
  const bool cg3 = cam.model && (cam.model->flag & modelflag::kCg3);
  return devcap::CapsOf(rule, cg3, cam.fpgaVersion, cam.boardVersion);
}

HRESULT GetStoredFpgaVersion(const CUsb& cam, uint16_t* version) {
  if (!version) return E_POINTER;
  *version = cam.fpgaVersion;
  return S_OK;
}

HRESULT ReadBoardFpgaVersion(CUsb& cam, uint16_t* version) {
  if (!version) return E_POINTER;
  return cam.bReadReg(0xFEFF, version);
}

void NormalizeRoiEven(RECT* rect, uint64_t modelFlags) {
  if (!rect) return;
  if (!(modelFlags & modelflag::kRoiHardware)) {
    *rect = RECT{};
    return;
  }
  rect->left -= rect->left & 1;
  rect->top -= rect->top & 1;
  rect->right += rect->right & 1;
  rect->bottom += rect->bottom & 1;
}

void NormalizeRoiRule(RECT* r, const RoiRule& rule, uint32_t resIndex, uint32_t rowWidth, uint32_t rowHeight) {
  if (!r) return;
  r->left = RoundDown(r->left, rule.alignX);
  r->right = RoundUp(r->right, rule.alignX);
  r->top = RoundDown(r->top, rule.alignY);
  r->bottom = RoundUp(r->bottom, rule.alignY);
  if (!Normalised(rule.normalisedMask, resIndex)) return;
  const auto w = static_cast<int32_t>(rule.fixedWidth ? rule.fixedWidth : rowWidth);
  const auto h = static_cast<int32_t>(rule.fixedHeight ? rule.fixedHeight : rowHeight);
  if (!r->left && !r->top && !r->right && !r->bottom) {
    r->right = w;
    r->bottom = h;
    return;
  }
  if ((!r->left && !r->right) || r->right - r->left < rule.minWidth) {
    if (w - r->right > r->left)
      r->right = r->left + rule.minWidth;
    else
      r->left = r->right - rule.minWidth;
  }
  if (r->bottom - r->top < rule.minHeight) {
    if (h - r->bottom > r->top)
      r->bottom = r->top + rule.minHeight;
    else
      r->top = r->bottom - rule.minHeight;
  }
  if (!rule.centreVertically) return;
  if (r->top > h - r->bottom)
    r->top = h - r->bottom;
  else
    r->bottom = h - r->top;
}

uint32_t LineAtBandwidth(uint32_t base, uint32_t percent) {
  uint32_t line = base * 100u / (percent ? percent : 1u);
  if (line > 0xFFFE) return 0xFFFE;
  if (line == 0) line = 2;
  return line + (line & 1u);
}

void SplitLevelRange(const RECT& r, uint32_t* first, uint32_t* second) {
  constexpr double kShare = 0.006;
  const uint32_t a = static_cast<uint32_t>(r.right - r.left) * static_cast<uint32_t>(r.bottom - r.top);
  *first = static_cast<uint32_t>(a * kShare);
  *second = a - *first;
}

RECT WholeWindowIfZero(const RECT& rect, uint32_t rowWidth, uint32_t rowHeight) {
  if (rect.left || rect.top || rect.right || rect.bottom) return rect;
  RECT whole{};
  whole.right = static_cast<int32_t>(rowWidth);
  whole.bottom = static_cast<int32_t>(rowHeight);
  return whole;
}

WindowBox WindowBoxOf(const RECT& rect, uint32_t rowWidth, uint32_t rowHeight) {
  const RECT r = WholeWindowIfZero(rect, rowWidth, rowHeight);
  return {static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
          static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top)};
}

void WidenRoiToLeast(RECT& r, int32_t w, int32_t h) {
  if ((r.left == 0 && r.right == 0) || r.right - r.left < 128) {
    if (w - r.right > r.left)
      r.right = r.left + 128;
    else
      r.left = r.right - 128;
  }
  if (r.bottom - r.top < 32) {
    if (h - r.bottom > r.top)
      r.bottom = r.top + 32;
    else
      r.top = r.bottom - 32;
  }
}

const ResolutionRow* ResolutionRowOf(const CamModel* model, uint8_t res) {
  const ModelSlot* slot = SlotOf(model);
  return slot && slot->resTable && res < model->preview ? &slot->resTable[res] : nullptr;
}

RECT WindowOrWholeFrame(const RECT* rect, const CamModel* model, uint8_t res) {
  const ResolutionRow* row = ResolutionRowOf(model, res);
  return WholeWindowIfZero(rect ? *rect : RECT{}, row ? row->width : 0, row ? row->height : 0);
}

}  // namespace vantrel

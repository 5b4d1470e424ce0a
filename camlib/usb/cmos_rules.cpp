/*
 * Turns camera settings into register values and runs register programs over a CCmos connection.
 * Device access goes through the camera object passed in, while the exposure, gain and rectangle
 * functions work on their arguments alone. ApplyShutterRule takes a line count such as
 * ExposureLines yields, and ChipPollAtOpen repeats ReadChipId until the expected identifier
 * appears or the poll gives up.
 */
#include "usb/cmos_rules.h"

#include <cmath>

#include "base/trace.h"
#include "device/catalogue.h"
#include "usb/families.h"
#include "usb/reg_table.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

constexpr uint16_t kStreamGate = 0x0A00;
constexpr double kTwoTo32 = 4294967296.0;

HRESULT WriteTo(CCmos& cam, ProgramTarget target, uint16_t reg, uint16_t value) {
  return target == ProgramTarget::kBoard ? cam.bWriteFPGA(reg, value) : cam.bWriteSensor(reg, value);
}

// Rounding as the boards' window rules do it, with division truncating toward zero.
int32_t RoundDown(int32_t v, int32_t a) { return a > 1 ? v - v % a : v; }
int32_t RoundUp(int32_t v, int32_t a) { return a > 1 && v % a ? v / a * a + a : v; }

// The index test comes before the shift because shifting a 32-bit mask by 32 or more is undefined.
bool Normalised(uint32_t mask, uint32_t index) {
  return mask == kAllResolutions || (index < 32 && (mask >> index & 1u));
}

}  // namespace

HRESULT RunProgram(CCmos& cam, const RegProgram& p) {
  const bool each = p.end == ProgramEnd::kEach;
  const HRESULT hr = WalkRegTable(
      p.words, p.entries,
      [&](uint16_t reg, uint16_t value) {
        const HRESULT w = WriteTo(cam, p.target, reg, value);
        // Under kEach the walk is told 0 even when a write failed, so a bad write cannot end it.
        return each ? 0 : w;
      },
      host::SleepMs);
  return p.end == ProgramEnd::kStops ? hr : 0;
}

HRESULT OpenStreamGate(CCmos& cam) {
  cam.bWriteFPGA(kStreamGate, 0);
  return cam.bWriteFPGA(kStreamGate, 0xFFFF);
}

uint32_t ExposureLines(uint32_t timeUs, double clockMHz, int32_t lineLength) {
  // Adding 0.5 before truncating rounds to the nearest line: 1000 us at 50 MHz with 1100 clocks a
  // line is 45.45, giving 45.
  const double lines = std::trunc(static_cast<double>(timeUs) * clockMHz / static_cast<double>(lineLength) + 0.5);
  // A line length of 0 or below gives no usable count; such a value must not
  // reach the integer conversion.
  if (!(lines >= 0.0) || lines >= kTwoTo32) return 0;
  return static_cast<uint32_t>(lines);
}

FrameShutter ApplyShutterRule(uint32_t lines, uint32_t baseFrame, const ShutterRule& rule) {
  const uint32_t n = lines < 1 ? 1 : lines;
  // The subtraction is unsigned, so the margin must not exceed baseFrame. With baseFrame 1125,
  // margin 4 and startOffset 1, 100 lines give shutter 1024 in an unchanged frame; 2000 lines take
  // the long branch, where the frame grows instead.
  if (n < baseFrame - rule.margin) return {baseFrame - rule.startOffset - n, baseFrame};
  const uint32_t frame = n > 0xFFFFFFFFu - rule.longExtra ? 0xFFFFFFFFu : n + rule.longExtra;
  return {rule.longShutter, frame};
}

uint16_t GainCode(uint16_t percent, double stepsPerDecade) {
  double code = std::trunc(stepsPerDecade * std::log10(percent * 0.01));
  // Gain 0 has no logarithm; the code saturates instead of overflowing the conversion.
  if (!(code >= -2147483648.0)) code = -2147483648.0;
  if (code > 2147483647.0) code = 2147483647.0;
  // Keeps the low 16 bits, so a negative code wraps in two's complement; the saturated minimum for
  // gain 0 becomes 0. At 200 steps per decade, 200 percent gives 60.
  return static_cast<uint16_t>(static_cast<int32_t>(code));
}

uint16_t ReadChipId(CCmos& cam, uint16_t reg) {
  uint16_t value = 0;
  return cam.bReadFPGA(reg, &value) < 0 ? 0 : value;
}

HRESULT ChipPollAtOpen(CCmos& cam, uint16_t reg, const IdPoll& poll) {
  const bool bare = LogOn(kFlagBareOpen);
  uint16_t last = 0;
  const bool found = PollForId(
      poll,
      [&](uint16_t* value) {
        *value = ReadChipId(cam, reg);
        // The register is still read, but its value is replaced by the expected one so that the
        // poll matches.
        if (bare) *value = poll.id;
      },
      &last);
  if (found) return S_OK;
  LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "OpenUSB", last);
  return kChipIdTimeout;
}

uint16_t ReadSensorId(CCmos& cam, uint16_t reg) {
  uint8_t reply[3] = {};
  if (cam.VenReq({kIn, cam.GetRegReadRequest(), 0, reg}, reply, 3, nullptr, true) < 0) return 0;
  return BigEndian16(reply);
}

HRESULT GetStoredFpgaVersion(const CUsb& cam, uint16_t* version) {
  if (!version) return E_POINTER;
  *version = cam.fpgaVersion;
  return S_OK;
}

void NormalizeRoiEven(RECT* rect, uint64_t modelFlags) {
  if (!rect) return;
  if (!(modelFlags & modelflag::kRoiHardware)) {
    *rect = RECT{};
    return;
  }
  // Odd edges move outward, so the result covers the requested area: 5 to 11 becomes 4 to 12.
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
  // A window that is too narrow grows on the side with more room. With w 1920 and minWidth 64,
  // 1800 to 1816 has only 104 free on the right, so left moves to 1752.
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
  // Moves the edge nearer the middle outward until both margins match: for h 1080, 300 to 900
  // becomes 180 to 900.
  if (r->top > h - r->bottom)
    r->top = h - r->bottom;
  else
    r->bottom = h - r->top;
}

RECT WholeWindowIfZero(const RECT& rect, uint32_t rowWidth, uint32_t rowHeight) {
  if (rect.left || rect.top || rect.right || rect.bottom) return rect;
  RECT whole{};
  whole.right = static_cast<int32_t>(rowWidth);
  whole.bottom = static_cast<int32_t>(rowHeight);
  return whole;
}

}  // namespace vantrel

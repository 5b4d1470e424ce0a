// The one-push requests, the cadence of continuous white balance, and what a
// finished measurement leaves in the pipeline and the store.
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "pipeline/core/convert.h"
#include "pipeline/core/temp_tint.h"
#include "pipeline/isp/balance.h"

namespace vantrel::pl {
namespace {

// Gains from a measurement count 256 as 1.0, while the RGB-gain mode keeps them with 128 as the
// largest; ScaleToFull goes from the first scale to the second.
constexpr int kUnity = 256;
constexpr uint64_t kRgbFull = 128;
constexpr int kTempMin = 2000, kTempMax = 15000, kTintMin = 200, kTintMax = 2500;

template <typename T>
bool Mono(const Pipeline<T>* p) {
  return p->model && p->model->mono();
}

// Without a store this is false, so the gains then take the StoreRgb path.
template <typename T>
bool TempTint(const Pipeline<T>* p) {
  return p->store && p->store->TempTintMode();
}

// The average of a channel; NaN when it has no samples, so that the callers'
// guards treat it as degenerate.
double Average(const BalanceSums& s, int k) { return s.count[k] ? s.sum[k] / s.count[k] : NAN; }

// A gain that is a positive number fitting a signed 32-bit integer.
bool UsableGain(double g) { return g >= 1 && g <= 2147483647.0; }

template <typename T>
void StoreTempTint(Pipeline<T>* p, const int measured[3]) {
  int gains[3] = {measured[0], measured[1], measured[2]};
  int temp = 0, tint = 0;
  // On a zero result the pair is clamped and the gains are computed again from it, so settings and
  // gains describe the same balance. Otherwise the measured gains stay.
  if (!Gain2TempTint(gains, &temp, &tint)) {
    temp = std::clamp(temp, kTempMin, kTempMax);
    tint = std::clamp(tint, kTintMin, kTintMax);
    TempTint2Gain(temp, tint, gains);
  }
  p->settings.WhiteBalanceTemp = uint32_t(temp);
  p->settings.WhiteBalanceTint = uint32_t(tint);
  // PL_UpdateWBGain gets only the pipeline, so the new gains must be in wbGains before the call.
  std::copy(gains, gains + 3, p->wbGains);
  PL_UpdateWBGain(p);
  if (!p->store) return;
  p->store->Put("WhiteBalanceTemp", temp);
  p->store->Put("WhiteBalanceTint", tint);
}

// Gains scaled so that the largest is 128.
void ScaleToFull(const int in[3], int out[3]) {
  if (in[0] == in[1] && in[1] == in[2]) {
    std::fill(out, out + 3, int(kRgbFull));
    return;
  }
  // Dividing by the largest gain with d / 2 added rounds to nearest: 512, 256, 303 give 128, 64,
  // 76.
  const uint64_t d = uint64_t(uint32_t(std::max({in[0], in[1], in[2]})));
  for (int k = 0; k < 3; ++k) {
    const uint64_t v = d ? (uint64_t(uint32_t(in[k])) * kRgbFull + d / 2) / d : 0;
    out[k] = int(std::min<uint64_t>(v > 0xFFFFFFFFu ? 0 : v, kRgbFull));
  }
}

template <typename T>
void StoreRgb(Pipeline<T>* p, const int measured[3]) {
  ScaleToFull(measured, p->wbGains);
  PL_UpdateWBGain(p);
  if (!p->store) return;
  // Stored as the distance from 128, hence never positive: a gain of 64 is put as -64.
  p->store->Put("WBGainR", p->wbGains[0] - int(kRgbFull));
  p->store->Put("WBGainG", p->wbGains[1] - int(kRgbFull));
  p->store->Put("WBGainB", p->wbGains[2] - int(kRgbFull));
}

}  // namespace

template <typename T>
HRESULT PL_AwbOnce(Pipeline<T>* p) {
  LOG_DEBUG("%s", "PL_AwbOnce");
  if (Mono(p)) return E_NOTIMPL;
  p->wbOnce = true;
  return S_OK;
}

template <typename T>
HRESULT PL_AwbInit(Pipeline<T>* p) {
  LOG_DEBUG("%s", "PL_AwbInit");
  if (Mono(p)) return E_NOTIMPL;
  // The same flag as in PL_AwbOnce, so several requests before a frame lead to one measurement.
  p->wbOnce = true;
  return S_OK;
}

template <typename T>
HRESULT PL_AbbOnce(Pipeline<T>* p) {
  LOG_DEBUG("%s", "PL_AbbOnce");
  p->bbOnce = true;
  return S_OK;
}

template <typename T>
bool IsAwbDue(Pipeline<T>* p, uint32_t nowMs) {
  // The exchange reads and clears the request in one step, so it serves a single frame; a pending
  // request wins even when continuous balance is off.
  if (p->wbOnce.exchange(false)) {
    p->awbMark = 0;
    return true;
  }
  // The sign selects the unit: positive is an interval in milliseconds, negative a number of
  // frames. awbMark holds the last time in the first case and a frame count in the second.
  const int32_t n = int32_t(p->settings.AwbContinuous);
  if (n == 0) return false;
  if (n > 0) {
    if (nowMs - p->awbMark <= uint32_t(n)) return false;
    p->awbMark = nowMs;
    return true;
  }
  ++p->awbMark;
  // For n = -3 the divisor is 3, so every third call is due.
  return p->awbMark % (0u - uint32_t(n)) == 0;
}

template <typename T>
void FinishBlackBalance(Pipeline<T>* p, const BalanceSums& s) {
  // Levels above 32767 survive as bit patterns: 40000 is held as -25536, and the cast back to
  // uint16_t below restores it.
  for (int k = 0; k < 3; ++k)
    if (s.count[k]) p->settings.blackOffsets[k] = int16_t(uint16_t(ClampTrunc(s.sum[k] / s.count[k], 0xFFFF)));
  if (!p->ispSubtractsBlack || !p->callbacks.IspBbProc) return;
  const uint16_t levels[3] = {uint16_t(p->settings.blackOffsets[0]), uint16_t(p->settings.blackOffsets[1]),
                              uint16_t(p->settings.blackOffsets[2])};
  p->callbacks.IspBbProc(levels);
}

template <typename T>
void FinishWhiteBalance(Pipeline<T>* p, const BalanceSums& s) {
  const double avgR = Average(s, 0), avgG = Average(s, 1), avgB = Average(s, 2);
  int gains[3] = {kUnity, kUnity, kUnity};
  // NaN compares false, so a channel without samples counts as degenerate.
  if (avgR > kBalanceTiny && avgB > kBalanceTiny && avgG == avgG) {
    const int iR = p->initialWbGains[0], iG = p->initialWbGains[1], iB = p->initialWbGains[2];
    // With all initial gains 256, averages of 100 for green and 50 for red give 25600 / 50 = 512,
    // twice unity; green itself stays at 256.
    const double red = std::trunc(avgG * iG / (iR * avgR / 256));
    const double blue = std::trunc(avgG * iG / (avgB * iB / 256));
    // Both gains are taken or neither. A zero green average or a zero initial gain ends here, as
    // 0, infinity or NaN is refused.
    if (UsableGain(red) && UsableGain(blue)) gains[0] = int(red), gains[2] = int(blue);
  }
  // Neutral gains are stored too, so a degenerate measurement replaces the previous balance.
  StoreWhiteBalance(p, gains);
}

template <typename T>
void StoreWhiteBalance(Pipeline<T>* p, const int gains[3]) {
  if (TempTint(p))
    StoreTempTint(p, gains);
  else
    StoreRgb(p, gains);
}

// The templates are defined in this source file, so other files can link only to the sample types
// instantiated here.
#define VANTREL_BALANCE_FINISH(T)                                        \
  template HRESULT PL_AwbOnce<T>(Pipeline<T>*);                          \
  template HRESULT PL_AwbInit<T>(Pipeline<T>*);                          \
  template HRESULT PL_AbbOnce<T>(Pipeline<T>*);                          \
  template bool IsAwbDue<T>(Pipeline<T>*, uint32_t);                     \
  template void FinishBlackBalance<T>(Pipeline<T>*, const BalanceSums&); \
  template void FinishWhiteBalance<T>(Pipeline<T>*, const BalanceSums&); \
  template void StoreWhiteBalance<T>(Pipeline<T>*, const int[3]);
VANTREL_BALANCE_FINISH(uint8_t)
VANTREL_BALANCE_FINISH(uint16_t)
#undef VANTREL_BALANCE_FINISH

}  // namespace vantrel::pl

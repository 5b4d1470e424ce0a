// The next exposure from the reference points, and the checks that tell
// when the references no longer describe the scene.
#include <algorithm>
#include <cstdlib>

#include "pipeline/core/convert.h"
#include "pipeline/isp/ae_step.h"
#include "pipeline/isp/expo_time.h"

namespace vantrel::pl {
namespace {

uint32_t Time(int64_t v) { return uint32_t(std::clamp<int64_t>(v, 0, UINT32_MAX)); }
uint16_t Gain(int64_t v) { return uint16_t(std::clamp<int64_t>(v, 0, 0xFFFF)); }
uint32_t TimeOf(double v) { return ClampTrunc(v, UINT32_MAX); }
uint16_t GainOf(double v) { return uint16_t(ClampTrunc(v, 0xFFFF)); }

struct Interp {
  AeContext& c;
  uint32_t P, O;
  const AeReferences& r;
  uint32_t t0, t1, t2;
  uint16_t g0, g1, g2;
  int32_t b0;
  AeExposure out;

  uint64_t Budget() const { return uint64_t(c.maxGain) * c.maxTime * O / 1000; }  // L
  bool Capped() const { return O >= 2 && b0 > kAeOverExposed; }
  // The light-grid time, one period off `ref` when the grid gives `ref` back.
  uint32_t GridAway(uint32_t t, uint32_t ref, bool up) const {
    t = c.Calc(t);
    if (!c.Flicker() || t != ref) return t;
    return up ? t + c.Period() : (t > c.Period() ? t - c.Period() : t);
  }
  void GainCap() {
    const uint32_t cap = AeScalePermille(c.maxGain, O);
    if (Capped() && cap < out.gain) out.gain = Gain(cap), c.state = 0;
  }
  void Brighten(double ratio);
  void Darken(double ratio);
  void DarkenGainFirst(double ratio);
  void DarkenTimeFirst(double ratio);
  void Bracketed(int32_t target);
};

void Interp::Brighten(double ratio) {
  if (P == 0) out.time = TimeOf(ratio * t0);
  if (P == 2) out.gain = GainOf(ratio * g0);
  if (P == 3) {
    if (g0 == c.maxGain)
      out = {TimeOf(ratio * t0), g0};
    else
      out = {c.Tlo(), GainOf(ratio * g0)};
  }
  if (P == 1) {
    if (t0 == c.Thi())
      out = {t0, GainOf(ratio * g0)};
    else
      out = {GridAway(TimeOf(ratio * t0), t0, true), c.minGain};
  }
}

void Interp::Darken(double ratio) {
  if (P == 0) {
    out.time = TimeOf(ratio * t0);
    const uint32_t cap = AeScalePermille(c.maxTime, O);
    if (Capped() && cap < out.time) out.time = cap, c.state = 0;
    out.time = GridAway(out.time, t0, false);
  }
  if (P == 2) out.gain = GainOf(ratio * g0), GainCap();
  if (P == 3) {
    if (t0 == c.Tlo())
      out = {t0, GainOf(ratio * g0)}, GainCap();
    else
      DarkenGainFirst(ratio);
  }
  if (P == 1) DarkenTimeFirst(ratio);
}

// P = 3 away from the shortest time: the time goes down first.
void Interp::DarkenGainFirst(double ratio) {
  out = {TimeOf(ratio * t0), g0};
  if (b0 <= kAeOverExposed) return;
  const uint32_t lo = c.minTime;
  if (out.time < lo && lo) out = {lo, GainOf(g0 * ratio * t0 / lo)};
  if (O >= 2 && uint64_t(out.gain) * out.time > Budget()) {
    const uint64_t longest = uint64_t(c.maxTime) * O / 1000;
    if (longest < lo)
      out = {lo, Gain(int64_t(Budget() / std::max(lo, 1u)))};
    else
      out = {Time(int64_t(longest)), c.maxGain};
    c.state = 0;
  }
}

// P = 1: the gain goes down to its minimum first, then the time.
void Interp::DarkenTimeFirst(double ratio) {
  const uint16_t gmin = c.minGain;
  if (g0 == gmin) {
    out = {TimeOf(ratio * t0), gmin};
    if (Capped() && gmin && uint64_t(out.time) * gmin > Budget()) out.time = Time(int64_t(Budget() / gmin));
    out.time = GridAway(out.time, t0, false);
    c.state = 0;
    return;
  }
  out = {t0, GainOf(ratio * g0)};
  if (b0 > kAeOverExposed) {
    if (out.gain < gmin && gmin) out = {TimeOf(t0 * ratio * g0 / gmin), gmin};
    if (O >= 2 && uint64_t(out.gain) * out.time > Budget()) {
      const uint64_t highest = uint64_t(c.maxGain) * O / 1000;
      if (highest < gmin)
        out = {Time(int64_t(Budget() / std::max<uint16_t>(gmin, 1))), gmin};
      else
        out = {c.maxTime, Gain(int64_t(highest))};
    }
    c.state = 0;
  }
  out.time = GridAway(out.time, t0, false);
}

// x1 + (t - b1) (x1 - x0) / (b1 - b0), or the fallback above over-exposure.
int64_t Between(int64_t x0, int64_t x1, int32_t b0, int32_t b1, int32_t target, int64_t over) {
  if (b1 > kAeOverExposed) return over;
  if (b1 == b0) return x1;
  return x1 + int64_t(target - b1) * (x1 - x0) / (b1 - b0);
}

void Interp::Bracketed(int32_t target) {
  const int32_t b1 = r.b[1];
  const int64_t T = Between(t0, t1, b0, b1, target, int64_t(t0) + (int64_t(t1) - t0) / 4);
  const int64_t G = Between(g0, g1, b0, b1, target, (int64_t(g0) + g1) / 2);
  if (P == 0) out.time = Time(T);
  if (P == 2) out.gain = Gain(G);
  if (P == 3) out = g0 == c.maxGain ? AeExposure{Time(T), g0} : AeExposure{c.Tlo(), Gain(G)};
  if (P != 1) return;
  if (t0 == c.Thi()) {
    out = {t0, Gain(G)};
    return;
  }
  out = {c.Calc(Time(T)), c.minGain};
  if (!c.Flicker()) return;
  if (uint64_t(c.Period()) < uint64_t(t1) - t0 && t1 > t0) {
    if (out.time == t0)
      out.time = t0 + c.Period();
    else if (out.time == t1)
      out.time = t1 - c.Period();
  } else {
    out.time = t0;
  }
}

}  // namespace

AeExposure AeInterpolate(AeContext& c, uint32_t policy, uint32_t overPolicy) {
  const AeReferences& r = c.ref;
  // clang-format off
  Interp in{c, policy, overPolicy, r, Time(r.t[0]), Time(r.t[1]), Time(r.t[2]), Gain(r.g[0]), Gain(r.g[1]),
            Gain(r.g[2]), r.b[0], {c.s.ExposureTime, c.s.ExposureAGain}};
  // clang-format on
  const int32_t target = c.s.AutoExposureTarget;
  const uint32_t state = c.state;
  if (state == 1) {
    const double ratio = std::clamp(r.b[0] > 0 ? double(target) / r.b[0] : 10.0, 0.1, 10.0);
    if (ratio > 1)
      in.Brighten(ratio);
    else
      in.Darken(ratio);
  } else if (state == 2) {
    in.Bracketed(target);
  } else if (state == 3) {
    const double ratio = std::min(r.b[2] > 0 ? double(target) / r.b[2] : 10.0, 10.0);
    in.out = {c.Calc(in.t2), GainOf(ratio * in.g2)};
  } else if (state == 4) {
    const int32_t b2 = r.b[2], b3 = r.b[3];
    const int64_t g2 = r.g[2], g3 = r.g[3];
    const int64_t g = b3 > kAeOverExposed ? (g2 + g3) / 2
                      : b3 == b2          ? g3
                                          : g3 + int64_t(target - b3) * (g3 - g2) / (b3 - b2);
    // The gain is refined at the time of reference 2, held on the light grid.
    in.out = {c.Calc(in.t2), Gain(g)};
  }
  if ((state == 1 || state == 2) && policy != 2) in.out.time = c.Calc(in.out.time);
  return in.out;
}

bool AeConditionChanged(const AeContext& c, int32_t B) {
  const AeReferences& r = c.ref;
  const int32_t t = c.s.AutoExposureTarget, tol = c.Tolerance();
  const uint32_t P = c.s.AePolicy;
  if (c.state == 1 || c.state == 3) {
    const int32_t b = r.b[c.state == 1 ? 0 : 2];
    return t < b ? B - b > tol : b - B > tol;
  }
  if (c.state != 2 && c.state != 4) return false;
  const int lo = c.state == 2 ? 0 : 2, hi = lo + 1;
  if (r.b[hi] < t - tol || r.b[lo] > t + tol || B < r.b[lo] - tol || B > r.b[hi] + tol) return true;
  const int32_t d = std::abs(B - r.last);
  const double tenth = 0.1 * std::abs(B - t);
  if (c.state == 4) return d == 0 ? B > kAeOverExposed : d < tenth;
  const bool timeOrder = r.t[0] > r.t[1], gainOrder = r.g[0] > r.g[1];
  const bool wrong = P == 0   ? timeOrder
                     : P == 2 ? gainOrder
                     : P == 3 ? timeOrder || (r.t[0] == r.t[1] && gainOrder)
                              : gainOrder || (r.g[0] == r.g[1] && timeOrder);
  if (wrong) return true;
  return d > tol ? d < tenth : B > kAeOverExposed;
}

bool AeRestart(AeContext& c, int32_t B, uint32_t P, uint32_t O) {
  PipelineSettings& s = c.s;
  if (O == 0 && B > kAeOverExposed) {
    if (P != 2) s.ExposureTime = c.Tlo();
    if (P != 0) s.ExposureAGain = c.minGain;
    c.state = 0;
    return true;
  }
  if (P == 1 && s.ExposureAGain != c.minGain && s.ExposureTime < c.Thi()) {
    s.ExposureTime = AeGainToTime(c);
    s.ExposureAGain = c.minGain;
    return true;
  }
  if (P == 3 && s.ExposureTime != c.Tlo() && s.ExposureAGain < c.maxGain) {
    s.ExposureAGain = GainOf(double(s.ExposureTime) / double(c.Tlo()) * s.ExposureAGain);
    s.ExposureTime = c.Tlo();
    return true;
  }
  c.state = 0;
  return false;
}

}  // namespace vantrel::pl

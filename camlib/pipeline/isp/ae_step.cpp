// The state machine of one automatic-exposure step.
#include "pipeline/isp/ae_step.h"

#include <algorithm>
#include <cstdlib>

#include "base/frame_info.h"
#include "base/trace.h"
#include "pipeline/core/convert.h"
#include "pipeline/isp/expo_time.h"

namespace vantrel::pl {
namespace {

constexpr const char* kName = "AutoExposure";
// Must stay different from -2, -1, 0 and 1, which are results the step hands to its caller.
constexpr int kGoOn = 2;  // no decision yet: the step continues

// Working data of a single call. T0 and G0 hold the time and gain at entry, which Snap and the
// damping compare with or blend in after the settings have been overwritten. Whatever must survive
// until the next frame lives behind the references in c.
struct Step {
  AeContext& c;
  int32_t B;  // brightness of this frame
  uint32_t T0;
  uint16_t G0;
  uint32_t P, O;
  bool once;

  PipelineSettings& s() { return c.s; }
  int32_t target() const { return c.s.AutoExposureTarget; }
  bool usesTime() const { return P != 2; }
  bool usesGain() const { return P != 0; }

  // The inner max keeps the upper bound from falling below the lower one, since std::clamp is
  // undefined for reversed bounds.
  void ClampT() { s().ExposureTime = std::clamp(s().ExposureTime, c.Tlo(), std::max(c.Tlo(), c.Thi())); }
  void ClampG() { s().ExposureAGain = std::clamp(s().ExposureAGain, c.minGain, std::max(c.minGain, c.maxGain)); }
  // The time on the light grid, moved by one period when the grid would
  // give back the time the step started from.
  void Snap() {
    uint32_t& T = s().ExposureTime;
    if (!(c.Flicker() && P != 0)) {
      T = c.Calc(T);
      return;
    }
    // The direction has to be read before T is overwritten by its grid value. Example: with a
    // period of 10000 and T0 = 20000, a wish of 23000 that the grid turns back into 20000 becomes
    // 30000, so the step still makes progress.
    const bool up = T0 < T;
    T = c.Calc(T);
    if (T != T0) return;
    if (up)
      T += c.Period();
    else if (T > c.Period())
      T -= c.Period();
  }
  // `held`: the step refines the gain at a time it keeps on purpose
  // (states 3 and 4 under the light grid); moving that time by a period
  // because it equals the starting one would undo the bracket every frame,
  // and the exposure would cycle through the periods around the target
  // instead of settling.
  int Finish(bool held = false) {
    if (usesTime()) {
      if (held)
        s().ExposureTime = c.Calc(s().ExposureTime);
      else
        Snap();
      ClampT();
    }
    if (usesGain()) ClampG();
    return 0;
  }
  // Returning to state 0 drops the bracket: the next step that gets that far takes a fresh
  // reference 0.
  int Reset(int rc) {
    c.state = 0;
    return rc;
  }
  // Reference i = this frame; `gated` keeps the fields the policy does not use.
  void Record(int i, bool gated) {
    c.ref.b[i] = B;
    if (!gated || usesTime()) c.ref.t[i] = int32_t(s().ExposureTime);
    if (!gated || usesGain()) c.ref.g[i] = s().ExposureAGain;
  }
  void Copy(int to, int from, bool gated) {
    c.ref.b[to] = c.ref.b[from];
    if (!gated || usesTime()) c.ref.t[to] = c.ref.t[from];
    if (!gated || usesGain()) c.ref.g[to] = c.ref.g[from];
  }
  // Two brightness values measured at the same setting say nothing about how exposure acts, so a
  // reference counts as the other end of a bracket only if a quantity used by the policy has
  // changed.
  bool Differs(int i) const {
    const bool t = int64_t(c.s.ExposureTime) != c.ref.t[i], g = int32_t(c.s.ExposureAGain) != c.ref.g[i];
    return P == 0 ? t : P == 2 ? g : (t || g);
  }

  int OverExposed(bool ready);
  int Limits();
  int OnceAtLimit();
  int State0();
  int State1();
  int State2();
  int State3();
  int State4();
  int Restart(const char* from);
  int Interpolate();
};

// Runs on the raw brightness and before the readiness test, so a far too bright frame can be
// answered at once, even while the last setting is not yet visible. With O == 0 the exposure drops
// straight to its minimum, either from state 0 or when reference 0 was over-exposed as well. Other
// cases continue with the normal step.
int Step::OverExposed(bool ready) {
  LOG_DEBUG("%s: over exposure, nBri = %d, aeStatus = %d, autoexpo = %d", kName, B, int(c.state),
            int(s().AutoExposureEnable));
  if (s().AutoExposureEnable == 1 && c.threshold != s().AeThreshold) {
    LOG_DEBUG("%s: over exposure, threshold, old = %d, new = %d", kName, int(c.threshold), int(s().AeThreshold));
    c.threshold = s().AeThreshold;
  }
  // With time and gain both at their minimum nothing darker can be set. The frame must be ready,
  // or its brightness might still belong to an earlier setting.
  if (once && ready && s().ExposureTime == c.Tlo() && s().ExposureAGain == c.minGain) {
    LOG_DEBUG("%s: once exit without stable, over exposure, nBri = %d, threshold = %d", kName, B, int(c.threshold));
    return Reset(-1);
  }
  if (O == 0 && (c.state == 0 || (c.state == 1 && c.ref.b[0] > kAeOverExposed))) {
    if (usesTime()) s().ExposureTime = c.Tlo();
    if (usesGain()) s().ExposureAGain = c.minGain;
    return Finish();
  }
  return kGoOn;
}

// Corrections onto the light grid and into the limits.
int Step::Limits() {
  // Each correction ends the step and drops the bracket, because the brightness just measured
  // belongs to a setting that is being replaced. Differences below 10 from the grid are tolerated.
  uint32_t& T = s().ExposureTime;
  uint16_t& G = s().ExposureAGain;
  if (c.Flicker() && P != 2) {
    const uint32_t snapped = c.Calc(T);
    if ((snapped > T ? snapped - T : T - snapped) >= 10) return T = snapped, Reset(0);
  }
  if (usesTime() && (T < c.Tlo() || T > c.Thi())) return T = T < c.Tlo() ? c.Tlo() : c.Thi(), Reset(0);
  if (usesGain() && (G < c.minGain || G > c.maxGain)) return G = G < c.minGain ? c.minGain : c.maxGain, Reset(0);
  return kGoOn;
}

int Step::OnceAtLimit() {
  // Policies that move both quantities give up only when both are at their limit, since either one
  // alone could still help. Policies 0 and 2 look just at the one they control.
  const bool dark = B < target(), atHi = s().ExposureTime == c.Thi(), atLo = s().ExposureTime == c.Tlo();
  const bool gHi = s().ExposureAGain == c.maxGain, gLo = s().ExposureAGain == c.minGain;
  const bool tooDark = dark && (P == 0 ? atHi : P == 2 ? gHi : atHi && gHi);
  const bool tooBright = !dark && (P == 0 ? atLo : P == 2 ? gLo : atLo && gLo);
  if (tooDark)
    LOG_DEBUG("%s: once exit without stable, too dark, nBri = %d, threshold = %d", kName, B, int(c.threshold));
  else if (tooBright)
    LOG_DEBUG("%s: once exit without stable, too bright, nBri = %d, threshold = %d", kName, B, int(c.threshold));
  return tooDark || tooBright ? Reset(-1) : kGoOn;
}

int Step::State0() {
  uint32_t& T = s().ExposureTime;
  uint16_t& G = s().ExposureAGain;
  // Trades surplus gain for time at about the same brightness: with a minimum gain of 100, gain
  // 400 at time 1000 becomes gain 100 at about 4000 before the grid. The state stays 0, so the new
  // split is measured before a reference is taken.
  if (P == 1 && G != c.minGain && T < c.Thi()) {
    T = AeGainToTime(c);
    G = c.minGain;
    // Snap may move the time by a whole period and so past a limit, hence the second clamp.
    ClampT(), Snap(), ClampT(), ClampG();
    return 0;
  }
  // The opposite trade: time 4000 with a shortest time of 1000 and gain 100 becomes time 1000 with
  // gain 400, within the gain limits.
  if (P == 3 && T != c.Tlo() && G < c.maxGain) {
    const double scaled = double(T) / double(c.Tlo()) * double(G);
    G = uint16_t(std::clamp<uint32_t>(ClampTrunc(scaled, 0xFFFF), c.minGain, std::max(c.minGain, c.maxGain)));
    T = c.Tlo();
    if (c.Flicker()) Snap();
    ClampT(), ClampG();
    return 0;
  }
  Record(0, true);
  c.state = 1;
  return Interpolate();
}

// Looks for a crossing of the target between reference 0 and this frame. Once found, slot 0 holds
// the dark end and slot 1 the bright end, which state 2 relies on. Example for target 120: a
// reference of 180 followed by 90 moves 180 to slot 1 and stores 90 in slot 0.
int Step::State1() {
  if (AeConditionChanged(c, B)) return Restart("1");
  const int32_t t = target(), b0 = c.ref.b[0];
  if (B < t && t < b0 && Differs(0)) {
    // The copy must come before Record(0), which overwrites the old bright reference.
    Copy(1, 0, true);
    c.ref.last = B;
    c.state = 2;
    Record(0, false);
  } else if (B >= t && b0 < t && B <= kAeOverExposed && Differs(0)) {
    Record(1, true);
    c.ref.last = B;
    c.state = 2;
  } else {
    // No usable crossing yet, so the newest frame becomes the sole reference and the search goes
    // on.
    Record(0, false);
  }
  return Interpolate();
}

int Step::State2() {
  if (AeConditionChanged(c, B)) return Restart("2");
  // Each frame replaces the end on its own side of the target, so the two references keep
  // enclosing it.
  Record(B < target() ? 0 : 1, false);
  c.ref.last = B;
  // The bracket is now a single light period wide and the time sits at its lower end, so time
  // cannot be refined further. State 3 keeps that time and searches with gain, starting from this
  // frame at minimum gain.
  if (c.Flicker() && P == 1 && int64_t(c.ref.t[1]) - c.ref.t[0] == int64_t(c.Period()) &&
      int64_t(s().ExposureTime) == c.ref.t[0]) {
    c.state = 3;
    c.ref.b[2] = B, c.ref.t[2] = c.ref.t[0], c.ref.g[2] = c.minGain;
  }
  return Interpolate();
}

// The same search as state 1, but over gain and in slots 2 (dark) and 3 (bright). Slots 0 and 1
// keep the time bracket.
int Step::State3() {
  if (P != 1) return 0;
  if (AeConditionChanged(c, B)) return Restart("3");
  const int32_t t = target(), b2 = c.ref.b[2];
  const bool same = int64_t(s().ExposureTime) == c.ref.t[2] && int32_t(s().ExposureAGain) == c.ref.g[2];
  if (B < t) {
    if (t < b2 && !same) Copy(3, 2, false), c.ref.last = B, c.state = 4;
    Record(2, false);
  } else if (b2 < t && !same) {
    Record(3, false), c.ref.last = B, c.state = 4;
  } else {
    Record(2, false);
  }
  return Interpolate();
}

int Step::State4() {
  if (P != 1) return 0;
  if (AeConditionChanged(c, B)) return Restart("4");
  // Narrows the gain bracket as state 2 does for slots 0 and 1.
  Record(B < target() ? 2 : 3, false);
  c.ref.last = B;
  return Interpolate();
}

// Takes over when the brightness no longer fits the references. If AeRestart returns false the
// step ends there; otherwise the exposure is brought onto the grid and into the limits for the
// quantities the policy uses.
int Step::Restart(const char* from) {
  LOG_DEBUG("%s: condition change from %s, nBri = %d", kName, from, B);
  if (!AeRestart(c, B, P, O)) return 0;
  if (P == 2) return ClampG(), 0;
  Snap(), ClampT();
  if (usesGain()) ClampG();
  return 0;
}

int Step::Interpolate() {
  // Must be read before AeInterpolate, which may set the state to 0. Finish gets the flag only if
  // the state survived.
  const bool held = c.Flicker() && P == 1 && (c.state == 3 || c.state == 4);
  const AeExposure next = AeInterpolate(c, P, O);
  const bool same = P == 0   ? next.time == s().ExposureTime
                    : P == 2 ? next.gain == s().ExposureAGain
                             : next.time == s().ExposureTime && next.gain == s().ExposureAGain;
  // In once mode an unchanged exposure would only bring the same brightness again, so the step
  // gives up here.
  if (once && same) {
    LOG_DEBUG(
        "%s: once exit without stable, step is too big and result is the same as the last one, nBri = %d, "
        "threshold = %d",
        kName, B, int(c.threshold));
    return Reset(-1);
  }
  if (usesTime()) s().ExposureTime = next.time;
  if (usesGain()) s().ExposureAGain = next.gain;
  // Over-exposed frames take the computed exposure undamped, to come down faster.
  if (B > kAeOverExposed) return 0;
  const double dt = s().ExpoTimeDamp, dg = s().ExpoGainDamp;
  // The damping is in thousandths of the old value kept: with 200, T0 = 5000 and a new time of
  // 10000 give 8000 + 1000 = 9000. The grid and limits follow in Finish, since blending can leave
  // the grid.
  if (usesTime()) s().ExposureTime = ClampTrunc(s().ExposureTime * (1 - dt / 1000) + T0 * dt / 1000, UINT32_MAX);
  if (usesGain())
    s().ExposureAGain = uint16_t(ClampTrunc(s().ExposureAGain * (1 - dg / 1000) + G0 * dg / 1000, 0xFFFF));
  return Finish(held && c.state != 0);
}

void TraceReferences(const AeContext& c, int32_t B) {
  const AeReferences& r = c.ref;
  const int st = int(c.state);
  LOG_DEBUG("%s: nBri = %d, aeStatus = %d, aeRefBri = %d, %d, %d, %d", kName, B, st, r.b[0], r.b[1], r.b[2], r.b[3]);
  LOG_DEBUG("%s: nBri = %d, aeStatus = %d, aeRefTime = %d, %d, %d, %d", kName, B, st, r.t[0], r.t[1], r.t[2], r.t[3]);
  LOG_DEBUG("%s: nBri = %d, aeStatus = %d, aeRefGain = %d, %d, %d, %d", kName, B, st, r.g[0], r.g[1], r.g[2], r.g[3]);
}

// A frame shows the setting when it was taken with T, or with the time the
// camera really runs for T: T off the light grid (a light frequency switched
// on after T was chosen) runs on the grid, and no frame ever carries T
// itself; without this the step would wait for such a frame for good.
bool Ready(AeContext& c, const FrameInfo& info) {
  const bool time = info.expoTime == c.s.ExposureTime || info.expoTime == c.Calc(c.s.ExposureTime);
  if (time && info.expoGain == c.s.ExposureAGain) return true;
  // Without an interval the step waits until a frame carries the setting. With an interval of 3,
  // the third mismatching frame is accepted anyway, counting from 0.
  if (c.stepInterval == 0) return false;
  return ++c.counter % c.stepInterval == 0;
}

}  // namespace

uint32_t AeContext::Calc(uint64_t t) const {
  // Limited before the narrowing cast, so a time beyond 32 bits does not wrap to a short one.
  return CalcExpoTime(s.HZ50, cameraMaxTime, cameraTime, uint32_t(std::min<uint64_t>(t, UINT32_MAX)));
}

uint32_t AeGainToTime(const AeContext& c) {
  // Half the divisor is added so that the quotient rounds to nearest. The product is formed in 64
  // bits because a 16-bit gain times a 32-bit time needs up to 48.
  const uint64_t product = uint64_t(c.s.ExposureAGain) * c.s.ExposureTime + c.minGain / 2;
  const uint64_t q = c.minGain ? product / c.minGain : 0;
  return c.Calc(q > UINT32_MAX ? 0 : q);
}

int AutoExposureStep(AeContext& c, int32_t brightness, const FrameInfo& info) {
  // The entry values are copied into st here, before anything below can change the settings.
  Step st{c, brightness, c.s.ExposureTime, c.s.ExposureAGain, c.s.AePolicy, c.overPolicy, c.s.AutoExposureEnable == 2};
  const bool ready = Ready(c, info);
  if (brightness > kAeOverExposed)
    if (const int rc = st.OverExposed(ready); rc != kGoOn) return rc;
  if (!ready) return -2;
  if (const int rc = st.Limits(); rc != kGoOn) return rc;
  // Raised only after the over-exposure check, so the references recorded later never hold a
  // brightness of 0.
  st.B = std::max(brightness, 1);
  const int32_t distance = std::abs(st.B - st.target());
  // The band is open at both ends: target 120 with threshold 5 is stable from 116 to 124.
  if (distance < int32_t(c.threshold)) {
    if (st.once)
      LOG_DEBUG("%s: stable now, once finish, nBri = %d, threshold = %d", kName, st.B, int(c.threshold));
    else
      LOG_DEBUG("%s: stable now, nBri = %d, threshold = %d", kName, st.B, int(c.threshold));
    return st.Reset(1);
  }
  // Outside the band, continuous mode returns to AeThreshold, replacing the trigger band that
  // AutoExposure installs after convergence.
  if (c.s.AutoExposureEnable == 1 && c.threshold != c.s.AeThreshold) {
    LOG_DEBUG("%s: threshold, old = %d, new = %d", kName, int(c.threshold), int(c.s.AeThreshold));
    c.threshold = c.s.AeThreshold;
  }
  TraceReferences(c, st.B);
  if (st.once)
    if (const int rc = st.OnceAtLimit(); rc != kGoOn) return rc;
  switch (c.state) {
    case 0:
      return st.State0();
    case 1:
      return st.State1();
    case 2:
      return st.State2();
    case 3:
      return st.State3();
    case 4:
      return st.State4();
    default:
      return 0;
  }
}

}  // namespace vantrel::pl

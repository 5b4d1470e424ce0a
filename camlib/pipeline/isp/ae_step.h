// One step of automatic exposure: from the brightness of a frame, a new
// exposure time T and gain G. A small state machine brackets the target
// brightness with measured reference points and interpolates between them.
// Policies P: 0 time only, 1 time first then gain, 2 gain only, 3 gain
// first at the shortest time.
#pragma once

#include <cstdint>
#include <functional>

#include "pipeline/core/pipeline.h"

namespace vantrel {
struct FrameInfo;
}

namespace vantrel::pl {

// Brightness above this counts as over-exposed.
constexpr int32_t kAeOverExposed = 230;

// What a step reads and changes; every reference points into the pipeline.
struct AeContext {
  PipelineSettings& s;  // AE enable, target, T, G, policy, thresholds, damping, light frequency
  AeReferences& ref;
  uint32_t& state;
  uint32_t& threshold;  // current half-width H of the stable band
  uint32_t& counter;    // frames seen that did not show the last setting
  const std::function<unsigned(unsigned)>& cameraTime;
  uint32_t cameraMaxTime;
  uint32_t minTime, maxTime;
  uint16_t minGain, maxGain;
  uint32_t overPolicy;    // O
  uint32_t stepInterval;  // the model's AE step interval

  uint32_t Calc(uint64_t t) const;  // the light-grid time the camera uses
  uint32_t Period() const { return Calc(1); }
  bool Flicker() const { return s.HZ50 == 0 || s.HZ50 == 1; }
  uint32_t Tlo() const { return Calc(minTime); }
  uint32_t Thi() const { return Calc(maxTime); }
  int32_t Tolerance() const { return Flicker() ? 6 : 3; }
};

template <typename T>
AeContext MakeAeContext(Pipeline<T>* p) {
  // clang-format off
  return AeContext{p->settings,  p->aeRefs,         p->aeState,   p->aeThreshold,
                   p->aeCounter, p->callbacks.ExpoTimeProc, p->expoMax, p->aeMinTime,
                   p->aeMaxTime, p->aeMinGain,      p->aeMaxGain, p->aeOverPolicy,
                   p->model ? p->model->aeStepInterval : 0};
  // clang-format on
}

// 1 stable, 0 stepped or corrected, -1 once mode gave up, -2 waiting for a
// frame that shows the last setting.
int AutoExposureStep(AeContext& c, int32_t brightness, const FrameInfo& info);

// The next time and gain from the references of the current state; may set
// the state to 0 when a cap applies.
struct AeExposure {
  uint32_t time;
  uint16_t gain;
};
AeExposure AeInterpolate(AeContext& c, uint32_t policy, uint32_t overPolicy);
bool AeConditionChanged(const AeContext& c, int32_t brightness);
bool AeRestart(AeContext& c, int32_t brightness, uint32_t policy, uint32_t overPolicy);
// (G x T + Gmin / 2) / Gmin on the light grid, 0 without a minimum gain or
// when the quotient does not fit 32 bits.
uint32_t AeGainToTime(const AeContext& c);

}  // namespace vantrel::pl

// The front-buffer part of the camera object: the pool that the grab fills
// and the frame-rate statistics. The pool itself is created at stream start.
#pragma once

#include <cstdint>
#include <memory>

#include "camera/event.h"

namespace vantrel {

struct CamModel;
class Cam;
class Implcfg;

// One frame-rate sample: time and the two counters at that time.
struct FrameRateSample {
  uint32_t timeMs;
  uint32_t grabbed;
  uint32_t delivered;
};

class FrontBufferImpl {
 public:
  static constexpr uint32_t kRateSamples = 11;

  FrontBufferImpl(const CamModel* model, Implcfg* cfg);
  FrontBufferImpl(const FrontBufferImpl&) = delete;
  FrontBufferImpl& operator=(const FrontBufferImpl&) = delete;
  ~FrontBufferImpl();

  uint32_t firstFrameMs = 0;
  uint32_t grabbedCount = 0;
  uint32_t deliveredCount = 0;
  std::unique_ptr<FrameRateSample[]> rateRing;  // kRateSamples entries
  uint8_t framerateName = 0;
  uint32_t frameRateLimit = 0;
  const CamModel* model;
  Cam* device = nullptr;  // set by the model constructor
  Implcfg* cfg;
  bool cycl = false;
  uint32_t frontNum = 0;
  uint32_t frontCount;  // option 49
  uint32_t backCount;   // option 65
  std::unique_ptr<Event> freeEvent;    // auto reset, created signalled
  std::unique_ptr<Event> filledEvent;  // auto reset, created not signalled
};

}  // namespace vantrel

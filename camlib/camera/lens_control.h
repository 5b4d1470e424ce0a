// The camera object's side of a lens controller. A lens model's camera object
// owns one from its first open to its close, hands it the lens events and
// serves the auto-focus operations from it. The controller itself lives with
// the accessories; it is built through the factory that the library installs
// at start-up, so this layer never names it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/hresult.h"
#include "camera/interfaces.h"

namespace vantrel {

// What get_LensInfo copies out, 48 bytes.
struct LensInfo {
  uint16_t id;
  uint16_t reserved;
  uint16_t longestFocal;
  uint16_t currentFocal;
  uint16_t shortestFocal;
  int16_t upperEnd;
  int16_t motorPosition;
  int16_t lowerEnd;
  uint16_t lensValue[2];
  uint8_t aperture;  // current aperture code
  uint8_t smallestAperture;
  uint8_t largestAperture;
  int8_t requestedStep;         // aperture step the host asked for
  int32_t requestedPosition;    // focus motor position the host asked for
  uint32_t stepCount;           // aperture steps of this lens
  const char* const* fNumbers;  // f-number texts of the first step on
  const char* name;             // null for a lens the table does not know
};
static_assert(sizeof(LensInfo) == 48, "the lens description is 48 bytes");

// The auto-focus region as the controller keeps it.
struct LensRegion {
  uint16_t width, height, left, bottom;  // bottom: distance of the lower edge from the frame's
};

class LensControl {
 public:
  virtual ~LensControl() = default;
  // A lens event record as the camera sent it; false for records of unknown
  // kinds, too short for their kind or counting no pixels, which change nothing.
  virtual bool OnEvent(const uint8_t* data, size_t length) = 0;
  virtual void SetMode(uint32_t mode, bool fixedWorkingDistance, uint32_t nearDistance, uint32_t farDistance) = 0;
  // A new region, or the whole frame.
  virtual void SetRegion(const LensRegion& region, bool wholeFrame) = 0;
  virtual LensRegion Region() const = 0;
  virtual void SetAperture(int8_t step) = 0;
  // Position counted from the lower end of the focus travel.
  virtual void SetFocusPosition(int32_t offset) = 0;
  // Mode, result of the last auto-focus run, and whether the aperture steps are known.
  virtual void State(int32_t* mode, int32_t* result, int32_t* apertureReady) const = 0;
  // Where the continuous watch stands: 0 before it runs, then its step.
  virtual int32_t WatchState() const = 0;
  virtual LensInfo Info() const = 0;
  // Puts back an aperture step and a focus motor position the host stored.
  virtual void RestoreRequests(int8_t step, int32_t position) = 0;
};

// Builds the controller of a lens reached through `sink`; null when its
// worker cannot start.
using LensFactory = std::unique_ptr<LensControl> (*)(bool isGigE, IAF* sink);
void SetLensFactory(LensFactory factory);
LensFactory GetLensFactory();

}  // namespace vantrel

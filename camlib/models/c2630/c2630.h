// The 2630 family: a CMOS board whose frames arrive in the block plan of
// Calc2630 (a last block up to 32 bytes short is taken, the rest follows).
#pragma once

#include <cstdint>

#include "models/cmos/cmos.h"

namespace vantrel {

class C2630 : public CCmos {
 public:
  HRESULT Set2630Format(uint16_t a, uint16_t b);
  bool OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context) override;

 protected:
  using CCmos::CCmos;
};

}  // namespace vantrel

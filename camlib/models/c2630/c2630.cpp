#include "models/c2630/c2630.h"

#include "base/trace.h"
#include "host/clock.h"

namespace vantrel {

HRESULT C2630::Set2630Format(uint16_t a, uint16_t b) {
  LOG_DEBUG("%s: %hu, %hu", "Set2630Format", a, b);
  const HRESULT hr = VenReq({kOut, 0x11, a, b}, nullptr, 0, nullptr, true);
  if (revision < 2) host::SleepMs(20);
  return hr;
}

bool C2630::OnGrabPacket(GrabPlan& plan, uint32_t slot, void*) {
  return TakeBlock(plan, slot, CheckBlock2630(plan, plan.read[slot]));
}

}  // namespace vantrel

#include "camera/front_buffer.h"

#include <new>

#include "api/dllcfg.h"

namespace vantrel {

FrontBufferImpl::FrontBufferImpl(const CamModel* m, Implcfg* c)
    : rateRing(new (std::nothrow) FrameRateSample[kRateSamples]()),
      model(m),
      cfg(c),
      frontCount(Cfg().FrontEnd),
      backCount(Cfg().BackEnd),
      freeEvent(new (std::nothrow) Event(false, true)),
      filledEvent(new (std::nothrow) Event(false, false)) {}

FrontBufferImpl::~FrontBufferImpl() = default;

}  // namespace vantrel

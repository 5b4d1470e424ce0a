// BaseImpl: the frame-rate slots and the binning byte of a front buffer.
#include "camera/base_impl.h"
#include "host/clock.h"

namespace vantrel {

HRESULT BaseImpl::get_FrameRate(uint32_t* frames, uint32_t* time, uint32_t* total) {
  return FrameRate(frames, time, total, host::TickCountMs());
}

HRESULT BaseImpl::get_FrameCounters(uint32_t* frames, uint32_t* time, uint32_t* total, uint32_t* delivered,
                                    uint32_t* totalDelivered) {
  return FrameCounters(frames, time, total, delivered, totalDelivered, host::TickCountMs());
}

uint8_t BaseImpl::FrontBinByte() const { return DeviceBinByte(); }

}  // namespace vantrel

// The camera object's raw device access that only a USB board has: free
// vendor requests, the transfer counters, the FPGA version word and the
// FPGA's programming.
#include "camera/base_impl.h"
#include "usb/cusb.h"

namespace vantrel {

// Masked requests carry value and index masked with this session's word,
// the way register requests travel.
HRESULT BaseImpl::UsbVenReq(bool masked, uint8_t request, uint8_t direction, uint16_t index, uint16_t value, void* data,
                            uint32_t length, uint32_t* transferred) {
  VenReqSetup s{direction, request, value, index};
  if (masked) s = Masked(s, usb->maskWord);
  return usb->VenReq(s, data, length, transferred, false);
}

void BaseImpl::UsbTransferCounters(uint32_t* blocks, uint32_t* badBlocks) const {
  *blocks = usb->blocksReceived;
  *badBlocks = usb->badBlocks;
}

HRESULT BaseImpl::UsbFpgaVersion(uint16_t* word) { return usb->GetFpgaVersion(word); }

// An update replaces the flash FPGA's whole configuration: program, then verify.
HRESULT BaseImpl::UsbWriteFirmwareImage(const uint8_t* file, uint32_t length, ProgressCallback fn, void* ctx) {
  constexpr int kProgramAndVerify = 4;
  return usb->bWriteFirmwareImage(kProgramAndVerify, file, length, fn, ctx);
}

}  // namespace vantrel

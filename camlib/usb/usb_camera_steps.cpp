// The camera object's steps that speak to a USB board directly: the start
// and stop requests of its protocol revision, its block counters and its
// release. They live beside the transport so that the camera object itself
// serves every transport without knowing the USB one.
#include "base/hresult.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/catalogue.h"
#include "usb/board_registers.h"
#include "usb/cusb.h"

namespace vantrel {
namespace {

// Boards from this firmware revision on start and stop by one request.
constexpr uint16_t kNewProtocol = 256;
constexpr uint8_t kNewStartRequest = 0x8A;
constexpr uint8_t kNewStopRequest = 0x8B;
constexpr uint8_t kLegacyStartStep = 3;
constexpr uint8_t kTriggerExternalMode = 2;

}  // namespace

HRESULT BaseImpl::StartUsbTransport() {
  device->streamHalted = false;
  if ((device->GetCaps() & devcap::kHostLut) && device->triggerMode == kTriggerExternalMode)
    usb->bWriteReg(boardreg::kTriggerInput, device->triggerParam ? 1 : 0);
  if (usb->revision < kNewProtocol) return usb->bLegacyInit(kLegacyStartStep);
  LOG_DEBUG("%s", "bNewStart");
  return usb->VenReq({kOut, kNewStartRequest, 0, 0}, nullptr, 0, nullptr, true);
}

void BaseImpl::StopUsbTransport(uint64_t flags) {
  if (usb->revision < kNewProtocol) {
    if (flags & modelflag::kFan) device->SetFan(0);
    if ((flags & modelflag::kCooled) == modelflag::kCooled) device->SetTEC(0);
    usb->CloseUSB();
  } else {
    LOG_DEBUG("%s", "bNewStop");
    usb->VenReq({kOut, kNewStopRequest, 0, 0}, nullptr, 0, nullptr, true);
  }
}

void BaseImpl::TraceUsbStats() const {
  LOG_DEBUG("%s: grab ok = %u, retry = %u, err = %u, sequencegap = %u, directretry = %u, badpacket = %u", "stopStep",
            grabOk, grabRetry, grabErr, sequenceGap, usb->blockRetries, usb->badBlocks);
}

void BaseImpl::CloseUsbDevice() { usb->CloseUSB(); }

void BaseImpl::ReleaseUsbDevice() {
  if (usb->revision > 255 || LogOn(kFlagBareOpen)) usb->CloseUSB();
  usb->DelHandle();
}

HRESULT BaseImpl::UsbTecTarget(int32_t* target) const { return usb->GetTECTarget(target); }

uint32_t BaseImpl::UsbBlocksReceived() const { return usb->blocksReceived; }

}  // namespace vantrel

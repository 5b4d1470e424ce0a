// CUsb open and close of the USB connection, and frame reads as a queue of
// overlapped block reads.
#include <chrono>
#include <cstring>
#include <new>
#include <random>
#include <thread>

#include "base/dllcfg.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "host/usb_driver.h"
#include "usb/cusb.h"
#include "usb/handle_table.h"
#include "usb/mask.h"

namespace vantrel {
namespace {

// The device's settle times run on the device clock (host/clock.h).
using host::SleepMs;
constexpr std::align_val_t kBufferAlign{256};

}  // namespace

HRESULT CUsb::CreateOpenResources() {
  if (model && (model->flag & modelflag::kLensPorts)) pipeEvent = new (std::nothrow) Event(true, false);
  bool ok = !(model && (model->flag & modelflag::kLensPorts)) || pipeEvent;
  for (uint32_t i = 0; ok && i < requestSlots; ++i) ok = (requestEvent[i] = new (std::nothrow) Event(true, false));
  for (uint32_t i = 0; ok && i < requestSlots; ++i)
    ok = (requestBuffer[i] =
              static_cast<uint8_t*>(::operator new(blockSize ? blockSize : 1, kBufferAlign, std::nothrow)));
  return ok ? 0 : E_OUTOFMEMORY;
}

void CUsb::FreeOpenResources() {
  delete pipeEvent;
  pipeEvent = nullptr;
  for (uint32_t i = 0; i < kMaxRequestSlots; ++i) {
    delete requestEvent[i];
    requestEvent[i] = nullptr;
    ::operator delete(requestBuffer[i], kBufferAlign);
    requestBuffer[i] = nullptr;
  }
}

HRESULT CUsb::SelectInterface() {
  int32_t state = 0;
  DWORD got = 0;
  if (!IoctlOk(host::IOCTL_NERILUX_GET_INTERFACE, nullptr, 0, &state, sizeof(state), &got) || state < 0) return E_FAIL;
  if (state > 0) return 0;
  LOG_DEBUG("%s: %hhu", "SetInterface", static_cast<uint8_t>(1));
  uint8_t setting[2] = {0, 1};
  IoctlOk(host::IOCTL_NERILUX_SET_INTERFACE, setting, sizeof(setting), nullptr, 0, nullptr);
  SleepMs(30);
  uint32_t one = 1;
  IoctlOk(host::IOCTL_NERILUX_INTERFACE_DONE, &one, sizeof(one), nullptr, 0, nullptr);
  return 0;
}

HRESULT CUsb::bOpenUSB(bool legacyStart, bool selectInterface) {
  LOG_DEBUG("%s", "bOpenUSB");
  recoveryBudget = static_cast<int32_t>(requestSlots) + 1;
  const HRESULT opened = NewHandle();
  if (device == host::INVALID_HANDLE_VALUE) return opened < 0 ? opened : E_FAIL;
  if (CreateOpenResources() < 0) {
    FreeOpenResources();
    DelHandle();
    return E_OUTOFMEMORY;
  }
  std::mt19937 random(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  maskWord = static_cast<uint16_t>(random());
  host::SetDeviceMaskWord(device, maskWord);
  const uint64_t noSelect = 0xC00000000000040ull;
  if (selectInterface && !(model && (model->flag & noSelect)) && kernelDriver) {
    if (SelectInterface() < 0) return E_FAIL;
  }
  if (revision >= kCurrentRevision) {
    LOG_DEBUG("%s", "bNewOpen");
    return VenReq({kOut, 0x87, 0, 0}, nullptr, 0, nullptr, true);
  }
  if (!legacyStart) return 0;
  for (uint8_t step : {1, 0, 1}) {
    const HRESULT hr = bLegacyInit(step);
    if (hr < 0) return hr;
  }
  return 0;
}

void CUsb::CloseUSB() {
  if (device == host::INVALID_HANDLE_VALUE) return;
  LOG_DEBUG("%s: <--", "CloseUSB");
  if (hropen != E_UNEXPECTED) {
    hropen = E_UNEXPECTED;
    if (revision >= kCurrentRevision) {
      const uint64_t flag = model ? model->flag : 0;
      if (flag & modelflag::kTecOnOff) SetTEC(0);
      if (flag & modelflag::kFan) {
        const ModelSlot* slot = SlotOf(model);
        // The row's fan-off-at-close byte (modeByteB): 0 keeps the fan running.
        if (slot && slot->modeByteB)
          SetFan(0);
        else
          LOG_DEBUG("%s: fan remain", "CloseUSB");
      }
      if (flag & modelflag::kTecOnOff) SleepMs(50);
      LOG_DEBUG("%s", "bNewClose");
      VenReq({kOut, 0x88, 0, 0}, nullptr, 0, nullptr, true);
    } else if (legacyOpen) {
      bLegacyInit(0);
      bLegacyFini();
    }
  }
  // A read that a failed frame left in flight ends before its buffer and event go.
  if (requestEvent[0]) AbortPipe();
  FreeOpenResources();
  blockRetries = blocksReceived = badBlocks = 0;
  counters[0] = counters[1] = 0;
  LOG_DEBUG("%s: -->", "CloseUSB");
}

HRESULT CUsb::bLegacyInit(uint8_t step) {
  LOG_DEBUG("%s: %hhu", "bLegacyInit", step);
  return VenReq({kOut, 0x01, step, 15}, nullptr, 0, nullptr, true);
}

void CUsb::bLegacyFini() {
  LOG_DEBUG("%s: <--", "bLegacyFini");
  uint8_t reply[2] = {};
  if (revision > 4)
    VenReq({kOut, 0x17, 0, 0}, nullptr, 0, nullptr, true);
  else
    VenReq({kIn, 0x17, 0, 0}, reply, 2, nullptr, true);
  LOG_DEBUG("%s: -->", "bLegacyFini");
}

bool CUsb::OnGrabPacket(GrabPlan& plan, uint32_t slot, void*) {
  return TakeBlock(plan, slot, CheckBlock(plan, plan.read[slot]));
}

bool CUsb::TakeBlock(const GrabPlan& plan, uint32_t slot, const BlockVerdict& v) {
  const uint32_t n = plan.read[slot];
  if (!v.accept) {
    LOG_ERROR("%s: bad, read = %u, length = %u, return = %u", "OnGrabPacket", n, v.expected, 0u);
    return false;
  }
  std::memcpy(plan.frame + v.offset, requestBuffer[slot], n);
  LOG_VERBOSE("%s: ok, read = %u, length = %u, return = %u", "OnGrabPacket", n, v.expected, 1u);
  return true;
}

}  // namespace vantrel

#include "gentl/cti_device.h"

#include <algorithm>
#include <cstring>

#include "base/event_codes.h"
#include "base/model_flags.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "gentl/camera_model.h"

namespace vantrel::gentl {
namespace {

constexpr uint32_t kEventGone = 0x81;
// Texts of named information go into a host buffer whose size the caller
// does not pass (the version and date exports): no more is copied then than
// the 16 bytes every camera's version texts fill at most.
constexpr size_t kNamedTextBytes = 16;

uint32_t QuirkBits(const Quirks& q) {
  return (q.activesilicon ? kQuirkActiveSilicon : 0u) | (q.itk ? kQuirkItk : 0u) | (q.cl ? kQuirkCl : 0u);
}

}  // namespace

CtiDevice::CtiDevice(const CamModel* model, Implcfg* cfg, std::shared_ptr<CtiCam> cam, uint32_t claimWaitMs)
    : FeatureDevice(model, cfg, nullptr), cam_(std::move(cam)), session_(cam_, claimWaitMs) {}

CtiDevice::~CtiDevice() { Shut(); }

void CtiDevice::Shut() {
  ops_.reset();
  session_.release();
}

HRESULT CtiDevice::Acquire() {
  if (!cam_) return E_UNEXPECTED;
  const HRESULT hr = session_.acquire([this](FrontBuffer* record) { onframe(record); },
                                      [this] { EvtCallback(kEventGone); }, [this] { EvtCallback(evt::kError); });
  if (hr < 0) return hr;
  const std::shared_ptr<CtiModule> module = cam_->module();
  if (!module) return E_UNEXPECTED;
  const CtiApi* api = &module->api();  // the session keeps the module loaded
  const PortPair camera{CtiReadPort{{api, session_.port(), 0}}, CtiWritePort{{api, session_.port(), 0}}};
  const PortPair grabber{CtiReadPort{{api, session_.deviceHandle(), 0}},
                         CtiWritePort{{api, session_.deviceHandle(), 0}}};
  ops_ = std::make_unique<FeatureOps>(cam_->map(), camera, cam_->grabber(), grabber, QuirkBits(module->quirks()),
                                      module->path());
  return hr;
}

void CtiDevice::Release() { Shut(); }

const TLCamXml* CtiDevice::Map() const { return cam_ ? cam_->map().get() : nullptr; }

uint32_t CtiDevice::GetCameraType() {
  if (!ops_ || !pl_) return 0;
  const HRESULT hr = ops_->ApplyStoredSettings(pl_->pixelFormat, pl_->bayerPattern, binIndex, binMethod, Region());
  LOG_DEBUG("%s: hr = 0x%08x", "firstopen", static_cast<unsigned>(hr));
  return 0;
}

// The producer filled a buffer the camera object lent it: it leaves whatever
// list still holds it and joins the filled frames.
void CtiDevice::onframe(FrontBuffer* record) {
  if (!frames_ || !pl_) return;
  FrontBuffer* b = frames_->getFree(record);
  if (!b) return;  // not one of the pool's records: nothing of it is touched
  pl_->PlbPrepareFrame(b);
  pl_->PlbAutoExposure(b);
  frames_->putFilled(b, pl_->realtime != 0 && triggerMode == 0);
}

HRESULT CtiDevice::StartEngine(FrontBuffer* table, uint32_t count) {
  const CtiSession::Command command = [this](const char* name) {
    return ops_ ? ops_->WriteCommand(name) : E_UNEXPECTED;
  };
  if (count == 0) return session_.startEngine(nullptr, 0, command);
  if (frames_) {
    // Only buffers that exist are lent; and a buffer the pipeline hands back
    // while the engine starts must already go to the producer.
    count = std::min(count, frames_->createdCount());
    frames_->cycl = true;
  }
  const HRESULT hr = session_.startEngine(table, count, command);
  if (hr < 0 && frames_) frames_->cycl = false;
  return hr;
}

HRESULT CtiDevice::AnnounceBuffers(FrontBuffer* buffers, uint32_t count) { return session_.requeue(buffers, count); }

HRESULT CtiDevice::ApplyPixelFormat() {
  if (!ops_ || !pl_) return E_UNEXPECTED;
  return ops_->ApplyPixelFormat(pl_->pixelFormat, pl_->bayerPattern);
}

// The format is the pipeline side's; while streaming the device keeps the one
// its buffers were sized for.
void CtiDevice::SetHighBitDepth(bool) {
  if (!session_.streaming()) ApplyPixelFormat();
}
void CtiDevice::SetPixelFormat(uint8_t) {
  if (!session_.streaming()) ApplyPixelFormat();
}

uint32_t CtiDevice::GetCaps() {
  const uint32_t caps = cam_ && cam_->map() ? CapabilityWord(*cam_->map()) : 0;
  return caps | devcap::CapsOf({}, model && (model->flag & modelflag::kCg3), 0, 0);
}

HRESULT CtiDevice::DdrFlush() { return ops_ ? ops_->WriteCommand("Flush") : E_UNEXPECTED; }

HRESULT CtiDevice::GetNamedInfo(const char* name, void* out, int32_t arg) {
  if (!ops_) return E_UNEXPECTED;
  return ops_->GetNamedInfo(name, out, arg > 0 ? static_cast<size_t>(arg) : kNamedTextBytes);
}

HRESULT CtiDevice::SetBinning(bool updateGrabberSize) {
  return ops_ ? ops_->SetBinning(updateGrabberSize, binIndex, binMethod, Region()) : E_UNEXPECTED;
}

}  // namespace vantrel::gentl

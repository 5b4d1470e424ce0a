#include "pcie/pci_impl.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/event_codes.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/event.h"
#include "host/wtext.h"
#include "pcie/pci_mngr.h"
#include "pcie/pci_port.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::pcie {
namespace {

// How long the engine's request for a free buffer rests when none is free.
constexpr uint32_t kFreeWaitMs = 5;
// A named text's room when the caller gives none.
constexpr size_t kNamedTextBytes = 64;

}  // namespace

PciImpl::PciImpl(std::shared_ptr<PciCam> record, const CamModel* model, Implcfg* cfg)
    : FeatureDevice(model, cfg, nullptr),
      record_(std::move(record)),
      ops_(record_->description(), {PciReadPort(record_->device()), PciWritePort(record_->device())}, nullptr, {}, 0) {}

PciImpl::~PciImpl() { StopStream(); }

// Claiming and releasing: the device semaphore keeps the manager's probe off
// the board while this camera is open.

HRESULT PciImpl::Acquire() {
  if (!record_) return E_UNEXPECTED;
  PciBase& device = *record_->device();
  const bool got = device.semaphore().AcquireFor(kClaimTimeoutMs);
  LOG_DEBUG("%s: %s, id = %s", "acquire", got ? "ok" : "busy", device.id().c_str());
  if (!got) return kErrBusy;
  claimed_ = true;
  provider_ = [this](FrontBuffer* given) { return NextBuffer(given); };
  done_ = [this](FrontBuffer* b, uint32_t bytes) { FrameDone(b, bytes); };
  return S_OK;
}

void PciImpl::Release() {
  if (record_) {
    LOG_DEBUG("%s: id = %s", "release", record_->device()->id().c_str());
    if (claimed_) pcicam_release(record_->device()->id());
    claimed_ = false;
  }
  provider_ = nullptr;
  done_ = nullptr;
}

FrontBuffer* PciImpl::NextBuffer(FrontBuffer* given) {
  if (!frames_) return nullptr;
  FrontBuffer* b = frames_->getFree(given);
  if (!b) {
    // Every buffer waits for the pipeline: the engine asks again at once,
    // so rest until one comes back (or briefly, to see a stop) instead of
    // spinning. The board keeps its frames meanwhile.
    if (frames_->freeEvent) frames_->freeEvent->Wait(kFreeWaitMs);
    return nullptr;
  }
  if (pl_) pl_->PlbPrepareFrame(b);
  return b;
}

uint32_t PciImpl::FrameBytes(const FrontBuffer& b) const {
  const uint64_t w = b.roiActive ? static_cast<uint32_t>(b.rect.right - b.rect.left) : BinnedWidth();
  const uint64_t h = b.roiActive ? static_cast<uint32_t>(b.rect.bottom - b.rect.top) : BinnedHeight();
  const pl::PixelFormatInfo* f = pl::FormatInfo(b.pixelFormat);
  if (!f) return 0;
  const bool packed = b.pixelFormat == pl::kRaw12Pack || b.pixelFormat == pl::kRaw10Pack;
  const uint64_t bytes = packed ? (w * h * f->pipelineBits + 7) / 8 : w * h * f->bytes;
  return static_cast<uint32_t>(std::min<uint64_t>(bytes, UINT32_MAX));
}

void PciImpl::FrameDone(FrontBuffer* b, uint32_t bytes) {
  if (!frames_ || !b) return;
  // One read is one frame: a read that ended early leaves the previous
  // frame's bytes behind its end, so it is dropped as an incomplete frame
  // of the USB path is.
  const uint32_t whole = pl_ ? FrameBytes(*b) : 0;
  if (bytes == 0 || bytes < whole || !pl_) {
    if (bytes && pl_) LOG_DEBUG("%s: bytes = %u, frame = %u", "short", bytes, whole);
    frames_->putFreeTail(b);
    return;
  }
  pl_->PlbAutoExposure(b);
  frames_->putFilled(b, pl_->realtime != 0 && triggerMode == 0);
}

// Streaming.

HRESULT PciImpl::StartEngine(FrontBuffer*, uint32_t count) {
  if (count == 0) {
    StopStream();
    return S_OK;
  }
  if (!provider_ || !done_) return E_UNEXPECTED;  // not acquired
  if (!engine_) {
    // The pipeline side takes a new pixel format while stopped without
    // telling the device; the camera must send what the board is told.
    ApplyPixelFormat();
    engine_ = std::make_shared<PciEng>(record_, pl_ ? pl_->pixelFormat.load() : 0, provider_, done_,
                                       [this] { EvtCallback(evt::kError); });
  }
  const HRESULT hr = engine_->result();
  LOG_DEBUG("%s: hr = 0x%08x", "bEng", static_cast<unsigned>(hr));
  // An engine that could not start runs no loop; kept, it would answer
  // every later start with its old failure.
  if (hr < 0) StopStream();
  // A started engine's status is the start command's byte count. The camera
  // object reads 1 as "the engine cycles the front buffers", which this one
  // never does: success is S_OK.
  return hr < 0 ? hr : S_OK;
}

void PciImpl::StopStream() {
  std::shared_ptr<PciEng> engine = std::move(engine_);
  engine_.reset();
  if (engine)
    LOG_DEBUG("%s: %p", "StopCamera", static_cast<void*>(engine.get()));
  else
    LOG_DEBUG("%s: sfalse", "StopCamera");
}

HRESULT PciImpl::DdrFlush() {
  if (const std::shared_ptr<PciEng> engine = engine_) {
    LOG_DEBUG("%s", "flush");
    engine->Control(kStreamFlushCode);
  }
  return ops_.WriteCommand("Flush");
}

// The settings a first open applies: pixel format, binning, region.

uint32_t PciImpl::GetCameraType() {
  // A camera whose claim failed leaves the board to the camera that holds it.
  if (hropen < 0) return 0;
  ApplyPixelFormat();
  SetBinning(false);
  ops_.WriteRoi(Region());
  return 0;
}

HRESULT PciImpl::ApplyPixelFormat() {
  const gentl::TLCamXml* map = ops_.camera();
  if (!map) return E_UNEXPECTED;
  if (map->pixelFormats.size() <= 1) return S_FALSE;
  return ops_.ApplyPixelFormat(pl_ ? pl_->pixelFormat.load() : 0, pl_ ? pl_->bayerPattern : 4);
}

void PciImpl::SetHighBitDepth(bool) {
  if (!engine_) ApplyPixelFormat();
}
void PciImpl::SetPixelFormat(uint8_t) {
  if (!engine_) ApplyPixelFormat();
}

HRESULT PciImpl::SetBinning(bool) { return ops_.SetBinning(false, binIndex, binMethod, Region()); }

// Feature writes and reads, one named feature each.

uint32_t PciImpl::GetCaps() { return ops_.GetCaps(model ? model->flag : 0); }

// A GenTL camera answers "cti" and "ctipath"; a PCIe camera has no producer.
HRESULT PciImpl::GetNamedInfo(const char* name, void* out, int32_t arg) {
  if (!name) return E_POINTER;
  const std::string_view key(name);
  if (key == "cti" || key == "ctipath") return E_NOTIMPL;
  return ops_.GetNamedInfo(name, out, arg > 0 ? static_cast<size_t>(arg) : kNamedTextBytes);
}

namespace {

// The camera object of a PCIe camera: the object every handle has, the PCIe
// device and the pipeline side in one object.
class ImplPci final : public BaseImpl, public PciImpl, public PlBase {
 public:
  ImplPci(std::shared_ptr<PciCam> record, const CamModel* model, std::unique_ptr<Implcfg> cfg)
      : BaseImpl(model, std::move(cfg)),
        PciImpl(std::move(record), model, BaseImpl::cfg),
        PlBase(model, BaseImpl::cfg) {
    JoinParts(static_cast<Cam*>(this), static_cast<PlBase*>(this), static_cast<CIo*>(this));
    Bind(static_cast<FrontBufferImpl*>(this), static_cast<PlBase*>(this));
    if (const gentl::TLCamXml* map = ops().camera()) {
      const std::string& sn = map->deviceId;
      const size_t n = std::min(sn.size(), sizeof serialNumber - 1);
      std::memcpy(serialNumber, sn.data(), n);
      serialNumber[n] = 0;
      serialLength = static_cast<int32_t>(n);
    }
  }
  ~ImplPci() override { StopStream(); }

  void Destroy() override { delete this; }
  void Delete() override { delete this; }

  HRESULT StartCamera(uint32_t res) override {
    PlBase::InitPipeLineStep1(static_cast<uint8_t>(res));
    PciImpl::SetTriggerMode();
    return S_OK;
  }
  HRESULT StopCamera() override {
    StopStream();
    return S_OK;
  }
  HRESULT SwitchStillResolution(uint32_t, int32_t, int32_t) override { return S_OK; }
  StillGrabResult GrabStill(void*, void*, int32_t, void*, uint32_t) override { return StillGrabResult{}; }
};

}  // namespace

ICam* new_pcicam(const char16_t* id, const char16_t* params) {
  if (!id) return nullptr;
  const std::shared_ptr<PciCam> record = pcicam_find(host::ToUtf8(id));
  if (!record || !record->model()) return nullptr;
  const CamModel* model = record->model();
  LOG_DEBUG("%s: sn = %s, model = %s", "new_pcicam",
            record->description() ? record->description()->deviceId.c_str() : "", host::ToUtf8(model->name).c_str());
  auto cfg = std::make_unique<Implcfg>(model->name, params);
  auto* object = new ImplPci(record, model, std::move(cfg));
  // As with a USB device that another process holds, a camera whose claim
  // fails comes back; its open result is the claim's answer.
  object->FirstOpen();
  LOG_DEBUG("%s: h = %p", "new_pcicam", static_cast<void*>(object));
  return static_cast<ICam*>(static_cast<BaseImpl*>(object));
}

}  // namespace vantrel::pcie

#include "gige/gige_camera.h"

#include <memory>

#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/pl_base.h"
#include "gige/manager.h"
#include "host/wtext.h"

namespace vantrel::gige {
namespace {

// The device part: the connection's session and events. Operations the
// connection does not carry yet answer E_NOTIMPL, as for a device that
// lacks the feature.
class GDevice : public Cam {
 public:
  GDevice(const CamModel* model, Implcfg* cfg, std::shared_ptr<GCam> cam) : Cam(model, cfg, nullptr), cam_(std::move(cam)) {}

  bool IsOpened() override { return cam_->isOpen(); }
  HRESULT Acquire() override {
    const bool busyCheck = cfg && cfg->gigeBusy;
    return cam_->open(busyCheck, [this](uint32_t code, uint32_t value, const void* data) {
      EvtCallback(code, value, data);
    });
  }
  void Release() override { cam_->close(); }
  HRESULT DeviceReset() override { return E_NOTIMPL; }
  HRESULT IspEn(bool) override { return E_NOTIMPL; }
  HRESULT ReadDefect(std::vector<uint8_t>&) override { return E_NOTIMPL; }
  HRESULT NormalizeRoi(RECT*) override { return E_NOTIMPL; }
  HRESULT SetLEDState(uint16_t, uint16_t, uint16_t) override { return E_NOTIMPL; }
  HRESULT ReadEEPROM(uint32_t, uint8_t*, uint32_t) override { return E_NOTIMPL; }
  HRESULT WriteEEPROM(uint32_t, const uint8_t*, uint32_t) override { return E_NOTIMPL; }
  HRESULT GetWord2B(uint16_t*) override { return E_NOTIMPL; }
  HRESULT IspSetWB(const int32_t[3]) override { return E_NOTIMPL; }
  HRESULT IspSetBB(const uint16_t[3]) override { return E_NOTIMPL; }
  HRESULT IspSetMatrix(const double[9]) override { return E_NOTIMPL; }
  HRESULT IspSetAWBRect(const RECT*) override { return E_NOTIMPL; }
  HRESULT IspSetAERect(const RECT*) override { return E_NOTIMPL; }
  HRESULT IspSetABBRect(const RECT*) override { return E_NOTIMPL; }
  HRESULT IspSetGamma(const uint16_t*, uint32_t) override { return E_NOTIMPL; }
  HRESULT Pause(bool) override { return E_NOTIMPL; }
  HRESULT DdrFlush() override { return E_NOTIMPL; }
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }
  HRESULT SetSequencerNumber(uint32_t) override { return E_NOTIMPL; }
  HRESULT GetHwEvent(uint32_t*) override { return E_NOTIMPL; }
  HRESULT SetPortByte(uint32_t, uint8_t, uint32_t) override { return E_NOTIMPL; }
  HRESULT SetTestPattern(int32_t) override { return E_NOTIMPL; }

 protected:
  std::shared_ptr<GCam> cam_;
};

class GImpl final : public BaseImpl, public GDevice, public PlBase {
 public:
  GImpl(const CamModel* model, std::unique_ptr<Implcfg> cfg, std::shared_ptr<GCam> cam)
      : BaseImpl(model, std::move(cfg)), GDevice(model, BaseImpl::cfg, std::move(cam)), PlBase(model, BaseImpl::cfg) {
    this->Cam::resIndex = &this->PlBase::resolution;
    PlBase::device = static_cast<Cam*>(this);
    BaseImpl::device = static_cast<Cam*>(this);
    BaseImpl::pl = static_cast<PlBase*>(this);
  }
  ~GImpl() override {
    if (cam_->isOpen()) cam_->close();
  }

  void Destroy() override { delete this; }
  void Delete() override { delete this; }
  HRESULT StartCamera(uint32_t) override { return E_NOTIMPL; }
  HRESULT StopCamera() override { return S_OK; }
  HRESULT SwitchStillResolution(uint32_t, int32_t, int32_t) override { return E_NOTIMPL; }
  StillGrabResult GrabStill(void*, void*, int32_t, void*, uint32_t) override { return StillGrabResult{}; }
};

}  // namespace

ICam* new_gcam(const char16_t* id, const char16_t* params) {
  std::shared_ptr<GCam> cam = gige_lookup(host::ToUtf8(id));
  if (!cam || !cam->model()) return nullptr;
  auto cfg = std::make_unique<Implcfg>(cam->model()->name, params);
  auto* object = new GImpl(cam->model(), std::move(cfg), cam);
  object->FirstOpen();
  const HRESULT hr = static_cast<Cam*>(object)->hropen;
  if (hr < 0) {
    LOG_ERROR("%s: hr = 0x%08x", "new_gcam", static_cast<unsigned>(hr));
    object->Delete();
    return nullptr;
  }
  return static_cast<ICam*>(static_cast<BaseImpl*>(object));
}

}  // namespace vantrel::gige

#include "gige/gige_camera.h"

#include <cstring>
#include <memory>

#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "gige/gcam.h"
#include "gige/gige_device.h"
#include "gige/manager.h"
#include "host/wtext.h"

namespace vantrel::gige {
namespace {

constexpr uint64_t Bit(unsigned n) { return uint64_t{1} << n; }

// The black level's scale by the deepest raw format the model has.
uint32_t BlackLevelScale(uint64_t f) {
  if (f & (Bit(15) | Bit(14))) return (f & Bit(15)) ? 256 : 64;
  if (f & (Bit(13) | Bit(53) | Bit(55))) return (f & (Bit(13) | Bit(53))) ? 16 : 8;
  if (f & (Bit(12) | Bit(57))) return 4;
  return 1;
}

// The camera object of a GigE camera: the camera object every handle has,
// the GigE device and the pipeline side in one object.
class GImpl final : public BaseImpl, public GDevice, public PlBase {
 public:
  GImpl(const CamModel* model, std::unique_ptr<Implcfg> cfg, std::shared_ptr<GCam> cam)
      : BaseImpl(model, std::move(cfg)), GDevice(model, BaseImpl::cfg, std::move(cam)), PlBase(model, BaseImpl::cfg) {
    JoinParts(static_cast<Cam*>(this), static_cast<PlBase*>(this), static_cast<CIo*>(this));
    Bind(static_cast<FrontBufferImpl*>(this), static_cast<PlBase*>(this));
    TakeDescription();
    // The camera's events reach the camera object from its open on, not
    // only once it streams.
    InstallNotifications();
  }
  ~GImpl() override {
    if (cam_) {
      cam_->stop();
      if (cam_->isOpen()) cam_->close();
    }
  }

  void Destroy() override { delete this; }
  void Delete() override { delete this; }

  // The start-up hook: the pipeline for the resolution, the trigger mode,
  // then the camera leaves its pause.
  HRESULT StartCamera(uint32_t res) override {
    PlBase::InitPipeLineStep1(static_cast<uint8_t>(res));
    SetTriggerMode();
    if (GDevice::model && (GDevice::model->flag & Bit(18))) Put(61, 1);
    return Put(8, 0);
  }
  HRESULT StopCamera() override {
    if (cam_) cam_->stop();
    return S_OK;
  }
  HRESULT SwitchStillResolution(uint32_t, int32_t, int32_t) override { return E_NOTIMPL; }
  StillGrabResult GrabStill(void*, void*, int32_t, void*, uint32_t) override { return StillGrabResult{}; }
  void OnDefectData(const uint8_t* data, uint32_t length) override { StoreDefectBlock(data, length); }

 private:
  // What the self-description gives the pipeline side at construction.
  void TakeDescription() {
    const GDesc& d = Desc();
    const uint64_t f = GDevice::model ? GDevice::model->flag : 0;
    if (f & Bit(43)) {
      const GPara* p = Para(33);
      lightSource = static_cast<uint16_t>(p ? p->def : 0);
    }
    if (f & Bit(22)) {
      const GPara* p = Para(18);
      blackLevel = static_cast<uint16_t>((p ? p->def : 0) * BlackLevelScale(f));
    }
    for (int i = 0; i < 3; ++i) initWbGain[i] = d.wb[i];
    std::memcpy(colorMatrix, d.matrix, sizeof(colorMatrix));
    if (!d.sn.empty() && d.sn.size() <= 31) {
      std::memcpy(serialNumber, d.sn.c_str(), d.sn.size() + 1);
      serialLength = static_cast<int32_t>(d.sn.size());
    }
  }
};

}  // namespace

ICam* new_gcam(const char16_t* id, const char16_t* params) {
  std::shared_ptr<GCam> cam = gige_lookup(host::ToUtf8(id));
  if (!cam || !cam->model()) return nullptr;
  const GDesc& d = cam->desc();
  LOG_DEBUG("%s: sid = %s, oem = %s, model = %s", "new_gcam", d.sid.c_str(), d.oem.c_str(), d.model.c_str());
  auto cfg = std::make_unique<Implcfg>(cam->model()->name, params);
  return (new GImpl(cam->model(), std::move(cfg), cam))->FirstOpened("new_gcam");
}

}  // namespace vantrel::gige

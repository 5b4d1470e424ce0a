#include "gentl/cti_camera.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "gentl/camera_model.h"
#include "gentl/cti_device.h"
#include "gentl/enumeration.h"
#include "gentl/producer.h"
#include "host/wtext.h"

namespace vantrel::gentl {
namespace {

// The camera object every handle has, the GenTL device and the pipeline side
// in one object.
class ImplCti final : public BaseImpl, public CtiDevice, public PlBase {
 public:
  ImplCti(const CamModel* model, std::unique_ptr<Implcfg> cfg, std::shared_ptr<CtiCam> cam)
      : BaseImpl(model, std::move(cfg)), CtiDevice(model, BaseImpl::cfg, cam), PlBase(model, BaseImpl::cfg) {
    JoinParts(static_cast<Cam*>(this), static_cast<PlBase*>(this), static_cast<CIo*>(this));
    Bind(static_cast<FrontBufferImpl*>(this), static_cast<PlBase*>(this));
    const std::string& sn = cam->map()->deviceId;
    const size_t n = std::min(sn.size(), sizeof serialNumber - 1);
    std::memcpy(serialNumber, sn.data(), n);
    serialNumber[n] = 0;
    serialLength = static_cast<int32_t>(n);
  }
  // The stream and the device go before the parts they call into.
  ~ImplCti() override { Shut(); }

  void Destroy() override { delete this; }
  void Delete() override { delete this; }

  // The start-up hook: the pipeline for the resolution, then the trigger mode.
  HRESULT StartCamera(uint32_t res) override {
    PlBase::InitPipeLineStep1(static_cast<uint8_t>(res));
    SetTriggerMode();
    return S_OK;
  }
  HRESULT StopCamera() override {
    StartEngine(nullptr, 0);
    return S_OK;
  }
  HRESULT SwitchStillResolution(uint32_t, int32_t, int32_t) override { return S_OK; }
  StillGrabResult GrabStill(void*, void*, int32_t, void*, uint32_t) override { return StillGrabResult{}; }
  void OnDefectData(const uint8_t*, uint32_t) override {}
};

}  // namespace

ICam* new_cticam(const char16_t* id, const char16_t* params) {
  if (!id || id[0] != u'^' || !cticam_manager()) return nullptr;
  std::shared_ptr<CtiCam> cam = cticam_lookup(host::ToUtf8(id));
  if (!cam || !cam->model() || !cam->map()) return nullptr;
  LOG_DEBUG("%s: sn = %s, model = %s", "new_cticam", cam->map()->deviceId.c_str(),
            host::ToUtf8(cam->model()->name).c_str());
  auto cfg = std::make_unique<Implcfg>(cam->model()->name, params);
  // A camera that did not open (its interface held by another, the device
  // refused) is no handle: the open fails here.
  return (new ImplCti(cam->model(), std::move(cfg), cam))->FirstOpened("new_cticam");
}

}  // namespace vantrel::gentl

// UCMOS13500KPB's camera: UCMOS13500KPA's two-board 4096 x 3288 sensor's
// camera with its exposure's lines truncated.
#include "models/group20/ucmos13500kpb.h"

#include "models/group20/sensor_4096_two_board_camera.h"

namespace vantrel::group20::ucmos13500kpb {
namespace {

class Camera : public TwoBoard4096Camera {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : TwoBoard4096Camera(model, cfg, path, true) {}
};

}  // namespace

ICam* NewUcmos13500kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos13500kpb

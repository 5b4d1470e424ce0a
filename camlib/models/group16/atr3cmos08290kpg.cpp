// ATR3CMOS08290KPG's camera: the colour sibling of ATR3CMOS08290KMC on the
// same cooled board's bodies (models/common/cooled_board_3840_24.h): its
// start-up sets up the on-board colour processing last.
#include "models/group16/atr3cmos08290kpg.h"

#include "models/common/cooled_board_3840_24.h"
#include "usb/impl_usb.h"

namespace vantrel::group16::atr3cmos08290kpg {
namespace {

class Camera : public SoftwareTriggerCooled3840At24<Camera> {
 public:
  static constexpr BoardChipCheck kOpen = atr3cmos08290kmb::kOpen;

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SoftwareTriggerCooled3840At24(kCamera, cooled3840at24::kModeRows, model, cfg, path) {}

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    return StartUpCooled(cooled3840at24::kRunning, std::size(cooled3840at24::kRunning));
  }
};

}  // namespace

ICam* NewAtr3cmos08290kpg(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group16::atr3cmos08290kpg

// ATR3CMOS08290KPD's camera. A class of its own: it runs the cooled 24 MHz
// board's bodies (models/common/cooled_board_3840_24.h) and differs from
// that board's first monochrome camera in its sample width, switched with
// the stream paused, and in the set-up of the on-board colour processor
// that its description asks its start-up for.
#include "models/group15/atr3cmos08290kpd.h"

#include "models/common/cooled_board_3840_24.h"

namespace vantrel::group15::atr3cmos08290kpd {
namespace {

class Camera : public CooledBoard3840At24<Camera> {
 public:
  static constexpr BoardChipCheck kOpen = atr3cmos08290kmb::kOpen;

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CooledBoard3840At24(kCamera, board3840at24::kModeRows, model, cfg, path) {}

  void SetHighBitDepth(bool) override { SwitchSampleWidthPaused(); }  // 20

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    return StartUpCooled(atr3cmos08290kmb::kRunningWithBlack, std::size(atr3cmos08290kmb::kRunningWithBlack));
  }
};

}  // namespace

ICam* NewAtr3cmos08290kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group15::atr3cmos08290kpd

// ATR3CMOS08290KMC: the cooled monochrome 3840 x 2160 camera on ATR3CMOS08290KMB's board
// bodies (open, window, frame memory, frame period, start-up, still switch
// and cooling), with a software trigger only, no sequencer and a sample
// width switched with the stream paused. Its analogue set is known only in
// part: the camera runs against the simulator only.
// A class of its own: the cooled board's bodies are a camera of their own
// (models/common/cooled_board_3840_24.h); this camera differs from that one in its trigger,
// start step and sample-width switch.
#include <iterator>

#include "models/common/cooled_board_3840_24.h"
#include "models/group04/atr3cmos08290kmc.h"

namespace vantrel {
namespace {

using namespace group04::atr3cmos08290kmc;

class Atr3cmos08290kmc : public SoftwareTriggerCooled3840At24<Atr3cmos08290kmc> {
 public:
  static constexpr BoardChipCheck kOpen = atr3cmos08290kmb::kOpen;

  Atr3cmos08290kmc(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SoftwareTriggerCooled3840At24(kCamera, kModeRows, model, cfg, path) {}

  HRESULT SensorInit(uint32_t) override { return StartUpCooled(kRunning, std::size(kRunning)); }  // ICam 194
};

}  // namespace

ICam* NewAtr3cmos08290kmcCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos08290kmc>>(path, std::move(cfg), model);
}

}  // namespace vantrel

// ATR3CMOS08290KMC: the cooled monochrome 3840 x 2160 camera on ATR3CMOS08290KMB's board
// bodies (open, window, frame memory, frame period, start-up, still switch
// and cooling), with a software trigger only, no sequencer and a sample
// width switched with the stream paused. Its analogue set is known only in
// part: the camera runs against the simulator only.
// The camera is its description on the generic USB camera of the cooled
// board (models/common/cooled_board_3840_24.h); it differs from
// ATR3CMOS08290KMB in its trigger, start step and sample-width switch.
#include <iterator>

#include "models/common/cooled_board_3840_24.h"
#include "models/group04/atr3cmos08290kmc.h"

namespace vantrel {
namespace {

using namespace group04::atr3cmos08290kmc;

constexpr Cooled3840At24 kCooled = {kCamera, kModeRows, kRunning, std::size(kRunning), true, true};

}  // namespace

ICam* NewAtr3cmos08290kmcCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCooled3840At24Camera(kCooled, path, std::move(cfg), model);
}

}  // namespace vantrel

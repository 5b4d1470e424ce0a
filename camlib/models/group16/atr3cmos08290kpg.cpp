// ATR3CMOS08290KPG's camera: the colour sibling of ATR3CMOS08290KMC on the
// generic USB camera of the same cooled board
// (models/common/cooled_board_3840_24.h): its start-up sets up the
// on-board colour processing last.
#include "models/group16/atr3cmos08290kpg.h"

#include "models/common/cooled_board_3840_24.h"

#include <iterator>

namespace vantrel::group16::atr3cmos08290kpg {
namespace {

constexpr Cooled3840At24 kCooled = {
    kCamera, cooled3840at24::kModeRows, cooled3840at24::kRunning, std::size(cooled3840at24::kRunning), true, true};

}  // namespace

ICam* NewAtr3cmos08290kpg(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCooled3840At24Camera(kCooled, path, std::move(cfg), model);
}

}  // namespace vantrel::group16::atr3cmos08290kpg

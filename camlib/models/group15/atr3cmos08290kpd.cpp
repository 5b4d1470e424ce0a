// ATR3CMOS08290KPD's camera: its description on the generic USB camera of
// the cooled 24 MHz board (models/common/cooled_board_3840_24.h). It
// differs from that board's first monochrome camera in its sample width,
// switched with the stream paused, and in the set-up of the on-board
// colour processor that its description asks its start-up for.
#include "models/group15/atr3cmos08290kpd.h"

#include "models/common/cooled_board_3840_24.h"

#include <iterator>

namespace vantrel::group15::atr3cmos08290kpd {
namespace {

constexpr Cooled3840At24 kCooled = {kCamera,
                                    board3840at24::kModeRows,
                                    atr3cmos08290kmb::kRunningWithBlack,
                                    std::size(atr3cmos08290kmb::kRunningWithBlack),
                                    false,
                                    true};

}  // namespace

ICam* NewAtr3cmos08290kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCooled3840At24Camera(kCooled, path, std::move(cfg), model);
}

}  // namespace vantrel::group15::atr3cmos08290kpd

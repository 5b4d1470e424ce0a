// ATR3CMOS07040KMA: a cooled monochrome 3200 x 2200 sensor reached through
// the board's bridge registers (0x1000 + page) in bulk lists, read in full
// or as a 1600 x 1100 crop, with a board that times lines (B 0x0700, clocks
// of 50 MHz), a TEC, fan, heater and tail light. Its start-up program is
// known only in part: the camera runs against the simulator only. A
// description (atr3cmos07040kma.h) read by the bridged sensors' camera
// (bridged_bulk_camera.cpp).
#include "models/group02/atr3cmos07040kma.h"

#include "models/group02/factories.h"

namespace vantrel {

ICam* CreateAtr3cmos07040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridgedBulkCamera(atr3cmos07040kma::kSensor, path, std::move(cfg), model);
}

}  // namespace vantrel

// ATR3CMOS46370KMA: a cooled monochrome 8256 x 5616 Sony sensor with five
// readout modes, a TEC, fan and heater, run against the simulator only (its
// programs are known only in part). The generic USB camera carrying its
// cooled bulk-list board (board/stepped_bulk_list_board.h) and its sensor
// (sensor/sensor_8256_cooled.h, which says why it is one of its own).
#include "models/board/stepped_bulk_list_board.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_8256_first.h"
#include "models/common/usb_camera.h"
#include "models/group02/factories.h"
#include "models/sensor/sensor_8256_cooled.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

// The board: the later flush with its FIFO reset, no standby at the stop,
// windows of at least 128 x 64 rounded at every resolution; a trigger-mode
// switch resets the FIFO 20 ms after the frame count instead of flushing.
constexpr BulkListBoardDesc kBoard = {true, false, 128, 64, false, BulkTriggerSwitch::kSettle};

// The chip it polls at the open, its frames' trailer and processor; the
// trailer's record is not kept.
constexpr UsbModelConsts Consts() {
  UsbModelConsts c = SonyBulkConsts(0x294A, 180.0);
  c.trailerRecorded = false;
  return c;
}

}  // namespace

ICam* CreateAtr3cmos46370kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[](CUsb& usb) -> std::unique_ptr<class Board> {
                         return std::make_unique<CooledSteppedBulkListBoard>(static_cast<CSonyCmos&>(usb), kBoard,
                                                                             Consts(), BoardCooling());
                       },
                       [] {
                         return NewSensor8256Cooled({sensor294a::BlackLevelByte, sensor8256::ResetToMode});
                       }});
}

}  // namespace vantrel

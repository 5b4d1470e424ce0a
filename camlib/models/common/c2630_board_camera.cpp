#include "models/common/c2630_board_camera.h"

#include "models/board/c2630_board.h"
#include "models/cmos/cmos.h"
#include "models/common/usb_camera.h"

namespace vantrel {

ICam* NewC2630BoardCamera(const C2630BoardDesc& board, uint32_t requestSlots, const C2630SensorMaker& makeSensor,
                          const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [&board, requestSlots](CUsb& usb) {
        CCmos& cmos = static_cast<CCmos&>(usb);
        return std::make_unique<C2630Board>(cmos, cmos, board, requestSlots);
      },
      makeSensor);
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel

/*
 * Pairs a maker of the CMOS board with a maker of the sensor on it and hands both to the CMOS USB
 * camera; either one description feeds both makers, or the caller brings its own sensor maker.
 */
#include "models/common/cmos_camera.h"

#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/common/usb_camera.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {

ICam* NewCmosCamera(const CmosSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [&sensor](CUsb& usb) {
        // The cast is unchecked, so these parts fit only a transport that really is a CCmos.
        CCmos& cmos = static_cast<CCmos&>(usb);
        return std::make_unique<CmosLogicBoard>(cmos, cmos, sensor);
      },
      [&sensor](CmosLogicBoard& board) { return std::make_unique<CmosSensorRules>(board, sensor); });
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

ICam* NewCmosBoardCamera(const CmosBoardDesc& board, const CmosSensorMaker& makeSensor, const char16_t* path,
                         std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  // The board maker holds the description by reference, so the description must outlive the
  // maker's last call.
  const UsbCameraParts parts = BoardThenSensor(
      [&board](CUsb& usb) {
        CCmos& cmos = static_cast<CCmos&>(usb);
        return std::make_unique<CmosLogicBoard>(cmos, cmos, board);
      },
      makeSensor);
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel

// The cameras of the Sony sensors reached only through the cooled bulk-list
// boards' bridge (bridged_bulk_sensor.h): the generic USB camera carrying
// the board (board/bridged_bulk_board.h) and the sensor
// (sensor/bridged_sensor.h) that read a model's description.
#include "models/board/bridged_bulk_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/bridged_sensor.h"
// After the camera's interfaces: the description's record helper Board()
// hides the board class's name where it is declared first.
#include "models/common/bridged_bulk_sensor.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

ICam* NewBridgedBulkCamera(const BridgedBulkSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  const BoardCooling cooling(sensor.board.bulkCooling ? BoardCooling::Writes::kBulk : BoardCooling::Writes::kSingle,
                             sensor.tecReportsFailures, sensor.tecDrivePauseMs);
  // A trigger-mode switch lets the frame count settle 20 ms before the flush.
  BulkListBoardDesc desc = BulkBoardDescOf(sensor.bulk);
  desc.triggerSwitch = BulkTriggerSwitch::kSettleFlush;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&sensor, cooling, desc](CUsb& usb) -> std::unique_ptr<class Board> {
                         return std::make_unique<BridgedBulkBoard>(static_cast<CSonyCmos&>(usb), sensor.board, desc,
                                                                   cooling);
                       },
                       [&sensor] { return NewBridgedSensor(sensor); }});
}

}  // namespace vantrel

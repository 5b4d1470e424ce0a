// U3CMOS16160KPB's camera: the generic USB camera holding the
// first-generation Sony board (the version word read at open its logic
// version and the board generation, no gate of its own, its still grab
// keeping the second frame, 52 bytes after a frame on the later generation
// and 4 on the earlier) and the 4632 x 3488 sensor
// (models/sensor/u3cmos16160_sensor.h).
#include "models/group21/u3cmos16160kpb.h"

#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/u3cmos16160_sensor.h"
#include "models/sonycmos/sensor_1200_desc.h"

namespace vantrel::group21::u3cmos16160kpb {
namespace {

using namespace sensor1200;  // NOLINT: the board's registers

// Chip 0x1200 in 0xFFFF, read at once and 30 ms after each miss, for 2 s;
// then the version word in 0xFEFF, whose read's result is the open's.
constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 0, 30, false, kVersionRegister, false, false, 2000};
constexpr SonyBoardSensor kBoard = {kOpen, 0, 52, 7440};

}  // namespace

ICam* NewU3cmos16160kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.storedVersion = true;
  form.stillSecondFrame = true;
  form.noGate = true;
  form.earlierTrailerBytes = 4;
  form.laterFrom = sensor4632::kKpbLaterFrom;
  form.laterTo = sensor4632::kKpbLaterTo;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); },
                       [] { return sensor4632::NewU3cmos16160kpbSensor(); }});
}

}  // namespace vantrel::group21::u3cmos16160kpb

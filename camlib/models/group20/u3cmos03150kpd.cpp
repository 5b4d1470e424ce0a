// U3CMOS03150KPD's camera: the generic USB camera holding the
// first-generation Sony board, without a gate of its own and its frames
// width x height samples (two bytes each past 8 bits) with nothing behind
// them, and the sensor that is reset and programmed anew for every change
// (models/sensor/u3cmos03150kpd_sensor.h); the pipeline side takes the
// resolutions' exposure ranges.
#include "models/group20/u3cmos03150kpd.h"

#include <iterator>

#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sensor_2048_direct_desc.h"
#include "models/sensor/u3cmos03150kpd_sensor.h"

namespace vantrel::group20::u3cmos03150kpd {
namespace {

constexpr SonyBoardSensor kBoard = {{}, 0, 0, static_cast<int32_t>(sony2048::kFirstLine)};

}  // namespace

ICam* NewU3cmos03150kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.noGate = true;
  form.bareFrames = true;
  form.bareWideSamples = true;
  form.exposure = kExposureByResolution;
  form.exposureCount = static_cast<uint8_t>(std::size(kExposureByResolution));
  UsbCameraParts parts{[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); },
                       [] { return sony2048::NewU3cmos03150kpdSensor(); }};
  parts.exposure = kExposureByResolution;
  parts.exposureCount = form.exposureCount;
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel::group20::u3cmos03150kpd

// The cameras of the colour 1280 x 960 Sony sensor: the generic USB camera
// holding the first-generation Sony board (opened by its legacy steps, its
// version word read there unless the board is asked only on request, the
// frames' tail by that word) and the sensor of the model's description.
#include "models/sensor/sensor_1280x960.h"
#include "models/board/sony_first_board.h"
#include "models/common/sensor_1280x960_desc.h"
#include "models/common/usb_camera.h"

namespace vantrel {
namespace {

constexpr FrameRead kFrames = {FrameForm::kExtraByVersion, sensor1280x960::kNewerBoard, 0x0FFF, 100.0, 12};
constexpr FrameRead kBridgedFrames = {FrameForm::kAdded12Bare};
// No chip check at the open, 4 bytes after each frame.
constexpr SonyBoardSensor kBoard = {{}, 0, 4, 0};

}  // namespace

ICam* NewSensor1280x960Camera(const Sensor1280x960Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  const bool bridged = desc.bridgeChipId != 0;
  SonyFirstBoardForm form;
  form.frames = bridged ? &kBridgedFrames : &kFrames;
  form.legacyStepsOpen = true;
  form.versionAtOpen = desc.versionOnRequest ? 0 : bridged ? kBoardVersionWord : sonyreg::kFpgaVersion;
  form.storedVersion = !desc.versionOnRequest;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); },
                       [&desc] { return NewSensor1280x960(desc); }});
}

}  // namespace vantrel

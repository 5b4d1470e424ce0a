// The camera of the cooled Sony CCD board that times its sensor from a line
// offset, a stretched line and a frame (cooled_ccd_board.h): the board's and
// the sensor's identifiers, the link's set-up and the readout timing at
// every start, full or binned 2 x 2, exposure in lines of the frame, gain,
// trigger modes and the family's cooling. Compiled once; a model is its
// description.
#include "models/sonyccd/cooled_ccd_board.h"

#include "models/sonyccd/cooled_ccd_camera.h"

namespace vantrel {

uint32_t CooledCcdBoardStretch(const CooledCcdBoardDesc& d, uint32_t speed, bool usb3, bool highBitDepth) {
  if (speed > 2) return 0;
  return d.stretch[usb3 ? 0 : highBitDepth ? 1 : 2][speed];
}

ICam* NewCooledCcdBoardCamera(const CooledCcdBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CooledCcdBoardCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel

// The cameras of the Sony CCD board of 32-bit registers that times its
// sensor from a line offset, a stretched line and a frame
// (sonyccd/cooled_ccd_board.h, sonyccd/uncooled_ccd_board.h): the generic
// camera carrying the board and the sensor of the model's description.
#include "models/board/sony_ccd_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sony_ccd_sensor.h"
#include "models/sonyccd/cooled_ccd_board.h"
#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel {
namespace {

// The links counted as USB 3 in the catalogue flags.
constexpr uint64_t kUsb3Links = 0x0C00000000000040ull;

// The board as a camera of the description finds it: the cooled cameras of
// the first form pause before the open's first try and between its tries
// for 100 ms, the others 30 ms after each miss; the cooled ones read the
// temperature, choose the trigger source and take the version as read.
SonyCcdBoardDesc BoardOf(const CooledCcdBoardDesc& d, bool firstForm, bool cooled, bool pulseOutputs) {
  return {ccdboard::kBoardId,
          firstForm ? ccdboard::kPollPauseMs : 30u,
          firstForm,
          ccdboard::reg::kRun,
          d.triggerMs,
          ccdboard::reg::kHighBitDepth,
          cooled ? SonyCcdTriggerForm::kSource : SonyCcdTriggerForm::kNoSource,
          cooled ? SonyCcdFpgaForm::kAnyReading : SonyCcdFpgaForm::kKept,
          0,
          cooled,
          pulseOutputs,
          kUsb3Links};
}

}  // namespace

ICam* NewCooledCcdBoardCamera(const CooledCcdBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  const SonyCcdBoardDesc board = BoardOf(desc, true, true, false);
  return NewUsbCamera(
      path, std::move(cfg), model,
      {[board](CUsb& usb) { return NewSonyCcdBoard(usb, board); }, [&desc] { return NewCooledCcdBoardSensor(desc); }});
}

ICam* NewUncooledCcdBoardCamera(const UncooledCcdBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model) {
  const SonyCcdBoardDesc board = BoardOf(desc.board, false, desc.cooled, desc.pulseOutputs);
  return NewUsbCamera(
      path, std::move(cfg), model,
      {[board](CUsb& usb) { return NewSonyCcdBoard(usb, board); }, [&desc] { return NewCcdBoardSensor(desc); }});
}

}  // namespace vantrel

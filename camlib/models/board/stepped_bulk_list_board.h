// A bulk-list board (board/bulk_list_board.h) whose sensor writes through
// the Sony transport beside the board's channel (its sensor writes, lists
// and start-up steps) and takes the camera's steps inside its sequences;
// and one of those with the cooled boards' cooling.
#pragma once

#include "host/clock.h"
#include "models/board/board.h"
#include "models/board/board_cooling.h"
#include "models/board/bulk_list_board.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// The bulk-list board whose sensor also writes through the Sony transport:
// a sample-width switch held in the board's legacy init around the sensor's
// reprogramming, which the bulk-list board alone does not run.
class SteppedBulkListBoard : public BulkListBoard {
 public:
  SteppedBulkListBoard(CSonyCmos& usb, const BulkListBoardDesc& desc, const UsbModelConsts& consts)
      : BulkListBoard(usb, desc, consts), sony_(usb) {}

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  // A sensor that switches the trigger itself does so through the camera.
  void SwitchTrigger(uint8_t mode) override {
    if (Desc().triggerSwitch != BulkTriggerSwitch::kSensor) return BulkListBoard::SwitchTrigger(mode);
    Camera().SensorTrigger(mode);
  }
  CSonyCmos& Usb() { return sony_; }
  CameraSide& Camera() { return *camera_; }

  // The sample width switched with the board held in its legacy init: the
  // board's flag (`high`), then `reprogram` (the sensor's readout and the
  // camera's steps after it), then the frame memory flushed of the frames
  // read at the old width; 10 ms after each of the board's steps.
  template <typename Reprogram>
  void SwitchDepthHeld(bool high, Reprogram&& reprogram) {
    sony_.bLegacyInit(0);
    host::SleepMs(10);
    SetHighBitDepth(high);
    reprogram();
    Flush();
    host::SleepMs(10);
    sony_.bLegacyInit(3);
    host::SleepMs(10);
  }

 private:
  CSonyCmos& sony_;
  CameraSide* camera_ = nullptr;
};

// One whose board carries the cooled boards' cooler, fan, heater and
// thermometer (board/board_cooling.h), written as `cooling` has them.
class CooledSteppedBulkListBoard : public SteppedBulkListBoard {
 public:
  CooledSteppedBulkListBoard(CSonyCmos& usb, const BulkListBoardDesc& desc, const UsbModelConsts& consts,
                             const BoardCooling& cooling)
      : SteppedBulkListBoard(usb, desc, consts), cooling_(cooling) {}

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(Usb(), tenths); }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(Usb(), on != 0); }
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(Usb(), target); }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(Usb(), level); }
  bool SetHeat(uint16_t level, HRESULT* hr) override {
    *hr = cooling_.SetHeat(Usb(), level);
    return true;
  }

 private:
  BoardCooling cooling_;
};

}  // namespace vantrel

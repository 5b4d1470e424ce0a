// What the sensors of the 0x294A line on the first-generation Sony board
// (sensor_294a.cpp, sensor_294a_list.cpp), and the other sensors of that
// board that write the same way, share beyond the sensors that write every
// setting themselves (firststeps::ListSensor, their window counted from the
// left edge): they take the board's frame steps and keep the board and its
// transport at hand. NewSensor294aFirstCamera makes the generic camera of
// such a sensor on the board of a form.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/first_board_steps.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

class Sensor294aFirst : public firststeps::ListSensor, public FirstFrameSteps {
 public:
  explicit Sensor294aFirst(SonyFirstBoard& board) : ListSensor(false), board_(board), cam_(board.Cam()) {
    board.TakeFrameSteps(*this);
  }

 protected:
  HRESULT Run(const RegProgram& p) { return firststeps::Run(board_, p); }
  // The stop of a trigger's count of 0 on a sensor that each trigger
  // restarts: the stream stopped, the frame memory flushed of a frame under
  // way, and no restart, which would read out one more frame; the sensor is
  // left to the next trigger's restart.
  HRESULT StopForTrigger() {
    const HRESULT hr = board_.LegacyStep(0);
    return hr < 0 ? hr : cam_.DdrFlush();
  }

  SonyFirstBoard& board_;
  CSonyCmos& cam_;
};

// The generic camera of `desc`'s sensor on the first-generation board of
// `desc.board` with the services `form` names.
template <class SensorT, class Desc>
ICam* NewSensor294aFirstCamera(const Desc& desc, const SonyFirstBoardForm& form, const char16_t* path,
                               std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([&desc, form](CUsb& usb) { return NewSonyFirstBoard(usb, desc.board, form); },
                      [&desc](SonyFirstBoard& board) { return std::make_unique<SensorT>(desc, board); }));
}

}  // namespace vantrel

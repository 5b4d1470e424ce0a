// What the sensors of the 0x294A line on the first-generation Sony board
// (sensor_294a.cpp, sensor_294a_list.cpp) share: they write their own rows
// on the board, run their whole start in one step, take the board's frame
// steps, and write a window the camera hands them (all zero: the
// resolution's whole frame) as their own window writer does, the window's
// result not being the operation's. NewSensor294aFirstCamera makes the
// generic camera of such a sensor on the board of a form.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

class Sensor294aFirst : public Sensor, public FirstFrameSteps {
 public:
  explicit Sensor294aFirst(SonyFirstBoard& board) : board_(board), cam_(board.Cam()) { board.TakeFrameSteps(*this); }

  // Written by the sensor itself (WriteExposure, WriteGain, WriteSpeed).
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = InitSensor(s);
    return true;
  }
  // Unused: Start runs the whole start.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(s, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    *hr = S_OK;
    return true;
  }

 protected:
  virtual HRESULT InitSensor(const SensorState& s) = 0;
  virtual HRESULT SetWindow(const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) = 0;

  // A program's board rows to the board, its sensor rows over the I2C
  // master.
  HRESULT Run(const RegProgram& p) {
    return RunProgramWith(p, [this](ProgramTarget target, uint16_t reg, uint16_t value) {
      return target == ProgramTarget::kBoard ? board_.Write(reg, value) : board_.WriteSensor(reg, value);
    });
  }

  SonyFirstBoard& board_;
  CSonyCmos& cam_;
};

// The generic camera of `desc`'s sensor on the first-generation board of
// `desc.board` with the services `form` names.
template <class SensorT, class Desc>
ICam* NewSensor294aFirstCamera(const Desc& desc, const SonyFirstBoardForm& form, const char16_t* path,
                               std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  auto made = std::make_shared<SonyFirstBoard*>(nullptr);
  return NewUsbCamera(path, std::move(cfg), model,
                      {[made, &desc, form](CUsb& usb) {
                         std::unique_ptr<SonyFirstBoard> board = NewSonyFirstBoard(usb, desc.board, form);
                         *made = board.get();
                         return std::unique_ptr<Board>(std::move(board));
                       },
                       [made, &desc] { return std::make_unique<SensorT>(desc, **made); }});
}

}  // namespace vantrel

// The Sony-sensor boards of the first generation: a sensor behind the
// board's bridge registers (or its I2C master), the board timing lines
// (0x8000) and frames (0x4000/0x5000) and gating the stream (0x0A00).
// SonyBoardBase holds what every such model's own class does the same way:
// a model is a SonySensor description (sony_sensor.h), or a sensor of its
// own, run by the generic USB camera on the first-generation board
// (models/board/sony_first_board.h); the long-exposure boards' classes
// (models/common/long_exposure_board.h) still stand on SonyBoardBase.
#pragma once

#include <cstdint>

#include "device/catalogue.h"
#include "models/board/sony_board_consts.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

class SonyBoardBase : public CSonyCmos {
 public:
  HRESULT Trigger(uint16_t count) override { return Gate(count); }  // 23
  void SetTriggerMode() override;                                   // 22
  HRESULT NormalizeRoi(RECT* rect) override;                        // 25
  HRESULT SetRealtime(bool on) override;                            // 50
  HRESULT GetFpgaVersion(uint16_t* version) override;               // 146
  // 21: the board's side of a pixel-format change (the pipeline's own
  // SetPixelFormat, the stored format's setter, stays its own).
  void SetPixelFormat(uint8_t previous) override { SwitchPixelFormat(previous); }
  // 156: the rectangle (all zero: the resolution's whole frame) to the
  // model's window writer.
  HRESULT WriteRoi(const RECT* rect) override;
  // The same for the sensors whose window counts its columns from the
  // image's right edge: the offset is the row's width - right.
  HRESULT WriteRoiFromRight(const RECT* rect);

  // The stream gate: 0 first, then n only when that went (the model's pause
  // between them).
  HRESULT Gate(uint16_t n);

 protected:
  SonyBoardBase(const SonyBoardSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path);

  virtual PlBase& Pl() = 0;

  HRESULT OpenBoard();
  uint8_t Resolution();
  uint32_t RowWidth();
  uint32_t RowHeight();
  bool HighBitDepth();
  bool Link() const;  // a registration on a link faster than USB 2.0
  HRESULT ReapplySpeed();
  // The resolution a still switch goes to: the still resolution on the way
  // in, remembering the preview's; the preview's again on the way out (the
  // camera object names the still resolution both times).
  uint8_t StillTarget(uint32_t res, int32_t entering) { return still_.Target(Resolution(), res, entering); }
  // The stored trigger mode at the gate (shut, then open in video mode),
  // 20 ms, the frame memory flushed; nothing is reported.
  void GateTriggerMode();
  // The model's pixel-format switch; none by default.
  virtual void SwitchPixelFormat(uint8_t) {}
  // The model's window writer; none by default.
  virtual HRESULT SetWindow(uint16_t, uint16_t, uint16_t, uint16_t) { return S_OK; }
  HRESULT Run(const RegProgram& p);
  // The gate opened, a run of 600 ms, closed, and opened again unless in
  // trigger mode; the first failing gate write when `stops`.
  HRESULT RunInGate(bool stops);
  // After 50 ms the readout mode (board register 0x2000, the resolution),
  // after 10 ms the sample width; the first failing write ends it.
  HRESULT WriteModeAndDepth();

  const SonyBoardSensor& sensor_;
  int32_t lineLength_;
  bool realtime_ = false;  // the camera object's real-time setting (slot 50)
  StillReturn still_;
};

}  // namespace vantrel

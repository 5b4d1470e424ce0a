// The cooled large-format line of the 4640 x 3506 sensor (chip 0x1200) on
// its two board generations (sensor_1200_desc.h): exposure, gain, speed,
// window, depth, trigger with the long-exposure readout, and the frame read
// with the readout's footer. The later generation's exposure, window and
// restart are public so that other boards with this state can run them.
#pragma once

#include <cstdint>

#include "models/common/long_exposure_board.h"
#include "models/sonycmos/sensor_1200_desc.h"

namespace vantrel {

class Sensor1200Board : public LongExposureBoard {
 public:
  uint32_t GetCaps() override;                         // 3
  HRESULT SetExpoTime(uint32_t micros) override;       // 13
  HRESULT SetExpoGain(uint16_t gain) override;         // 14
  HRESULT SetSpeed(uint16_t level) override;           // 16
  void SetHighBitDepth(bool high) override;            // 20
  HRESULT Trigger(uint16_t count) override;            // 23
  HRESULT NormalizeRoi(RECT* rect) override;           // 25
  HRESULT SetFan(int32_t level) override;              // 35
  HRESULT SetBlackLevel(uint16_t level) override;      // 37
  HRESULT DdrFlush() override;                         // 49
  HRESULT SetRealtime(bool on) override;               // 50
  HRESULT ResetTrigger() override;                     // 57
  HRESULT GetFpgaVersion(uint16_t* version) override;  // 146

  // The window of w x h pixels at x, y: the sensor's rows and the board's
  // crop of the current resolution, the normal readout, the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;
  // The long readout programmed for `frames` (the acquisition count) frames
  // of `micros`; the first failure, else the re-arm's result.
  HRESULT RestartSensor(uint16_t frames, uint32_t micros);
  // ICam 196 of the boards with a still switch: to `res` on the way in,
  // back to the preview's on the way out; the gate's reopening's result.
  HRESULT StillResolution(uint32_t res, int32_t entering);

 protected:
  Sensor1200Board(const Sensor1200Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path);

  HRESULT StartUp();
  HRESULT StandbySequence();
  // The frame read with the footer step of the long readout.
  int ReadLongFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);

 private:
  HRESULT SetLongExpoWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y);
  // The window's rows and crop; the first failure, E the rows the board sends.
  HRESULT WriteWindowRows(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool longReadout, uint32_t* rows);
  HRESULT LeaveLongReadout();
  HRESULT EnterLongReadout(uint32_t micros);
  HRESULT StopList();
  uint16_t LineRegister() const;
  bool Later() const { return desc_.later; }
  // The later generation whose single frame is the sensor's one-frame
  // program (its trigger reset, capability bit and stored version word).
  bool SingleFrames() const { return desc_.later && !desc_.countedTriggers; }
  // Those of them beyond the third revision: the capability bit, the
  // full-depth gain without offset, the trigger reset, the stored version
  // word, the 68-byte trailer and the start-done flag.
  bool SingleFrameExtras() const { return SingleFrames() && !desc_.thirdRevision; }
  // The resolution's modes, 100 ms, its whole window.
  void WriteModeTable(uint8_t res, bool wide);
  HRESULT WriteFan(uint16_t level);
  HRESULT WritePackets(uint32_t w, uint32_t rows);

  const Sensor1200Desc& desc_;
};

}  // namespace vantrel

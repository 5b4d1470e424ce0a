// The first board generation of the cooled 5440 x 3648 line
// (cooled_5440_desc.h): exposure, gain, speed, window, depth, trigger with
// the long-exposure readout, black level, frame memory flush and the frame
// read. The window, trigger and black level are public: boards of other
// lines with this sensor program call them.
#pragma once

#include <cstdint>

#include "models/common/cooled_5440_desc.h"
#include "models/common/long_exposure_board.h"

namespace vantrel {

class Cooled5440Board : public LongExposureBoard {
 public:
  HRESULT SetExpoTime(uint32_t micros) override;       // 13
  HRESULT SetExpoGain(uint16_t gain) override;         // 14
  HRESULT SetSpeed(uint16_t level) override;           // 16
  void SetHighBitDepth(bool high) override;            // 20
  void SetTriggerMode() override;                      // 22
  HRESULT Trigger(uint16_t count) override;            // 23
  HRESULT NormalizeRoi(RECT* rect) override;           // 25
  HRESULT SetFan(int32_t level) override;              // 35
  HRESULT SetBlackLevel(uint16_t level) override;      // 37
  HRESULT DdrFlush() override;                         // 49
  HRESULT SetRealtime(bool on) override;               // 50
  HRESULT GetFpgaVersion(uint16_t* version) override;  // 146

  // The window of w x h pixels at x, y: the sensor's rows (full resolution)
  // or the board's crop, the speed again and the board's packets, the
  // stream restarted outside trigger mode. No result.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;

 protected:
  Cooled5440Board(const Cooled5440Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path);

  HRESULT StartUp();
  HRESULT StandbySequence();
  int ReadLongFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);

 private:
  void WriteModeTable();
  HRESULT Flush();

  uint16_t frameBase_ = 3728;  // the window height last written at full resolution, + 80 the frame
};

}  // namespace vantrel

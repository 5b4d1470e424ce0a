// The second board generation of the cooled 5440 x 3648 line
// (cooled_5440_desc.h, chip 0x183A): the first generation's sensor program
// sent as bulk record lists to a renumbered board, which keeps the frames
// in a frame memory sized from the window, ends each frame in the 68-byte
// trailer (ticks of 180 MHz) and carries the later cooled boards' cooler,
// fan, heater, lights and thermometer (board_cooling.h). Exposures above
// 5 s take the same long readout as the first generation's, with the
// board's own arm and run registers (0x1F09, 0x1F03).
#pragma once

#include <cstdint>

#include "models/common/cooled_5440_desc.h"
#include "models/common/long_exposure_board.h"
#include "models/sonycmos/board_cooling.h"

namespace vantrel {

class Cooled5440SecondBoard : public LongExposureBoard {
 public:
  uint32_t GetCaps() override;                                                  // 3
  HRESULT SetExpoTime(uint32_t micros) override;                                // 13
  HRESULT SetExpoGain(uint16_t gain) override;                                  // 14
  HRESULT SetSpeed(uint16_t level) override;                                    // 16
  void SetHighBitDepth(bool high) override;                                     // 20
  void SetTriggerMode() override;                                               // 22
  HRESULT Trigger(uint16_t count) override;                                     // 23
  HRESULT NormalizeRoi(RECT* rect) override;                                    // 25
  HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) override;  // 26
  HRESULT SetHeat(uint16_t level) override;                                     // 32
  HRESULT SetTEC(int32_t on) override;                                          // 33
  HRESULT SetTECTarget(int32_t target) override;                                // 34
  HRESULT SetFan(int32_t level) override;                                       // 35
  HRESULT SetBlackLevel(uint16_t level) override;                               // 37
  HRESULT GetTemperature(int16_t* tenths) override;                             // 38
  HRESULT SetRealtime(bool on) override;                                        // 50
  HRESULT GetTecVoltage(uint32_t* voltage) override;                            // 83
  HRESULT SetTailLight(int32_t on) override;                                    // 121
  HRESULT GetFpgaVersion(uint16_t* version) override;                           // 146
  HRESULT WriteRoi(const RECT* rect) override;                                  // 156

  // The board's crop of w x h at x, y (biased by readout mode) on a stopped
  // stream, then the speed with its frame memory again. The stream stays
  // stopped until the next trigger or start (the mode program's window is
  // followed by the start's own). No result.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;

 protected:
  Cooled5440SecondBoard(const Cooled5440Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path);

  HRESULT StartUp();
  HRESULT StandbySequence();
  int ReadLongFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    return ReadTrailedFrame(frame, width, height, abort, true, kTickMHz);
  }

 private:
  static constexpr double kTickMHz = 180.0;

  void WriteModeTable();
  // A window changed outside the start: video runs again at once, since no
  // start follows to open the stream; in trigger mode it waits for the
  // next trigger.
  void Redraw(uint16_t w, uint16_t h, uint16_t x, uint16_t y);
  // The flush toggle between pauses of 1 ms; the first failure.
  HRESULT Toggle();

  // The trigger's lists (LongReadoutTrigger).
  friend class LongExposureBoard;
  HRESULT StopPart(uint16_t n);
  HRESULT StartLong();
  HRESULT EndLong();
  HRESULT ReArm(uint16_t n);

  const Cooled5440Desc& desc_;
  BoardCooling cooling_;
  uint16_t slots_ = 0;  // the frame memory's slot count last sized
};

}  // namespace vantrel

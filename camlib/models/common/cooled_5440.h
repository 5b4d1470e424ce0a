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

// What both board generations of the line compute alike.
namespace cooled5440 {

// Exposure lines of `micros` at `line` clocks of `clockMHz`, rounded: at
// least 4, and 4 when there is no line or the count passes 32 bits.
uint32_t ExposureLines(uint32_t micros, int32_t line, uint32_t clockMHz);
// The frame of `length` lines holding `lines`: the shutter counts from its
// end while they fit 15 lines short of it; else the frame is stretched to
// lines + 15 (at most all ones) behind a shutter of 15.
struct Frame {
  uint32_t shutter, length;
};
Frame FrameOf(uint32_t lines, uint32_t length);
// The line of speed `level` in readout `res` on a fast link or not, at 8 or
// more bits; in full resolution 32 + the window's share of it, at least 720
// (7200 on USB 2.0).
uint32_t LineLength(uint16_t level, uint8_t res, bool fast, bool wide, uint32_t width);
// The same line as the table gives it, not widened.
uint32_t TableLine(uint16_t level, uint8_t res, bool fast, bool wide);
// The line of ATR3CMOS19850KPD's first board: on USB 3.0 its own table,
// the same at every sample width; on USB 2.0 the line's table. Widened in
// full resolution as LineLength.
uint32_t ColourLineLength(uint16_t level, uint8_t res, bool fast, bool wide, uint32_t width);
// The black level in sensor register 0x45: four times the level at 8 bits,
// a quarter of it at more.
HRESULT WriteBlackLevel(CUsb& cam, bool wide, uint16_t level);
// The switch of trigger mode: the stream stopped (trigger mode) or run
// free (video), 20 ms, the FIFO reset, 30 ms.
void SwitchTriggerMode(CSonyCmos& cam);

}  // namespace cooled5440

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
  // A board of the line with its own open (`board`).
  Cooled5440Board(const SonyBoardSensor& board, const CamModel* model, Implcfg* cfg, const char16_t* path);

  // The shutter and frame length of `micros` at the current line and mode.
  cooled5440::Frame ExposureFrame(uint32_t micros);

  // The window's registers on the stopped stream: in full resolution the
  // sensor's rows with the board's crop (its height the frame base), else
  // the crop of the readout mode.
  virtual void WriteCrop(uint16_t w, uint16_t h, uint16_t x, uint16_t y);
  void WriteModeTable();

  // The trigger's lists (LongReadoutTrigger).
  friend class LongExposureBoard;
  HRESULT StopPart(uint16_t n);
  HRESULT StartLong();
  HRESULT EndLong();
  HRESULT ReArm(uint16_t n);

  uint16_t frameBase_ = 3728;  // the window height last written at full resolution, + 80 the frame

  HRESULT StartUp();
  HRESULT StandbySequence();
  int ReadLongFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    return ReadTrailedFrame(frame, width, height, abort, fpgaVersion >= kTrailerVersion, kTickMHz);
  }

 private:
  // Boards from this version end a frame in the trailer (frame number and
  // ticks of 118.8 MHz), older ones in 20 bytes of their own.
  static constexpr uint16_t kTrailerVersion = 0x300;
  static constexpr double kTickMHz = 118.8;
};

}  // namespace vantrel

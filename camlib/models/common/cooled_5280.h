// The board generations of the cooled 5280 x 3956 line
// (cooled_5280_desc.h) on the long-exposure board: the same sensor program,
// exposure, gain, line lengths and window rows (cooled_5280_rules.h), sent
// one request a register by the first board and as lists of records by the
// later one, which differ too in their board registers, their trigger into
// the long readout, their cooling and the later board's frame memory and
// still switch. The speed and conversion-gain operations of the first board
// are public: boards of other lines with this sensor call them.
#pragma once

#include <cstdint>

#include "models/common/cooled_5280_desc.h"
#include "models/common/cooled_5280_rules.h"
#include "models/common/long_exposure_board.h"
#include "models/sonycmos/board_cooling.h"

namespace vantrel {

class CIoUsb;

// What both generations keep: the window last written, whose height the
// exposure's frame counts from.
class Cooled5280Base : public LongExposureBoard {
 public:
  HRESULT NormalizeRoi(RECT* rect) override;       // 25
  HRESULT SetBlackLevel(uint16_t level) override;  // 37

 protected:
  Cooled5280Base(const SonyBoardSensor& board, const CamModel* model, Implcfg* cfg, const char16_t* path, bool later);

  int ReadLongFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);
  // The exposure's frame and shutter for `micros` at the current line, at
  // least `leastLines` lines.
  cooled5280::ExposureLines ExposureFor(uint32_t micros, uint32_t leastLines = cooled5280::kLeastLines);

  const bool later_;
};

class Cooled5280Later : public Cooled5280Base {
 public:
  // The I/O unit's ticks per microsecond.
  static constexpr double kIoClockScale = 49.005;

  uint32_t GetCaps() override;                       // 3
  HRESULT SetExpoTime(uint32_t micros) override;     // 13
  HRESULT SetExpoGain(uint16_t gain) override;       // 14
  HRESULT SetSpeed(uint16_t level) override;         // 16
  HRESULT StartStep() override;                      // 19
  void SetHighBitDepth(bool high) override;          // 20
  HRESULT Trigger(uint16_t count) override;          // 23
  HRESULT SetHeat(uint16_t level) override;          // 32
  HRESULT SetTEC(int32_t on) override;               // 33
  HRESULT SetTECTarget(int32_t target) override;     // 34
  HRESULT SetFan(int32_t level) override;            // 35
  HRESULT SetCG(int32_t mode) override;              // 36
  HRESULT GetTemperature(int16_t* tenths) override;  // 38
  HRESULT SetRealtime(bool on) override;             // 50

  // The window as one list of the sensor's rows and the board's crop, the
  // speed again (its result); the frame memory follows from the speed.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;

 protected:
  Cooled5280Later(const Cooled5280Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path);

  HRESULT StartUp();
  HRESULT StandbySequence();
  // The still resolution and the preview's again, switched alike.
  HRESULT StillResolution(uint32_t res, int32_t entering);

  // The readout's list, its whole window, `AfterModeWindow`, then exposure
  // and gain again.
  void WriteModeTable();
  // The readout's rows of resolution `res` (unknown ones never sent).
  virtual RowTable ModeRows(uint8_t res) const;
  // What a board does between the readout's window and the exposure.
  virtual void AfterModeWindow() {}
  HRESULT SendCg();
  // The frame memory's records for w x h, then the frame's packets; the
  // last write's result.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h);
  // The line of speed `level` at the current readout, link and width.
  virtual uint32_t SpeedLine(uint16_t level);

  uint16_t slots_ = 0;  // the frame memory's slots, for the real-time switch
  BoardCooling cooling_;
};

// The same sensor and board on the I/O-line unit of one 50 MHz clock: the
// exposure also in the unit's ticks, the trigger modes with the stream
// paused and a single long frame started by the board's count, the colour
// processor at the start. What the later board does the same (its lists of
// records, window, frame memory, conversion gain, still switch, cooling) it
// keeps. Its boards differ in how their lines and frames are timed.
class Cooled5280IoLines : public Cooled5280Later {
 public:
  static constexpr double kIoClockScale = 50.0;

  HRESULT SetExpoTime(uint32_t micros) override;  // 13
  void SetTriggerMode() override;                 // 22
  HRESULT Trigger(uint16_t count) override;       // 23

 protected:
  Cooled5280IoLines(const Cooled5280Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path);

  HRESULT StartUp();

  struct Timing {
    uint64_t clocks;
    uint32_t lines, frame, shutter;
  };
  Timing TimingOf(uint32_t micros);
  // The window's shortest frame, whose clocks the board keeps.
  virtual uint32_t ShortestFrame() { return WindowFrame(); }
  // The longer frame a frame rate asks for at `line` (none: 0).
  virtual uint32_t RatedFrame(uint32_t) { return 0; }
  // The window's height + 34 lines, twice the height + 40 binned by 2.
  uint32_t WindowFrame();
  // The camera's I/O lines (the same object).
  CIoUsb& Io();

 private:
  // Into (on) or out of trigger mode; the first failure ends it.
  HRESULT SwitchTrigger(uint16_t on);
  // The re-arm's steps between the stream's pause and its release.
  HRESULT ReArm();

  // The unit timed by speed levels (Cooled5280Desc::speedLevels) takes no
  // external trigger.
  const bool speedLevels_;
};

// The I/O-line unit whose speed levels are bandwidth steps: lines from the
// bandwidth share, a frame from the precise rate, the board's sequencer.
class Cooled5280Io : public Cooled5280IoLines {
 public:
  uint32_t GetCaps() override;                                           // 3
  uint32_t GetMaxFrameRate() override;                                   // 51
  uint32_t GetMinFrameRate() override;                                   // 52
  HRESULT SetBandwidth(uint32_t percent, bool apply) override;           // 54
  HRESULT SetSequencerMode(int32_t on) override;                         // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override;  // 70
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override;      // 71
  HRESULT WriteRoi(const RECT* rect) override;                           // 156

 protected:
  Cooled5280Io(const Cooled5280Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path);

  RowTable ModeRows(uint8_t res) const override;
  void AfterModeWindow() override;
  uint32_t ShortestFrame() override { return vmaxMin_; }
  uint32_t RatedFrame(uint32_t line) override;

 private:
  uint32_t vmaxMin_ = 3988;
  uint32_t lineBase_ = 690;
};

// The I/O-line unit timed by four speed levels (Cooled5280Desc::
// speedLevels): its own line table, the window's frame, every readout row
// known, no external trigger; bandwidth, frame-rate limits and sequencer
// are the family's.
class Cooled5280IoSpeeds : public Cooled5280IoLines {
 public:
  uint32_t GetCaps() override;  // 3

 protected:
  using Cooled5280IoLines::Cooled5280IoLines;

  RowTable ModeRows(uint8_t res) const override;
  uint32_t SpeedLine(uint16_t level) override;
};

}  // namespace vantrel

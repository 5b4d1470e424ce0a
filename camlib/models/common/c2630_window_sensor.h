// What the C2630 family's sensors with a window of their own share on the
// C2630 board (board/c2630_board.h): the region rule of their description,
// the window written with the stream stopped (the 2630 chip and the sensor
// programmed again for it, the stream restarted), the still switch through
// the start-up, and, for those whose window reads the bin/skip choice, a
// bin/skip switch that only marks the window pending. A sensor derives from
// it and gives the steps its description holds.
#pragma once

#include <cstdint>

#include "models/board/c2630_board.h"
#include "models/c2630/bridge_window_desc.h"
#include "models/sensor/c2630_board_writes.h"

namespace vantrel {

// A base of sensors of their own: the window written with the stream
// stopped and the chip and sensor programmed again is a sequence, not a
// rule; each sensor gives the steps its description holds.
class C2630WindowSensor : public C2630BoardWrites {
 public:
  bool NormalizeRoi(RECT* rect, const SensorState& s) override;

  // The window {left, top, right, bottom} (all zero: the whole frame): the
  // stream stopped (and the description's pause after it), the frame format
  // of the window, the chip's program, the sensor's lists, the window, the
  // closing writes and the gain, the stream restarted. No result is looked
  // at. A sensor that no longer answers ends it with the stream restarted,
  // so that frames resume, and the time-out traced and returned.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override;

  // The still's resolution named both ways (on the way back the preview's
  // is restored); the stream stopped, the start-up, the gain, the stream
  // started, whose result is the switch's.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override;

  // Where the window reads the bin/skip choice, the switch marks it pending
  // for the next start; nothing is sent.
  bool BinSkip(Board&, int32_t, const SensorState&, const SpeedAgain&, HRESULT* hr) override;

 protected:
  C2630WindowSensor(C2630Board& board, const BridgeWindowSteps& steps, const ChipIdWait& chip, bool binSkip)
      : C2630BoardWrites(board), steps_(steps), chip_(chip), binSkip_(binSkip) {}

  // The 2630 chip's start-up program.
  virtual HRESULT WriteChipProgram(const SensorState& s) = 0;
  // The sensor's lists before a window, as the start-up sends them.
  virtual void WriteWindowLists(const SensorState& s) = 0;
  // The window of w x h at (x, y) in the sensor and the chip.
  virtual void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) = 0;
  // The sensor's writes that end a window change.
  virtual void WriteWindowClosing(const SensorState& s) = 0;
  // A still switch's step once the stream has stopped (none by default).
  virtual void StillStopped(const SensorState&) {}
  // The sensor's writes before and after the gain of a still switch (none
  // by default).
  virtual void WriteStillOpening(const SensorState&) {}
  virtual void WriteStillClosing(const SensorState&) {}

  // A start-up's first steps: the frame format of the resolution, the
  // set-up step, the chip's program, the identifier. The first failure's
  // result; the identifier's time-out traced and reported as kChipIdTimeout.
  HRESULT StartChip(const SensorState& s);
  // The start-up's identifier wait; a time-out traced.
  bool CheckChip();

  // The sensor's program of `rows` on the board.
  HRESULT Rows(const RowTable& rows, ProgramEnd end) { return board_.Run(Program(ProgramTarget::kSensor, end, rows)); }
  // A program of the board's bridge registers.
  HRESULT Bridge(const RegProgram& p) { return board_.Protocol().WriteBridge(p); }

 private:
  const BridgeWindowSteps& steps_;
  const ChipIdWait& chip_;
  bool binSkip_;
};

}  // namespace vantrel

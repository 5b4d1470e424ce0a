// The I/O-line boards whose sensors run near 74 MHz (boards/board74.h) as
// the generic camera's Sony I/O-line board runs them: what that board reads
// of their description (lists, software pulse, chip check, bracket, window
// rule, the sequencer's mode and gain, the stored logic version, the
// processor's offset words), and the steps these boards take their own way,
// which their sensor hands the board (IoSensorSteps): the trigger switch
// with the stream held that switches the sensor only coming from video
// (or from any mode), the trigger counts whose re-arm and pulse follow the
// board's revision, the capability word with the trigger counter and the
// sensor's thermometer.
#pragma once

#include <cstdint>

#include "models/board/sony_io_board.h"
#include "models/boards/board74.h"
#include "models/boards/sony_io_board.h"

namespace vantrel {

SonyIoBoardDesc Board74IoBoardOf(const IoBoard74Desc& d);

// Steps of their own: a trigger switch that switches the sensor only coming
// from video and counts whose re-arm and pulse follow the board's revision
// are no form of the Sony I/O-line board's description.
class Board74Steps : public IoSensorSteps {
 public:
  Board74Steps(SonyIoLineBoard& board, const IoBoard74Desc& d) : b_(board), d_(d) {}
  virtual ~Board74Steps() = default;

  // Out of trigger mode the board flushes and runs on; into it the sensor
  // switches only when coming from video mode (or from any mode where the
  // description says so). The board stays held while the sensor switches.
  void SwitchTrigger(uint8_t mode) override;
  // A re-arm (0) goes on past a failing step, so the stream is always let
  // go again, the first failure its result; 0xFFFF the counter's endless
  // count, any other count a burst, either released at once by the
  // software pulse when software triggers are accepted.
  HRESULT Trigger(uint16_t count) override;
  uint32_t Caps() override;
  double TickMHz() override;
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}
  bool GetTemperature(int16_t* tenths, HRESULT* hr) override;
  // The filters the camera's answers, but where the description sends them
  // as pairs.
  HRESULT SetSharpen(int32_t level) override;
  HRESULT SetDenoise(int32_t strength) override;
  bool SetModeSeqTimestamp(uint32_t mode, HRESULT* hr) override;

  // The stream held around a trigger switch or a re-arm (or let go): the
  // board's pause, or on a board without one the stream stopped (started).
  virtual HRESULT Hold(bool hold);

 protected:
  // A trigger mode beyond external (the board held, the sensor not yet
  // switched): the sensor's own trigger switched where the description
  // names it, else released as the others are where the description says
  // so, else none, and the board stays held.
  virtual void OtherTriggerMode();
  // Whether a switch into a trigger mode switches the sensor, coming from
  // `previous`: from video only, or from any mode where the description
  // says so.
  virtual bool SwitchesSensor(uint8_t previous) const { return previous == 0 || d_.switchOnEveryTrigger; }
  // The end of a switch into a trigger mode: exposure and gain again, the
  // flush, 10 ms, the stream let go.
  void ReleaseAfterSwitch();
  // The re-arm with the stream held (10 ms after the hold and after the
  // release where `settles`): the sensor out, the burst count back to one
  // frame where `clearsBurst`, `rearmMs`, the sensor in, `settleMs`, the
  // flush. Every step runs, so the stream is always let go; the first
  // failure is the result.
  HRESULT Rearm(bool settles, bool clearsBurst, uint32_t rearmMs, uint32_t settleMs);

  SonyIoLineBoard& b_;
  const IoBoard74Desc& d_;
  uint8_t lastMode_ = 0;  // the trigger mode the last switch saw
};

}  // namespace vantrel

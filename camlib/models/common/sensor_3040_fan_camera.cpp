// The fan-cooled 3040 x 2048 cameras: the generic USB camera holding the
// first-generation Sony board (its frames between two equal tags, its fan)
// and a sensor of its own. No sensor description takes its shutter on two
// line clocks by readout and depth, its USB 2.0 line lengths from the
// window's width in multiples of 28, or a full start-up again for a change
// of depth; the window, readout modes, gain, black level, shutter and region
// rules are the sensor's shared bodies (sensor_3040_window.h), which it runs
// on the board's transport, and so it sits with them above the sensors.
#include "models/common/sensor_3040_fan_camera.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/sensor_3040_window.h"
#include "models/common/usb_camera.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel::sensor3040 {
namespace {

constexpr uint32_t kTuningPauseMs = 5;

// The 16-bit truncation of a product, then the largest multiple of 28 not above it.
uint16_t Steps28(double x) {
  const uint16_t v = LowWord(static_cast<uint64_t>(x));
  return static_cast<uint16_t>(v / kSlowNarrowStep * kSlowNarrowStep);
}

SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }
uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }
HRESULT WriteSensor(Board& board, uint16_t reg, uint16_t value) { return board.WriteAlone(kSensorRow | reg, value); }

// A shutter on two line clocks by readout and depth and USB 2.0 lines from
// the window's width in steps of 28 are no sensor description.
class FanSensor : public Sensor {
 public:
  explicit FanSensor(const FanBoard& board) : board_(board) {}

  // Written here: the shutter's rows are the sensor's shared body.
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // Lines on the readout's clock, at least one; a frame of the window's
  // shortest length while they fit in it, else 8 lines past them.
  bool WriteExposure(Board& board, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const uint8_t res = Res(s);
    const bool high = s.highBitDepth;
    const double lines = res == 0 && !high ? time * kFullNarrowClockTenthsMHz / (10.0 * line_) + 0.5
                                           : time * (res == 0 ? board_.fullHighClockMHz : kLineClockMHz) / line_ + 0.5;
    // Lines past 32 bits count as none (a zero line length too).
    const uint32_t n = lines >= 0 && lines < 4294967296.0 ? static_cast<uint32_t>(lines) : 0;
    const uint32_t base = res == 0 ? windows_.fullHeight + kFrameMargin : res == 1 ? kBinnedFrame : kOtherFrame;
    *hr = sensor3040::WriteShutter(First(board).Cam(), n, base);
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = sensor3040::WriteGain(First(board).Cam(), gain);
    return true;
  }

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    line_ = LineOf(level, s);
    SensorRows rows;
    rows.Row(sonyreg::kLineLength, LowWord(line_));
    return rows;
  }

  // The whole start-up again, the line and the exposure for the new depth,
  // the gain, the FIFO emptied.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    if (Wake(board, s) >= 0) {
      first.Camera().ReapplySpeed();
      Run(board, s);
    }
    first.Camera().ReapplySpeed();
    first.Camera().GainAgain();
    first.Cam().bFifoReset();
    return true;
  }

  // Columns of 20; the whole readout's window at least 360 x 320.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    if (rect) sensor3040::NormalizeRoi(*rect, Res(s) == 0, kColumnStep, kMinWidth, kMinHeight);
    return true;
  }

  // The level arrives at the output's depth; the sensor takes it at the
  // readout's.
  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = WriteBlack(First(board).Cam(), Res(s) == 0, s.highBitDepth, level);
    return true;
  }

  // The rectangle (all zero: the resolution's whole frame) to the window,
  // then the line and exposure that follow from it, whose result is the
  // window's.
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    sensor3040::WriteWindow(First(board).Cam(), windows_, Res(s), LowWord(r.right - r.left), LowWord(r.bottom - r.top),
                            LowWord(r.left), LowWord(r.top));
    *hr = speed();
    return true;
  }

  // Only the tuning and base programs fail the start-up; then the readout
  // mode and window with its line, the line again, hold and standby
  // released, a 1 ms exposure, a 200 ms run, the gate left as the trigger
  // mode wants, the fan.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override { return Wake(board, s); }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState& s) override { return Run(board, s); }

  // The gate shut, the fan off, the sensor to standby.
  HRESULT Stop(Board& board) override {
    board.Trigger(0);
    board.Write(sonyreg::kFan, 0);
    WriteSensor(board, reg::kStandby, 1);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  static constexpr int32_t kColumnStep = 20, kMinWidth = 360, kMinHeight = 320;

  // The tuning, on the boards that say so with 5 ms after its first part.
  HRESULT WriteTuning(CUsb& cam) {
    if (!board_.tuningPaused) return WriteSensorRowsSingly(cam, kTuning);
    const HRESULT hr = WriteSensorRowsSingly(cam, kTuning, kTuningFirstPart);
    if (hr < 0) return hr;
    host::SleepMs(kTuningPauseMs);
    constexpr auto kRest = static_cast<uint16_t>(std::size(kTuning) - kTuningFirstPart);
    return WriteSensorRowsSingly(cam, kTuning + kTuningFirstPart, kRest);
  }

  // The start-up up to the window's line: standby, the tuning and base
  // programs (either failing ends it), the resolution's readout mode and
  // whole window.
  HRESULT Wake(Board& board, const SensorState& s) {
    CUsb& cam = First(board).Cam();
    host::SleepMs(30);
    WriteSensor(board, reg::kStandby, 1);
    host::SleepMs(100);
    HRESULT hr = WriteTuning(cam);
    if (hr < 0) return hr;
    if ((hr = WriteSensorRowsSingly(cam, kBase)) < 0) return hr;
    WriteReadout(cam, Res(s), s.highBitDepth);
    sensor3040::WriteWindow(cam, windows_, Res(s), LowWord(s.rowWidth), LowWord(s.rowHeight), 0, 0);
    return S_OK;
  }

  // The rest after the window's line: the line again, the sensor running, a
  // 1 ms exposure, the gate's run and the fan; the fan's result.
  HRESULT Run(Board& board, const SensorState& s) {
    SonyFirstBoard& first = First(board);
    first.Camera().ReapplySpeed();
    WriteSensor(board, reg::kHold, 0);
    WriteSensor(board, reg::kStart, 0);
    host::SleepMs(25);
    first.Camera().Expose(1000);
    first.Gate(0xFFFF);
    host::SleepMs(200);
    first.Gate(0);
    if (!s.triggerMode) first.Gate(0xFFFF);
    return board.SetFan(first.Camera().Fan());
  }

  uint32_t LineOf(uint16_t level, const SensorState& st) {
    if (level >= std::size(kLines)) return kOtherLine;
    const SpeedLines& s = kLines[level];
    const bool high = st.highBitDepth, full = Res(st) == 0;
    if (st.usb3) return full ? s.full[high ? 1 : 0] : s.binned;
    if (!full) return s.slowBinned[high ? 1 : 0];
    const uint32_t w = windows_.fullWidth;
    if (high) {
      static_assert(std::size(kLines) == 3, "three slow whole-readout lines");
      if (level == 0) return LowWord(w << 2);
      if (level == 1) return LowWord(static_cast<uint64_t>(double(2 * w) * 1.5)) & 0xFFFC;
      return LowWord((w >> 1) << 2);
    }
    const double perColumn = double(w) * kSlowNarrowPerColumn;
    return Steps28(level == 0 ? perColumn * 2 : level == 1 ? perColumn * 1.5 : perColumn);
  }

  const FanBoard& board_;
  uint32_t line_ = kStartLine;
  Windows windows_;
};

}  // namespace

ICam* NewFanCamera(const FanBoard& board, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.frameMarkers = true;
  form.fan = true;
  form.fanByLowWord = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&board, form](CUsb& usb) { return NewSonyFirstBoard(usb, board.board, form); },
                       [&board] { return std::make_unique<FanSensor>(board); }});
}

}  // namespace vantrel::sensor3040

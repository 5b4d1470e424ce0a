// The fan-cooled 3040 x 2048 camera. A class of its own: no family camera
// takes its shutter on two line clocks by readout and depth, its USB 2.0
// line lengths from the window's width in multiples of 28, or a full
// start-up again for a change of depth; the window, readout modes, gain,
// black level, shutter and region rules are the sensor's shared bodies
// (sensor_3040_window.h).
#include "models/common/sensor_3040_fan_camera.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_3040_window.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/tagged_frame.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::sensor3040 {
namespace {

constexpr uint32_t kTuningPauseMs = 5;

// The 16-bit truncation of a product, then the largest multiple of 28 not above it.
uint16_t Steps28(double x) {
  const uint16_t v = LowWord(static_cast<uint64_t>(x));
  return static_cast<uint16_t>(v / kSlowNarrowStep * kSlowNarrowStep);
}

class FanCamera : public SonyBoard<FanCamera> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c;
    c.chipId = 0x230B;
    c.ispStages = ispstage::kWb | ispstage::kMatrix;
    c.trailerBytes = kFrameTagBytes;
    c.trailerRecorded = false;
    c.trailerParsed = false;
    return c;
  }();

  FanCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const FanBoard& board)
      : SonyBoard<FanCamera>(board.board, model, cfg, path), board_(board) {}

  // While the tag byte is on, the frame between two equal tags.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return ReadTaggedFrame(*this, expoMax, boardVersion >= 1, frame, width, height, abort);
  }

  // Lines on the readout's clock, at least one; a frame of the window's
  // shortest length while they fit in it, else 8 lines past them.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint8_t res = Resolution();
    const bool high = HighBitDepth();
    const double lines = res == 0 && !high ? time * kFullNarrowClockTenthsMHz / (10.0 * line_) + 0.5
                                           : time * (res == 0 ? board_.fullHighClockMHz : kLineClockMHz) / line_ + 0.5;
    // Lines past 32 bits count as none (a zero line length too).
    const uint32_t n = lines >= 0 && lines < 4294967296.0 ? static_cast<uint32_t>(lines) : 0;
    const uint32_t base = res == 0 ? windows_.fullHeight + kFrameMargin : res == 1 ? kBinnedFrame : kOtherFrame;
    return WriteShutter(*this, n, base);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteGain(*this, gain); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    line_ = LineOf(level);
    return bWriteReg(sonyreg::kLineLength, LowWord(line_));
  }

  // The whole start-up again, the line and the exposure for the new depth,
  // the gain, the FIFO emptied.
  void SetHighBitDepth(bool) override {  // 20
    InitSensor();
    ReapplySpeed();
    Pl().CallExpoProcGain();
    bFifoReset();
  }

  // Columns of 20; the whole readout's window at least 360 x 320.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    sensor3040::NormalizeRoi(*rect, Resolution() == 0, kColumnStep, kMinWidth, kMinHeight);
    return S_OK;
  }

  HRESULT SetFan(int32_t level) override { return sensor1200::SwitchFan(*this, level); }  // 35

  // The level arrives at the output's depth; the sensor takes it at the
  // readout's.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return WriteBlack(*this, Resolution() == 0, HighBitDepth(), level);
  }

  // 156: the rectangle (all zero: the resolution's whole frame) to the
  // window writer, whose result is the write's.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    return SetWindow(LowWord(r.right - r.left), LowWord(r.bottom - r.top), LowWord(r.left), LowWord(r.top));
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

  // The gate shut, the fan off, the sensor to standby.
  HRESULT Standby() override {  // ICam 195
    Trigger(0);
    bWriteReg(sonyreg::kFan, 0);
    bWriteSonyI2C(reg::kStandby, 1);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  static constexpr int32_t kColumnStep = 20, kMinWidth = 360, kMinHeight = 320;

  // The tuning, on the boards that say so with 5 ms after its first part.
  HRESULT WriteTuning() {
    if (!board_.tuningPaused) return WriteSensorRowsSingly(*this, kTuning);
    const HRESULT hr = WriteSensorRowsSingly(*this, kTuning, kTuningFirstPart);
    if (hr < 0) return hr;
    host::SleepMs(kTuningPauseMs);
    constexpr auto kRest = static_cast<uint16_t>(std::size(kTuning) - kTuningFirstPart);
    return WriteSensorRowsSingly(*this, kTuning + kTuningFirstPart, kRest);
  }

  // Only the tuning and base programs fail the start-up; then the readout
  // mode and window, the line, hold and standby released, a 1 ms exposure,
  // a 200 ms run, the gate left as the trigger mode wants, the fan.
  HRESULT InitSensor() {
    host::SleepMs(30);
    bWriteSonyI2C(reg::kStandby, 1);
    host::SleepMs(100);
    HRESULT hr = WriteTuning();
    if (hr < 0) return hr;
    if ((hr = WriteSensorRowsSingly(*this, kBase)) < 0) return hr;
    WriteModeTable();
    ReapplySpeed();
    bWriteSonyI2C(reg::kHold, 0);
    bWriteSonyI2C(reg::kStart, 0);
    host::SleepMs(25);
    SetExpoTime(1000);
    Gate(0xFFFF);
    host::SleepMs(200);
    Gate(0);
    if (!triggerMode) Gate(0xFFFF);
    return SetFan(Pl().fan);
  }

  // The readout mode of the resolution, then its whole window.
  void WriteModeTable() {
    WriteReadout(*this, Resolution(), HighBitDepth());
    SetWindow(LowWord(RowWidth()), LowWord(RowHeight()), 0, 0);
  }

  // The window, then the line and exposure that follow from it.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    WriteWindow(*this, windows_, Resolution(), w, h, x, y);
    return ReapplySpeed();
  }

  uint32_t LineOf(uint16_t level) {
    if (level >= std::size(kLines)) return kOtherLine;
    const SpeedLines& s = kLines[level];
    const bool high = HighBitDepth(), full = Resolution() == 0;
    if (Link()) return full ? s.full[high ? 1 : 0] : s.binned;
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
  return MakeUsbCamera<ImplUsb<FanCamera>>(path, std::move(cfg), model, board);
}

}  // namespace vantrel::sensor3040

// E3CMOS06230KMA's camera. A class of its own: no family camera takes its
// shutter on two line clocks by readout and depth, its USB 2.0 line lengths
// from the window's width in multiples of 28, or a full start-up again for
// a change of depth; the window, readout modes, gain, black level, shutter
// and region rules are the sensor's shared bodies
// (models/common/sensor_3040_window.h).
#include "models/group14/e3cmos06230kma.h"

#include <algorithm>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_1200_rules.h"
#include "models/common/sensor_3040_window.h"
#include "models/common/sony_bridge.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group14::e3cmos06230kma {
namespace {

namespace s3040 = sensor3040;

inline constexpr SonyBoardSensor kBoard = {kIo.open, 0, kIo.extraBytes, static_cast<int32_t>(kStartLine)};

// The 16-bit truncation of a product, then the largest multiple of 28 not above it.
uint16_t Steps28(double x) {
  const uint16_t v = LowWord(static_cast<uint64_t>(x));
  return static_cast<uint16_t>(v / kSlowNarrowStep * kSlowNarrowStep);
}

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = UsbConstsOf(kIo);

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard<Camera>(kBoard, model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenDevice(*this, kIo); }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return group14::ReadFrame(*this, *this, kIo, false, frame, width, height, abort);
  }

  // Lines on the readout's clock, at least one; a frame of the window's
  // shortest length while they fit in it, else 8 lines past them.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint8_t res = Resolution();
    const double lines = res == 0 && !HighBitDepth() ? time * kFullNarrowClockTenthsMHz / (10.0 * line_) + 0.5
                                                     : time * kLineClockMHz / line_ + 0.5;
    // Lines past 32 bits count as none (a zero line length too).
    const uint32_t n = lines >= 0 && lines < 4294967296.0 ? static_cast<uint32_t>(lines) : 0;
    const uint32_t base = res == 0 ? windows_.fullHeight + kFrameMargin : res == 1 ? kBinnedFrame : kOtherFrame;
    return s3040::WriteShutter(*this, n, base);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return s3040::WriteGain(*this, gain); }  // 14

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
    s3040::NormalizeRoi(*rect, Resolution() == 0, kColumnStep, kMinWidth, kMinHeight);
    return S_OK;
  }

  HRESULT SetFan(int32_t level) override { return sensor1200::SwitchFan(*this, level); }  // 35

  // The level arrives at the output's depth; the sensor takes it at the
  // readout's.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return s3040::WriteBlack(*this, Resolution() == 0, HighBitDepth(), level);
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
    bWriteSonyI2C(s3040::reg::kStandby, 1);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  static constexpr int32_t kColumnStep = 20, kMinWidth = 360, kMinHeight = 320;

  // Only the tuning and base programs fail the start-up; then the readout
  // mode and window, the line, hold and standby released, a 1 ms exposure,
  // a 200 ms run, the gate left as the trigger mode wants, the fan.
  HRESULT InitSensor() {
    host::SleepMs(30);
    bWriteSonyI2C(s3040::reg::kStandby, 1);
    host::SleepMs(100);
    HRESULT hr = WriteSensorRowsSingly(*this, s3040::kTuning);
    if (hr < 0) return hr;
    if ((hr = WriteSensorRowsSingly(*this, s3040::kBase)) < 0) return hr;
    WriteModeTable();
    ReapplySpeed();
    bWriteSonyI2C(s3040::reg::kHold, 0);
    bWriteSonyI2C(s3040::reg::kStart, 0);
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
    s3040::WriteReadout(*this, Resolution(), HighBitDepth());
    SetWindow(LowWord(RowWidth()), LowWord(RowHeight()), 0, 0);
  }

  // The window, then the line and exposure that follow from it.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    s3040::WriteWindow(*this, windows_, Resolution(), w, h, x, y);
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

  uint32_t line_ = kStartLine;
  s3040::Windows windows_;
};

}  // namespace

ICam* NewE3cmos06230kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group14::e3cmos06230kma

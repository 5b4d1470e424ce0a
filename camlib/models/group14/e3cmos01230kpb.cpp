// E3CMOS01230KPB's camera. A class of its own: the family camera's
// conversion-gain rows carry the mode alone, while this sensor's readout
// byte (0x3009) carries the wide samples of the whole readout beside it in
// every writer (the switch, the readout modes, the bin/skip switch), and its
// reduced readout's mode rows, board mode and line lengths follow the
// pipeline's bin/skip choice together; what the cameras of the sensors held
// at 0x3001 share is theirs (models/common/sony_3001_board.h).
#include "models/group14/e3cmos01230kpb.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sony_3001_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group14::e3cmos01230kpb {
namespace {

namespace h3 = hold3001;

inline constexpr SonyBoardSensor kBoard = {kIo.open, 0, kIo.extraBytes, static_cast<int32_t>(kStartLine)};

class Camera : public Hold3001Board<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = UsbConstsOf(kIo);

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : Hold3001Board<Camera>(kBoard, model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenDevice(*this, kIo); }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return group14::ReadFrame(*this, *this, kIo, nullptr, frame, width, height, abort);
  }

  // Lines on the 27 MHz clock, rounded half up; the frame's base is the
  // window's height + 40 at the whole readout, 550 at the reduced one.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t base = Resolution() == 0 ? windowHeight_ + kFrameMargin : kReducedFrame;
    const FrameShutter f =
        ApplyShutterRule(LinesHalfUp(time, kClockMHz, static_cast<int32_t>(line_)), base, h3::kShutterRule);
    return h3::WriteShutter(*this, f.shutter, f.frameLength, 0x01);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return h3::WriteGainTenths(*this, gain); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    line_ = LineOf(level);
    return bWriteReg(sonyreg::kLineLength, LowWord(line_));
  }

  // The sensor restarted in the new width between the legacy steps, then
  // its exposure and gain, the FIFO emptied.
  void SetHighBitDepth(bool) override {  // 20
    RestartForDepth(*this, [this] {
      InitSensor();
      Pl().CallExpoProcTime();
      Pl().CallExpoProcGain();
    });
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    NormalizeRoiRule(rect, kRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  // The pipeline has stored the choice; the reduced readout takes it with
  // the sensor held in standby, then its line and exposure.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    bLegacyInit(0);
    bWriteSonyI2C(h3::reg::kStart, 1);
    if (Resolution() == 1) ReducedMode();
    bWriteSonyI2C(h3::reg::kStart, 0);
    host::SleepMs(50);
    ReapplySpeed();
    return bLegacyInit(3);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

 private:
  // Only the whole readout carries wide samples in the readout byte.
  bool WideReadout() override { return Resolution() == 0 && HighBitDepth(); }
  bool HighGain() { return Pl().GetCG() != 0; }
  bool Skipping() { return Pl().skip != 0; }

  // Only the tuning and the release programs fail the start-up; then a 1 ms
  // exposure, the gate pulsed open for 100 ms and left as the trigger mode
  // wants.
  HRESULT InitSensor() {
    host::SleepMs(50);
    bWriteSonyI2C(h3::reg::kStandby, 1);
    host::SleepMs(10);
    HRESULT hr = WriteSensorRowsSingly(*this, kTuning);
    if (hr < 0) return hr;
    WriteModeTable();
    if ((hr = WriteSensorRowsSingly(*this, kRelease)) < 0) return hr;
    SetExpoTime(kStartExposureUs);
    Trigger(0xFFFF);
    host::SleepMs(100);
    Trigger(0);
    if (!triggerMode) Trigger(0xFFFF);
    return S_OK;
  }

  // The readout of the resolution (every result ignored), then its whole
  // window.
  void WriteModeTable() {
    if (Resolution() == 0) {
      const bool wide = HighBitDepth();
      bWriteSonyI2C(reg::kSkipRows, 0);
      bWriteSonyI2C(reg::kReadoutToo, kWholeReadoutToo);
      bWriteReg(sonyreg::kHighBitDepth, wide ? 1 : 0);
      bWriteSonyI2C(reg::kWide, wide ? 1 : 0);
      bWriteSonyI2C(reg::kAdc, wide ? kAdcWide : kAdcNarrow);
      bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(HighGain(), WideReadout()));
    } else {
      ReducedMode();
    }
    SetWindow(LowWord(RowWidth()), LowWord(RowHeight()), 0, 0);
  }

  // The binned or skipped readout (the program ends at its first failing
  // write), then the board's mode; results ignored.
  void ReducedMode() {
    const bool skip = Skipping();
    const RegRow rows[] = {{reg::kWide, 0},
                           {reg::kSkipRows, kSkipRowsOf[skip ? 1 : 0]},
                           {reg::kReadoutToo, 0},
                           {h3::reg::kReadout, h3::ReadoutByte(HighGain(), false)},
                           {reg::kAdc, skip ? kAdcNarrow : kAdcWide}};
    WriteSensorRowsSingly(*this, rows);
    bWriteReg(sonyreg::kHighBitDepth, LowWord((skip ? kSkippedMode : kBinnedMode) + (HighBitDepth() ? 1u : 0u)));
  }

  // The whole readout windows the sensor and crops the board from fixed
  // offsets; the reduced one crops the board alone. Then the line and
  // exposure that follow from it.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (Resolution() == 0) {
      const uint32_t top = y + kWindowTop, rows = h + kWindowRows, cols = w + kWindowColumns;
      const RegRow sensor[] = {{reg::kWindowOn, kWindowOnValue},
                               {reg::kTop, LowWord(top & 0xFF)},
                               {reg::kTop + 1, LowWord((top >> 8) & 0x03)},
                               {reg::kHeight, LowWord(rows & 0xFF)},
                               {reg::kHeight + 1, LowWord((rows >> 8) & 0x03)},
                               {reg::kLeft, LowWord(x & 0xFF)},
                               {reg::kLeft + 1, LowWord((x >> 8) & 0x07)},
                               {reg::kWidth, LowWord(cols & 0xFF)},
                               {reg::kWidth + 1, LowWord((cols >> 8) & 0x07)}};
      WriteSensorRowsSingly(*this, sensor);
      Crop(w, h, kCropLeft, kCropTop);
      windowHeight_ = h;
    } else {
      Crop(w, h, LowWord((x >> kCropUnitShift) + kCropLeft), LowWord(y + kReducedCropTop));
    }
    return ReapplySpeed();
  }

  void Crop(uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
    bWriteReg(sonyreg::kCropWidth, LowWord(w >> kCropUnitShift));
    bWriteReg(sonyreg::kCropHeight, h);
    bWriteReg(sonyreg::kCropLeft, left);
    bWriteReg(sonyreg::kCropTop, top);
  }

  uint32_t LineOf(uint16_t level) {
    if (level >= std::size(kLines)) return kOtherLine;
    const SpeedLines& s = kLines[level];
    const int wide = HighBitDepth() ? 1 : 0;
    if (Resolution() == 0) return Link() ? s.whole[wide] : s.slowWhole[wide];
    return Link() ? s.reduced[Skipping() ? 1 : 0] : s.slowReduced[wide];
  }

  uint32_t line_ = kStartLine;
  uint32_t windowHeight_ = 960;
};

}  // namespace

ICam* NewE3cmos01230kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group14::e3cmos01230kpb

// The 1920 x 1080 cameras' camera. A class of its own: the family camera's
// conversion-gain rows carry the mode alone, while these sensors' readout
// byte (0x3009) carries the wide samples beside it, in the start-up and in
// the switch alike; what the cameras of the sensors held at 0x3001 share
// is theirs (models/common/sony_3001_board.h).
#include "models/group14/e3cmos02070kpa_kpb.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sony_3001_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group14 {
namespace {

namespace h3 = hold3001;
using namespace full1080;  // NOLINT: the cameras' tables

constexpr const DeviceIo& kIo = DeviceIoFor(0x115E);
static_assert(DeviceIoFor(0x117A).form == kIo.form && DeviceIoFor(0x117A).extraBytes == kIo.extraBytes,
              "both sensors' cameras read their frames alike");

// The board's side; each model's open checks its own chip (Full1080Hold::io).
constexpr SonyBoardSensor kBoard = {kIo.open, 0, kIo.extraBytes, static_cast<int32_t>(kStartLine)};

class Full1080Camera : public Hold3001Board<Full1080Camera> {
 public:
  static constexpr UsbModelConsts kUsb = UsbConstsOf(kIo);

  Full1080Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Full1080Hold& desc)
      : Hold3001Board(kBoard, model, cfg, path), desc_(desc) {}

  HRESULT OpenUSB() override { return OpenDevice(*this, *desc_.io); }                          // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return group14::ReadFrame(*this, *this, *desc_.io, nullptr, frame, width, height, abort);
  }

  // Lines on the 36.923 MHz clock, rounded; the frame's base is the
  // window's height + 40.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const FrameShutter f = ApplyShutterRule(ExposureLines(time, kClockMHz, static_cast<int32_t>(line_)),
                                            windowHeight_ + kFrameMargin, h3::kShutterRule);
    return h3::WriteShutter(*this, f.shutter, f.frameLength, 0x03);
  }

  // Tenths of a dB inside the hold, or 0.3 dB steps in one byte alone.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (desc_.tenthsGain) return h3::WriteGainTenths(*this, gain);
    return bWriteSonyI2C(h3::reg::kGain, GainCode(gain, 200.0 / 3.0));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t line = level < std::size(kLines) ? kLines[level][HighBitDepth() ? 1 : 0] : kOtherLine;
    line_ = Link() ? line : LowWord(uint32_t{line} * kSlowLinkTimes);
    return bWriteReg(sonyreg::kLineLength, LowWord(line_));
  }

  // The sensor restarted in the new width between the legacy steps, then
  // its gain and exposure, the FIFO emptied.
  void SetHighBitDepth(bool) override {  // 20
    RestartForDepth(*this, [this] {
      InitSensor();
      Pl().CallExpoProcGain();
      Pl().CallExpoProcTime();
    });
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    NormalizeRoiRule(rect, desc_.roi, Resolution(), kFullWidth, kFullHeight);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

 private:
  bool HighGain() { return Pl().GetCG() != 0; }

  // The programs end the start-up at their first failing write; the
  // readout's do not. In video mode the gate opened last, its failure the
  // start-up's.
  HRESULT InitSensor() {
    host::SleepMs(100);
    bWriteSonyI2C(h3::reg::kStandby, 1);
    host::SleepMs(10);
    const bool wide = HighBitDepth();
    HRESULT hr = S_OK;
    if (desc_.shortStart) {
      if ((hr = bWriteSonyI2C(reg::kTuningFirst, kPbTuningFirst[wide ? 1 : 0])) < 0) return hr;
      if ((hr = WriteSensorRowsSingly(*this, kPbTuning)) < 0) return hr;
      bWriteSonyI2C(reg::kReadoutToo, kReadoutTooValue);
      bWriteSonyI2C(reg::kWide, wide ? 1 : 0);
      bWriteSonyI2C(reg::kAdc, kPbAdc[wide ? 1 : 0]);
      WriteReadoutByteAndWindow(wide);
    } else {
      if ((hr = WriteSensorRowsSingly(*this, sensor1080::kClockSetup)) < 0) return hr;
      if ((hr = WriteSensorRowsSingly(*this, sensor1080::kSetup)) < 0) return hr;
      bWriteSonyI2C(reg::kReadoutToo, kReadoutTooValue);
      if (wide) {
        WriteSensorRowsSingly(*this, kPaReadoutWide);
      } else {
        WriteSensorRowsSingly(*this, kPaReadout8);
      }
      WriteReadoutByteAndWindow(wide);
    }
    if ((hr = WriteSensorRowsSingly(*this, kRelease)) < 0) return hr;
    if (!triggerMode && (hr = Trigger(0xFFFF)) < 0) return hr;
    return S_OK;
  }

  // The readout byte, the board's sample width and the whole window
  // (results ignored).
  void WriteReadoutByteAndWindow(bool wide) {
    bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(HighGain(), wide));
    bWriteReg(sonyreg::kHighBitDepth, wide ? 1 : 0);
    SetWindow(kFullWidth, kFullHeight, 0, 0);
  }

  // The sensor's window and the board's crop (results ignored), then the
  // line and exposure that follow from it.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    windowHeight_ = h;
    const uint16_t r = desc_.windowRegister;
    const uint32_t top = y + kWindowTop, rows = h + kWindowRows, cols = w + kWindowColumns;
    const RegRow sensor[] = {{r, LowWord(top & 0xFF)},
                             {LowWord(r + 1u), LowWord((top >> 8) & 0x07)},
                             {LowWord(r + 2u), LowWord(rows & 0xFF)},
                             {LowWord(r + 3u), LowWord((rows >> 8) & 0x07)},
                             {LowWord(r + 4u), LowWord(x & 0xFF)},
                             {LowWord(r + 5u), LowWord((x >> 8) & 0x07)},
                             {LowWord(r + 6u), LowWord(cols & 0xFF)},
                             {LowWord(r + 7u), LowWord((cols >> 8) & 0x07)}};
    WriteSensorRowsSingly(*this, sensor);
    bWriteReg(sonyreg::kCropWidth, LowWord(w >> kCropUnitShift));
    bWriteReg(sonyreg::kCropHeight, h);
    bWriteReg(sonyreg::kCropLeft, kCropLeft);
    bWriteReg(sonyreg::kCropTop, desc_.cropTop);
    return ReapplySpeed();
  }

  const Full1080Hold& desc_;
  uint32_t line_ = kStartLine;
  uint32_t windowHeight_ = kFullHeight;
};

}  // namespace

ICam* NewFull1080Camera(const Full1080Hold& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Full1080Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel::group14

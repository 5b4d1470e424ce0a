// The camera of the chip-0x577B sensor (sensor_577b_desc.h): a class of its
// own on the Sony board because every setting of this sensor is a held Sony
// I2C list of its own registers (lines, frame and line lengths in the
// sensor, the long exposure's halvings), which the bridged rows of
// SonySensor do not reach, and its line follows the window's width.
// Compiled once; a model is its description.
#include <algorithm>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_577b_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s577 = sensor577b;

constexpr uint32_t kResetMs = 10;
constexpr uint32_t kStillStopMs = 20, kStillModeMs = 25;
constexpr uint32_t kGatePauseMs = 10;
constexpr int32_t kAlign = 4, kMinWidth = 256, kMinHeightFull = 1840, kMinHeightBinned = 376;

// A value of two registers, its high byte at the lower address.
constexpr RegRow High(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value >> 8 & 0xFF)}; }
constexpr RegRow Low(uint16_t reg, uint32_t value) {
  return {static_cast<uint16_t>(reg + 1), static_cast<uint16_t>(value & 0xFF)};
}

class Sensor577bCamera : public SonyBoard<Sensor577bCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts();

  Sensor577bCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor577bDesc& d)
      : SonyBoard(d.board, model, cfg, path), d_(d), width_(d.fullWidth), height_(d.fullHeight) {}

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, FrameReadConsts(d_.frames, fpgaVersion, kUsb), frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const s577::Exposure e = s577::ExposureOf(micros, lineLength_, height_);
    const RegRow rows[] = {{s577::kHold, 1},
                           High(s577::kLines, e.lines),
                           Low(s577::kLines, e.lines),
                           High(s577::kFrameLength, e.frame),
                           Low(s577::kFrameLength, e.frame),
                           {s577::kShiftA, static_cast<uint16_t>(e.shift)},
                           {s577::kShiftB, static_cast<uint16_t>(e.shift)},
                           {s577::kHold, 0}};
    return SendSensorPairRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = s577::GainCodeOf(gain);
    const RegRow rows[] = {{s577::kHold, 1}, High(s577::kGain, code), Low(s577::kGain, code), {s577::kHold, 0}};
    return SendSensorPairRows(*this, rows);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t line = s577::LineOf(d_.lines, level, Resolution(), Link(), HighBitDepth(), width_);
    lineLength_ = line;
    const RegRow rows[] = {
        {s577::kHold, 1}, High(s577::kLineLength, line), Low(s577::kLineLength, line), {s577::kHold, 0}};
    return SendSensorPairRows(*this, rows);
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    const uint8_t mode = Resolution();
    const RoiRule rule = {
        kAlign, kAlign, kAllResolutions, 0, 0, kMinWidth, mode == 0 ? kMinHeightFull : kMinHeightBinned, false};
    NormalizeRoiRule(rect, rule, mode, RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT GetTemperature(int16_t* t) override { return ReadFamilyBoardTemperature(*this, t); }  // 38

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    bWriteSonyI2C(s577::kReset, 1);
    host::SleepMs(kResetMs);
    bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    HRESULT hr = SendSensorPairRows(*this, d_.clocks.rows, d_.clocks.count);
    if (hr < 0 || (hr = SendSensorPairRows(*this, d_.setup.rows, d_.setup.count)) < 0) return hr;
    SendSensorPairRows(*this, d_.quality.rows, d_.quality.count);
    WriteModeTable();
    bWriteSonyI2C(s577::kOperate, 1);
    if ((hr = IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    return bWriteReg(s577::kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(sonyreg::kGate, 0);
    host::SleepMs(kGatePauseMs);
    bWriteReg(sonyreg::kGate, 0);
    return bWriteSensor8(s577::kStopRegister, s577::kStopValue);
  }

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = StillTarget(res, entering);
    bWriteSonyI2C(s577::kOperate, 0);
    host::SleepMs(kStillStopMs);
    WriteModeTable();
    host::SleepMs(kStillModeMs);
    return bWriteSonyI2C(s577::kOperate, 1);
  }

 private:
  // The readout code, the mode's list, then its whole frame as the window.
  void WriteModeTable() {
    const uint8_t mode = std::min<uint8_t>(Resolution(), 2);
    bWriteReg(s577::kReadout, mode);
    SendSensorPairRows(*this, d_.modes[mode].rows, d_.modes[mode].count);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window and output size in one list, the board's crop in a
  // pair list (neither result looked at), then the speed again: the line
  // follows the width, the frame the height.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const s577::Window win = s577::WindowOf(Resolution(), w, h, x, y);
    const auto u16 = [](uint32_t v) { return static_cast<uint16_t>(v); };
    const uint16_t ow = u16(w + 8), oh = u16(h + 8);
    // The window's corners, its output size, the scaler off, the crop
    // inside it at the output size again.
    const RegRow sensor[] = {
        High(s577::kXStart, win.xs),
        Low(s577::kXStart, win.xs),
        High(s577::kYStart, win.ys),
        Low(s577::kYStart, win.ys),
        High(s577::kXEnd, win.xe),
        Low(s577::kXEnd, win.xe),
        High(s577::kYEnd, win.ye),
        Low(s577::kYEnd, win.ye),
        High(s577::kOutputWidth, ow),
        Low(s577::kOutputWidth, ow),
        High(s577::kOutputHeight, oh),
        Low(s577::kOutputHeight, oh),
        {s577::kScaling, 0},
        High(s577::kScale, s577::kUnscaled),
        Low(s577::kScale, s577::kUnscaled),
        High(s577::kCropX, 0),
        Low(s577::kCropX, 0),
        High(s577::kCropY, 0),
        Low(s577::kCropY, 0),
        High(s577::kCropWidth, ow),
        Low(s577::kCropWidth, ow),
        High(s577::kCropHeight, oh),
        Low(s577::kCropHeight, oh),
    };
    SendSensorPairRows(*this, sensor);
    const RegRow crop[] = {{sonyreg::kCropWidth, u16(w >> 2)},
                           {sonyreg::kCropHeight, h},
                           {sonyreg::kCropLeft, s577::kBoardLeft},
                           {sonyreg::kCropTop, s577::kBoardTop}};
    SendPairRows(*this, crop);
    return ReapplySpeed();
  }

  const Sensor577bDesc& d_;
  uint16_t width_, height_;  // the current window
};

}  // namespace

ICam* NewSensor577bCamera(const Sensor577bDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor577bCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel

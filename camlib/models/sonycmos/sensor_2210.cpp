// The family camera of the models on the 1920 x 1080 sensor behind the
// board's I2C master (sensor_2210.h): every body reads the model's
// description.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/sonycmos/sensor_2210.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr SonyBulkSensor kSensor = {sensor2210::kTarget, 256, 32, false, false, false, 500, 0, 10};

using sensor2210::kFrameTicksHigh;
using sensor2210::kFrameTicksLow;
using sensor2210::kFrameTicksMiddle;

// Form() picks the readout for the present resolution, depth and trigger mode; clock, margin, line
// base and register program all come from it. SetSpeed turns the base into line_, and SetExpoTime
// derives the frame from line_ and the window height, so a change of form needs both worked out
// again.
class Sensor2210Camera : public SonyBulkBoard<Sensor2210Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x2210, 100.0);

  Sensor2210Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor2210Desc& desc)
      : SonyBulkBoard(kSensor, model, cfg, path), d_(desc) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    expo_ = micros;
    const double k = Clock();
    const uint32_t vmin = winH_ + Margin();
    const uint16_t d = static_cast<uint16_t>(0xFFFB - vmin);
    // d is how many lines the frame can still grow, e the microseconds those lines gain per extra
    // clock of line length, and l the exposure they hold at line_. At 100 MHz with d = 64000 and
    // line_ = 1000, e is 640 and l is 640000; an exposure of 1000000 then stretches the line to
    // 1000 + 562 + 1 = 1563 clocks.
    const uint32_t e = RoundHalfUp(d * 1e6 / k), l = RoundHalfUp(double(line_) * d * 1e6 / k);
    uint32_t line = line_;
    if (micros > l && e) line = line_ + (micros - l) / e + 1;
    // The sensor takes half the line length, so an odd one is rounded up: 1563 becomes 1564, sent
    // as 782 (bytes 0x03, 0x0E).
    line += line & 1;
    const uint32_t tl = LineMicros(d_.lineTime, line, k);
    const uint32_t n = micros / tl;
    const uint32_t v = std::min<uint32_t>(std::max(vmin, n), 0xFFFB), h = std::min<uint32_t>(line, 0x1FFFF);
    const uint64_t t = uint64_t{line} * (v + 4) * sensor2210::kFrameTickHz / static_cast<uint64_t>(k);
    // In trigger mode the sensor is stopped while its timing changes; the list's last entry starts
    // it again.
    if (triggerMode) bWriteSonyI2C(sonyreg::kOperate, 0);
    BulkList list = List();
    using namespace sensor2210;  // NOLINT: the exposure's registers
    list.S(kHalfLine, (h >> 9) & 0xFF).S(kHalfLine + 1, (h >> 1) & 0xFF);
    list.S(kFrameLength, (v >> 8) & 0xFF).S(kFrameLength + 1, v & 0xFF).S(kAfterFrame, 0).S(kAfterFrame + 1, 4);
    list.S(kFramePlus4, ((v + 4) >> 8) & 0xFF).S(kFramePlus4 + 1, (v + 4) & 0xFF);
    // The count sits four bits up across three bytes: 0x1234 lines go out as 0x01, 0x23, 0x40.
    list.S(kExposure, (n >> 12) & 0x0F).S(kExposure + 1, (n >> 4) & 0xFF).S(kExposure + 2, (n & 0x0F) << 4);
    list.B(kFrameTicksHigh, (t >> 32) & 0xFFFF).B(kFrameTicksMiddle, (t >> 16) & 0xFFFF).B(kFrameTicksLow, t & 0xFFFF);
    list.S(sonyreg::kOperate, 1);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const sensor2210::GainCodes g = sensor2210::GainCodesOf(gain);
    bWriteSonyI2C(sensor2210::kCoarseGain, g.coarse);
    return bWriteSonyI2C(sensor2210::kFineGain, g.fine);
  }

  // The line of the speed from the stored, unstretched length: setting a
  // speed again never multiplies what an earlier call stretched.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const uint32_t exposure = Pl().lastExpoTime ? Pl().lastExpoTime.load() : expo_;
    SetDdrFrame(winW_, winH_);
    const uint32_t base = Base();
    // Speed 0 takes four times the base line, 1 twice and 2 the base itself; a higher speed keeps
    // the earlier lineBase_.
    if (speed <= 2) lineBase_ = base << (2 - speed);
    line_ = FastLink() ? lineBase_ : lineBase_ * kSensor.usb2LineFactor;
    return SetExpoTime(exposure);
  }
  using PlBase::SetSpeed;

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level << 4);
    bWriteSonyI2C(sensor2210::kBlackLow, v & 0xFF);
    return bWriteSonyI2C(sensor2210::kBlackHigh, (v >> 8) & d_.blackHighMask);
  }

  // The argument is not used: the start-up asks HighBitDepth() itself, which must already answer
  // with the new depth.
  void SetHighBitDepth(bool) override { SetTriggerMode(); }  // 20

  // The whole sensor start-up, run again for a trigger-mode or depth switch.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(10);
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    // If either call fails, the window and stream steps are skipped, but the closing flush and
    // bLegacyInit(3) still run.
    if (bWriteReg(bulkreg::kFrameCounter, 0) >= 0 && WriteModeTable() >= 0) {
      SetWindow(static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_), static_cast<uint16_t>(winX_),
                static_cast<uint16_t>(winY_));
      if (triggerMode) {
        bWriteReg(bulkreg::kStream, 1);
        DdrFlush();
        bWriteReg(ioboard::kSensorTrigger, 1);
      } else {
        bWriteReg(ioboard::kSensorTrigger, 0);
        bWriteReg(bulkreg::kStream, 1);
        DdrFlush();
        bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
      }
    }
    DdrFlush();
    host::SleepMs(50);
    bLegacyInit(3);
    host::SleepMs(10);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    bWriteSonyI2C(sonyreg::kOperate, 0);
    const bool binned = Resolution() != 0;
    // Binned rows count double on the sensor: y = 100 and h = 540 give rows 200 to 1287.
    const uint32_t y0 = binned ? 2u * y : y, y1 = binned ? 2u * (y + h) + 7 : y + h + 7u;
    BulkList list = List();
    using namespace sensor2210;  // NOLINT: the window's registers
    list.S(kFirstRow, (y0 >> 8) & 0xFF).S(kFirstRow + 1, y0 & 0xFF).S(kLastRow, (y1 >> 8) & 0xFF);
    list.S(kLastRow + 1, y1 & 0xFF).S(kColumns, binned ? 0x03 : 0x07).S(kColumns + 1, binned ? 0xC0 : 0x80);
    list.S(kRows, h >> 8).S(kRows + 1, h & 0xFF);
    list.S(kWindowEndA, 0).S(kWindowEndA + 1, 1).S(kWindowEndB, 0).S(kWindowEndB + 1, 3);
    // The column count depends on binning alone, so the board cuts the width, in units of four
    // pixels; w and x lose any remainder. The top crop is 0 because the sensor already starts at
    // y0.
    list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, x / 4).B(bulkreg::kCropTop, 0);
    SendBulk(*this, list);
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    // The window comes first because SetTriggerMode programs the sensor again from the stored
    // winW_, winH_, winX_ and winY_.
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    SetTriggerMode();
    return bWriteReg(bulkreg::kStream, 1);
  }

 private:
  // A result past 32 bits gives 0 instead of an undefined conversion; SetExpoTime tests e for 0
  // before dividing by it.
  static uint32_t RoundHalfUp(double v) { return v + 0.5 >= 4294967296.0 ? 0 : static_cast<uint32_t>(v + 0.5); }
  // The readout form of the current resolution, depth and trigger mode.
  const Readout2210& Form() {
    // Resolution is tested first, so binned readouts share one form at either depth, triggered or
    // not.
    if (Resolution() != 0) return d_.binned;
    return d_.hasFast && !HighBitDepth() && !triggerMode ? d_.fast : d_.full;
  }
  double Clock() { return Form().clockHz; }
  uint32_t Margin() { return Form().margin; }
  uint32_t Base() { return Form().lineBase; }
  HRESULT WriteModeTable() {
    const uint8_t res = Resolution();
    bWriteReg(bulkreg::kReadout, res);
    const sensor2210::ModeProgram& p = *Form().program;
    const HRESULT hr = SendBulk(*this, p.rows, std::size(p.rows));
    if (hr < 0) return hr;
    bWriteSonyI2C(sensor2210::kTriggerMode, triggerMode ? 2 : 0);
    return bWriteSonyI2C(sonyreg::kOperate, 1);
  }

  // Held by reference, so the description must outlive the camera.
  const Sensor2210Desc& d_;
  uint32_t lineBase_ = 500;
  // The last exposure asked for, which SetSpeed falls back on while lastExpoTime is 0.
  uint32_t expo_ = 0;
};

}  // namespace

ICam* NewSensor2210Camera(const Sensor2210Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2210Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel

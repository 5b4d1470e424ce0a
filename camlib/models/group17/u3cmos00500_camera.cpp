// U3CMOS00500KMA and U3CMOS00500KPA: the 800 x 620 sensor of chip 0x433A
// on the board with I/O lines (u3cmos00500kma.h). A class of its own on the
// family's I/O-line board: its exposure offset (5 us) and 24-bit frame
// length, its line by link from the row's flags, its window counted from the
// bottom edge and its readout switch in the sensor are no rule the board
// description holds. Its boards never have the extended I/O lines; the
// colour camera differs in the window's width unit, its trailer and its
// start-up's end.
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/long_frame_rule.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos00500kma.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos00500kma;
namespace sensor7425 = group17::sensor7425;

constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz

constexpr SonyIoSensor kSensor = sensor7425::OnIoBoard(kOpen, {8, 4, kAllResolutions, kWidth, kHeight, 32, 32, false});

template <bool kColourBoard>
class U3cmos00500 : public SonyIoBoard<U3cmos00500<kColourBoard>> {
  using Base = SonyIoBoard<U3cmos00500<kColourBoard>>;

 public:
  static constexpr double kIoClockScale = kIoClockMHz;
  // The board's white balance and matrix (the colour camera's); the frame
  // read takes its trailer from the frame read of its board.
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  U3cmos00500(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger, kCapsVersion, true});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    // Below the offset the difference wraps, as the sensor's timing takes
    // it; the catalogue's shortest exposure keeps such times away.
    const double d = static_cast<uint32_t>(time - kExposureOffsetUs);
    const double clock = this->Io().clockScale;
    const uint64_t ticks = static_cast<uint64_t>(d * clock);
    const uint32_t lines = sensor7425::ExposureLines(time, line_);
    const uint64_t divisor = uint64_t{this->Pl().preciseRate} * line_;
    const uint32_t rate = divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", std::max(rate, minFrame_),
              this->Pl().preciseRate.load(), line_);
    const FrameShutter fs =
        ApplyLongFrameRule(lines, std::max(rate, minFrame_), LongFrame(kShutterMargin, kLongestFrame));
    const uint32_t period = static_cast<uint32_t>(std::trunc(line_ * clock * kPeriodLines / kLineClockMHz));
    RowList<13> rows;
    sensor7425::AddShutterAndFrame(rows, fs.shutter, fs.frameLength);
    rows.Add(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>((ticks >> 16) & 0xFFFF)});
    rows.Add(RegRow{ioboard::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)});
    rows.Add(RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(static_cast<int>(clock * kExposureOffsetUs))});
    rows.Add(RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(period >> 16)});
    rows.Add(RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(period & 0xFFFF)});
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  // The gain in 0.1 dB, nine bits in the sensor's gain registers.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendPairRows(*this, sensor7425::GainRows(gain));
  }

  void SetHighBitDepth(bool) override {  // 20
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    Bandwidth(this->Pl().bandwidth, true);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return this->ReadSensorTemp(temperature, kTemperatureRegisters);
  }

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t d = uint64_t{minFrame_} * line_;
    return d ? static_cast<uint32_t>(kFrameClock10 / d) : 0;
  }
  // The sensor clock over the longest frame (0xFFFFFE lines of the
  // full-speed line), plus one.
  uint32_t GetMinFrameRate() override {  // 52
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_} * (kLongestFrame - 1)) + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame); the sensor's vertical
  // offset counts from the bottom edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kWidth, kHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(kHeight - r.bottom));
    return Bandwidth(this->Pl().bandwidth, true);
  }

  // The I/O part (a sibling, complete only once the object is) never has
  // the extended lines on these boards.
  HRESULT OpenUSB() override {
    this->Io().bidirectional = 0;
    return this->OpenBoard();
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    static const UsbModelConsts consts =
        FrameReadConsts(kColourBoard ? group17::kFrames60 : group17::kFramesAdded12, 0, kUsb);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(50);
    HRESULT hr = this->StandbySensor(0);
    if (hr < 0) return hr;
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    if ((hr = this->WriteTable(kClockSetup)) < 0 || (hr = this->WriteTable(kDefaults)) < 0 ||
        (hr = this->WriteTable(kReadoutSetup)) < 0)
      return hr;
    SetWindow(kWidth, kHeight, 0, 0);
    if constexpr (kColourBoard) {
      // The end's results are not looked at; the colour set-up's is.
      this->WriteTable(kRun);
      if ((hr = this->IspSetup(kIspBayer, kIspDemosaic)) < 0) return hr;
      this->bWriteReg(kStream.reg, kStream.value);
      if (this->triggerMode) {
        SetSensorTrigger(1);
        this->Io().SetTriggerSource(this->Io().triggerSource);
        host::SleepMs(5);
        this->bFifoReset();
        host::SleepMs(30);
      }
      return S_OK;
    }
    if ((hr = this->WriteTable(kRun)) < 0 || (hr = this->bWriteReg(kStream.reg, kStream.value)) < 0) return hr;
    if (this->triggerMode) {
      if ((hr = SetSensorTrigger(1)) < 0) return hr;
      this->Io().SetTriggerSource(this->Io().triggerSource);
      host::SleepMs(5);
      if ((hr = this->bFifoReset()) < 0) return hr;
      host::SleepMs(30);
    }
    return S_OK;
  }

  HRESULT Standby() override { return this->StandbySensor(0); }

 protected:
  // The readout switch inside the sensor's setting window, the board's
  // trigger register last.
  HRESULT SetSensorTrigger(uint8_t on) override {
    return this->WriteTable(sensor7425::SensorTriggerTable(on, 30, ioboard::kSensorTrigger));
  }

  void AfterTriggerSwitch(bool restarting) override { FlushAfterTriggerSwitch(restarting); }

  // The FIFO reset and 30 ms; a re-arm returns its failure once the stream
  // goes on.
  HRESULT FlushAfterTriggerSwitch(bool) override {
    const HRESULT hr = this->bFifoReset();
    host::SleepMs(30);
    return hr;
  }

  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return this->WriteTable(rows, count); }

  // Microseconds after the board's 5 us in I/O ticks; a time below it is
  // none (not the wrapped difference, some 71 minutes).
  uint32_t SequencerTicks(uint32_t timeUs) override {
    return sensor7425::SequencerTicks(timeUs, this->Io().clockScale);
  }

 private:
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    minFrame_ = roiHeight_ + kFrameBlanking;
    const bool fast = this->Link();  // a USB 3 row
    baseLine_ = fast ? kLineUsb3 : kLineUsb2 * (this->HighBitDepth() ? 2 : 1);
    line_ = this->LineAtBandwidth(baseLine_, percent);
    const HRESULT hr =
        this->WriteTable(sensor7425::LineRows(line_, RegRow{kTimingValue, fast ? kTimingUsb3 : kTimingUsb2}));
    if (hr < 0) return hr;
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  // The window w x h from (x, y) in the sensor and the board; a failure
  // ends the table without a result.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    roiHeight_ = h;
    RowList<12> rows;
    sensor7425::AddWindow(rows, w, h, x, y);
    rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w >> (kColourBoard ? 2 : 1))});
    rows.Add(RegRow{ioboard::kCropHeight, h});
    rows.Add(RegRow{ioboard::kCropLeft, 2});
    rows.Add(RegRow{ioboard::kCropTop, 0x20});
    this->WriteTable(rows);
  }

  uint32_t line_ = kLineUsb3;
  uint32_t roiHeight_ = kHeight;
  uint32_t minFrame_ = kHeight + kFrameBlanking;
  uint32_t baseLine_ = kLineUsb3;
};

}  // namespace

ICam* CreateU3cmos00500kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos00500<false>>>(path, std::move(cfg), model);
}

ICam* CreateU3cmos00500kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos00500<true>>>(path, std::move(cfg), model);
}

}  // namespace vantrel

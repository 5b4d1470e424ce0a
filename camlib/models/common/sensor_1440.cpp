// The camera of the 1440 x 1080 sensor of chip 0x273A on the I/O-line board
// with frame memory, from its description (sensor1440::Desc): compiled once
// for the models that are their description alone. Lines, frames and rates
// count the sensor's 74.25 MHz clock, the exposure and the read-out the I/O
// part's 50 MHz; the frame length follows the precise rate, the line
// length the bandwidth. Register lists go out as pair lists, the sensor's
// registers through the board's bridge. In the full frame the sensor crops
// the rows (counted from the bottom) and the board the columns; binned, the
// board crops the sensor's binned frame.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_1440_desc.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

using namespace sensor1440;

constexpr double kLineClockMHz = 74.25;
constexpr uint32_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr double kIoClockMHz = 50.0;
constexpr uint32_t kShutterMargin = 15, kBinnedStretchedShutter = 14;
constexpr uint32_t kLongestFrame = 0xFFFFF;  // 20 bits of frame length
constexpr uint32_t kSlowestFrame = 1048574;  // the longest frame the slowest rate counts
constexpr uint32_t kFrameMargin = 46;        // lines a frame keeps beyond the window
constexpr uint32_t kReadRowsMargin = 62, kBinnedReadRows = 598;
constexpr uint32_t kSequencerOffsetUs = 5;
constexpr uint32_t kArmingExposureUs = 100;
constexpr uint16_t kFullHeight = 1080;
// The fixed part of the exposure the board adds, in its ticks.
constexpr uint16_t kExposureOffsetTicks = static_cast<uint16_t>(kIoExposureOffsetUs * kIoClockMHz);
// USB 2.0 lines at full bandwidth, full and binned (twice at high bit depth).
constexpr uint32_t kSlowLine = 3086, kSlowBinnedLine = 1490;
constexpr uint16_t kBinnedMode = 0x2000;  // the board's side of the binned readout
constexpr uint16_t kCropLeftFull = 8, kCropLeftBinned = 4, kCropTopFull = 10, kCropTopBinned = 10;

constexpr RegRow S(uint16_t r, uint32_t value) { return Sen(r, static_cast<uint8_t>(value & 0xFF)); }

constexpr RegRow kClocks[] = {S(0x0289, 0xB0), S(0x028A, 0x0F), S(0x028B, 0xB0), S(0x028C, 0x0C)};
// clang-format off
constexpr RegRow kSettings[] = {
    S(0x0C00, 0x80), S(0x120E, 0x58), S(0x1214, 0x1C), S(0x041A, 0x00), S(0x0426, 0x02), S(0x0A32, 0xF5),
    S(0x0A33, 0x00), S(0x1241, 0x2A), S(0x0F48, 0xA3), S(0x0F49, 0x00), S(0x0F4A, 0x85), S(0x0F4B, 0x00),
    S(0x0958, 0xA3), S(0x0959, 0x00), S(0x095A, 0x85), S(0x095B, 0x00), S(0x0365, 0x00), S(0x0369, 0x10),
    S(0x036A, 0x02), S(0x0279, 0x08), S(0x0AA2, 0xF6), S(0x12A2, 0x06), S(0x0AA3, 0x00), S(0x02AF, 0x0D),
    S(0x12C1, 0xF6), S(0x12C7, 0x0F), S(0x12C8, 0x00), S(0x03C8, 0xF3), S(0x03D0, 0xF4),
};
// clang-format on
static_assert(sizeof(kSettings) / sizeof(kSettings[0]) == 29, "the fixed settings are 29 rows");
// The thermometer: latched by 0x021D = 1 then 0, read from the board's copy.
constexpr RegRow kLatchOn = S(reg::kThermometer, 1), kLatchOff = S(reg::kThermometer, 0);
constexpr uint16_t kTemperature[6] = {kLatchOn.reg, kLatchOn.value, kLatchOff.reg, kLatchOff.value, 0x301E, 0x301F};

// A class, not a model: the family camera that runs every sensor1440::Desc
// description.
class Sensor1440Camera : public SonyIoBoard<Sensor1440Camera> {
  using Base = SonyIoBoard<Sensor1440Camera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kIoClockMHz;

  Sensor1440Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Desc& desc)
      : Base(desc.io, model, cfg, path), d_(desc) {}

  // The frame from the precise rate, stretched behind a longer exposure;
  // the shutter and the frame held together, then the board's exposure, its
  // fixed part and the read-out time in its ticks, one list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t u = time - kIoExposureOffsetUs;
    const auto clocks = static_cast<int64_t>(double(u) * kIoClockMHz);
    const double n = double(u) * kLineClockMHz / line_ + 0.5;
    const uint32_t counted = n > 4294967295.0 ? 0 : static_cast<uint32_t>(n);
    const uint32_t divisor = Pl().preciseRate * line_;
    const uint32_t frame = std::max(divisor ? kFrameClock10 / divisor : 0, vmaxMin_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, Pl().preciseRate.load(),
              line_);
    const uint32_t lines = std::max<uint32_t>(counted, 1);
    FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame));
    const bool stretched = !(frame > kShutterMargin && lines < frame - kShutterMargin);
    if (stretched && Binned()) fs.shutter = kBinnedStretchedShutter;
    const uint32_t readRows = Binned() ? kBinnedReadRows : height_ + kReadRowsMargin;
    const auto readout = static_cast<int64_t>(line_ * kIoClockMHz * readRows / kLineClockMHz);
    const uint32_t s = fs.shutter, v = fs.frameLength;
    const RowList<13> rows(Bracket(true), S(reg::kShutter, s), S(reg::kShutter + 1, s >> 8),
                           S(reg::kShutter + 2, (s >> 16) & 0x0F), S(reg::kFrameLength, v),
                           S(reg::kFrameLength + 1, v >> 8), S(reg::kFrameLength + 2, (v >> 16) & 0x0F), Bracket(false),
                           RegRow{ioboard::kExposureHigh, LowWord(uint64_t(clocks) >> 16)},
                           RegRow{ioboard::kExposureLow, LowWord(uint64_t(clocks))},
                           RegRow{ioboard::kExposureOffset, kExposureOffsetTicks},
                           RegRow{ioboard::kFramePeriodHigh, LowWord(uint64_t(readout) >> 16)},
                           RegRow{ioboard::kFramePeriodLow, LowWord(uint64_t(readout))});
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  // In trigger mode the sensor is armed with one software-triggered
  // exposure of 100 us before the real exposure, gain and source come back.
  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      HRESULT hr = SetSensorTrigger(1);
      if (hr < 0) return hr;
      Io().WriteTriggerSource(5);
      SetExpoTime(kArmingExposureUs);
      if ((hr = SoftwarePulse()) < 0) return hr;
      Pl().CallExpoProcBoth();
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
      host::SleepMs(5);
    }
    bWriteReg(ioboard::kStream, 1);
    return DdrFlush();
  }

  // The sample width with the frame memory held: the board's and the
  // sensor's width rows in standby, then the line length again.
  void SetHighBitDepth(bool wide) override {  // 20
    bWriteReg(kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    const RowList<5> rows(S(reg::kStandby, 1), RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(wide ? 1 : 0)},
                          S(0x020C, wide ? 1 : 2), S(0x0216, wide ? 1 : 2), S(reg::kStandby, 0));
    SendPairRows(*this, rows);
    SetBandwidth(Pl().bandwidth, true);
    bWriteReg(kFlushStrobe, 0);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return ReadSensorTemp(temperature, kTemperature);
  }

  uint32_t GetMaxFrameRate() override {  // 51
    const uint32_t d = vmaxMin_ * line_;
    return d ? kFrameClock10 / d : 0;
  }
  // The slowest rate: the longest frame at the full-bandwidth line, plus
  // one (a product past 32 bits at the slow link's deep line is kept whole).
  uint32_t GetMinFrameRate() override {  // 52
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{lineBase_ ? lineBase_ : 1} * kSlowestFrame) + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    vmaxMin_ = Binned() && d_.binnedShortestFrame ? d_.binnedShortestFrame : height_ + kFrameMargin;
    SetDdrFrame(width_, height_);
    const bool high = HighBitDepth();
    if (Link())
      lineBase_ = Binned() ? (high ? d_.link.binnedHigh : d_.link.binned8) : (high ? d_.link.fullHigh : d_.link.full8);
    else
      lineBase_ = (Binned() ? kSlowBinnedLine : kSlowLine) * (high ? 2u : 1u);
    line_ = LineAtBandwidth(lineBase_, percent);
    const RowList<4> rows(Bracket(true), S(reg::kLineLength, line_), S(reg::kLineLength + 1, line_ >> 8),
                          Bracket(false));
    const HRESULT hr = SendPairRows(*this, rows);
    if (hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame); in the full frame the
  // sensor's rows run opposite to the image's.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const int32_t y = Binned() ? r.top : kFullHeight - r.bottom;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(y));
    SetBandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr;
    const RegRow standby = S(reg::kStandby, 1);
    if ((hr = bWriteReg(standby.reg, standby.value)) < 0 ||
        (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0 || (hr = SendPairRows(*this, kClocks)) < 0)
      return hr;
    host::SleepMs(10);
    if ((hr = SendPairRows(*this, kSettings)) < 0) return hr;
    const bool high = HighBitDepth();
    const RowList<12> setup(S(0x0205, d_.readoutDrive), S(0x020C, high ? 0x01 : 0x02), S(0x020E, 0x01),
                            S(0x0216, high ? 0x01 : 0x02), S(0x021B, 0x00), S(0x021C, d_.levelRevision),
                            S(0x0236, 0xC0), S(0x02B0, 0x00), S(0x0454, d_.levelColour), S(0x0455, 0x00),
                            S(0x0412, 0x08), S(0x0222, 0xF0));
    if ((hr = SendPairRows(*this, setup)) < 0) return hr;
    WriteModeTable();
    const RegRow operating = S(reg::kStandby, 0), start = S(reg::kMaster, 0);
    bWriteReg(operating.reg, operating.value);
    host::SleepMs(30);
    if ((hr = bWriteReg(start.reg, start.value)) < 0 || !d_.colour) return hr;
    return IspSetup(4, 2);
  }

  HRESULT Standby() override { return StandbySensor(10); }

 protected:
  // The sensor stopped and in standby while its trigger mode changes, then
  // started again; the board's side last. The first failure ends it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<5> rows(S(reg::kMaster, 1), S(reg::kStandby, 1), S(reg::kTrigger, on), S(reg::kTriggerAlso, on),
                          S(reg::kStandby, 0));
    HRESULT hr = SendPairRows(*this, rows);
    if (hr < 0) return hr;
    host::SleepMs(5);
    const RegRow start = S(reg::kMaster, 0);
    if ((hr = bWriteReg(start.reg, start.value)) < 0) return hr;
    return bWriteReg(ioboard::kSensorTrigger, on);
  }

  // A mode switch flushes at once (its result not looked at); a re-arm
  // waits a millisecond first and a failed flush is among its failures.
  void AfterTriggerSwitch(bool restarting) override { FlushAfterTriggerSwitch(restarting); }
  HRESULT FlushAfterTriggerSwitch(bool restarting) override {
    if (restarting) host::SleepMs(1);
    return DdrFlush();
  }

  // The pulse as three single writes, ending at a failure.
  HRESULT SoftwarePulse() override {
    for (const RegRow& r : ioboard::kPulseRows) {
      const HRESULT hr = bWriteReg(r.reg, r.value);
      if (hr < 0) return hr;
    }
    return S_OK;
  }

  // A sequencer entry's exposure less 5 us (unsigned, as the board takes it).
  uint32_t SequencerTicks(uint32_t timeUs) override {
    return static_cast<uint32_t>(static_cast<uint64_t>(double(timeUs - kSequencerOffsetUs) * kIoClockMHz));
  }

 private:
  bool Binned() { return Resolution() == 1; }

  // The readout of the resolution (results not looked at), then its whole
  // window.
  void WriteModeTable() {
    const bool binned = Binned();
    const RowList<3> rows(RegRow{kBinnedMode, static_cast<uint16_t>(binned ? 1 : 0)},
                          S(reg::kWindowMode, binned ? 0x00 : 0x03), S(reg::kReadout, binned ? 0x11 : 0x00));
    SendPairRows(*this, rows);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The window w x h from (x, y): in the full frame the sensor's rows (1456
  // columns from 0, h + 8 rows from y) and the board's columns; binned the
  // board's crop alone. Then the frame memory for it, flushed.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const RegRow crop[] = {
        {ioboard::kCropWidth, static_cast<uint16_t>(w / 4)},
        {ioboard::kCropHeight, h},
        {ioboard::kCropLeft, static_cast<uint16_t>((x + (Binned() ? kCropLeftBinned : kCropLeftFull)) / 4)},
        {ioboard::kCropTop, static_cast<uint16_t>(Binned() ? y + kCropTopBinned : kCropTopFull)}};
    if (Binned()) {
      SendPairRows(*this, crop);
    } else {
      const uint32_t rows = h + 8u;
      const RowList<12> window(S(reg::kWindow, 0), S(reg::kWindow + 1, 0), S(reg::kWindow + 2, y),
                               S(reg::kWindow + 3, (y >> 8) & 0x0F), S(reg::kWindow + 4, 0xB0),
                               S(reg::kWindow + 5, 0x05), S(reg::kWindow + 6, rows),
                               S(reg::kWindow + 7, (rows >> 8) & 0x0F), crop[0], crop[1], crop[2], crop[3]);
      SendPairRows(*this, window);
    }
    SetDdrFrame(w, h);
    DdrFlush();
  }

  // The frame memory for frames of w x h (and a page), one list; then the
  // frame's row packets as single writes.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    constexpr uint32_t kFrameExtraBytes = 4096;
    const uint32_t depth = HighBitDepth() ? 2 : 1;
    SendPairRows(*this, FrameMemory(w * h * depth + kFrameExtraBytes));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, depth);
    bWriteReg(ioboard::kPackets, p.tail);
    return bWriteReg(ioboard::kPacketsHigh, LowWord(p.packets));
  }

  const Desc& d_;
  uint32_t line_ = 424;
  uint32_t width_ = 1440, height_ = kFullHeight;
  uint32_t vmaxMin_ = 1126;
  uint32_t lineBase_ = 424;
};

}  // namespace

ICam* NewSensor1440Camera(const Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1440Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel

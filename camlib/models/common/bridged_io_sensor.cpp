// The camera of the 74.25 MHz Sony sensors behind the bridge of the
// pair-request I/O-line board (bridged_io_sensor_desc.h).
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/bridged_io_sensor_desc.h"
#include "models/common/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr uint32_t kShutterMargin = 15;
constexpr uint32_t kLongestFrame = 0xFFFFF;  // 20 bits of frame length
constexpr uint32_t kFrameMargin = 46;
constexpr uint16_t kLaterCropVersion = 0x402, kIoCapsVersion = 0x500;
constexpr double kOlderTickMHz = 96.002;
constexpr uint16_t kOlderTrailerBytes = 60;
constexpr uint16_t kIspBayer = 4, kIspDemosaic = 2;
constexpr uint16_t kFullCropTop = 14;
constexpr uint32_t kMemorySlotExtra = 4104;  // bytes a frame's slot holds beyond its pixels

using namespace bridgedio;

// A class of its own: its older boards (another I/O clock, trailer and crop unit chosen by the FPGA version) and its
// bottom-up window are no rule the board description holds.
class BridgedIoSensorCamera : public SonyIoBoard<BridgedIoSensorCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = 50.0;

  BridgedIoSensorCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const BridgedIoSensorDesc& d)
      : SonyIoBoard<BridgedIoSensorCamera>(d.io, model, cfg, path),
        d_(d),
        line_(d.initialLine),
        minFrame_(d.initialMinFrame),
        baseLine_(d.initialBase) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, kIoBoardCaps, kIoCapsVersion, true});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t t = time > kIoExposureOffsetUs ? time - kIoExposureOffsetUs : 0;
    const double n = std::floor(double(t) * kLineClockMHz / line_ + 0.5);
    const uint32_t lines = std::max<uint32_t>(n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n), 1);
    const uint64_t divisor = uint64_t{line_} * Pl().preciseRate;
    uint32_t frame = std::max(divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, Pl().preciseRate.load(),
              line_);
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame, d_.stretchedShutter));
    const uint32_t shutter = fs.shutter;
    frame = fs.frameLength;
    const double clock = Io().clockScale;
    const uint32_t ticks = ExposureTicks(time);
    const bool binned = Resolution() == 1;
    const uint32_t readout = d_.readoutLines[binned ? 1 : 0] + (d_.readoutFromWindow && !binned ? height_ : 0);
    const uint32_t period = static_cast<uint32_t>(std::trunc(line_ * clock * readout / kLineClockMHz));
    const RowList<13> rows(
        Bracket(true), Reg(reg::kShutter, shutter & 0xFF), Reg(reg::kShutter + 1, (shutter >> 8) & 0xFF),
        Reg(reg::kShutter + 2, (shutter >> 16) & 0x0F), Reg(reg::kFrameLength, frame & 0xFF),
        Reg(reg::kFrameLength + 1, (frame >> 8) & 0xFF), Reg(reg::kFrameLength + 2, (frame >> 16) & 0x0F),
        Bracket(false), RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(ticks >> 16)},
        RegRow{ioboard::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)},
        RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(std::trunc(kIoExposureOffsetUs * clock))},
        RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(period >> 16)},
        RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(period & 0xFFFF)});
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  // With frame memory the width switches with the memory held; a sensor
  // whose output follows the width takes it in standby.
  void SetHighBitDepth(bool) override {  // 20
    if (Memory()) {
      SwitchSampleWidth([this] { Bandwidth(Pl().bandwidth, true); });
      return;
    }
    if (d_.formatByDepth) {
      const uint8_t format = HighBitDepth() ? 1 : 2;
      const uint16_t wide = HighBitDepth() ? 1 : 0;
      const RowList<5> rows(Reg(reg::kStandby, 1), RegRow{ioboard::kHighBitDepth, wide},
                            Reg(reg::kOutputFormat, format), Reg(reg::kOutputWidth, format), Reg(reg::kStandby, 0));
      WriteTable(rows);
    } else {
      bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    }
    Bandwidth(Pl().bandwidth, true);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return ReadSensorTemp(temperature, kTemperatureRegisters);
  }

  HRESULT SetRealtime(bool on) override {  // 50
    return d_.realtime ? bWriteReg(ioboard::kRealtime, on ? 1 : 0) : SonyIoBoard::SetRealtime(on);
  }

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t d = uint64_t{minFrame_} * line_;
    return d ? static_cast<uint32_t>(kFrameClock10 / d) : 0;
  }
  // The slowest rate: the sensor clock over the longest frame (0xFFFFE
  // lines of the full-speed line), plus one.
  uint32_t GetMinFrameRate() override {  // 52
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_} * 0xFFFFEull) + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool) override { return Bandwidth(percent, true); }  // 54

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame); at full resolution the
  // sensor's vertical offset counts from the bottom edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const int32_t y = Resolution() == 0 ? d_.fullHeight - r.bottom : r.top;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(y));
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  HRESULT OpenUSB() override {
    HRESULT hr = OpenBoard();
    if (hr < 0) return hr;
    TakeOlderBoard();
    uint8_t byte = 0;
    if (VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) >= 0) boardVersion = byte;
    return S_OK;
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts consts = kUsb;
    if (!Extended()) {
      consts.trailerBytes = kOlderTrailerBytes;
      consts.tickMHz = kOlderTickMHz;
    }
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(50);
    HRESULT hr = StandbySensor(0);
    if (hr < 0) return hr;
    hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (d_.sampleWidthReported && hr < 0) return hr;
    const RowTable clock = d_.clock.count ? d_.clock : Rows(kClockSetup);
    if ((hr = WriteTable(clock.rows, clock.count)) < 0 || (hr = WriteTable(d_.main.rows, d_.main.count)) < 0) return hr;
    if (d_.formatByDepth) {
      const uint8_t format = HighBitDepth() ? 1 : 2;
      const RowList<4> rows(Reg(reg::kFormat, 1), Reg(reg::kOutputFormat, format), Reg(reg::kFormatOn, 1),
                            Reg(reg::kOutputWidth, format));
      for (const RegRow& r : rows) WriteTable(&r, 1);
    }
    if ((hr = WriteTable(d_.setup.rows, d_.setup.count)) < 0) return hr;
    const RowTable& mode = d_.mode[Resolution() == 1 ? 1 : 0];
    if (d_.quietStart || d_.modeEach)
      WriteEach(mode);
    else
      WriteTable(mode.rows, mode.count);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    const bool runEach = d_.quietStart || d_.runEach;
    if (runEach)
      WriteEach(d_.run);
    else if ((hr = WriteTable(d_.run.rows, d_.run.count)) < 0)
      return hr;
    if (d_.isp && (hr = IspSetup(kIspBayer, kIspDemosaic)) < 0 && d_.ispReported) return hr;
    if (runEach)
      WriteEach(d_.runTail);
    else if ((hr = WriteTable(d_.runTail.rows, d_.runTail.count)) < 0)
      return hr;
    if (triggerMode) {
      hr = SetSensorTrigger(1);
      if (d_.triggerTailReported && hr < 0) return hr;
      Io().SetTriggerSource(Io().triggerSource);
      host::SleepMs(5);
      if (d_.triggerTail != BridgedTriggerTail::kFifo && Extended()) {
        DdrFlush();
      } else {
        hr = bFifoReset();
        if (d_.triggerTailReported && hr < 0) return hr;
        if (d_.triggerTail != BridgedTriggerTail::kFlushOrFifoThenWait) host::SleepMs(30);
      }
      if (d_.triggerTail == BridgedTriggerTail::kFlushOrFifoThenWait) host::SleepMs(30);
    }
    if (Memory()) DdrFlush();
    return S_OK;
  }

  HRESULT Standby() override { return StandbySensor(0); }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<8> rows(Reg(reg::kSetting, 1), Reg(reg::kStandby, 1), Reg(reg::kTrigger, on),
                          Reg(reg::kTriggerAlso, on), Reg(reg::kStandby, 0), vantrel::Pause(5), Reg(reg::kSetting, 0),
                          RegRow{ioboard::kSensorTrigger, on});
    return WriteTable(rows);
  }

  void AfterTriggerSwitch(bool restarting) override { FlushAfterTriggerSwitch(restarting); }

  // The FIFO reset, 30 ms, the frame memory flushed on boards with extended
  // I/O; in a re-arm the failures the description counts.
  HRESULT FlushAfterTriggerSwitch(bool) override {
    const HRESULT fifo = bFifoReset();
    host::SleepMs(30);
    const HRESULT flush = Extended() ? DdrFlush() : S_OK;
    if (d_.rearmFifoReported && fifo < 0) return fifo;
    return d_.rearmFlushReported && flush < 0 ? flush : S_OK;
  }

  HRESULT SoftwarePulse() override {
    if (d_.pulseTable) return WriteTable(ioboard::kPulseRows);
    for (const RegRow& r : ioboard::kPulseRows) bWriteReg(r.reg, r.value);
    return S_OK;
  }

  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return WriteTable(rows, count); }

 private:
  bool Extended() { return Io().bidirectional != 0; }
  bool Memory() const { return d_.memoryFrom && fpgaVersion >= d_.memoryFrom; }
  uint16_t CropUnit() { return d_.fixedCrop || d_.boardCutsRows || Extended() ? 4 : 8; }

  // Each row on its own, its failure not looked at.
  void WriteEach(const RowTable& t) {
    for (uint16_t i = 0; i < t.count; ++i) WriteTable(&t.rows[i], 1);
  }

  HRESULT Bandwidth(uint32_t percent, bool apply) {
    const bool binned = Resolution() == 1;
    minFrame_ = binned ? d_.binnedMinFrame : height_ + kFrameMargin;
    if (Extended()) SetPacketLayout(width_, height_);
    baseLine_ = d_.baseLine[Link() ? 1 : 0][binned ? 1 : 0][HighBitDepth() ? 1 : 0];
    line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<5> rows(Bracket(true), Reg(reg::kLineLength, line_ & 0xFF), Reg(reg::kLineLength + 1, line_ >> 8),
                          Bracket(false), RegRow{ioboard::kLinePace, d_.linePace[Link() ? 1 : 0]});
    const HRESULT hr = WriteTable(rows);
    if (hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint16_t unit = CropUnit();
    if (Resolution() == 0) {
      // A sensor that reads whole lines leaves the columns to the board.
      const uint32_t sx = d_.boardCutsRows ? 0 : x, cw = (d_.boardCutsRows ? RowWidth() : w) + 16u, ch = h + 8u;
      const uint16_t left = static_cast<uint16_t>(d_.boardCutsRows ? (x + 8u) / unit : 8 / unit);
      const uint16_t top = d_.fullCropTopLater && fpgaVersion >= kLaterCropVersion
                               ? d_.fullCropTopLater
                               : (d_.fullCropTop ? d_.fullCropTop : kFullCropTop);
      const RowList<12> rows(
          Reg(reg::kWindow, sx & 0xFF), Reg(reg::kWindow + 1, (sx >> 8) & 0x1F), Reg(reg::kWindow + 2, y & 0xFF),
          Reg(reg::kWindow + 3, (y >> 8) & 0x0F), Reg(reg::kWindow + 4, cw & 0xFF),
          Reg(reg::kWindow + 5, (cw >> 8) & 0x1F), Reg(reg::kWindow + 6, ch & 0xFF),
          Reg(reg::kWindow + 7, (ch >> 8) & 0x0F), RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / unit)},
          RegRow{ioboard::kCropHeight, h}, RegRow{ioboard::kCropLeft, left}, RegRow{ioboard::kCropTop, top});
      WriteTable(rows);
    } else {
      const bool earlyTop = d_.binnedTopByVersion ? fpgaVersion < kLaterCropVersion : !Extended();
      const uint16_t top = static_cast<uint16_t>(y + (d_.binnedCropTop ? d_.binnedCropTop : (earlyTop ? 12 : 10)));
      const uint32_t shift = d_.fixedCrop ? 2 : (Extended() ? 2 : 3);
      const uint32_t add = d_.binnedLeftAdd ? d_.binnedLeftAdd : (d_.fixedCrop || d_.binnedLeftPast8 ? 8 : unit);
      const uint16_t left = static_cast<uint16_t>((x + add) >> shift);
      const RowList<4> rows(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / unit)},
                            RegRow{ioboard::kCropHeight, h}, RegRow{ioboard::kCropLeft, left},
                            RegRow{ioboard::kCropTop, top});
      WriteTable(rows);
    }
    if (Extended()) SetPacketLayout(w, h);
    if (Memory()) DdrFlush();
  }

  // The packets of a row and of a frame of w x h; with frame memory its
  // slots for such frames and the frame's packets and rest.
  void SetPacketLayout(uint16_t w, uint16_t h) {
    const bool high = HighBitDepth();
    if (Memory()) {
      const uint32_t bytesPerPixel = high ? 2 : 1;
      WriteTable(FrameMemory(uint32_t{w} * h * bytesPerPixel + kMemorySlotExtra));
      const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w, h, bytesPerPixel);
      bWriteReg(ioboard::kPacketTail, p.tail);
      bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
      bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
      return;
    }
    const uint32_t shift = high ? 2 : 3, unit = high ? 256 : 512, mask = high ? 0xFC : 0x1F8;
    const uint32_t layout = ((w >> shift) & 0x3Fu) * 256 + ((w >> (shift + 6)) & (high ? 0xFFu : 0x7Fu));
    const uint32_t perRow = w / unit + ((w & mask) ? 1 : 0);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(layout));
    bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(h * perRow));
  }

  const BridgedIoSensorDesc& d_;
  uint32_t line_;
  uint32_t width_ = 2048, height_ = 2048;
  uint32_t minFrame_;
  uint32_t baseLine_;
};

}  // namespace

ICam* NewBridgedIoSensorCamera(const BridgedIoSensorDesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model) {
  return MakeUsbCamera<ImplUsb<BridgedIoSensorCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel

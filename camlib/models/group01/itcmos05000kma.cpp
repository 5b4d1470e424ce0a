// ITCMOS05000KMA: a 2448 x 2048 monochrome sensor on a 74.25 MHz clock,
// binning 2 x 2 itself for 1224 x 1024, behind a board with I/O lines. The
// sensor counts its vertical window from the bottom edge. Boards before FPGA
// version 0x300 have no extended I/O: their I/O clock is 48.001 MHz, their
// frames end in a 60-byte trailer counting 96.002 ticks a microsecond, and
// their crop counts in units of 8. The sensor's main program is known only
// by its length and ends, so this model runs against the simulator only.
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/long_frame_rule.h"
#include "models/group01/factories.h"
#include "models/group01/itcmos05000kma.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

using namespace group01::itcmos05000kma;

constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr uint32_t kShutterMargin = 15;
constexpr uint32_t kLongestFrame = 0xFFFFF;  // 20 bits of frame length
constexpr uint16_t kFullHeight = 2048;
constexpr uint16_t kLaterCropVersion = 0x402, kIoCapsVersion = 0x500;
constexpr double kOlderTickMHz = 96.002;
constexpr uint16_t kOlderTrailerBytes = 60;

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s;
  s.open = kOpen;
  s.bracket = 0x08;
  s.roi = {8, 4, 1u << 0, 0, 0, 256, 32, false};  // the binned resolution is only aligned
  return s;
}();

// A class of its own: its older boards (another I/O clock, trailer and crop unit chosen by the FPGA version) and its
// bottom-up window are no rule the board description holds.
class Itcmos05000kma : public SonyIoBoard<Itcmos05000kma> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = 50.0;

  Itcmos05000kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard<Itcmos05000kma>(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, kIoBoardCaps, kIoCapsVersion, false});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t t = time > kIoExposureOffsetUs ? time - kIoExposureOffsetUs : 0;
    const double n = std::floor(double(t) * kLineClockMHz / line_ + 0.5);
    const uint32_t lines = std::max<uint32_t>(n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n), 1);
    const uint64_t divisor = uint64_t{line_} * Pl().preciseRate;
    uint32_t frame = std::max(divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, Pl().preciseRate.load(),
              line_);
    const FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame));
    const uint32_t shutter = fs.shutter;
    frame = fs.frameLength;
    const double clock = Io().clockScale;
    const uint32_t ticks = ExposureTicks(time);
    const uint32_t period =
        static_cast<uint32_t>(std::trunc(line_ * clock * (Resolution() == 1 ? 1082 : 2110) / kLineClockMHz));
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

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    Bandwidth(Pl().bandwidth, true);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return ReadSensorTemp(temperature, kTemperatureRegisters);
  }

  HRESULT SetRealtime(bool on) override { return bWriteReg(ioboard::kRealtime, on ? 1 : 0); }  // 50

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
    const int32_t y = Resolution() == 0 ? kFullHeight - r.bottom : r.top;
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
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = WriteTable(kClockSetup)) < 0 || (hr = WriteTable(kMain)) < 0 || (hr = WriteTable(kModes)) < 0) return hr;
    WriteTable(Resolution() == 1 ? kBinnedReadout : kFullReadout);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    if ((hr = WriteTable(kRun)) < 0) return hr;
    if (triggerMode) {
      SetSensorTrigger(1);
      Io().SetTriggerSource(Io().triggerSource);
      host::SleepMs(5);
      bFifoReset();
      host::SleepMs(30);
    }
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

  void AfterTriggerSwitch(bool) override {
    bFifoReset();
    host::SleepMs(30);
    if (Extended()) DdrFlush();
  }

  HRESULT SoftwarePulse() override {
    const RowList<3> pulse(RegRow{ioboard::kSoftwarePulse, 0}, RegRow{ioboard::kSoftwarePulse, 1},
                           RegRow{ioboard::kSoftwarePulse, 0});
    for (const RegRow& r : pulse) bWriteReg(r.reg, r.value);
    return S_OK;
  }

  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return WriteTable(rows, count); }

 private:
  bool Extended() { return Io().bidirectional != 0; }
  uint16_t CropUnit() { return Extended() ? 4 : 8; }

  HRESULT Bandwidth(uint32_t percent, bool apply) {
    const bool binned = Resolution() == 1;
    minFrame_ = binned ? 1070 : height_ + 46u;
    if (Extended()) SetPacketLayout(width_, height_);
    const bool high = HighBitDepth();
    if (Link())
      baseLine_ = high ? (binned ? 510 : 1000) : (binned ? 396 : 500);
    else
      baseLine_ = high ? (binned ? 5560 : 10940) : (binned ? 2780 : 5470);
    line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<5> rows(Bracket(true), Reg(reg::kLineLength, line_ & 0xFF), Reg(reg::kLineLength + 1, line_ >> 8),
                          Bracket(false), RegRow{ioboard::kLinePace, static_cast<uint16_t>(Link() ? 900 : 9000)});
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
      const uint32_t cw = w + 16u, ch = h + 8u;
      const RowList<12> rows(
          Reg(reg::kWindow, x & 0xFF), Reg(reg::kWindow + 1, (x >> 8) & 0x1F), Reg(reg::kWindow + 2, y & 0xFF),
          Reg(reg::kWindow + 3, (y >> 8) & 0x0F), Reg(reg::kWindow + 4, cw & 0xFF),
          Reg(reg::kWindow + 5, (cw >> 8) & 0x1F), Reg(reg::kWindow + 6, ch & 0xFF),
          Reg(reg::kWindow + 7, (ch >> 8) & 0x0F), RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / unit)},
          RegRow{ioboard::kCropHeight, h}, RegRow{ioboard::kCropLeft, static_cast<uint16_t>(8 / unit)},
          RegRow{ioboard::kCropTop, 14});
      WriteTable(rows);
    } else {
      const uint16_t top = static_cast<uint16_t>(y + (fpgaVersion < kLaterCropVersion ? 12 : 10));
      const RowList<4> rows(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / unit)},
                            RegRow{ioboard::kCropHeight, h},
                            RegRow{ioboard::kCropLeft, static_cast<uint16_t>((x + unit) >> (Extended() ? 2 : 3))},
                            RegRow{ioboard::kCropTop, top});
      WriteTable(rows);
    }
    if (Extended()) SetPacketLayout(w, h);
  }

  // The packets of a row and of a frame of w x h.
  void SetPacketLayout(uint16_t w, uint16_t h) {
    const bool high = HighBitDepth();
    const uint32_t shift = high ? 2 : 3, unit = high ? 256 : 512, mask = high ? 0xFC : 0x1F8;
    const uint32_t layout = ((w >> shift) & 0x3Fu) * 256 + ((w >> (shift + 6)) & (high ? 0xFFu : 0x7Fu));
    const uint32_t perRow = w / unit + ((w & mask) ? 1 : 0);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(layout));
    bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(h * perRow));
  }

  uint32_t line_ = 510;
  uint32_t width_ = 2448, height_ = kFullHeight;
  uint32_t minFrame_ = 2094;
  uint32_t baseLine_ = 396;
};

}  // namespace

ICam* CreateItcmos05000kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Itcmos05000kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

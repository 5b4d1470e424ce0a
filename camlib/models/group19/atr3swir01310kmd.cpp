// ATR3SWIR01310KMD's first revision (atr3swir01310kmd.h): the cooled 1280 x
// 1024 short-wave-infrared Sony sensor behind the board's bridge, without
// I/O lines: the generic USB camera holding the first-revision cooled board
// (board/swir_first_revision_board.h) and this sensor. A sensor of its own:
// its line table is by level, link, generation and resolution, its exposure
// and line rows differ by the board's generation (the later one's timers
// beside them), its trigger switch programs the sensor with the trigger
// unit on the later logic, and its frame memory is laid out from the window
// at every speed change; no described rule holds these. Its denoise,
// temperature and region rules are the cooled board's
// (swir_cooled_services.h).
#include "models/group19/atr3swir01310kmd.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/swir_first_revision_board.h"
#include "models/boards/swir_first_revision_map.h"
#include "models/common/swir_cooled_services.h"
#include "models/common/swir_sony_cooled.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sensor/swir_1280_map.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

using namespace group19::atr3swir01310kmd;

// The open: chip 0x990A in 0xFFFF, 100 ms before each read and after a
// miss, then the version byte and the firmware word from 0xFEFF.
constexpr BoardChipCheck kOpen = {0xFFFF, 0x990A, 100, 100, true, 0xFEFF, false, true};
// The older logic's line count and the sensor's clock.
constexpr double kCountMHz = 50.0, kSensorMHz = 74.25;
constexpr uint32_t kWidth = 1280, kHeight = 1024;
// Lines of a frame beyond the window, of a binned frame, beyond an exposure.
constexpr uint32_t kFrameExtra = 46, kBinnedFrame = 1070, kShutterMin = 15, kShortLimit = 31;
constexpr uint32_t kLongestFrame = 0xFFFFFFFFu;
constexpr uint8_t kSoftwareSource = 5;

namespace reg = swirsony::firstrevision;

// Sensor registers (through the bridge).
namespace sen = swir1280::sensor;

// The bit-depth set: wide samples, then 8 bits; 0x193C by generation.
struct DepthRow {
  uint16_t reg;
  uint8_t wide, narrow;
};
constexpr DepthRow kDepthSet[] = {
    {0x0400, 0x25, 0x45}, {0x0630, 0x01, 0x02}, {0x126A, 0x40, 0x70}, {0x126C, 0x82, 0xBA}, {0x1978, 0x26, 0x3E}};
constexpr uint16_t kDepthTiming = sen::kDepthTiming;
constexpr uint8_t kTimingTimed = 0xC0, kTimingCounted = 0xF0;

// The closing table, 30 ms, then the board's start word.
inline constexpr RegRow kClosing[] = {
    Sen(0x02DC, 0x00), Sen(0x02E2, 0x06), Sen(0x02E3, 0x04), Sen(0x0404, 0x02), Sen(0x0426, 0x93), Sen(0x0430, 0x11),
    Sen(0x0431, 0x00), Sen(0x0600, 0x00), Sen(0x0644, 0x02), Sen(0x0645, 0x03), Sen(0x07C0, 0x00), Sen(0x07C1, 0x00),
    Sen(0x020C, 0x00), Sen(0x0200, 0x00), Sen(0x0788, 0x31), Pause(30),         {reg::kStarted, 1}};

// The line by level (0, 1, 2 and above): on the fast link at 8 bits and
// wide, on USB 2.0 at resolution 0 and 1 (doubled wide); for the counted
// and the timed board.
struct LineRow {
  uint16_t fastNarrow, fastWide, slowFull, slowBinned;
};
constexpr LineRow kCountedLines[3] = {{938, 1552, 3880, 2230}, {505, 932, 2586, 1486}, {350, 656, 1940, 1026}};
constexpr LineRow kTimedLines[3] = {{2064, 3880, 11144, 2800}, {1032, 1940, 5572, 1400}, {516, 970, 2786, 700}};

uint32_t Lines(double v) { return v >= 4294967296.0 || !(v > 0) ? 0 : static_cast<uint32_t>(v); }

// Temperatures as the cooled cameras of the sensor read them.
HRESULT ReadTemperature(CUsb& cam, int16_t* tenths) {
  return swircooled::ReadTemperature(cam, reg::kTemperatureLow, reg::kTemperatureHigh, tenths);
}

// Lines by level, link, generation and resolution, exposure rows by board
// generation and the frame memory laid out at every speed: no rule.
class Atr3swir01310kmdSensor : public OwnListSensor {
 public:
  bool WriteExposure(Board& board, uint32_t t, const SensorState& st, HRESULT* hr) override {
    SwirFirstRevisionBoard& b = Of(board);
    const bool timed = b.Timed();
    const uint32_t l = timed ? Lines(std::trunc((double(t) - 8) * kSensorMHz / line_ + 0.5))
                             : Lines(std::trunc(double(t) * kCountMHz / (line_ + 4) + 0.5));
    uint32_t v = winH_ + kFrameExtra, s = kShutterMin;
    uint16_t shortFrame = 1;
    if (l >= 1) {
      if (l < winH_ + kShortLimit) {
        s = v - l;
      } else {
        v = l >= kLongestFrame - kShutterMin ? kLongestFrame : l + kShutterMin;
        shortFrame = 0;
      }
    }
    if (!timed) {
      const RowList<8> rows(Sen(sen::kHold, 1), SenWide(sen::kShutter, s), Pair(reg::kFrameHigh, v >> 16),
                            Pair(reg::kFrameLow, v & 0xFFFF), Sen(sen::kHold, 0), Pair(reg::kShortFrame, shortFrame));
      *hr = SendPairRows(b.Cam(), rows);
      return true;
    }
    const uint32_t e = Lines(std::trunc((double(t) - 8) * kCountMHz));
    const uint32_t m = st.resolution == 0 ? winH_ + kFrameExtra : kBinnedFrame;
    const uint32_t k = Lines(std::trunc(line_ * kCountMHz * m / kSensorMHz));
    const RowList<15> rows(Sen(sen::kHold, 1), SenWide(sen::kShutter, s), SenWide(sen::kFrameLength, v),
                           Sen(sen::kHold, 0), Pair(reg::kShortFrame, st.antiShutter ? shortFrame : 0),
                           Pair(reg::kExpoHigh, e >> 16), Pair(reg::kExpoLow, e & 0xFFFF), Pair(reg::kFixed, 400),
                           Pair(reg::kReadHigh, k >> 16), Pair(reg::kReadLow, k & 0xFFFF));
    *hr = SendPairRows(b.Cam(), rows);
    return true;
  }

  // Tenths of a decibel in nine bits.
  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t c = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Sen(sen::kHold, 1), Sen(sen::kGain, static_cast<uint8_t>(c & 0xFF)),
                          Sen(sen::kGain + 1, static_cast<uint8_t>((c >> 8) & 1)), Sen(sen::kHold, 0));
    *hr = SendPairRows(Of(board).Cam(), rows);
    return true;
  }

  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SwirFirstRevisionBoard& b = Of(board);
    b.SetFrameMemory(winW_, winH_, s.highBitDepth);
    const LineRow& row = (b.Timed() ? kTimedLines : kCountedLines)[level < 2 ? level : 2];
    uint32_t line;
    if (s.usb3)
      line = s.highBitDepth ? row.fastWide : row.fastNarrow;
    else
      line = (s.resolution == 0 ? row.slowFull : row.slowBinned) * (s.highBitDepth ? 2u : 1u);
    line_ = line;
    board.Write(reg::kLine, static_cast<uint16_t>(line));
    *hr = S_OK;
    if (!b.Timed()) return true;
    const RowList<4> rows(Sen(sen::kHold, 1), SenWide(sen::kLineLength, line, 2), Sen(sen::kHold, 0));
    const HRESULT sent = SendPairRows(b.Cam(), rows);
    if (sent < 0) *hr = sent;
    return true;
  }

  // The bit-depth set with the frame memory held, then the line again.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    const bool high = s.askedHighBitDepth;
    RowList<9> rows(Pair(reg::kFlushStrobe, 1), Sen(sen::kStandby, 1));
    for (const DepthRow& d : kDepthSet) rows.Add(Sen(d.reg, high ? d.wide : d.narrow));
    rows.Add(Pair(reg::kWide, high ? 1 : 0));
    rows.Add(Sen(sen::kStandby, 0));
    Of(board).WriteSingly(rows.data(), rows.size());
    Of(board).Camera().ReapplySpeed();
    host::SleepMs(1);
    board.Write(reg::kFlushStrobe, 0);
    return true;
  }

  // The later logic's switch is the sensor's (below); the earlier logic's
  // is the board's.
  bool SwitchTriggerMode(Board& board, const SensorState& s) override {
    SwirFirstRevisionBoard& b = Of(board);
    if (!b.Timed()) {
      board.SwitchTrigger(s.triggerMode);
      return true;
    }
    SwitchTimedTrigger(b, s.triggerMode != 0 ? 1 : 0);
    return true;
  }

  // The later logic runs freely with its sensor out of trigger mode; every
  // other count is the board's.
  bool WriteTrigger(Board& board, uint16_t n, const SensorState&, HRESULT* hr) override {
    if (n != 0xFFFF || !Of(board).Timed()) return false;
    *hr = FreeRun(board);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    swircooled::NormalizeRect(*rect, 8, static_cast<int32_t>(RowWidth(s)), static_cast<int32_t>(RowHeight(s)), 128, 32);
    return true;
  }

  bool WriteDenoise(Board& board, int32_t strength, HRESULT* hr) override {
    *hr = swircooled::SendDenoise(Of(board).Cam(), strength);
    return true;
  }

  // The next exposure carries the anti-shutter into the short-frame flag.
  bool WriteAntiShutter(Board& board, int32_t, const SensorState&, HRESULT* hr) override {
    Of(board).Camera().ResendExposure();
    *hr = S_OK;
    return true;
  }

  // All zero: the whole resolution; an empty rectangle is refused rather
  // than wrapped into a window wider than the sensor.
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, RowWidth(s), RowHeight(s));
    if (r.right <= r.left || r.bottom <= r.top) {
      *hr = E_INVALIDARG;
      return true;
    }
    *hr = SetWindow(board, s, static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                    static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top), speed);
    return true;
  }

  // The sensor programmed from standby; the single writes, the binning and
  // the window are not checked.
  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(board, s);
    return true;
  }

  // The gate shut, 20 ms, the cooler's block powered down.
  HRESULT Stop(Board& board) override {
    board.Write(reg::kGate, 0);
    host::SleepMs(20);
    Of(board).PowerDown();
    return S_OK;
  }

 private:
  static SwirFirstRevisionBoard& Of(Board& board) { return static_cast<SwirFirstRevisionBoard&>(board); }
  static uint32_t RowWidth(const SensorState& s) { return s.rowWidth ? s.rowWidth : kWidth; }
  static uint32_t RowHeight(const SensorState& s) { return s.rowHeight ? s.rowHeight : kHeight; }

  // The later logic's switch: the stream stopped around it, the sensor and
  // the trigger unit switched in one list, then primed with one two-frame
  // pulse of a 50 us exposure from the software source, which the flush
  // drops.
  static void SwitchTimedTrigger(SwirFirstRevisionBoard& b, uint8_t t) {
    CSonyCmos& cam = b.Cam();
    cam.bLegacyInit(0);
    host::SleepMs(10);
    const RowList<6> rows(Sen(sen::kSetting, 1), Sen(sen::kStandby, 1), Sen(sen::kTrigger, t),
                          Sen(sen::kTriggerTiming, t ? 0x13 : 0x11), Sen(sen::kStandby, 0), Pair(reg::kTriggerOn, t));
    SendPairRows(cam, rows);
    host::SleepMs(10);
    const RegRow end = Sen(sen::kSetting, 0);
    b.Write(end.reg, end.value);
    b.Write(reg::kSource, kSoftwareSource);
    b.Camera().Expose(50);
    static constexpr RegRow kPrime[] = {
        {reg::kBurst, 2}, {reg::kPulse, 0}, {reg::kPulse, 1}, {reg::kPulse, 0}, {reg::kBurst, 1}};
    b.WriteSingly(kPrime, static_cast<uint16_t>(std::size(kPrime)));
    b.Camera().ResendExposure();
    cam.DdrFlush();
    host::SleepMs(10);
    cam.bLegacyInit(3);
  }

  static HRESULT FreeRun(Board& board) {
    if (!Of(board).Timed()) return board.Trigger(0xFFFF);
    static constexpr RegRow kFree[] = {Sen(sen::kSetting, 1),          Sen(sen::kStandby, 1), Sen(sen::kTrigger, 0),
                                       Sen(sen::kTriggerTiming, 0x11), Sen(sen::kStandby, 0), vantrel::Pause(5),
                                       Sen(sen::kSetting, 0),          {reg::kTriggerOn, 0}};
    return Of(board).WriteSingly(kFree, static_cast<uint16_t>(std::size(kFree)));
  }

  HRESULT StartUp(Board& board, const SensorState& s) {
    SwirFirstRevisionBoard& b = Of(board);
    HRESULT hr;
    const bool high = s.highBitDepth;
    board.Write(reg::kWide, high ? 1 : 0);
    const RegRow standby = Sen(sen::kStandby, 1);
    board.Write(standby.reg, standby.value);
    static constexpr RegRow kClocks[] = {swircooled::kPrelude[0], swircooled::kPrelude[1], swircooled::kPrelude[2],
                                         swircooled::kPrelude[3], vantrel::Pause(10)};
    if ((hr = b.WriteSingly(kClocks, static_cast<uint16_t>(std::size(kClocks)))) < 0 ||
        (hr = b.WriteSingly(kProgram, static_cast<uint16_t>(std::size(kProgram)))) < 0)
      return hr;
    const bool binned = s.resolution == 1;
    const RowList<2> readout(Sen(sen::kRegionMask, binned ? 0x00 : 0x03), Sen(sen::kReadoutBin, binned ? 0x11 : 0x00));
    for (const RegRow& r : readout) board.Write(r.reg, r.value);
    board.Write(reg::kBinned, binned ? 1 : 0);
    CameraSide& camera = b.Camera();
    SetWindow(board, s, RowWidth(s), RowHeight(s), 0, 0, [&camera] { return camera.ReapplySpeed(); });
    RowList<6> depth;
    for (const DepthRow& d : kDepthSet) depth.Add(Sen(d.reg, high ? d.wide : d.narrow));
    depth.Add(Sen(kDepthTiming, b.Timed() ? kTimingTimed : kTimingCounted));
    if ((hr = b.WriteSingly(depth.data(), depth.size())) < 0 ||
        (hr = b.WriteSingly(kClosing, static_cast<uint16_t>(std::size(kClosing)))) < 0 || (hr = b.Cam().DdrFlush()) < 0)
      return hr;
    // The later logic's trigger unit powers up off, running freely, and
    // only the switch turns it on: a start in a trigger mode chosen before
    // the stream ran programs it as a switch while streaming would, or the
    // board would never wait for a trigger.
    if (s.triggerMode == 0)
      FreeRun(board);
    else if (b.Timed())
      SwitchTimedTrigger(b, 1);
    return S_OK;
  }

  // The window: binned the board's crop alone, else the sensor's rows and
  // the board's crop in one table; then the speed again and the flush,
  // whose result is the window's.
  HRESULT SetWindow(Board& board, const SensorState& s, uint32_t w, uint32_t h, uint32_t x, uint32_t y,
                    const SpeedAgain& speed) {
    winW_ = w;
    winH_ = h;
    if (s.resolution == 1) {
      board.Write(reg::kCropWidth, static_cast<uint16_t>(w >> 2));
      board.Write(reg::kCropHeight, static_cast<uint16_t>(h));
      board.Write(reg::kCropLeft, static_cast<uint16_t>((x >> 2) + 14));
      board.Write(reg::kCropTop, static_cast<uint16_t>(y + 18));
    } else {
      const RegRow rows[] = {Sen(sen::kWindow, 0x00),
                             Sen(sen::kWindow + 1, 0x00),
                             SenWide(sen::kWindow + 2, y, 2, 0x0F).row[0],
                             SenWide(sen::kWindow + 2, y, 2, 0x0F).row[1],
                             Sen(sen::kWindow + 4, 0x66),
                             Sen(sen::kWindow + 5, 0x05),
                             SenWide(sen::kWindow + 6, h + 8, 2, 0x0F).row[0],
                             SenWide(sen::kWindow + 6, h + 8, 2, 0x0F).row[1],
                             {reg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                             {reg::kCropHeight, static_cast<uint16_t>(h)},
                             {reg::kCropLeft, static_cast<uint16_t>((x >> 2) + 24)},
                             {reg::kCropTop, 22}};
      Of(board).WriteSingly(rows, static_cast<uint16_t>(std::size(rows)));
    }
    speed();
    return Of(board).Cam().DdrFlush();
  }

  uint32_t line_ = 656;
  uint32_t winW_ = kWidth, winH_ = kHeight;
};

}  // namespace

ICam* NewAtr3swir01310kmdCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SwirFirstRevisionForm form;
  form.open = kOpen;
  form.temperature = ReadTemperature;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSwirFirstRevisionBoard(usb, form); },
                       [] { return std::make_unique<Atr3swir01310kmdSensor>(); }});
}

}  // namespace vantrel

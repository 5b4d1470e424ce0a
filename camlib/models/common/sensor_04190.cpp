#include "models/common/sensor_04190.h"

#include "base/hresult.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/common/u3cmos04190_desc.h"
#include "models/core/packet_layout.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

using namespace group17::u3cmos04190kma;

// The sensor's switch alone with the stream held, the frame memory flushed
// while held, the board's own real-time switch, no sequencer; global reset
// offered always.
SonyIoBoardDesc Sensor04190BoardOf(const BoardChipCheck& open, const FrameRead* frames) {
  SonyIoBoardDesc b;
  b.io.open = open;
  b.io.roi = kFullRoi;
  b.trigger = IoTriggerForm::kSensorOnly;
  b.sequencer = false;
  b.flushHeld = true;
  b.caps = {devcap::kGlobalReset};
  b.clockMHz = kIoClockMHz;
  b.ownRealtimeUpTo = 0xFFFF;
  b.frames = frames;
  return b;
}

namespace {

constexpr uint8_t kHdr = 2;

// A sensor of its own: the exposure in 11.2 us units and I/O ticks, the
// speed as a line value with the readout's ticks, a window cut by the board
// alone (doubled when binned) and a start that trains the link first; no
// named rule has these.
class Sensor04190 final : public IoLineSensor {
 public:
  explicit Sensor04190(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) {}

  // Units of 11.2 us to the nearest (t x 50 + 280) / 560, and the time in
  // I/O ticks, one list. A 32-bit time always fits the units.
  SensorRows ExposureRows(uint32_t time, const SensorState&) override {
    const auto units = static_cast<uint32_t>((uint64_t{time} * 50 + 280) / 560);
    const auto io = static_cast<int64_t>(double(time) * b_.Io().clockScale);
    return IoCheckedRows(RowList<4>(RegRow{tb::kLinesHigh, static_cast<uint16_t>(units >> 16)},
                                    RegRow{tb::kLinesLow, static_cast<uint16_t>(units & 0xFFFF)},
                                    RegRow{ioboard::kExposureHigh, static_cast<uint16_t>((io >> 16) & 0xFFFF)},
                                    RegRow{ioboard::kExposureLow, static_cast<uint16_t>(io & 0xFFFF)}));
  }

  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  // The step s = (3g / 2 - 100) / 50 picks the code words (fixed under HDR,
  // their results not looked at), then the extra word, whose result counts.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const int32_t step = (3 * int32_t{gain} / 2 - 100) / 50;
    const tb::GainCodes g = tb::GainOfStep(step);
    const bool hdr = s.conversionGain == kHdr;
    cam_.bWriteReg(reg::kGainCode, hdr ? tb::kHdrCode : tb::GainCodeWord(g.code));
    cam_.bWriteReg(reg::kGainHigh, hdr ? tb::kHdrHigh : tb::GainHighWord(g.code));
    cam_.bWriteReg(reg::kGainLow, hdr ? tb::kHdrLow : tb::GainLowWord(g.code));
    *hr = cam_.bWriteReg(reg::kGainExtra, g.extra);
    return true;
  }

  // The window's packets, the level's line value, then the readout after
  // each frame in I/O ticks.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SetPacketLayout(roiWidth_, roiHeight_, s);
    cam_.bWriteReg(reg::kLineValue, LineValue(level, s));
    const auto r = static_cast<uint32_t>(double((roiHeight_ + 1u) * kReadoutTicksPerRow) / b_.Io().clockScale);
    cam_.bWriteReg(reg::kReadoutTicksHigh, static_cast<uint16_t>(r >> 16));
    *hr = cam_.bWriteReg(reg::kReadoutTicksLow, static_cast<uint16_t>(r & 0xFFFF));
    return true;
  }

  // The sample width, then the speed again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    cam_.bWriteReg(tb::kHighBitDepth, s.highBitDepth ? 1 : 0);
    b_.Camera().ApplySpeed();
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, Binned(s) ? kBinnedRoi : kFullRoi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  // The mode to the board, then the gain again (its words follow HDR).
  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    cam_.bWriteReg(tb::kCgMode, static_cast<uint8_t>(mode));
    *hr = b_.Camera().GainAgain();
    return true;
  }

  // The pair's two words (a failure ends it), 200 ms, then the reset
  // register.
  bool GlobalReset(Board&, int32_t on, HRESULT* out) override {
    HRESULT hr = cam_.bWriteReg(reg::kResetModeA, on ? kResetOnA : kResetOffA);
    if (hr >= 0 && (hr = cam_.bWriteReg(reg::kResetModeB, on ? kResetOnB : kResetOffB)) >= 0) {
      host::SleepMs(kGlobalResetMs);
      hr = cam_.bWriteReg(reg::kGlobalReset, on ? 1 : 0);
    }
    *out = hr;
    return true;
  }

  // The rectangle (all zero: the whole frame of the resolution); the
  // speed's result is the window's.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    *hr = speed();
    return true;
  }

  HRESULT Stop(Board&) override { return cam_.bWriteReg(tb::kGate, 0); }

  // The board's trigger register; into trigger mode the release closed, 1
  // ms and the memory flushed; out of it the memory flushed, the release
  // closed and opened free running, committed and the exposure sent again.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kSensorTrigger, on);
    if (hr < 0) return hr;
    if (on) {
      if ((hr = cam_.bWriteReg(tb::kRelease, 0)) < 0) return hr;
      host::SleepMs(1);
      return (hr = cam_.DdrFlush()) < 0 ? hr : S_OK;
    }
    if ((hr = cam_.DdrFlush()) < 0 || (hr = cam_.bWriteReg(tb::kRelease, 0)) < 0 ||
        (hr = cam_.bWriteReg(tb::kRelease, 0xFFFF)) < 0 || (hr = cam_.bWriteReg(tb::kCommit, 1)) < 0 ||
        (hr = b_.Camera().ExposeAgain()) < 0)
      return hr;
    return S_OK;
  }

 private:
  // The sample width, the link trained (its failure ends the start), the
  // board's set-up with the whole window (results not looked at), global
  // reset off, the conversion gain and the stream; in a trigger mode the
  // board armed with the stored source and the memory flushed.
  HRESULT StartUp(const SensorState& s) override {
    const bool high = s.highBitDepth;
    HRESULT hr = cam_.bWriteReg(tb::kHighBitDepth, high ? 1 : 0);
    if (hr < 0 || (hr = tb::TrainLink(cam_, kTraining, high ? 1 : 0)) < 0) return hr;
    cam_.bWriteReg(tb::kCommit, high ? 1 : 0);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    b_.Camera().ApplySpeed();
    cam_.bWriteReg(tb::kBinned, static_cast<uint16_t>(s.resolution));
    cam_.bWriteReg(tb::kReadout, 0);
    cam_.bWriteReg(reg::kResetModeA, kResetOffA);
    cam_.bWriteReg(reg::kResetModeB, kResetOffB);
    cam_.bWriteReg(tb::kCgMode, s.conversionGain);
    cam_.bWriteReg(tb::kStream, 1);
    if (s.triggerMode) {
      SetTrigger(b_, 1);
      b_.Io().SetTriggerSource(b_.Io().triggerSource);
      cam_.DdrFlush();
    }
    return S_OK;
  }

  static bool Binned(const SensorState& s) { return s.resolution == kBinnedRes; }

  uint16_t LineValue(uint16_t level, const SensorState& s) const {
    if (b_.Link()) return level < 3 ? kFastLines[level] : 0;
    return kSlowLines[level < 3 ? level : 3][Binned(s) ? 1 : 0][s.highBitDepth ? 1 : 0];
  }

  void SetPacketLayout(uint16_t w, uint16_t h, const SensorState& s) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, s.highBitDepth ? 2 : 1);
    cam_.bWriteReg(tb::kPacketTail, p.tail);
    cam_.bWriteReg(tb::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    cam_.bWriteReg(tb::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  // The window w x h from (x, y): the board's crop, row start and frame rows
  // (doubled in the binned mode), single writes the first failure ends
  // silently; the camera's speed follows it.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    roiWidth_ = w;
    roiHeight_ = h;
    const uint32_t k = Binned(s) ? 2 : 1;
    const RowList<6> rows(
        RegRow{tb::kCropTop, static_cast<uint16_t>(k * y)}, RegRow{tb::kCropHeight, static_cast<uint16_t>(k * h)},
        RegRow{tb::kCropLeft, static_cast<uint16_t>(k * x)}, RegRow{tb::kCropWidth, static_cast<uint16_t>(k * w)},
        RegRow{tb::kRowStart, static_cast<uint16_t>(k * y)}, RegRow{tb::kFrameRows, static_cast<uint16_t>(k * h + 2)});
    b_.Singles(rows);
  }

  CSonyCmos& cam_;
  uint16_t roiWidth_ = kWidth;
  uint16_t roiHeight_ = kHeight;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor04190(SonyIoLineBoard& board) { return std::make_unique<Sensor04190>(board); }

}  // namespace vantrel

// The sensor of the guide cameras of the 0x2402 sensor, in their three
// revisions (sensor_2402_revisions.h), on the generic camera over the CMOS
// transport. A sensor of its own rather than a description and rules: its
// clocks and line follow the sample depth, the window's width and the
// exposure, with a slow clock for long exposures that switches the clocks
// between two frames; its gain's stages are merged into two registers read
// back first; its stream request picks the sample width and, by revision,
// runs or holds the frames; and a trigger runs the sensor's whole program
// again. No closed rule holds that set, and the group-14 camera of this
// sensor runs it with other clocks, lines and bounds.
#include "models/common/sensor_2402_revisions.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/common/cmos_camera.h"
#include "models/common/sensor_2402.h"
#include "models/common/sensor_2402_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel::group20 {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
using R = Revision2402;

using namespace sensor2402::reg;  // NOLINT: this sensor's registers

constexpr uint16_t kStretchedLine = sensor2402::kStretchedLine;
constexpr uint32_t kIdentifierReads = 5;

struct Clocks {
  uint16_t multiplier, system, pixel, line;
};

// The pixel divider and line by speed at resolution 0 (by the window's
// width: up to 1024, 1100, 1150, 1200 and beyond) and binned, each with
// 8-bit and wide samples.
struct SpeedLines {
  uint16_t pixel[2];
  uint16_t byWidth[2][5];
  uint16_t binnedPixel[2];
  uint16_t binned[2];
};
constexpr SpeedLines kLines[5] = {
    {{8, 16}, {{1830, 2000, 2100, 2200, 2300}, {2230, 2400, 2500, 2600, 2700}}, {8, 16}, {2500, 2700}},
    {{8, 16}, {{1630, 1800, 1900, 2000, 2100}, {2030, 2200, 2300, 2400, 2500}}, {8, 16}, {2400, 2600}},
    {{8, 16}, {{1430, 1600, 1700, 1800, 1900}, {1830, 2000, 2100, 2200, 2300}}, {8, 16}, {2300, 2500}},
    {{6, 16}, {{2230, 2400, 2500, 2550, 2600}, {2230, 2400, 2500, 2550, 2600}}, {5, 16}, {2400, 2400}},
    {{6, 16}, {{1830, 2000, 2100, 2150, 2200}, {1830, 2000, 2100, 2150, 2200}}, {5, 16}, {2300, 2300}},
};

uint8_t WidthColumn(uint32_t w) { return w <= 1024 ? 0 : w <= 1100 ? 1 : w <= 1150 ? 2 : w <= 1200 ? 3 : 4; }

Clocks ClocksFor(const Sensor2402Camera& d, uint16_t speed, uint8_t res, uint32_t width, bool wide, bool slow) {
  if (slow) return {32, 6, 12, kStretchedLine};
  const uint16_t top = speed > 4 ? 4 : speed;
  const int w = wide ? 1 : 0;
  if (const sensor2402rev::FixedClockLines* f = d.fixedClock) {
    if (res != 0) return {f->multiplier, 2, f->pixel[w], f->binned[top]};
    return {f->multiplier, 2, f->pixel[w], f->byWidth[w][top][WidthColumn(width)]};
  }
  const SpeedLines& s = kLines[top];
  if (res != 0) return {40, 2, s.binnedPixel[w], s.binned[w]};
  return {40, 2, s.pixel[w], s.byWidth[w][WidthColumn(width)]};
}

// The pixel clock in MHz for the exposure: 30 at speeds 0 to 2, 40 at 3 and
// 4 (48 binned), 15 at every speed with wide samples; a fixed clock's at
// every speed.
uint32_t PixelMHz(const Sensor2402Camera& d, uint16_t speed, uint8_t res, bool wide) {
  if (d.fixedClock) return d.fixedClock->mhz[wide ? 1 : 0];
  if (wide) return 15;
  if (speed < 3) return 30;
  return res == 1 ? 48 : 40;
}

// A slow clock that switches between two frames for long exposures, gain
// stages merged into registers read back first: no closed rule holds them.
class Sensor2402Revision : public sensor2402::SensorBody {
 public:
  Sensor2402Revision(CmosLogicBoard& board, const Sensor2402Camera& desc) : SensorBody(board), d_(desc) {
    // In a trigger mode the third revision holds the next frames after
    // each one read.
    ReadFrames(d_.revision == R::kThird);
  }

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint16_t lines = ExpoLines(micros, s);
    *hr = Write(kShutter, lines);
    return true;
  }

  // The stage goes into the two registers that hold it beside other bits,
  // read first; a register that cannot be read is not rewritten from a
  // guess (its other bits would be lost), so the gain fails with the read.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = Gain(gain);
    return true;
  }

  bool StartStream(Board& board, const SensorState& s, HRESULT* hr) override {
    if (!d_.depthControl) return false;
    if (d_.revision == R::kSecond && (*hr = Write(kControl, kRunning)) < 0) return true;
    return SensorBody::StartStream(board, s, hr);
  }

  // Without the depth control the transport's switch alone.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    return d_.depthControl ? SensorBody::SwitchDepth(board, s) : CmosBoardWrites::SwitchDepth(board, s);
  }

  // The earlier revisions' trigger is the transport's.
  bool SwitchTriggerMode(Board& board, const SensorState& s) override {
    return d_.revision == R::kThird && SensorBody::SwitchTriggerMode(board, s);
  }
  bool WriteTrigger(Board& board, uint16_t count, const SensorState& s, HRESULT* hr) override {
    return d_.revision == R::kThird && SensorBody::WriteTrigger(board, count, s, hr);
  }

  // The rectangle (all zero: the resolution's whole frame) as the sensor's
  // window, the clocks and line for it, the sensor started.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WindowOrWholeFrame(&rect, Usb().model, static_cast<uint8_t>(s.resolution));
    width_ = static_cast<uint32_t>(r.right - r.left);
    const auto w = static_cast<uint16_t>(width_), h = static_cast<uint16_t>(r.bottom - r.top);
    const bool full = s.resolution == 0;
    const auto start = static_cast<uint16_t>(full ? r.left : 2 * r.left);
    const auto left = static_cast<uint16_t>(start + d_.columnShift);
    const auto top = static_cast<uint16_t>(full ? r.top : 2 * r.top);
    const auto right = static_cast<uint16_t>((full ? start + w - 1 : start + 2 * w + 1) + d_.columnShift);
    const auto bottom = static_cast<uint16_t>(full ? top + h - 1 : top + 2 * h + 1);
    Write(kControl, kStopped);
    SetLineLength(s.speed, long_, s);
    RowList<10> rows(RegRow{kColumnStart, left}, RegRow{kColumnEnd, right}, RegRow{kRowStart, top},
                     RegRow{kRowEnd, bottom}, RegRow{kFrameLines, static_cast<uint16_t>(h + 40)},
                     RegRow{kReadout, static_cast<uint16_t>(full ? 0 : 2)});
    if (d_.revision == R::kFirst) {
      rows.Add(vantrel::Pause(10));
      rows.Add(RegRow{kControl, kRunning});
      rows.Add(vantrel::Pause(20));
    } else {
      rows.Add(vantrel::Pause(d_.windowStartMs));
      rows.Add(RegRow{kControl, kRunning});
    }
    board_.Run(Program(T::kSensor, E::kStops, rows));
    LOG_DEBUG("%s", "CallExpoProcTime");
    *hr = Camera().ExposureAgain();
    return true;
  }

  HRESULT Stop(Board&) override {
    const RegRow stops[] = {{kControl, kReset}, {kControl, kStopped}, vantrel::Pause(100)};
    const RegRow resets[] = {{kControl, kReset}, vantrel::Pause(ShortOr(100))};
    board_.Run(d_.stopAfterReset ? Program(T::kSensor, E::kEach, stops) : Program(T::kSensor, E::kEach, resets));
    return S_OK;
  }

 private:
  uint16_t ShortOr(uint16_t ms) const { return d_.shortPauses ? 20 : ms; }
  // Longer than the camera's bound (not equal) the exposure runs on the
  // slow clock.
  bool Slow(uint32_t us) const override { return us > d_.longExposureUs; }
  // The stream request's run flag: the third revision runs the frames in
  // video mode.
  uint16_t RunFlag(const SensorState& s) const override { return d_.revision == R::kThird && !s.triggerMode ? 1 : 0; }
  // The earlier revisions run the output again in a trigger mode too.
  bool RunAfterClockSwitch(const SensorState& s) const override { return d_.revision != R::kThird || !s.triggerMode; }

  HRESULT Gain(uint16_t gain) {
    const uint8_t stage = sensor2402::GainStage(gain);
    uint16_t coarse = 0, fine = 0;
    HRESULT hr = ReadSensorWord(Cmos(), kCoarseGain, &coarse);
    if (hr < 0 || (hr = ReadSensorWord(Cmos(), kFineGain, &fine)) < 0) return hr;
    Write(kCoarseGain, static_cast<uint16_t>((coarse & 0xFFCF) + (stage >> 1) * 16));
    hr = Write(kFineGain, static_cast<uint16_t>((fine & 0xFEFF) + (stage & 1) * 256));
    if (!d_.digitalGain) return hr;
    return Write(kDigitalGain, sensor2402::DigitalGainCode(gain, stage));
  }

  // The later cameras hold the frames before any count.
  bool HoldBeforeTrigger() const override { return d_.holdBeforeTrigger; }

  // The identifier read up to five times, a pause after each miss (a
  // sensor that never answers is started all the same), the reset, then
  // the program.
  HRESULT InitSensor() override {
    if (d_.identifyTimeoutMs != 0) {
      const HRESULT hr = AwaitIdentifier();
      if (hr < 0) return hr;
    } else {
      for (uint32_t i = 0; i < kIdentifierReads; ++i) {
        uint16_t id = 0;
        if (ReadSensorWord(Cmos(), kChipRegister, &id) >= 0 && id == sensor2402::kChipId) break;
        host::SleepMs(ShortOr(30));
      }
    }
    Write(kControl, kReset);
    if (d_.stopAfterReset) Write(kControl, kStopped);
    host::SleepMs(ShortOr(100));
    const HRESULT hr = board_.Run(Program(T::kSensor, E::kStops, d_.program));
    return hr < 0 ? hr : S_OK;
  }

  // The identifier read until it answers, a pause after each miss; past
  // the bound the start fails with the last word read.
  HRESULT AwaitIdentifier() {
    const uint32_t start = host::TickCountMs();
    for (;;) {
      uint16_t id = 0;
      const HRESULT hr = ReadSensorWord(Cmos(), kChipRegister, &id);
      if (hr >= 0 && id == sensor2402::kChipId) return S_OK;
      if (host::TickCountMs() - start >= d_.identifyTimeoutMs) {
        LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx, id = 0x%04hx", "InitSensor", id, sensor2402::kChipId);
        return kChipIdTimeout;
      }
      host::SleepMs(ShortOr(30));
    }
  }

  void SetLineLength(uint16_t speed, bool slow, const SensorState& s) override {
    Clocks c = ClocksFor(d_, speed, static_cast<uint8_t>(s.resolution), width_, s.highBitDepth, slow);
    const sensor2402::Pll pll = {c.multiplier, c.system, c.pixel};
    // An exposure past what 65535 lines of this line reach stretches it.
    if (d_.depthControl && Camera().ExposureTime() > sensor2402::LongestExposure(pll, c.line)) c.line = kStretchedLine;
    line_ = written_ = c.line;
    const RegRow rows[] = {{kMultiplier, c.multiplier},
                           {kPreDivider, 2},
                           {kSystemDivider, c.system},
                           {kPixelDivider, c.pixel},
                           {kLine, c.line}};
    board_.Run(Program(T::kSensor, d_.depthControl ? E::kStops : E::kEach, rows));
  }

  // The clocks follow the exposure across the long-exposure bound; a count
  // beyond the shutter's 16 bits stretches the written line, which a
  // shorter exposure takes back.
  uint16_t ExpoLines(uint32_t t, const SensorState& s) {
    const bool slow = Slow(t);
    if (slow != long_) {
      long_ = slow;
      SwitchClock(s.speed, slow, s);
    }
    if (slow) return sensor2402::SlowClockLines(t, line_);
    // Rounded to the nearest line, or truncated where the camera does.
    const uint64_t clocks = uint64_t{PixelMHz(d_, s.speed, static_cast<uint8_t>(s.resolution), s.highBitDepth)} * t;
    const uint32_t half = d_.truncatedLines ? 0 : line_ / 2;
    uint64_t lines = line_ ? (clocks + half) / line_ : 0;
    if (lines > 0xFFFFFFFFu) lines = 0;
    uint32_t use = line_;
    if (lines > 0xFFFF) {
      lines = (clocks + (d_.truncatedLines ? 0 : 32767)) / 65534;
      if (lines > 0xFFFF) lines = 0xFFFF;
      use = kStretchedLine;
    }
    UseLine(use);
    return static_cast<uint16_t>(lines);
  }

  const Sensor2402Camera& d_;
};

}  // namespace

ICam* NewSensor2402RevisionCamera(const Sensor2402Camera& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                  const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosRealtimeSensorWindow,
      [&desc](CmosLogicBoard& board) { return std::make_unique<Sensor2402Revision>(board, desc); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group20

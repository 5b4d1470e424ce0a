// The camera of the two-generation CMOS boards of group 14 (generation_board.h):
// the later board's bodies are the frame-counting board's (stream gate,
// frame-memory flush, trigger-mode switch, sample width, real-time switch,
// guide pulse); the earlier board gates its stream with two plain writes
// and has no frame memory. Compiled once; a model is its description.
#include "models/group14/generation_board.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/frame_count_board.h"
#include "usb/impl_usb.h"
#include "usb/venreq.h"

namespace vantrel::group14 {
namespace {

namespace reg = framecountreg;
constexpr uint16_t kSensorChipRegister = 0x301E;
constexpr uint16_t kHold = 0x3001, kReset = 0x3003, kCg = 0x3009, kBlackLow = 0x300A, kGain = 0x3014;
constexpr uint16_t kShutter = 0x3020;
// The sensor's registers on these boards; every other register is the board's.
constexpr bool SensorRow(uint16_t r) { return r >= 0x3000 && r <= 0x34FF; }

class GenerationCamera : public FrameCountModel<GenerationCamera> {
 public:
  GenerationCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const GenerationSensor& sensor)
      : FrameCountModel(sensor.board, model, cfg, path), s_(sensor) {}

  // The frame-counting board's tail light and capabilities are no part of
  // these boards.
  uint32_t GetCaps() override { return CCmos::GetCaps(); }                       // 3
  HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) override {  // 26
    return CCmos::SetLEDState(led, state, period);
  }
  HRESULT SetTailLight(int32_t mode) override { return CCmos::SetTailLight(mode); }  // 121

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Generation& g = Gen();
    const uint32_t lines = ExposureLines(time, g.clockMHz, static_cast<int32_t>(line_));
    const uint32_t base = Res() == 1 && s_.binnedFrame ? s_.binnedFrame : uint32_t{height_} + s_.frameExtra;
    const FrameShutter fs = ApplyShutterRule(lines, base, s_.shutter);
    RowList<7> rows(RegRow{kHold, 1});
    rows.Add(Wide(kShutter, fs.shutter, 3, g.shutterTopMask));
    rows.Add(RegRow{cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)});
    rows.Add(RegRow{cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)});
    rows.Add(RegRow{kHold, 0});
    // The bridge takes them as one table; the direct writes go one by one.
    return Write(rows.data(), rows.size(), g.bridged);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, s_.gainStepsPerDecade);
    if (!s_.gainHeld) return WriteOne(RegRow{kGain, code});
    RowList<4> rows(RegRow{kHold, 1});
    rows.Add(Wide(kGain, code, 2, 0x03));
    rows.Add(RegRow{kHold, 0});
    return Write(rows.data(), rows.size(), false);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (Later()) WriteFrameSize();
    const SpeedLines& l = Gen().lines;
    const uint8_t mode = Res() == 0 ? 0 : Pl().skip ? 2 : 1;
    const bool wide = Pl().IsHighBitDepth();
    const LineTable& t = wide && l.wide[mode].count ? l.wide[mode] : l.eight[mode];
    const uint32_t line = level < t.count ? t.bySpeed[level] : t.other;
    line_ = wide && !l.wide[mode].count ? 2 * line : line;
    return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(line_));
  }

  void SetHighBitDepth(bool high) override {  // 20
    if (Later() || !s_.earlierDepthRegister) return FrameCountBoard::SetHighBitDepth(high);
    bWriteFPGA(cmosreg::kBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    if (Later() || s_.earlierEngineStop) {
      FrameCountBoard::SetTriggerMode();
      return;
    }
    Trigger(triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    if (Later()) return FrameCountBoard::Trigger(count);
    const HRESULT hr = bWriteFPGA(cmosreg::kGate, 0);
    if (hr < 0 && s_.earlierGateStops) return hr;
    return bWriteFPGA(cmosreg::kGate, count);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, Later() ? s_.board.roi : s_.roiEarlier, Res(), RowWidth(), RowHeight());
    return S_OK;
  }

  // The readout of the second resolution again, the sensor in standby and
  // the frame engine stopped meanwhile; the line follows the sampling.
  HRESULT SetBinSkipMode(int32_t mode) override {  // 31
    if (!s_.modes) return FrameCountBoard::SetBinSkipMode(mode);
    bLegacyInit(0);
    WriteOne(RegRow{0x3000, 1});
    WriteModes(1);
    WriteOne(RegRow{0x3000, 0});
    host::SleepMs(50);
    ReapplySpeed();
    return bLegacyInit(3);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const bool fromArgument = s_.cg == CgSource::kArgument || (s_.cg == CgSource::kStoredIfLater && !Later());
    return WriteOne(CgRow(fromArgument ? mode != 0 : Pl().GetCG() != 0));
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = Pl().IsHighBitDepth() ? level : static_cast<uint16_t>(level << 4);
    const RegRow rows[] = {{kHold, 1},
                           {kBlackLow, static_cast<uint16_t>(v & 0xFF)},
                           {kBlackLow + 1, static_cast<uint16_t>((v >> 8) & 1)},
                           {kHold, 0}};
    return Write(rows, 4, true);
  }

  HRESULT DdrFlush() override { return Later() ? FrameCountBoard::DdrFlush() : S_OK; }  // 49

  HRESULT SetRealtime(bool on) override { return Later() ? FrameCountBoard::SetRealtime(on) : S_OK; }  // 50

  HRESULT ST4PlusGuide(uint32_t direction, uint32_t ms) override {  // 91
    return HalfMsGuidePulse(direction, ms);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    if (!Later() && s_.earlierNoVersion) return E_NOTIMPL;
    if (version) *version = fpgaVersion;
    return S_OK;
  }

  HRESULT OpenUSB() override {
    const GenerationOpen& o = s_.open;
    HRESULT hr = bOpenUSB(false, false);
    if (hr < 0) return hr;
    const uint16_t versionRegister = o.otherProduct && pid == o.otherProduct ? o.otherRegister : o.versionRegister;
    if (o.versionFirst && (!o.versionProduct || pid == o.versionProduct)) bReadFPGA(versionRegister, &fpgaVersion);
    const bool later = fpgaVersion >= kLaterBoard;
    const bool sensor = !later && o.earlierReadsSensor;
    const IdPoll poll = {later ? o.idLater : o.idEarlier, 30, 0, 50, 0};
    uint16_t last = 0;
    const bool found = PollForId(
        poll,
        [&](uint16_t* value) {
          *value = sensor ? ReadSensorId(*this, kSensorChipRegister) : ReadChipId(*this, reg::kChipId);
        },
        &last);
    if (!found) {
      LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", later ? o.tagLater : o.tagEarlier, last);
      return kChipIdTimeout;
    }
    return o.versionFirst ? S_OK : bReadFPGA(versionRegister, &fpgaVersion);
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    const int result = PlUsb<GenerationCamera>::ReadFrame(frame, width, height, abort);
    if (result == 1 && (Later() || !s_.earlierLittleEndian)) Unpack12MsbFrame(frame, width, height);
    return result;
  }

  HRESULT SensorInit(uint32_t) override {
    const GenSteps& steps = Gen().start;
    for (uint16_t i = 0; i < steps.count; ++i) {
      const HRESULT hr = Step(steps.rows[i]);
      if (hr < 0) return hr;
    }
    return S_OK;
  }

  HRESULT Standby() override {
    Trigger(0);
    WriteOne(RegRow{kReset, 1});
    host::SleepMs(10);
    return S_OK;
  }

 private:
  bool Later() const { return fpgaVersion >= kLaterBoard; }
  const Generation& Gen() const { return Later() ? s_.later : s_.earlier; }

  RegRow OnBus(const RegRow& row) const {
    return SensorRow(row.reg) && Gen().bridged ? Bridge(row.reg, row.value) : row;
  }
  HRESULT WriteOne(const RegRow& row) {
    const RegRow r = OnBus(row);
    return SensorRow(r.reg) ? bWriteSensor(r.reg, r.value) : bWriteFPGA(r.reg, r.value);
  }
  // Rows in order, pauses among them; `stops`: the first failure ends them
  // and is the result, else every row is written and the last one's result
  // counts.
  HRESULT Write(const RegRow* rows, size_t count, bool stops) {
    HRESULT last = S_OK;
    for (size_t i = 0; i < count; ++i) {
      if (rows[i].reg == kPauseRegister) {
        host::SleepMs(rows[i].value);
        continue;
      }
      last = WriteOne(rows[i]);
      if (stops && last < 0) return last;
    }
    return last;
  }

  // The conversion-gain register at resolution `res` (the current one by
  // default).
  RegRow CgRow(bool high, int res = -1) {
    const uint8_t r = (res < 0 ? Res() : res) == 0 ? 0 : 1;
    return {kCg, high ? s_.cgHigh[r] : s_.cgLow[r]};
  }

  // The readout rows of resolution `res` (failures end only them), the
  // conversion gain and the row after them.
  void WriteModes(uint8_t res) {
    const ReadoutModes& m = *s_.modes;
    const RegRow* rows = res == 0 ? m.full : Pl().skip ? m.skipped : m.binned;
    Write(rows, 3, true);
    WriteOne(CgRow(Pl().GetCG() != 0, res));
    WriteOne(m.after);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const Generation& g = Gen();
    const GenerationWindow& win = g.windows[Res() == 0 ? 0 : 1];
    RowList<13> sensor;
    if (win.sensor) {
      const FrameCountWindow& f = win.rows;
      const auto field = [](const WindowField& wf, uint32_t v) { return Wide(wf.reg, v + wf.add, 2, wf.topMask); };
      if (f.lead.reg) sensor.Add(f.lead);
      sensor.Add(field(f.top, y));
      sensor.Add(field(f.height, h));
      sensor.Add(field(f.left, x));
      sensor.Add(field(f.width, w));
    }
    RowList<4> crop;
    for (const CropRow& c : win.crop) {
      const uint32_t v = c.from == Coord::kWidth ? w : c.from == Coord::kHeight ? h : c.from == Coord::kLeft ? x : y;
      crop.Add(RegRow{c.field.reg, static_cast<uint16_t>((c.field.divisor ? v / c.field.divisor : 0) + c.field.add)});
    }
    if (win.oneTable) {
      for (const RegRow& r : crop) sensor.Add(r);
      Write(sensor.data(), sensor.size(), true);
    } else {
      Write(sensor.data(), sensor.size(), true);
      Write(crop.data(), crop.size(), false);
    }
    const HRESULT hr = ReapplySpeed();
    return Later() || s_.earlierWindowFlushes ? DdrFlush() : hr;
  }

  HRESULT Step(const GenStepRow& step) {
    switch (step.step) {
      case GenStep::kPause:
        host::SleepMs(step.value);
        return S_OK;
      case GenStep::kRequest:
        SendDepthRequest();
        return S_OK;
      case GenStep::kRows:
        return Write(step.rows, step.count, true);
      case GenStep::kRowsUnchecked:
        Write(step.rows, step.count, false);
        return S_OK;
      case GenStep::kConversionGain:
        WriteOne(CgRow(Pl().GetCG() != 0));
        return S_OK;
      case GenStep::kModes:
        if (Res() <= 1) WriteModes(Res());
        return WriteRowWindow();
      case GenStep::kWindow:
        WriteRowWindow();
        return S_OK;
      case GenStep::kDepthRegister:
        bWriteFPGA(cmosreg::kBitDepth, Pl().IsHighBitDepth() ? 1 : 0);
        return S_OK;
      case GenStep::kFlush:
        DdrFlush();
        return S_OK;
      case GenStep::kExposure:
        SetExpoTime(step.value);
        return S_OK;
      case GenStep::kSettle:
        Trigger(0xFFFF);
        host::SleepMs(step.value);
        Trigger(0);
        if (!triggerMode) Trigger(0xFFFF);
        return S_OK;
    }
    return S_OK;
  }

  const GenerationSensor& s_;
};

}  // namespace

ICam* NewGenerationCamera(const GenerationSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<GenerationCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel::group14

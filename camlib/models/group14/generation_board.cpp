// The camera of the two-generation CMOS boards of group 14
// (generation_board.h): the generic camera on the CMOS transport, holding a
// CMOS board that gates its stream (the frame memory flushed inside the
// stop), counts guide pulses in half milliseconds and keeps the version word
// the open read, and a sensor of its own that reads the model's
// GenerationSensor. Which generation a board is of is known only once the
// open has read the version word, and nearly every operation follows it:
// the chip check itself (its register and identifier), the version query
// refused by the earlier boards, the frame memory, real-time switch and
// high-bits-first samples of the later ones, the gate of two plain writes of
// the earlier ones, the sensor's rows through the bridge or written
// directly, and each generation's clock, lines, windows and start-up. No
// CMOS sensor description or rule holds a sensor that changes all of these
// with its board, so the sensor keeps them here. Compiled once; a model is
// its description.
#include "models/group14/generation_board.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/board/frame_count_board.h"
#include "models/cmos/cmos.h"
#include "models/common/cmos_camera.h"
#include "models/common/sony_3001_hold.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"
#include "usb/venreq.h"

namespace vantrel::group14 {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
namespace reg = framecountreg;
// The sensors' registers the camera names: the 1280 x 960 and 1920 x 1080
// sensors held at 0x3001.
namespace sreg = hold3001::reg;
// The sensor's registers on these boards; every other register is the board's.
constexpr bool SensorRow(uint16_t r) { return r >= 0x3000 && r <= 0x34FF; }

// The boards as the generic camera's CMOS board: the version word the open
// read answers the version query, guide pulses counted in half
// milliseconds, triggers through the stream gate with the frame memory
// flushed inside the stop. No tail light; the sensor makes the open's chip
// check and answers the frame memory and the real-time switch.
constexpr CmosBoardDesc kGenerationBoard = [] {
  CmosBoardDesc b;
  b.fpgaVersionRegister = reg::kFpgaVersion;
  b.halfMsGuide = true;
  b.gateTrigger = true;
  b.gateStopFlushes = true;
  return b;
}();

// Nearly every operation follows the board generation that only the open's
// version word tells; no CMOS sensor description changes with its board.
class GenerationRules : public CmosBoardWrites {
 public:
  GenerationRules(CmosLogicBoard& board, const GenerationSensor& sensor)
      : CmosBoardWrites(board), cmos_(static_cast<CCmos&>(board.Usb())), s_(sensor), now_(OpenWindow(sensor.board)) {
    board.ChipCheckAtOpen([this] { return CheckChip(); });
    board.VersionQueryRefused([this] { return !Later() && s_.earlierNoVersion; });
    // Only the later boards have a frame memory and its real-time switch.
    board.RealtimeSwitch([this](bool on) {
      return Later() ? board_.Write(reg::kFrameMemory, static_cast<uint16_t>(on ? 0 : 1)) : S_OK;
    });
    board.FrameMemoryFlush([this] { return Later() ? cmos_.FlushFrameMemory() : S_OK; });
    board.AroundFrameRead(
        [this](FrontBuffer* frame, uint32_t width, uint32_t height, const CmosLogicBoard::FrameRead& read) {
          const int result = read();
          if (result == 1 && (Later() || !s_.earlierLittleEndian)) Unpack12MsbFrame(frame, width, height);
          return result;
        });
  }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(time, s.resolution);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, s_.gainStepsPerDecade);
    if (!s_.gainHeld) {
      *hr = WriteOne(RegRow{sreg::kGain, code});
      return true;
    }
    RowList<4> rows(RegRow{sreg::kHold, 1});
    rows.Add(Wide(sreg::kGain, code, 2, 0x03));
    rows.Add(RegRow{sreg::kHold, 0});
    *hr = Write(rows.data(), rows.size(), false);
    return true;
  }

  // On the later boards the frame memory's switch and the frame size
  // first; then the line of the generation's table for the readout and
  // sample width (a table of no wide rows: its 8-bit line doubled).
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (Later()) board_.Run(Program(T::kBoard, E::kQuiet, FrameSizeRows(now_.width, now_.height, s.realtime)));
    const SpeedLines& l = Gen().lines;
    const uint8_t mode = s.resolution == 0 ? 0 : s.skip ? 2 : 1;
    const bool wide = s.highBitDepth;
    const LineTable& t = wide && l.wide[mode].count ? l.wide[mode] : l.eight[mode];
    const uint32_t line = level < t.count ? t.bySpeed[level] : t.other;
    now_.line = wide && !l.wide[mode].count ? 2 * line : line;
    *hr = board_.Write(cmosreg::kLineLength, static_cast<uint16_t>(now_.line));
    return true;
  }

  // The sample width by the board's request, 0 then 1 (or in the earlier
  // boards' depth register), then the speed again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    const bool high = s.askedHighBitDepth;
    if (Later() || !s_.earlierDepthRegister) {
      DepthRequest(0, !high);
      host::SleepMs(10);
      DepthRequest(1, high);
    } else {
      board_.Write(cmosreg::kBitDepth, high ? 1 : 0);
    }
    board_.Camera()->ReapplySpeed();
    return true;
  }

  // The output re-armed for the new trigger mode: inside the frame
  // engine's stop and start, with the frame memory flushed, where the board
  // stops it; else the gate alone, then the transport's FIFO reset.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    const uint16_t gate = s.triggerMode ? 0 : 0xFFFF;
    if (Later() || s_.earlierEngineStop) {
      cmos_.bLegacyInit(0);
      host::SleepMs(10);
      Gate(gate);
      cmos_.DdrFlush();
      cmos_.bLegacyInit(3);
    } else {
      Gate(gate);
      host::SleepMs(20);
    }
    cmos_.bFifoReset();
    host::SleepMs(30);
    return true;
  }

  // The earlier boards' gate; the later ones' is the board's.
  bool WriteTrigger(Board&, uint16_t count, const SensorState&, HRESULT* hr) override {
    if (Later()) return false;
    *hr = EarlierGate(count);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, Later() ? s_.board.roi : s_.roiEarlier, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  // The readout of the second resolution again, the sensor in standby and
  // the frame engine stopped meanwhile; the line follows the sampling.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    if (!s_.modes) return false;
    cmos_.bLegacyInit(0);
    WriteOne(RegRow{sreg::kStart, 1});
    WriteModes(1, s);
    WriteOne(RegRow{sreg::kStart, 0});
    host::SleepMs(50);
    speed();
    *hr = cmos_.bLegacyInit(3);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState& s, HRESULT* hr) override {
    const bool fromArgument = s_.cg == CgSource::kArgument || (s_.cg == CgSource::kStoredIfLater && !Later());
    *hr = WriteOne(CgRow(fromArgument ? mode != 0 : s.conversionGain != 0, s.resolution));
    return true;
  }

  // The level reaches the sensor at its 12-bit depth.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level << 4);
    const RegRow rows[] = {{sreg::kHold, 1},
                           {sreg::kBlack, static_cast<uint16_t>(v & 0xFF)},
                           {sreg::kBlack + 1, static_cast<uint16_t>((v >> 8) & 1)},
                           {sreg::kHold, 0}};
    *hr = Write(rows, 4, true);
    return true;
  }

  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s.resolution);
    return true;
  }

  // The generation's start-up steps; the first that fails ends it.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    const GenSteps& steps = Gen().start;
    *hr = S_OK;
    for (uint16_t i = 0; i < steps.count; ++i) {
      const HRESULT step = Step(steps.rows[i], s);
      if (step < 0) {
        *hr = step;
        break;
      }
    }
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override { return S_OK; }
  // The output stopped, then the sensor reset.
  bool StopWith(Board&, const SensorState&, HRESULT* hr) override {
    Gate(0);
    WriteOne(RegRow{sreg::kStandby, 1});
    host::SleepMs(10);
    *hr = S_OK;
    return true;
  }

 private:
  bool Later() const { return cmos_.fpgaVersion >= s_.open.laterFrom; }
  const Generation& Gen() const { return Later() ? s_.later : s_.earlier; }

  // The version word (before the check where the product keeps one there),
  // then up to 30 reads of the chip, each after 50 ms: the sensor's
  // identifier on the earlier boards of the models that read it there, else
  // the FPGA's.
  HRESULT CheckChip() {
    const GenerationOpen& o = s_.open;
    const uint16_t pid = cmos_.pid;
    const uint16_t versionRegister = o.otherProduct && pid == o.otherProduct ? o.otherRegister : o.versionRegister;
    if (o.versionFirst && (!o.versionProduct || pid == o.versionProduct))
      cmos_.bReadFPGA(versionRegister, &cmos_.fpgaVersion);
    const bool later = Later();
    const bool sensor = !later && o.earlierReadsSensor;
    const IdPoll poll = {later ? o.idLater : o.idEarlier, 30, 0, 50, 0};
    uint16_t last = 0;
    const bool found = PollForId(
        poll,
        [&](uint16_t* value) {
          *value = sensor ? ReadSensorId(cmos_, sreg::kChipId) : ReadChipId(cmos_, reg::kChipId);
        },
        &last);
    if (!found) {
      LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", later ? o.tagLater : o.tagEarlier, last);
      return kChipIdTimeout;
    }
    return o.versionFirst ? S_OK : cmos_.bReadFPGA(versionRegister, &cmos_.fpgaVersion);
  }

  // The stream gate of the board's generation.
  HRESULT Gate(uint16_t count) { return Later() ? board_.Trigger(count) : EarlierGate(count); }
  // Closed, then the count; where the model says so a failure to close ends
  // it.
  HRESULT EarlierGate(uint16_t count) {
    const HRESULT hr = board_.Write(cmosreg::kGate, 0);
    if (hr < 0 && s_.earlierGateStops) return hr;
    return board_.Write(cmosreg::kGate, count);
  }

  void DepthRequest(uint16_t value, bool on) {
    cmos_.VenReq({kOut, reg::kDepthRequest, value, static_cast<uint16_t>(on ? 1 : 0)}, nullptr, 0, nullptr, true);
  }

  RegRow OnBus(const RegRow& row) const {
    return SensorRow(row.reg) && Gen().bridged ? Bridge(row.reg, row.value) : row;
  }
  HRESULT WriteOne(const RegRow& row) {
    const RegRow r = OnBus(row);
    return SensorRow(r.reg) ? cmos_.bWriteSensor(r.reg, r.value) : board_.Write(r.reg, r.value);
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

  // The shutter and the frame length of the window (at resolution 1 the
  // binned frame where the model has one) under the register hold.
  HRESULT Expose(uint32_t time, uint32_t res) {
    const Generation& g = Gen();
    const uint32_t lines = ExposureLines(time, g.clockMHz, static_cast<int32_t>(now_.line));
    const uint32_t base = res == 1 && s_.binnedFrame ? s_.binnedFrame : uint32_t{now_.height} + s_.frameExtra;
    const FrameShutter fs = ApplyShutterRule(lines, base, s_.shutter);
    RowList<7> rows(RegRow{sreg::kHold, 1});
    rows.Add(Wide(sreg::kShutter, fs.shutter, 3, g.shutterTopMask));
    rows.Add(RegRow{cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)});
    rows.Add(RegRow{cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)});
    rows.Add(RegRow{sreg::kHold, 0});
    // The bridge takes them as one table; the direct writes go one by one.
    return Write(rows.data(), rows.size(), g.bridged);
  }

  // The conversion-gain register at resolution `res`.
  RegRow CgRow(bool high, uint32_t res) const {
    const uint8_t r = res == 0 ? 0 : 1;
    return {sreg::kReadout, high ? s_.cgHigh[r] : s_.cgLow[r]};
  }

  // The readout rows of resolution `res` (failures end only them), the
  // conversion gain and the row after them.
  void WriteModes(uint32_t res, const SensorState& s) {
    const ReadoutModes& m = *s_.modes;
    const RegRow* rows = res == 0 ? m.full : s.skip ? m.skipped : m.binned;
    Write(rows, 3, true);
    WriteOne(CgRow(s.conversionGain != 0, res));
    WriteOne(m.after);
  }

  // The sensor's window rows and the board's crop of the generation's
  // window at resolution `res`, then the speed again (the frame size and
  // line follow the window) and, where the board has one or the model says
  // so, the frame memory flushed, whose result is the window's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint32_t res) {
    now_.width = w;
    now_.height = h;
    const GenerationWindow& win = Gen().windows[res == 0 ? 0 : 1];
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
    const HRESULT hr = board_.Camera()->ReapplySpeed();
    return Later() || s_.earlierWindowFlushes ? cmos_.DdrFlush() : hr;
  }
  // The window of the resolution's whole frame.
  HRESULT WriteRowWindow(const SensorState& s) {
    return SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s.resolution);
  }

  HRESULT Step(const GenStepRow& step, const SensorState& s) {
    switch (step.step) {
      case GenStep::kPause:
        host::SleepMs(step.value);
        return S_OK;
      case GenStep::kRequest:
        DepthRequest(1, s.highBitDepth);
        return S_OK;
      case GenStep::kRows:
        return Write(step.rows, step.count, true);
      case GenStep::kRowsUnchecked:
        Write(step.rows, step.count, false);
        return S_OK;
      case GenStep::kConversionGain:
        WriteOne(CgRow(s.conversionGain != 0, s.resolution));
        return S_OK;
      case GenStep::kModes:
        if (s.resolution <= 1) WriteModes(s.resolution, s);
        return WriteRowWindow(s);
      case GenStep::kWindow:
        WriteRowWindow(s);
        return S_OK;
      case GenStep::kDepthRegister:
        board_.Write(cmosreg::kBitDepth, s.highBitDepth ? 1 : 0);
        return S_OK;
      case GenStep::kFlush:
        cmos_.DdrFlush();
        return S_OK;
      case GenStep::kExposure:
        Expose(step.value, s.resolution);
        return S_OK;
      case GenStep::kSettle:
        Gate(0xFFFF);
        host::SleepMs(step.value);
        Gate(0);
        if (!s.triggerMode) Gate(0xFFFF);
        return S_OK;
    }
    return S_OK;
  }

  CCmos& cmos_;
  const GenerationSensor& s_;
  LineAndWindow now_;
};

}  // namespace

ICam* NewGenerationCamera(const GenerationSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewCmosBoardCamera(
      kGenerationBoard, [&sensor](CmosLogicBoard& b) { return std::make_unique<GenerationRules>(b, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group14

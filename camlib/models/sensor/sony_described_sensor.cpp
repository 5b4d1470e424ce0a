#include "models/sensor/sony_described_sensor.h"

#include <algorithm>
#include <vector>

#include "base/trace.h"
#include "host/clock.h"
#include "models/sonycmos/frame_slots.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

// The first-generation Sony boards' sensor, compiled once: each setting is
// read from the model's SonySensor description and written on the board.
class DescribedSensor : public Sensor {
 public:
  DescribedSensor(const SonySensor& sensor, SonyFirstBoard& board)
      : s_(&sensor),
        board_(board),
        windowWidth_(sensor.fullWidth),
        windowHeight_(sensor.initialHeight ? sensor.initialHeight : sensor.fullHeight),
        lineLength_(sensor.board.initialLine),
        baseLine_(static_cast<uint32_t>(sensor.board.initialLine)) {}

  // The camera writes none of this sensor's rows itself: each setting is
  // written here, on the board.
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(Board&) override { return S_OK; }

  // With a precise frame rate R on a bandwidth board the frame is at least
  // the frame clock's R-th part of the line.
  bool WriteExposure(Board& board, uint32_t time, const SensorState& s, HRESULT* hr) override {
    Bind(board, s);
    *hr = Expose(time);
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    Bind(board, s);
    const bool scaled = s_->gainFactorUnlessLcg != 0 && Camera().ConversionGain() != 0;
    const double factor = s_->gainFactor ? s_->gainFactor : scaled ? s_->gainFactorUnlessLcg : 1.0;
    *hr = Write(s_->gain, GainValues(s_->gainRule, gain, factor));
    return true;
  }

  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    Bind(board, s);
    *hr = Speed(level);
    return true;
  }

  // The description's depth switch: its steps, or its program of the new
  // depth inside the legacy start's steps 0 and 3; without either, the
  // camera's (the board's register, then the speed again).
  bool SwitchDepth(Board& board, const SensorState& s) override {
    Bind(board, s);
    if (s_->depthSteps.count) {
      Steps(s_->depthSteps);
      return true;
    }
    if (!s_->depthSwitch[0].count) return false;
    Cam().bLegacyInit(0);
    Run(s_->depthSwitch[HighBitDepth() ? 1 : 0]);
    Camera().ReapplySpeed();
    Cam().bFifoReset();
    Cam().bLegacyInit(3);
    return true;
  }

  // The description's bin/skip steps in a reduced resolution.
  bool BinSkip(Board& board, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    Bind(board, s);
    if (!s_->binSkip.count) return false;
    Steps(s_->binSkip);
    *hr = S_OK;
    return true;
  }

  // The board's side of a pixel-format change: the description's steps.
  bool SwitchOutput(Board& board, uint8_t, const SensorState& s) override {
    Bind(board, s);
    if (s_->formatSteps.count) Steps(s_->formatSteps);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    Bind(s);
    if (s_->roiForm == SonyRoiForm::kEven) return false;
    if (s_->roiForm == SonyRoiForm::kEvenRowsThenRule) {
      if (!rect) return true;
      rect->top -= rect->top & 1;
      rect->bottom += rect->bottom & 1;
    }
    NormalizeRoiRule(rect, s_->rois.count ? s_->rois[Resolution()] : s_->roi, Resolution(), s.rowWidth, s.rowHeight);
    return true;
  }

  // The conversion gain: the board's register and the sensor's table at the
  // resolutions that take one (`cg`), or rows carrying a high conversion gain
  // for any mode whose low byte is not 0.
  bool WriteConversionGain(Board& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    Bind(board, s);
    if (s_->cg) {
      const auto value = static_cast<uint8_t>(mode & 0xFF);
      Cam().bWriteReg(s_->cg->boardRegister, value);
      if (CgTableHere()) Run(value ? s_->cg->on : s_->cg->off);
      *hr = S_OK;
      return true;
    }
    if (!s_->conversionGain.count) return false;
    FieldValues v;
    v.value = (mode & 0xFF) ? 1 : 0;
    const HRESULT written = Write(s_->conversionGain, v);
    *hr = s_->conversionGainReappliesGain ? Camera().GainAgain() : written;
    return true;
  }

  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    Bind(board, s);
    if (s_->blackRule == SonyBlackRule::kNone) return false;
    FieldValues v;
    v.value = level;
    const bool high = HighBitDepth();
    if (s_->blackRule == SonyBlackRule::kFourUpAt8Bit && !high) v.value = static_cast<uint16_t>(level << 4);
    if (s_->blackRule == SonyBlackRule::kSixUpAt8Bit && !high) v.value = static_cast<uint16_t>(level << 6);
    if (s_->blackRule == SonyBlackRule::kTwoUpOnlyAt8Bit && !high) v.value = static_cast<uint16_t>(level << 2);
    if (s_->blackRule == SonyBlackRule::kTwoUpAt8Bit) v.value = high ? level >> 2 : static_cast<uint16_t>(level << 2);
    *hr = Write(s_->black, v);
    return true;
  }

  // The rates of the shortest frame at the line, and of the longest frame
  // at the full bandwidth's line, in 0.1 frames a second.
  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    Bind(s);
    if (!s_->bandwidth) return false;
    *rate = MaxRate();
    return true;
  }
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    Bind(s);
    if (!s_->bandwidth) return false;
    const uint64_t clocks = uint64_t{baseLine_ ? baseLine_ : 1} * s_->bandwidth->slowestLines;
    *rate = static_cast<uint32_t>(s_->bandwidth->frameClock10 / clocks + 1);
    return true;
  }

  bool Bandwidth(Board& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    Bind(board, s);
    if (!s_->bandwidth) return false;
    *hr = SetBandwidth(percent, apply);
    return true;
  }

  // The region's window: counted from the sensor's far edges at the
  // resolutions whose rows or columns run opposite to the image's.
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    Bind(board, s);
    *hr = S_OK;
    const bool rows = At(s_->rowsOppositeAt);
    const bool columns = At(s_->columnsOppositeAt);
    const bool fromRight = At(s_->columnsFromRightAt);
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    if (!rows && !columns && !fromRight) {
      SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), speed);
      if (s_->bandwidth && (s_->window.count || s_->windows.count)) SetBandwidth(s.bandwidth, true);
      return true;
    }
    const int32_t right = fromRight ? static_cast<int32_t>(s.rowWidth) : columns ? s_->fullWidth : -1;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(right >= 0 ? right - r.right : r.left),
              static_cast<uint16_t>(rows ? s_->fullHeight - r.bottom : r.top), speed);
    return true;
  }

  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    Bind(board, s);
    *hr = Steps(s_->start);
    return true;
  }

  // The low-noise switch, the pipeline's setting already changed.
  bool WriteLowNoise(Board& board, int32_t, const SensorState& s, HRESULT* hr) override {
    Bind(board, s);
    if (!s_->lowNoiseSteps.count) return false;
    if (At(s_->lowNoiseAt)) Steps(s_->lowNoiseSteps);
    *hr = S_OK;
    return true;
  }

  bool Reset(Board&, HRESULT* hr) override {
    Bind(st_);
    if (!s_->reset.count) return false;
    *hr = Run(s_->reset);
    return true;
  }

  bool StopWith(Board& board, const SensorState& s, HRESULT* hr) override {
    Bind(board, s);
    if (s_->stopSteps.count) {
      *hr = Steps(s_->stopSteps);
      return true;
    }
    const HRESULT gate = First().Gate(0);
    *hr = s_->stop.count ? Run(s_->stop) : gate;
    return true;
  }

  // What the still switch begins with: the resolution, the exposure time and
  // the skip setting, and whether it enters the still.
  bool StillBegins(Board& board, bool entering, const SensorState& s) override {
    Bind(board, s);
    if (!s_->still.count) return false;
    stillFrom_ = Resolution();
    stillTime_ = Camera().ExposureTime();
    stillSkipped_ = s.skip != 0;
    entering_ = entering;
    return true;
  }
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    Bind(board, s);
    return Steps(s_->still);
  }

 private:
  // The state of the operation at hand, and the description the board's
  // logic version takes (the board this sensor was made with is the one the
  // camera hands every operation).
  void Bind(Board&, const SensorState& s) { Bind(s); }
  void Bind(const SensorState& s) {
    st_ = s;
    if (const SonySensor* described = board_.Described()) s_ = described;
  }

  SonyFirstBoard& First() { return board_; }
  CSonyCmos& Cam() { return board_.Cam(); }
  CameraSide& Camera() { return board_.Camera(); }
  uint8_t Resolution() const { return static_cast<uint8_t>(st_.resolution); }
  bool HighBitDepth() const { return st_.highBitDepth; }
  bool Link() const { return st_.usb3; }
  bool Rgb() const { return st_.rgb; }

  HRESULT Expose(uint32_t time) {
    uint32_t rate = st_.preciseRate;
    if (s_->bandwidth && s_->bandwidth->modeFrames) rate = std::min(rate, MaxRate());
    const uint64_t clocks = uint64_t{static_cast<uint32_t>(lineLength_)} * rate;
    const uint32_t least = s_->bandwidth && clocks ? static_cast<uint32_t>(s_->bandwidth->frameClock10 / clocks) : 0;
    return Write(s_->exposure.write, ExposureValues(s_->exposure, time, TimingIndex(), lineLength_, windowHeight_,
                                                    HighBitDepth(), least, ShutterInPairs()));
  }

  HRESULT Speed(uint16_t level) {
    if (s_->packets) {
      const PacketLayout p = LayoutOf(s_->packets->rule, windowWidth_, windowHeight_, HighBitDepth() ? 2 : 1);
      Cam().bWriteReg(s_->packets->tailRegister, p.tail);
      Cam().bWriteReg(s_->packets->countRegister, static_cast<uint16_t>(p.packets));
      if (s_->packets->countHighRegister)
        Cam().bWriteReg(s_->packets->countHighRegister, static_cast<uint16_t>(p.packets >> 16));
    }
    const SonyLine line = SonyLineLength(SpeedHere(), level, TimingIndex(), Link(), HighBitDepth(), windowWidth_);
    lineLength_ = line.length;
    const FieldWrite& rows = LineWriteHere();
    if (!rows.count) return Cam().bWriteReg(sonyreg::kLineLength, line.written);
    FieldValues v;
    v.line = line.written;
    const HRESULT hr = Write(rows, v);
    if (s_->speedReappliesGain) Camera().GainAgain();
    return hr;
  }

  uint32_t MaxRate() {
    const uint64_t clocks = uint64_t{BaseFrame()} * static_cast<uint32_t>(lineLength_);
    return clocks ? static_cast<uint32_t>(s_->bandwidth->frameClock10 / clocks) : 0;
  }

  // The frame memory laid out for the window, the line of the share of the
  // full bandwidth's; with `apply` the precise rate again within the new
  // limits (and the exposure with it).
  HRESULT SetBandwidth(uint32_t percent, bool apply) {
    const SonyBandwidth& b = *s_->bandwidth;
    WriteFrameMemory();
    const bool high = HighBitDepth();
    uint32_t base = Link() ? b.fastLine : b.slowLines[Resolution()];
    if (high) base *= 2;
    if (Link() && b.fastLines.count) base = high ? b.fastLinesHigh[Resolution()] : b.fastLines[Resolution()];
    if (Rgb()) base *= 3;
    baseLine_ = base;
    lineLength_ = static_cast<int32_t>(LineAtBandwidth(base, percent));
    Cam().bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(lineLength_));
    const RegRow& link = Link() ? b.fastLinkRow : b.slowLinkRow;
    if (link.reg) Cam().bWriteReg(link.reg, link.value);
    if (apply) Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The setting's rows with their values filled in, each to its target.
  HRESULT Write(const FieldWrite& w, const FieldValues& v) {
    if (w.list) {
      std::vector<RegRow> rows;
      rows.reserve(w.count);
      for (uint8_t i = 0; i < w.count; ++i) rows.push_back(FieldValue(w.rows[i], v.Of(w.rows[i].field)));
      return List(w.count ? w.rows[0].target : ProgramTarget::kSensor, rows.data(), static_cast<uint16_t>(rows.size()));
    }
    return WriteFields(w, v, [this](ProgramTarget target, const RegRow& row) {
      return Run(RegProgram{target, ProgramEnd::kStops, &row, 1});
    });
  }

  HRESULT Run(const RegProgram& p) {
    return RunProgramWith(p, [this](ProgramTarget target, uint16_t reg, uint16_t value) {
      return target == ProgramTarget::kBoard ? Cam().bWriteReg(reg, value) : First().WriteSensor(reg, value);
    });
  }

  // The window of w x h pixels at x, y (and the board's crop after it),
  // then the speed again (or on a bandwidth board, its frame memory).
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SpeedAgain& speed) {
    const bool low = s_->lowFeatureWindows.count && Cam().boardVersion <= s_->lowFeatureMax && h == s_->fullHeight;
    const FieldWrite& rows = low                 ? s_->lowFeatureWindows[Resolution()]
                             : s_->windows.count ? s_->windows[Resolution()]
                                                 : s_->window;
    const FieldWrite& chosen = HighBitDepth() && s_->highWindows.count ? s_->highWindows[Resolution()] : rows;
    if (!chosen.count) return S_OK;
    const FieldValues v = WindowValues(w, h, x, y, s_->fullHeight);
    Write(chosen, v);
    const ByIndex<FieldWrite>& crops = Cam().revision < s_->earlyCropsBelow    ? s_->earlyCrops
                                       : HighBitDepth() && s_->highCrops.count ? s_->highCrops
                                                                               : s_->crops;
    if (crops.count) Write(crops[Resolution()], v);
    windowWidth_ = w;
    windowHeight_ = h;
    if (!s_->bandwidth) return speed();
    WriteFrameMemory();
    return Cam().DdrFlush();
  }

  // The frame the window's exposure keeps at least (the fastest rate's).
  uint32_t BaseFrame() {
    const SonyExposure& e = s_->exposure;
    if (s_->bandwidth && s_->bandwidth->modeFrames && e.frameLines.count) return e.frameLines[Resolution()];
    return WindowFrame(e, Resolution(), windowHeight_);
  }

  // The window's frame on the board: row packets of 512 or 1024 bytes, or
  // from the FPGA version that has it, the frame memory's slots.
  HRESULT WriteFrameMemory() {
    const SonyBandwidth& b = *s_->bandwidth;
    const bool wide = HighBitDepth();
    const uint16_t version = Cam().fpgaVersion;
    if (version < b.slotsFrom) {
      const PacketRule rule = version >= b.kiloPacketsFrom ? PacketRule::kRowPackets : PacketRule::kRowHalfKiloPackets;
      const PacketLayout p = LayoutOf(rule, windowWidth_, windowHeight_, wide ? 2 : 1);
      Cam().bWriteReg(s_->packets->tailRegister, p.tail);
      return Cam().bWriteReg(s_->packets->countRegister, static_cast<uint16_t>(p.packets));
    }
    const frameslots::FrameShape f{windowWidth_, windowHeight_, Rgb() ? 3u : 1u, wide};
    const RowList<5> slots = frameslots::SlotRows(f, First().Realtime());
    First().BoardList(slots.data(), slots.size());
    HRESULT hr = S_OK;
    for (const RegRow& r : frameslots::PacketRows(f)) hr = Cam().bWriteReg(r.reg, r.value);
    return hr;
  }

  // The gate opened, a run of 600 ms, closed, and opened again unless in
  // trigger mode; the first failing gate write when `stops`.
  HRESULT RunInGate(bool stops) {
    HRESULT hr = First().Gate(0xFFFF);
    if (stops && hr < 0) return hr;
    host::SleepMs(600);
    hr = First().Gate(0);
    if (stops && hr < 0) return hr;
    if (!st_.triggerMode) {
      hr = First().Gate(0xFFFF);
      if (stops && hr < 0) return hr;
    }
    return S_OK;
  }

  HRESULT Step(const SonyStepRow& step) {
    switch (step.step) {
      case SonyStep::kProgram:
        return Run(step.program);
      case SonyStep::kProgramByDepth:
        return Run(HighBitDepth() ? step.high : step.program);
      case SonyStep::kBitDepth:
        return Cam().bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
      case SonyStep::kWindow:
        return SetWindow(static_cast<uint16_t>(st_.rowWidth), static_cast<uint16_t>(st_.rowHeight), 0, 0,
                         [this] { return Camera().ReapplySpeed(); });
      case SonyStep::kResetHw:
        return Cam().ResetHW();
      case SonyStep::kChipCheck:
        if (s_->idWait) return First().WaitSensorId(*s_->idWait);
        return s_->startCheck ? ChipCheck(Cam(), *s_->startCheck, "InitSensor", false) : S_OK;
      case SonyStep::kReadout: {
        const HRESULT hr = Mode();
        return hr < 0 ? hr : Camera().ReapplySpeed();
      }
      case SonyStep::kMode:
        return Mode();
      case SonyStep::kStillLine:
        return StillExposure(true, step.value);
      // The CMOS boards' own steps have no meaning on these boards.
      case SonyStep::kSensorPoll:
      case SonyStep::kRequest:
        return S_OK;
      case SonyStep::kFlush:
        return Cam().DdrFlush();
      case SonyStep::kStartUp:
        return Steps(s_->start);
      case SonyStep::kProgramAt:
        return Run(At(step.value) ? step.program : step.high);
      case SonyStep::kSpeed:
        return Camera().ReapplySpeed();
      case SonyStep::kExposure:
        return Expose(step.value);
      case SonyStep::kExpoGain:
        return Camera().GainAgain();
      case SonyStep::kGateClose:
        return First().Gate(0);
      case SonyStep::kGateOpen:
        return First().Gate(0xFFFF);
      case SonyStep::kGateUnlessTrigger:
        return st_.triggerMode ? S_OK : First().Gate(0xFFFF);
      case SonyStep::kGateByMode:
        return First().Gate(st_.triggerMode ? 0 : 0xFFFF);
      case SonyStep::kRunInGate:
        return RunInGate(step.value != 0);
      case SonyStep::kFan:
        return Cam().bWriteReg(sonyreg::kFan, Camera().Fan() ? 1 : 0);
      case SonyStep::kCgRegister:
        return s_->cg ? Cam().bWriteReg(s_->cg->boardRegister, Camera().ConversionGain() ? 1 : 0) : S_OK;
      case SonyStep::kCgTable:
        return CgTableHere() ? Run(Camera().ConversionGain() ? s_->cg->on : s_->cg->off) : S_OK;
      case SonyStep::kIspSetup: {
        const uint32_t v = Resolution() != 0 && step.value >> 16 ? step.value >> 16 : step.value & 0xFFFF;
        return First().IspSetup(static_cast<uint16_t>(v >> 8), static_cast<uint16_t>(v & 0xFF));
      }
      case SonyStep::kProgramInVersions: {
        const uint16_t version = Cam().fpgaVersion;
        return version >= step.value >> 16 && version <= (step.value & 0xFFFF) ? Run(step.program) : S_OK;
      }
      case SonyStep::kLegacyStep:
        return Cam().bLegacyInit(static_cast<uint8_t>(step.value));
      case SonyStep::kFifoReset:
        return Cam().bFifoReset();
      case SonyStep::kExposureAgain:
        LOG_DEBUG("%s", "CallExpoProcTime");
        return Camera().ExposureAgain();
      case SonyStep::kProgramBySkip:
        return Run(st_.skip ? step.high : step.program);
      case SonyStep::kStillExposure:
        return StillExposure(step.value == 1);
      case SonyStep::kBandwidth:
        return SetBandwidth(st_.bandwidth, step.value != 1);
      case SonyStep::kRgbOutput:
        return s_->bandwidth ? Cam().bWriteReg(s_->bandwidth->rgbRegister, Rgb() ? 1 : 0) : S_OK;
      case SonyStep::kList:
        return List(step.program.target, step.program.rows, step.program.count);
      case SonyStep::kLowNoiseTable:
        return s_->lowNoiseTables ? Run(s_->lowNoiseTables[(HighBitDepth() ? 2 : 0) + (Camera().LowNoise() ? 1 : 0)])
                                  : S_OK;
      case SonyStep::kModeAt:
        return At(step.value) ? Mode() : S_OK;
      case SonyStep::kWindowSize:
        windowWidth_ = static_cast<uint16_t>(st_.rowWidth);
        windowHeight_ = static_cast<uint16_t>(st_.rowHeight);
        return S_OK;
      case SonyStep::kExpoBoth:
        return Camera().ResendExposure();
      case SonyStep::kProgramByDepthAt:
        return At(step.value) ? Run(HighBitDepth() ? step.high : step.program) : S_OK;
      case SonyStep::kConversionGain: {
        FieldValues v;
        v.value = Camera().ConversionGain() ? 1 : 0;
        return Write(s_->conversionGain, v);
      }
    }
    return S_OK;
  }

  // The still's exposure on the way in, scaled from the time and the
  // resolution the switch began with, after the line of speed `level` (or the
  // current one's) and 5 ms where the line goes first; on the way out the
  // speed again where the line goes first on the way in.
  HRESULT StillExposure(bool lineFirst, uint32_t level = kStillAtCurrentSpeed) {
    // The host's time is meant for the preview's readout: scaled into the
    // still's, as it is again once back.
    if (s_->stillTwiceAt)
      return Expose(entering_ ? StillExposureByFactors(stillTime_, s_->stillTwiceAt, stillFrom_, Resolution())
                              : stillTime_);
    if (!entering_) return lineFirst ? Camera().ReapplySpeed() : S_OK;
    if (lineFirst) {
      Speed(static_cast<uint16_t>(level == kStillAtCurrentSpeed ? st_.speed : level));
      host::SleepMs(5);
    }
    if (s_->stillExposureByModes) {
      const uint32_t from = stillFrom_ + 1u, to = Resolution() + 1u;
      return Expose(from * from * stillTime_ / (to * to));
    }
    const bool keeps = s_->stillScaleUnlessSkipped && stillSkipped_;
    return Expose(StillExposureTime(stillTime_, keeps ? 1 : s_->stillExposureFactor, stillFrom_, Resolution()));
  }

  // The index of the exposure's and speed's tables: a skipped reduced
  // readout's own where the description has one.
  uint8_t TimingIndex() const {
    const uint8_t r = Resolution();
    return r != 0 && s_->skippedIndex && st_.skip ? s_->skippedIndex : r;
  }

  // Rows as one pair list: request 0xDB to the sensor, 0xDA to the board.
  HRESULT List(ProgramTarget target, const RegRow* rows, uint16_t count) {
    return target == ProgramTarget::kBoard ? First().BoardList(rows, count) : First().SensorList(rows, count);
  }

  bool At(uint32_t mask) const {
    const uint8_t r = Resolution();
    return r < 32 && (mask >> r & 1);
  }

  // The line lengths of the low-noise or skipped readout where it has its own.
  const SonySpeed& SpeedHere() {
    if (s_->lowNoiseSpeed && At(s_->lowNoiseSpeedAt) && Camera().LowNoise()) return *s_->lowNoiseSpeed;
    if (s_->skippedSpeed && At(s_->skippedSpeedAt) && st_.skip) return *s_->skippedSpeed;
    return s_->speed;
  }

  // The rows the line length goes to at this resolution and depth.
  const FieldWrite& LineWriteHere() const {
    if (HighBitDepth() && s_->highLineWrites.count) return s_->highLineWrites[Resolution()];
    return s_->lineWrites.count ? s_->lineWrites[Resolution()] : s_->lineWrite;
  }

  bool ShutterInPairs() {
    return At(s_->pairsAt) || (At(s_->pairsUnlessLowNoiseAt) && !Camera().LowNoise()) ||
           (At(s_->pairsWhenSkippedAt) && st_.skip);
  }

  bool CgTableHere() const { return s_->cg && At(s_->cg->tableAt); }

  HRESULT Mode() {
    const uint8_t r = Resolution();
    return r < s_->readoutCount ? Steps(s_->readouts[r]) : S_OK;
  }

  HRESULT Steps(const SonySteps& steps) {
    return RunSteps(steps, [this](const SonyStepRow& row) { return Step(row); });
  }

  const SonySensor* s_;
  SonyFirstBoard& board_;
  SensorState st_;
  uint16_t windowWidth_, windowHeight_;
  int32_t lineLength_;
  // What a still switch began with: the resolution, the exposure time and
  // the skip setting, and whether it enters the still.
  uint8_t stillFrom_ = 0;
  uint32_t stillTime_ = 0;
  bool stillSkipped_ = false;
  bool entering_ = false;
  // The line at full bandwidth last laid out (bandwidth boards).
  uint32_t baseLine_;
};

}  // namespace

std::unique_ptr<Sensor> NewSonyDescribedSensor(const SonySensor& sensor, SonyFirstBoard& board) {
  return std::make_unique<DescribedSensor>(sensor, board);
}

}  // namespace vantrel

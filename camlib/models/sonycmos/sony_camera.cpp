// The family camera of the first-generation Sony boards: every operation a
// SonySensor describes (exposure, gain, speed, bit depth, black level, the
// window, start-up, stop and still switch) read from the description, on
// SonyBoardBase's gate, trigger and open. Compiled once; a model is its
// description.
#include <algorithm>
#include <cstring>
#include <vector>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/frame_slots.h"
#include "models/sonycmos/i2c_thermometer.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_sensor.h"
#include "models/sonycmos/tagged_frame.h"
#include "models/sonycmos/tone_curve.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

class SonyCamera : public SonyBoard<SonyCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(kFrameTagBytes);

  SonyCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const SonySensor& sensor)
      : SonyBoard(sensor.board, model, cfg, path),
        base_(sensor),
        s_(&sensor),
        windowWidth_(sensor.fullWidth),
        windowHeight_(sensor.initialHeight ? sensor.initialHeight : sensor.fullHeight) {
    if (s_->frameMarkers) boardVersion = 1;  // frames carry markers until the board says otherwise
  }

  // The open; boards of the newer FPGA versions take the newer description
  // (and within its range, the one newer still) from then on (written only when it changes: a reopen at a start leaves
  // the description the settings read alone).
  HRESULT OpenUSB() override {  // PlBase 1
    const HRESULT hr = OpenBoard();
    if (hr < 0 || !base_.newer) return hr;
    const SonySensor* chosen = &base_;
    while (chosen->newer && fpgaVersion >= chosen->newerFrom && (!chosen->newerTo || fpgaVersion <= chosen->newerTo))
      chosen = chosen->newer;
    if (s_ != chosen) s_ = chosen;
    return hr;
  }

  uint32_t GetCaps() override {  // 3
    return s_->caps ? BoardCapsOf(*this, *s_->caps) : SonyBoard::GetCaps();
  }

  // With a precise frame rate R on a bandwidth board the frame is at least
  // the frame clock's R-th part of the line.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    uint32_t rate = Pl().preciseRate;
    if (s_->bandwidth && s_->bandwidth->modeFrames) rate = std::min(rate, GetMaxFrameRate());
    const uint64_t clocks = uint64_t{static_cast<uint32_t>(lineLength_)} * rate;
    const uint32_t least = s_->bandwidth && clocks ? static_cast<uint32_t>(s_->bandwidth->frameClock10 / clocks) : 0;
    return Write(s_->exposure.write, ExposureValues(s_->exposure, time, TimingIndex(), lineLength_, windowHeight_,
                                                    HighBitDepth(), least, ShutterInPairs()));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const bool scaled = s_->gainFactorUnlessLcg != 0 && !Pl().IsLcg();
    const double factor = s_->gainFactor ? s_->gainFactor : scaled ? s_->gainFactorUnlessLcg : 1.0;
    return Write(s_->gain, GainValues(s_->gainRule, gain, factor));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (s_->packets) {
      const PacketLayout p = LayoutOf(s_->packets->rule, windowWidth_, windowHeight_, HighBitDepth() ? 2 : 1);
      bWriteReg(s_->packets->tailRegister, p.tail);
      bWriteReg(s_->packets->countRegister, static_cast<uint16_t>(p.packets));
      if (s_->packets->countHighRegister)
        bWriteReg(s_->packets->countHighRegister, static_cast<uint16_t>(p.packets >> 16));
    }
    const SonyLine line = SonyLineLength(SpeedHere(), level, TimingIndex(), Link(), HighBitDepth(), windowWidth_);
    lineLength_ = line.length;
    const FieldWrite& rows = LineWriteHere();
    if (!rows.count) return bWriteReg(sonyreg::kLineLength, line.written);
    FieldValues v;
    v.line = line.written;
    const HRESULT hr = Write(rows, v);
    if (s_->speedReappliesGain) Pl().CallExpoProcGain();
    return hr;
  }

  void SetHighBitDepth(bool high) override {  // 20
    if (s_->depthSteps.count) {
      Steps(s_->depthSteps);
      return;
    }
    if (!s_->depthSwitch[0].count) {
      bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
      ReapplySpeed();
      return;
    }
    bLegacyInit(0);
    Run(s_->depthSwitch[HighBitDepth() ? 1 : 0]);
    ReapplySpeed();
    bFifoReset();
    bLegacyInit(3);
  }

  // The description's bin/skip steps in a reduced resolution.
  HRESULT SetBinSkipMode(int32_t mode) override {  // 31
    if (!s_->binSkip.count) return SonyBoardBase::SetBinSkipMode(mode);
    Steps(s_->binSkip);
    return S_OK;
  }

  // The low-noise switch, the pipeline's setting already changed.
  HRESULT SetLowNoise(int32_t on) override {  // 39
    if (!s_->lowNoiseSteps.count) return SonyBoard::SetLowNoise(on);
    if (At(s_->lowNoiseAt)) Steps(s_->lowNoiseSteps);
    return S_OK;
  }

  void SwitchPixelFormat(uint8_t) override {  // 21
    if (s_->formatSteps.count) Steps(s_->formatSteps);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (s_->roiForm == SonyRoiForm::kEven) return SonyBoardBase::NormalizeRoi(rect);
    if (s_->roiForm == SonyRoiForm::kEvenRowsThenRule) {
      if (!rect) return S_OK;
      rect->top -= rect->top & 1;
      rect->bottom += rect->bottom & 1;
    }
    NormalizeRoiRule(rect, s_->rois.count ? s_->rois[Resolution()] : s_->roi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  // The conversion gain: the board's register and the sensor's table at the
  // resolutions that take one (`cg`), or rows carrying a high conversion gain
  // for any mode whose low byte is not 0.
  HRESULT SetCG(int32_t mode) override {  // 36
    if (s_->cg) {
      const auto value = static_cast<uint8_t>(mode & 0xFF);
      bWriteReg(s_->cg->boardRegister, value);
      if (CgTableHere()) Run(value ? s_->cg->on : s_->cg->off);
      return S_OK;
    }
    if (!s_->conversionGain.count) return SonyBoardBase::SetCG(mode);
    FieldValues v;
    v.value = (mode & 0xFF) ? 1 : 0;
    const HRESULT hr = Write(s_->conversionGain, v);
    return s_->conversionGainReappliesGain ? Pl().CallExpoProcGain() : hr;
  }

  HRESULT SetFan(int32_t on) override {  // 35
    return s_->fan ? bWriteReg(sonyreg::kFan, on ? 1 : 0) : SonyBoardBase::SetFan(on);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (s_->blackRule == SonyBlackRule::kNone) return SonyBoardBase::SetBlackLevel(level);
    FieldValues v;
    v.value = level;
    if (s_->blackRule == SonyBlackRule::kFourUpAt8Bit && !HighBitDepth()) v.value = static_cast<uint16_t>(level << 4);
    if (s_->blackRule == SonyBlackRule::kSixUpAt8Bit && !HighBitDepth()) v.value = static_cast<uint16_t>(level << 6);
    if (s_->blackRule == SonyBlackRule::kTwoUpOnlyAt8Bit && !HighBitDepth())
      v.value = static_cast<uint16_t>(level << 2);
    if (s_->blackRule == SonyBlackRule::kTwoUpAt8Bit)
      v.value = HighBitDepth() ? level >> 2 : static_cast<uint16_t>(level << 2);
    return Write(s_->black, v);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (s_->i2cThermometer) return ReadI2cThermometer(*this, *s_->i2cThermometer, temperature);
    if (!s_->temperature && s_->boardThermometer) return ReadFamilyBoardTemperature(*this, temperature);
    if (!s_->temperature) return SonyBoardBase::GetTemperature(temperature);
    uint16_t regs[6];
    std::memcpy(regs, s_->temperature, sizeof(regs));
    return ReadSensorTemp(temperature, regs);
  }

  // The rates of the shortest frame at the line, and of the longest frame
  // at the full bandwidth's line, in 0.1 frames a second.
  uint32_t GetMaxFrameRate() override {  // 51
    if (!s_->bandwidth) return SonyBoard::GetMaxFrameRate();
    const uint64_t clocks = uint64_t{BaseFrame()} * static_cast<uint32_t>(lineLength_);
    return clocks ? static_cast<uint32_t>(s_->bandwidth->frameClock10 / clocks) : 0;
  }
  uint32_t GetMinFrameRate() override {  // 52
    if (!s_->bandwidth) return SonyBoard::GetMinFrameRate();
    const uint64_t clocks = uint64_t{baseLine_ ? baseLine_ : 1} * s_->bandwidth->slowestLines;
    return static_cast<uint32_t>(s_->bandwidth->frameClock10 / clocks + 1);
  }

  // The frame memory laid out for the window, the line of the share of the
  // full bandwidth's; with `apply` the precise rate again within the new
  // limits (and the exposure with it).
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    if (!s_->bandwidth) return SonyBoard::SetBandwidth(percent, apply);
    const SonyBandwidth& b = *s_->bandwidth;
    WriteFrameMemory();
    const bool high = HighBitDepth();
    uint32_t base = Link() ? b.fastLine : b.slowLines[Resolution()];
    if (high) base *= 2;
    if (Link() && b.fastLines.count) base = high ? b.fastLinesHigh[Resolution()] : b.fastLines[Resolution()];
    if (Pl().pixelFormat == NX_PIXELFORMAT_RGB888) base *= 3;
    baseLine_ = base;
    lineLength_ = static_cast<int32_t>(LineAtBandwidth(base, percent));
    bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(lineLength_));
    const RegRow& link = Link() ? b.fastLinkRow : b.slowLinkRow;
    if (link.reg) bWriteReg(link.reg, link.value);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSharpen(int32_t strength) override {  // 55
    return s_->sharpen ? SendSonySharpen(*this, *s_->sharpen, strength) : SonyBoard::SetSharpen(strength);
  }

  HRESULT SetDenoise(int32_t level) override {  // 56
    return s_->denoise ? SendSonyDenoise(*this, *s_->denoise, level) : SonyBoardBase::SetDenoise(level);
  }

  HRESULT SetLightSource(int32_t level) override {  // 85
    return s_->light ? SetBoardLight(*this, *s_->light, level) : SonyBoardBase::SetLightSource(level);
  }

  HRESULT SetFocusPos(int32_t position) override {  // 93
    return s_->focus ? MoveFocus(*this, *s_->focus, position) : SonyBoardBase::SetFocusPos(position);
  }

  HRESULT GetFocusPos(int32_t* position) override {  // 94
    return s_->focus ? ReadFocus(*this, *s_->focus, position) : SonyBoardBase::GetFocusPos(position);
  }

  // The focus-motor record: the drive's first field, the rest zero.
  void QueryStartRecord(uint8_t record[28]) override {
    PlBase::QueryStartRecord(record);
    if (!s_->focus) return;
    const uint32_t first = s_->focus->recordFirst;
    for (int i = 0; i < 4; ++i) record[i] = static_cast<uint8_t>(first >> (8 * i));
  }

  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override {  // 47
    return s_->curveBlocks ? SendCurveBlocks(*this, table, bits) : SonyBoard::IspSetGamma(table, bits);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return s_->versionFromOpen ? GetStoredFpgaVersion(*this, version) : SonyBoard::GetFpgaVersion(version);
  }

  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const uint8_t res = Resolution();
    const bool rows = res < 32 && (s_->rowsOppositeAt >> res & 1);
    const bool columns = res < 32 && (s_->columnsOppositeAt >> res & 1);
    const bool fromRight = res < 32 && (s_->columnsFromRightAt >> res & 1);
    if (!rows && !columns && !fromRight) {
      SonyBoard::WriteRoi(rect);
      if (s_->bandwidth && (s_->window.count || s_->windows.count)) SetBandwidth(Pl().bandwidth, true);
      return S_OK;
    }
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const int32_t right = fromRight ? static_cast<int32_t>(RowWidth()) : columns ? s_->fullWidth : -1;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(right >= 0 ? right - r.right : r.left),
              static_cast<uint16_t>(rows ? s_->fullHeight - r.bottom : r.top));
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override { return Steps(s_->start); }

  HRESULT ResetSensor() override {  // 107
    return s_->reset.count ? Run(s_->reset) : SonyBoard::ResetSensor();
  }

  HRESULT Standby() override {
    if (s_->stopSteps.count) return Steps(s_->stopSteps);
    const HRESULT hr = Gate(0);
    return s_->stop.count ? Run(s_->stop) : hr;
  }

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t still) override {
    if (!s_->still.count) return SonyBoard::StillSwitch(res, entering, still);
    stillFrom_ = Resolution();
    stillTime_ = Pl().CurExpoTime();
    stillSkipped_ = Pl().skip != 0;
    entering_ = entering != 0;
    Pl().resolution = StillTarget(res, entering);
    return Steps(s_->still);
  }

  // The frame between its two markers: a frame whose markers differ is not
  // delivered, and the grab loop goes on to the next one.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    if (s_->frameRead)
      return UsbReadFrame(*this, *this, FrameReadConsts(*s_->frameRead, fpgaVersion, kUsb), frame, width, height,
                          abort);
    if (!s_->frameMarkers) return SonyBoard::ReadFrame(frame, width, height, abort);
    return ReadTaggedFrame(*this, Pl().expoMax, boardVersion >= 1, frame, width, height, abort);
  }

 private:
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

  // The window of w x h pixels at x, y (and the board's crop after it),
  // then the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const bool low = s_->lowFeatureWindows.count && boardVersion <= s_->lowFeatureMax && h == s_->fullHeight;
    const FieldWrite& rows = low                 ? s_->lowFeatureWindows[Resolution()]
                             : s_->windows.count ? s_->windows[Resolution()]
                                                 : s_->window;
    const FieldWrite& chosen = HighBitDepth() && s_->highWindows.count ? s_->highWindows[Resolution()] : rows;
    if (!chosen.count) return S_OK;
    const FieldValues v = WindowValues(w, h, x, y, s_->fullHeight);
    Write(chosen, v);
    const ByIndex<FieldWrite>& crops = revision < s_->earlyCropsBelow          ? s_->earlyCrops
                                       : HighBitDepth() && s_->highCrops.count ? s_->highCrops
                                                                               : s_->crops;
    if (crops.count) Write(crops[Resolution()], v);
    windowWidth_ = w;
    windowHeight_ = h;
    if (!s_->bandwidth) return ReapplySpeed();
    WriteFrameMemory();
    return DdrFlush();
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
    if (fpgaVersion < b.slotsFrom) {
      const PacketRule rule =
          fpgaVersion >= b.kiloPacketsFrom ? PacketRule::kRowPackets : PacketRule::kRowHalfKiloPackets;
      const PacketLayout p = LayoutOf(rule, windowWidth_, windowHeight_, wide ? 2 : 1);
      bWriteReg(s_->packets->tailRegister, p.tail);
      return bWriteReg(s_->packets->countRegister, static_cast<uint16_t>(p.packets));
    }
    const bool rgb = Pl().pixelFormat == NX_PIXELFORMAT_RGB888;
    const frameslots::FrameShape f{windowWidth_, windowHeight_, rgb ? 3u : 1u, wide};
    SendPairRows(*this, frameslots::SlotRows(f, realtime_));
    HRESULT hr = S_OK;
    for (const RegRow& r : frameslots::PacketRows(f)) hr = bWriteReg(r.reg, r.value);
    return hr;
  }

  HRESULT Step(const SonyStepRow& step) {
    switch (step.step) {
      case SonyStep::kProgram:
        return Run(step.program);
      case SonyStep::kProgramByDepth:
        return Run(HighBitDepth() ? step.high : step.program);
      case SonyStep::kBitDepth:
        return bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
      case SonyStep::kWindow:
        return SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
      case SonyStep::kResetHw:
        return ResetHW();
      case SonyStep::kChipCheck:
        if (s_->idWait) return WaitSensorId(*this, *s_->idWait);
        return s_->startCheck ? ChipCheck(*this, *s_->startCheck, "InitSensor", false) : S_OK;
      case SonyStep::kReadout: {
        const HRESULT hr = Mode();
        return hr < 0 ? hr : ReapplySpeed();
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
        return DdrFlush();
      case SonyStep::kStartUp:
        return Steps(s_->start);
      case SonyStep::kProgramAt:
        return Run(Resolution() < 32 && (step.value >> Resolution() & 1) ? step.program : step.high);
      case SonyStep::kSpeed:
        return ReapplySpeed();
      case SonyStep::kExposure:
        return SetExpoTime(step.value);
      case SonyStep::kExpoGain:
        return Pl().CallExpoProcGain();
      case SonyStep::kGateClose:
        return Gate(0);
      case SonyStep::kGateOpen:
        return Gate(0xFFFF);
      case SonyStep::kGateUnlessTrigger:
        return triggerMode ? S_OK : Gate(0xFFFF);
      case SonyStep::kRunInGate:
        return RunInGate(step.value != 0);
      case SonyStep::kFan:
        return bWriteReg(sonyreg::kFan, Pl().fan ? 1 : 0);
      case SonyStep::kCgRegister:
        return s_->cg ? bWriteReg(s_->cg->boardRegister, Pl().GetCG() ? 1 : 0) : S_OK;
      case SonyStep::kCgTable:
        return CgTableHere() ? Run(Pl().GetCG() ? s_->cg->on : s_->cg->off) : S_OK;
      case SonyStep::kIspSetup: {
        const uint32_t v = Resolution() != 0 && step.value >> 16 ? step.value >> 16 : step.value & 0xFFFF;
        return IspSetup(static_cast<uint16_t>(v >> 8), static_cast<uint16_t>(v & 0xFF));
      }
      case SonyStep::kProgramInVersions:
        return fpgaVersion >= step.value >> 16 && fpgaVersion <= (step.value & 0xFFFF) ? Run(step.program) : S_OK;
      case SonyStep::kLegacyStep:
        return bLegacyInit(static_cast<uint8_t>(step.value));
      case SonyStep::kFifoReset:
        return bFifoReset();
      case SonyStep::kExposureAgain:
        LOG_DEBUG("%s", "CallExpoProcTime");
        return Pl().ExpoProcTime(true);
      case SonyStep::kProgramBySkip:
        return Run(Pl().skip ? step.high : step.program);
      case SonyStep::kStillExposure:
        return StillExposure(step.value == 1);
      case SonyStep::kBandwidth:
        return SetBandwidth(Pl().bandwidth, step.value != 1);
      case SonyStep::kRgbOutput:
        return s_->bandwidth ? bWriteReg(s_->bandwidth->rgbRegister, Pl().pixelFormat == NX_PIXELFORMAT_RGB888 ? 1 : 0)
                             : S_OK;
      case SonyStep::kList:
        return List(step.program.target, step.program.rows, step.program.count);
      case SonyStep::kLowNoiseTable:
        return s_->lowNoiseTables ? Run(s_->lowNoiseTables[(HighBitDepth() ? 2 : 0) + (Pl().GetLowNoise() ? 1 : 0)])
                                  : S_OK;
      case SonyStep::kModeAt:
        return At(step.value) ? Mode() : S_OK;
      case SonyStep::kWindowSize:
        windowWidth_ = static_cast<uint16_t>(RowWidth());
        windowHeight_ = static_cast<uint16_t>(RowHeight());
        return S_OK;
      case SonyStep::kExpoBoth:
        return Pl().CallExpoProcBoth();
      case SonyStep::kProgramByDepthAt:
        return At(step.value) ? Run(HighBitDepth() ? step.high : step.program) : S_OK;
      case SonyStep::kConversionGain: {
        FieldValues v;
        v.value = Pl().GetCG() ? 1 : 0;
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
      return SetExpoTime(entering_ ? StillExposureByFactors(stillTime_, s_->stillTwiceAt, stillFrom_, Resolution())
                                   : stillTime_);
    if (!entering_) return lineFirst ? ReapplySpeed() : S_OK;
    if (lineFirst) {
      SetSpeed(static_cast<uint16_t>(level == kStillAtCurrentSpeed ? Pl().speed : level));
      host::SleepMs(5);
    }
    if (s_->stillExposureByModes) {
      const uint32_t from = stillFrom_ + 1u, to = Resolution() + 1u;
      return SetExpoTime(from * from * stillTime_ / (to * to));
    }
    const bool keeps = s_->stillScaleUnlessSkipped && stillSkipped_;
    return SetExpoTime(StillExposureTime(stillTime_, keeps ? 1 : s_->stillExposureFactor, stillFrom_, Resolution()));
  }

  // The index of the exposure's and speed's tables: a skipped reduced
  // readout's own where the description has one.
  uint8_t TimingIndex() {
    const uint8_t r = Resolution();
    return r != 0 && s_->skippedIndex && Pl().skip ? s_->skippedIndex : r;
  }

  // Rows as one pair list: request 0xDB to the sensor, 0xDA to the board.
  HRESULT List(ProgramTarget target, const RegRow* rows, uint16_t count) {
    return target == ProgramTarget::kBoard ? SendPairRows(*this, rows, count) : SendSensorPairRows(*this, rows, count);
  }

  bool At(uint32_t mask) {
    const uint8_t r = Resolution();
    return r < 32 && (mask >> r & 1);
  }

  // The line lengths of the low-noise or skipped readout where it has its own.
  const SonySpeed& SpeedHere() {
    if (s_->lowNoiseSpeed && At(s_->lowNoiseSpeedAt) && Pl().GetLowNoise()) return *s_->lowNoiseSpeed;
    if (s_->skippedSpeed && At(s_->skippedSpeedAt) && Pl().skip) return *s_->skippedSpeed;
    return s_->speed;
  }

  // The rows the line length goes to at this resolution and depth.
  const FieldWrite& LineWriteHere() {
    if (HighBitDepth() && s_->highLineWrites.count) return s_->highLineWrites[Resolution()];
    return s_->lineWrites.count ? s_->lineWrites[Resolution()] : s_->lineWrite;
  }

  bool ShutterInPairs() {
    return At(s_->pairsAt) || (At(s_->pairsUnlessLowNoiseAt) && !Pl().GetLowNoise()) ||
           (At(s_->pairsWhenSkippedAt) && Pl().skip);
  }

  bool CgTableHere() {
    const uint8_t r = Resolution();
    return s_->cg && r < 32 && (s_->cg->tableAt >> r & 1);
  }

  HRESULT Mode() {
    const uint8_t r = Resolution();
    return r < s_->readoutCount ? Steps(s_->readouts[r]) : S_OK;
  }

  HRESULT Steps(const SonySteps& steps) {
    return RunSteps(steps, [this](const SonyStepRow& row) { return Step(row); });
  }

  const SonySensor& base_;
  const SonySensor* s_;
  uint16_t windowWidth_, windowHeight_;
  // What a still switch began with: the resolution, the exposure time and
  // the skip setting, and whether it enters the still.
  uint8_t stillFrom_ = 0;
  uint32_t stillTime_ = 0;
  bool stillSkipped_ = false;
  bool entering_ = false;
  // The line at full bandwidth last laid out (bandwidth boards).
  uint32_t baseLine_ = static_cast<uint32_t>(s_->board.initialLine);
};

}  // namespace

ICam* NewSonyFamilyCamera(const SonySensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<SonyCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel

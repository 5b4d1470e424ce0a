// The camera of the uncooled Sony CCD cameras on the cooled cameras' board
// (uncooled_ccd_board.h): the cooled camera's exposure, gain, trigger,
// sample width, link, timing and frame read, with the uncooled board's open
// (the board read at once, 30 ms after each miss), no temperature, the
// family's version, its trigger modes without a trigger source, its forms
// of start and its stop; the cooled cameras of the same starts add the
// cooled camera's temperature, trigger source and version, and those with a
// readout per resolution their own speed and, where the board's logic
// version says so, a whole-number pixel clock. Compiled once; a model is
// its description.
#include "models/sonyccd/uncooled_ccd_board.h"

#include "models/sonyccd/cooled_ccd_camera.h"

namespace vantrel {
namespace {

namespace cb = ccdboard;

// The sensor's selection is read at once and again 30 ms after each miss,
// for more than 3 s; the 1376 sensor's second answer carries 0x1000 above
// its id.
constexpr uint32_t kPollPauseMs = 30;
constexpr uint32_t kSecondAnswer = 0x1000;
// The 1376 board's clock word register, the front end's word and the stop's
// run state.
constexpr uint16_t kClockWordRegister = 0x0138, kFrontEndRegister = 0x0104;
constexpr uint32_t kFrontEndValue = 4, kStopValue = 3;

class UncooledCcdBoardCamera : public CooledCcdBoardCamera {
 public:
  UncooledCcdBoardCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const UncooledCcdBoardDesc& d)
      : CooledCcdBoardCamera(model, cfg, path, d.board, d.firstLine), u_(d) {}

  HRESULT OpenUSB() override {  // PlBase 1
    return OpenSonyCcd(*this, cb::kBoardId, kPollPauseMs);
  }

  // A board of the whole-number clock counts its lines in whole numbers.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    if (!WholeClock()) return CooledCcdBoardCamera::SetExpoTime(micros);
    return WriteSonyCcdExposure(*this, SonyCcdExposureLinesWhole(micros, u_.modes->wholeClockMHz, line_), frame_);
  }

  HRESULT SetSpeed(uint16_t speed) override {  // 16
    if (u_.modes) return SetSpeedByMode(speed);
    if (u_.speedOuterPair) return SetSpeedOuterPair(speed);
    if (!u_.speedRows20) return CooledCcdBoardCamera::SetSpeed(speed);
    const uint32_t b = CooledCcdBoardStretch(d_, speed, UsbThree(), IsHighBitDepth());
    line_ = b + lineBase_;
    const uint32_t a = (b << 13) + d_.a0, c = b + d_.c0, dd = (b << 13) + b + d_.d0;
    // The speed's copies, the line and its copies, then the packed
    // positions A, C, A, C, A, C, D, D and the 1376 board's own E.
    // clang-format off
    const uint32_t table[] = {
        cb::reg::kSpeedOffset, b + d_.lineOffset, cb::reg::kSpeedLine, b + d_.lineBase,
        cb::reg::kSpeedFrameOffset, d_.frameOffset, cb::reg::kSpeedFrame, d_.frame,
        cb::reg::kLineOffset, b + lineOffset_, cb::reg::kLine, line_,
        0x04C1, line_, 0x04C2, line_, 0x04E9, line_, 0x04EA, line_, 0x0562, line_,
        0x04D7, a, 0x04D8, c, 0x04FF, a, 0x0500, c, 0x054F, a, 0x0550, c,
        0x050A, dd, 0x04E2, dd, 0x04F5, (b << 13) + u_.e0};
    // clang-format on
    return bWriteFPGA32Table(table, static_cast<uint32_t>(std::size(table)));
  }
  using PlBase::SetSpeed;

  // Video runs the sensor, a software trigger stops it; no trigger source is
  // chosen, so an external trigger leaves the sensor as it was.
  void SetTriggerMode() override {  // 22
    if (u_.cooled) return SwitchSonyCcdTrigger(*this);
    if (triggerMode == 0) {
      Trigger(0xFFFF);
    } else if (triggerMode == 1) {
      Trigger(0);
    }
    bFifoReset();
    host::SleepMs(30);
  }

  // No temperature sensor on the uncooled cameras.
  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return u_.cooled ? SonyCcdTemperature(*this, temperature) : E_NOTIMPL;
  }

  // The cooled cameras' boards always keep a version.
  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return ReadSonyCcdFpgaVersion(*this, version, u_.cooled);
  }

  // The pulse outputs' controls on a camera that has them (every other code
  // is none of its); the I/O part's own on the others.
  bool ModelIoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out, HRESULT* hr) {
    if (!u_.pulseOutputs) return false;
    *hr = PulseIoControl(line, code, static_cast<uint32_t>(value), out);
    return true;
  }

  HRESULT SensorInit(uint32_t res) override {  // ICam 194, after the pipeline's first step
    if (u_.start == UncooledCcdStart::kAnswerTable) return StartByAnswerTable();
    if (u_.start == UncooledCcdStart::kModeTable) return StartByMode(res);
    return u_.start == UncooledCcdStart::kClockWord ? StartByClockWord() : StartWithTiming(res);
  }

  HRESULT Standby() override {  // ICam 195
    if (u_.stopResets) bWriteFPGA32(cb::reg::kReset, kStopValue);
    return CooledCcdBoardCamera::Standby();
  }

 private:
  // The sensor selected and polled from `start`; S_FALSE for the 1376
  // sensor's second answer.
  HRESULT SelectSensor(uint32_t start) {
    const uint32_t id = cb::kSensorAnswer | d_.sensorId;
    const bool twoAnswers =
        (u_.start == UncooledCcdStart::kClockWord && !u_.cooled) || u_.start == UncooledCcdStart::kAnswerTable;
    const uint32_t second = twoAnswers                                 ? id + kSecondAnswer
                            : u_.start == UncooledCcdStart::kModeTable ? u_.modeSecondAnswer
                                                                       : 0;
    return PollChipId32(*this, {d_.sensorIdRegister, id, cb::kSensorLimitMs + 1, kPollPauseMs, false, second}, start,
                        "InitSensor");
  }

  HRESULT StartByClockWord() {
    HRESULT hr = bWriteFPGA32(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    hr = SelectSensor(host::TickCountMs());
    if (hr < 0) return hr;
    bWriteFPGA32(kClockWordRegister, u_.clockWords[hr == S_FALSE ? 1 : 0]);
    if (u_.frontEnd) bWriteFPGA32(kFrontEndRegister, kFrontEndValue);
    bWriteFPGA32(cb::reg::kReset, cb::kResetValue);
    bWriteFPGA32(cb::reg::kHighBitDepth, IsHighBitDepth() ? 1 : 0);
    return FrameAndRun();
  }

  // The frame, the speed with its exposure, the start's 10 ms, and the run
  // and stop that settle the sensor, then video again: one camera goes on
  // past a failed trigger, the others end their start there.
  HRESULT FrameAndRun() {
    uint32_t frameTable[kFrameWords];
    bWriteFPGA32Table(frameTable, StoreFrame(frameTable));
    return Run();
  }

  HRESULT Run() {
    PlBase::SetSpeed(speed, true);
    SetExpoTime(10000);
    HRESULT hr = Trigger(0xFFFF);
    if (hr < 0 && u_.runChecked) return hr;
    host::SleepMs(d_.runMs);
    if ((hr = Trigger(0)) < 0 && u_.runChecked) return hr;
    if (triggerMode == 0 && (hr = Trigger(0xFFFF)) < 0 && u_.runChecked) return hr;
    return S_OK;
  }

  HRESULT StartByAnswerTable() {
    HRESULT hr = bWriteFPGA32(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    const HRESULT answer = SelectSensor(host::TickCountMs());
    if (answer < 0) return answer;
    if ((hr = bWriteFPGA32(cb::reg::kReset, cb::kResetValue)) < 0) return hr;
    if ((hr = bWriteFPGA32(cb::reg::kHighBitDepth, IsHighBitDepth() ? 1 : 0)) < 0) return hr;
    // A failed row ends its table, not the start.
    const ccdboard::Rows& table = u_.answerTables[answer == S_FALSE ? 1 : 0];
    bWriteFPGA32Table(table.rows, table.count);
    return FrameAndRun();
  }

  bool WholeClock() const { return u_.modes && u_.modes->wholeClockMHz && version_ == u_.modes->wholeClockVersion; }

  // The sensor selected (the limit counted from before the selection), the
  // logic version where it picks the clock, the reset, clock word and
  // sample width, then the resolution's readout and frame.
  HRESULT StartByMode(uint32_t res) {
    const uint32_t start = host::TickCountMs();
    HRESULT hr = bWriteFPGA32(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    const HRESULT answer = SelectSensor(start);
    if (answer < 0) return answer;
    if (u_.modes->wholeClockMHz) bReadFPGA32(sonyccdreg::kFpgaVersion, &version_);  // kept as it was when unread
    bWriteFPGA32(cb::reg::kReset, cb::kResetValue);
    bWriteFPGA32(kClockWordRegister, u_.clockWords[answer == S_FALSE ? 1 : 0]);
    bWriteFPGA32(cb::reg::kHighBitDepth, IsHighBitDepth() ? 1 : 0);
    WriteMode(res);
    return Run();
  }

  // A resolution without a readout writes nothing and keeps the frame.
  void WriteMode(uint32_t res) {
    if (res >= u_.modes->count) return;
    const CcdReadoutMode& m = u_.modes->modes[res];
    bWriteFPGA32Table(m.timing.rows, m.timing.count);
    if (m.slowLinkRegister && !UsbThree()) bWriteFPGA32(m.slowLinkRegister, m.slowLinkValue);
    uint32_t frameTable[kFrameWords];
    bWriteFPGA32Table(frameTable, StoreFrame(frameTable, m.firstLine, m.frame, m.width, m.height));
  }

  // The speed's copies of the resolution's frame as lone unchecked writes,
  // then the line's rows as one table, whose result is the speed's.
  HRESULT SetSpeedByMode(uint16_t speed) {
    const CcdReadoutModes& modes = *u_.modes;
    const uint32_t level = modes.upperSpeedsAsOne && speed > 1 ? 1 : speed;
    const uint32_t b = CooledCcdBoardStretch(d_, level, UsbThree(), IsHighBitDepth());
    line_ = b + lineBase_;
    const uint32_t res = resolution;
    if (res < modes.count || modes.copiesPastModes) {
      const CcdReadoutMode& m = modes.modes[std::min(res, modes.count - 1)];
      bWriteFPGA32(cb::reg::kSpeedOffset, (modes.copyLineOffset ? modes.copyLineOffset : d_.lineOffset) + b);
      bWriteFPGA32(cb::reg::kSpeedLine, (modes.copyLineBase ? modes.copyLineBase : d_.lineBase) + b);
      bWriteFPGA32(cb::reg::kSpeedFrameOffset, m.firstLine);
      bWriteFPGA32(cb::reg::kSpeedFrame, m.frame);
    }
    uint32_t table[32];
    uint32_t n = SonyCcdLineRows(table, b + lineOffset_, line_, b, {d_.a0, d_.c0, d_.d0});
    if (modes.fourD) {
      const uint32_t d = table[n - 1];
      for (uint32_t reg : {0x0532u, 0x055Au}) {
        table[n++] = reg;
        table[n++] = d;
      }
    }
    return bWriteFPGA32Table(table, n);
  }

  // The cooled boards' speed rows, their last two (D) replaced by the outer
  // pair A and C.
  HRESULT SetSpeedOuterPair(uint16_t speed) {
    const uint32_t b = CooledCcdBoardStretch(d_, speed, UsbThree(), IsHighBitDepth());
    line_ = b + lineBase_;
    uint32_t table[36] = {cb::reg::kSpeedOffset,      b + d_.lineOffset, cb::reg::kSpeedLine,  b + d_.lineBase,
                          cb::reg::kSpeedFrameOffset, d_.frameOffset,    cb::reg::kSpeedFrame, d_.frame};
    const uint32_t n = 8 + SonyCcdLineRows(table + 8, b + lineOffset_, line_, b, {d_.a0, d_.c0, d_.d0});
    const uint32_t outer[] = {0x054F, (b << 13) + d_.a0, 0x0550, b + d_.c0};
    std::copy(std::begin(outer), std::end(outer), table + n - 4);
    return bWriteFPGA32Table(table, n);
  }

  HRESULT StartWithTiming(uint32_t res) {
    // 100 ms before the sensor is selected, counted in its poll's limit.
    const uint32_t start = host::TickCountMs();
    host::SleepMs(cb::kPollPauseMs);
    HRESULT hr = bWriteFPGA32(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    if ((hr = SelectSensor(start)) < 0) return hr;
    if ((hr = SetUpLink()) < 0) return hr;
    // Full or binned 2 x 2: the timing, then the frame and its binning as
    // one table (a failed row ends the table, not the start).
    if (res <= 1) {
      WriteTiming();
      uint32_t table[kFrameWords + 4];
      uint32_t n = StoreFrame(table);
      table[n++] = cb::reg::kBinning;
      table[n++] = res;
      if (res == 1) {
        table[n++] = cb::reg::kBinningB;
        table[n++] = 0;
      }
      bWriteFPGA32Table(table, n);
    }
    PlBase::SetSpeed(speed, true);
    if (triggerMode == 0 && (hr = Trigger(0xFFFF)) < 0) return hr;
    return S_OK;
  }

  HRESULT PulseIoControl(uint32_t index, uint32_t code, uint32_t value, int32_t* out) {
    namespace po = pulseout;
    if (code < po::kGetFrequency || code > po::kSetDuty) return E_NOTIMPL;
    if (index >= po::kOutputs) return E_INVALIDARG;
    if (code == po::kGetFrequency || code == po::kGetDuty) {
      if (!out) return E_POINTER;
      *out = static_cast<int32_t>(code == po::kGetFrequency ? frequency_[index] : duty_[index]);
      return S_OK;
    }
    (code == po::kSetFrequency ? frequency_ : duty_)[index] = value;
    // The setting is kept whatever the board made of it.
    SetPwm(index, frequency_[index], duty_[index]);
    return S_OK;
  }

  HRESULT SetPwm(uint32_t index, uint32_t frequency, uint32_t duty) {
    const pulseout::Counts c = pulseout::CountsOf(frequency, duty);
    bWriteFPGA32(static_cast<uint16_t>(pulseout::kPeriod + index), c.period);
    return bWriteFPGA32(static_cast<uint16_t>(pulseout::kHigh + index), c.high);
  }

  const UncooledCcdBoardDesc& u_;
  uint32_t version_ = 0;  // the logic version of the last start, where it picks the clock
  uint32_t frequency_[pulseout::kOutputs] = {pulseout::kFirstHz, pulseout::kFirstHz};
  uint32_t duty_[pulseout::kOutputs] = {pulseout::kFirstDuty, pulseout::kFirstDuty};
};

}  // namespace

pulseout::Counts pulseout::CountsOf(uint32_t frequency, uint32_t duty) {
  const uint32_t f = std::clamp(frequency, kMinHz, kMaxHz);
  const uint32_t period = kClockHz / f;
  const uint32_t d = std::min(duty, kFullDuty);
  return {period, static_cast<uint32_t>(static_cast<double>(d) / kFullDuty * period)};
}

ICam* NewUncooledCcdBoardCamera(const UncooledCcdBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model) {
  return MakeUsbCamera<ImplUsb<UncooledCcdBoardCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel

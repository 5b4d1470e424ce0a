// The camera of the 2048 x 2048 boards that train their sensor link at every
// start and time the exposure on their I/O block (trained_io_2048_desc.h):
// the link trained and the window applied through the commit register, the
// exposure as board lines beside the I/O block's ticks, frame period and
// read-out delay, the gain as the sensor's five-bit code or its stages, the
// speed's line extra, the frame memory (or the row packets alone), the
// trigger unit armed with one short software-triggered frame, the
// sequencer, the filters, the power reading and, on the boards that keep
// it, the EEPROM-calibrated temperature and the global reset. Compiled
// once; a model is its description.
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_training.h"
#include "models/common/board_version_read.h"
#include "models/common/memory_hold_board.h"
#include "models/common/trained_io_2048_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace tb = trainedboard;
namespace ti = trainedio;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint8_t kHdr = 2;
constexpr uint32_t kShortFrameUs = 100;  // the exposure of the frame a trigger mode starts with
constexpr uint16_t kSharpenBelow = 526;
constexpr uint16_t kSharpen[2] = {0x4000, 0x4200};
constexpr uint16_t kDenoiseControl = 0xF800;
constexpr uint16_t kTemperature = 0x0810;
constexpr uint16_t kGlobalReset = 0xEC61;
constexpr uint16_t kSeqRestHigh = 0xEC38, kSeqRestLow = 0xEC39, kSeqTicksHigh = 0xEC45, kSeqTicksLow = 0xEC46;
constexpr uint16_t kCleared = 0x8400;  // 0 at every start
// The global reset's sensor words, off and on.
constexpr uint16_t kResetWord2[2] = {0x29E6, 0xD9E6}, kResetWord0[2] = {0x7503, 0x7103};
constexpr uint16_t kStandbyValue = 1;  // the sensor's word 0 at the stop

constexpr RegRow Row(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// One software trigger pulse with 100 ms for its frame.
constexpr RegRow kPulseAndWait[] = {
    {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}, {0xFFFF, 100}};

class TrainedIo2048Camera : public SonyIoBoard<TrainedIo2048Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  TrainedIo2048Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const TrainedIo2048Desc& d)
      : SonyIoBoard(d.io, model, cfg, path), d_(d) {
    usb_.trailerBytes = d.trailerBytes;
    usb_.tickMHz = d.tickMHz;
    usb_.trailerForm = d.trailerForm;
    memoryRegs_ = &kMemory;
  }

  HRESULT OpenUSB() override {  // PlBase 1
    const HRESULT hr = OpenBoard();
    Io().clockScale = d_.lineMHz;
    return hr;
  }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }
  void IspEnable() override { memoryhold::EnableIsp(*this); }  // PlBase 4

  uint32_t GetCaps() override {  // 3
    const uint32_t caps = BoardCapsOf(*this, {d_.caps});
    return d_.sharpenBelow526 && fpgaVersion < kSharpenBelow ? caps | devcap::kHwUsm : caps;
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const ti::Exposure e = ExposureOf(time);
    const RowList<8> rows(Row(tb::kLinesHigh, e.lines >> 16), Row(tb::kLinesLow, e.lines),
                          Row(ioboard::kExposureHigh, e.ticks >> 16), Row(ioboard::kExposureLow, e.ticks),
                          Row(ioboard::kFramePeriodHigh, e.frame >> 16), Row(ioboard::kFramePeriodLow, e.frame),
                          Row(ioboard::kShutterHigh, e.delay >> 16), Row(ioboard::kShutterLow, e.delay));
    return SendPairRows(*this, rows);
  }

  // HDR keeps the five-bit code's words fixed whatever the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (d_.gain == ti::GainRule::kStages) {
      const uint16_t stage = tb::GainStage(gain);
      return SendPairRows(*this, RowList<2>(Row(tb::kStageOdd, tb::StageWordOdd(stage)),
                                            Row(tb::kStageCount, tb::StageWordCount(stage, Pl().IsLcg()))));
    }
    const bool hdr = Pl().GetCG() == kHdr;
    const tb::GainCodes g = tb::GainOf(gain);
    const RowList<4> rows(Row(tb::kGainCode, hdr ? tb::kHdrCode : tb::GainCodeWord(g.code)),
                          Row(tb::kGainHigh, hdr ? tb::kHdrHigh : tb::GainHighWord(g.code)),
                          Row(tb::kGainLow, hdr ? tb::kHdrLow : tb::GainLowWord(g.code)), Row(tb::kGainExtra, g.extra));
    return SendPairRows(*this, rows);
  }

  // The window's frame memory (or its packets), then the line of the level.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (d_.frameMemory)
      SetDdrFrame(winW_, winH_);
    else
      WritePackets(tb::RowPackets(winW_, winH_, HighBitDepth()));
    extra_ = tb::LineExtraOf(*d_.extras, Link(), Resolution(), HighBitDepth(), level);
    return bWriteReg(tb::kLineExtra, static_cast<uint16_t>(d_.wholeLine ? Line() : extra_));
  }

  // In a trigger mode the camera takes one software-triggered frame of
  // 100 us before the stream, then exposure, gain and source are restored
  // and the frame memory flushed.
  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (d_.earlyTrigger) {
      if (triggerMode) {
        if ((hr = bWriteReg(ioboard::kSensorTrigger, 1)) < 0 || (hr = ShortTriggeredFrame()) < 0) return hr;
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
        host::SleepMs(50);
      }
      return DdrFlush();
    }
    if (!triggerMode) {
      SetExpoTime(kShortFrameUs);
      host::SleepMs(5);
      Pl().CallExpoProcBoth();
      return S_OK;
    }
    FirstFailure first(SetBoardTrigger(true));
    first.Keep(ShortTriggeredFrame());
    first.Keep(DdrFlush());
    return first.Result();
  }

  void SetHighBitDepth(bool high) override { memoryhold::SwitchSampleWidth(*this, Pl(), high); }  // 20

  // The stream stopped, the board and the trigger unit in the stored mode
  // (a trigger mode with one short frame taken), the memory flushed, the
  // stream started again.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    if (d_.earlyTrigger)
      EarlyTriggerMode();
    else
      LaterTriggerMode();
    DdrFlush();
    host::SleepMs(50);
    bLegacyInit(3);
  }

  // 0xFFFF: the trigger unit (and the later board) free-running; 0: the
  // stream stopped, re-armed and started again; another count a burst,
  // released at once when software triggers are taken. A re-arm always
  // starts the stream again, its first failure returned.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) {
      if (!d_.earlyTrigger) return SetBoardTrigger(false);
      return (hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 ? hr : S_OK;
    }
    if (count == 0) {
      FirstFailure first(bLegacyInit(0));
      if (d_.earlyTrigger) {
        host::SleepMs(10);
        first.Keep(bWriteReg(ioboard::kSensorTrigger, 1));
        first.Keep(DdrFlush());
      } else {
        first.Keep(SetBoardTrigger(false));
        host::SleepMs(100);
        first.Keep(SetBoardTrigger(true));
        first.Keep(ShortTriggeredFrame());
        host::SleepMs(5);
        first.Keep(DdrFlush());
      }
      first.Keep(bLegacyInit(3));
      host::SleepMs(10);
      return first.Result();
    }
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) return (hr = WriteTable(ioboard::kPulseRows)) < 0 ? hr : S_OK;
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const auto m = static_cast<uint16_t>(mode & 0xFF);
    bWriteReg(tb::kCgMode, m);
    for (uint8_t i = 0; i < d_.cgRowCount; ++i) bWriteReg(d_.cgRows[i].reg, m ? d_.cgRows[i].other : d_.cgRows[i].lcg);
    Pl().CallExpoProcGain();
    return Pl().CallExpoProcBoth();
  }

  // Tenths of a degree through the EEPROM's calibration; a failed read is
  // returned rather than a temperature made from nothing.
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    if (!d_.frameMemory) return CSonyCmos::GetTemperature(tenths);
    return ReadCalibratedTemperature(*this, kTemperature, calibration_, tenths);
  }

  HRESULT DdrFlush() override { return memoryhold::FlushHeld(*this); }  // 49

  HRESULT SetRealtime(bool on) override {  // 50
    return d_.frameMemory ? SonyIoBoardBase::SetRealtime(on) : E_NOTIMPL;
  }

  HRESULT SetSharpen(int32_t value) override {  // 55
    if (!d_.frameMemory) return CSonyCmos::SetSharpen(value);
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(value) / 3);
    const HRESULT hr = bWriteReg(kSharpen[0], v);
    return hr < 0 ? hr : bWriteReg(kSharpen[1], v);
  }

  // Both tables and the centre value in one pair list.
  HRESULT SetDenoise(int32_t strength) override {  // 56
    int16_t weights[64] = {}, kernel[25] = {};
    const int centre = CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    const auto tables = boardfilters::DenoiseRowsAt(memoryhold::kDenoise1d, memoryhold::kDenoise2d, weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (uint16_t i = 0; i < tables.size(); ++i) rows.Add(tables.data()[i]);
    rows.Add(Row(kDenoiseControl, static_cast<uint32_t>(centre)));
    return SendPairRows(*this, rows);
  }

  HRESULT ResetTrigger() override { return memoryhold::ResetTrigger(*this, triggerMode != 0); }  // 57
  HRESULT GetPower(uint32_t* power) override { return memoryhold::ReadPower(*this, power); }     // 65

  // The trigger unit's and the sensor's words in one pair list, then the
  // exposure again.
  HRESULT SetGlobalReset(int32_t on) override {  // 66
    if (!d_.frameMemory) return CSonyCmos::SetGlobalReset(on);
    const int i = on ? 1 : 0;
    const RowList<3> rows(Row(kGlobalReset, i), Row(tb::Sensor(2), kResetWord2[i]), Row(tb::Sensor(0), kResetWord0[i]));
    for (uint16_t k = 0; k < rows.size(); ++k)
      LOG_DEBUG("%s: 0x%04x, 0x%04x", "bWriteRegBulk", rows.data()[k].reg, rows.data()[k].value);
    SendPairRows(*this, rows);
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const auto mode = static_cast<uint16_t>(on & 0xFF);
    const HRESULT hr = bWriteReg(ioboard::kSequencer, mode);
    if (hr < 0) return hr;
    if (!mode) Pl().CallExpoProcBoth();
    return S_OK;
  }

  // An entry's read-out delay, lines and ticks (the frame period is not
  // the entry's).
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const ti::Exposure e = ExposureOf(time);
    return WriteTable(RowList<7>(Row(ioboard::kSequencerIndex, index), Row(kSeqRestHigh, e.delay >> 16),
                                 Row(kSeqRestLow, e.delay), Row(tb::kSeqLinesHigh, e.lines >> 16),
                                 Row(tb::kSeqLinesLow, e.lines), Row(kSeqTicksHigh, e.ticks >> 16),
                                 Row(kSeqTicksLow, e.ticks)));
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    HRESULT hr = bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    if (d_.gain == ti::GainRule::kStages)
      return bWriteReg(tb::kSeqGain, static_cast<uint16_t>(tb::GainStage(gain) + 1));
    const tb::SequencerGain g = tb::SequencerGainOf(gain);
    bWriteReg(tb::kSeqGain, static_cast<uint16_t>(g.code + 1));
    host::SleepMs(1);
    return bWriteReg(tb::kSeqGainExtra, g.extra);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return ReadBoardVersion(*this, version); }  // 146

  // The level range's counts over the metered area a: 0.6 % of it, and the
  // rest.
  void GetLevelRangeCounts(const RECT& r, uint32_t* first, uint32_t* second) override {
    if (!d_.levelRangeCounts || !first || !second) return;
    SplitLevelRange(r, first, second);
  }

  // 156: the rectangle (all zero: the whole frame of the resolution).
  HRESULT WriteRoi(const RECT* rect) override {
    return WriteRoiAs(rect, [this](uint32_t w, uint32_t h, uint32_t x, uint32_t y) { SetWindow(w, h, x, y); });
  }

  // The calibration, the sample width, the board's set-up rows, the link
  // trained and committed, the resolution's window and readout, the
  // conversion gain, the stream. Past the training only the stream's start
  // is looked at.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = S_OK;
    if (d_.frameMemory) {
      ReadTemperatureCalibration(*this, ti::kCalibrationAt, ti::kCalibrationValuesAt, &calibration_);
      if ((hr = bWriteReg(tb::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    } else {
      bWriteReg(tb::kHighBitDepth, HighBitDepth() ? 1 : 0);
    }
    const bool lcg = Pl().IsLcg();
    for (uint8_t i = 0; i < d_.startRowCount; ++i) {
      const tb::CgRow& row = d_.startRows[i];
      if ((hr = bWriteReg(row.reg, lcg ? row.lcg : row.other)) < 0) return hr;
    }
    if ((hr = tb::TrainLink(*this, d_.training, 1)) < 0) return hr;
    bWriteReg(tb::kCommit, 1);
    SetWindow(RowWidth(), RowHeight(), 0, 0);
    bWriteReg(tb::kBinned, Resolution());
    bWriteReg(kCleared, 0);
    if (d_.earlyTrigger) bWriteReg(tb::kIspMatrix, 0);
    bWriteReg(tb::kCgMode, Pl().GetCG());
    if (d_.earlyTrigger)
      bVenReq91();
    else
      DdrFlush();
    return bWriteReg(tb::kStream, 1);
  }

  // The stream gated off; the earlier board puts the sensor into standby.
  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteReg(tb::kGate, 0);
    return d_.earlyTrigger ? bWriteReg(tb::Sensor(0), kStandbyValue) : hr;
  }

  // The earlier board takes the still's resolution with the stream stopped.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    if (!d_.earlyTrigger) return S_OK;
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bLegacyInit(0);
    SetWindow(RowWidth(), RowHeight(), 0, 0);
    bWriteReg(tb::kBinned, Resolution());
    bWriteReg(kCleared, 0);
    bWriteReg(tb::kCgMode, Pl().GetCG());
    Pl().CallExpoProcGain();
    Pl().CallExpoProcBoth();
    Pl().CallExpoProcGain();
    return bLegacyInit(3);
  }

 protected:
  // The trigger switches are this board's own (SetTriggerMode, Trigger).
  HRESULT SetSensorTrigger(uint8_t on) override { return SetBoardTrigger(on != 0); }
  void AfterTriggerSwitch(bool) override {}

 private:
  static constexpr FrameMemoryRegs kMemory = {0x6600, 0x6800, 0x6A00, 0x6C00, 0x6E00};

  uint32_t Line() const { return d_.lineBase + extra_; }
  ti::Exposure ExposureOf(uint32_t time) const {
    return ti::ExposureOf(time, d_.lineMHz, d_.ticksPerUs, Line(), winH_);
  }

  // The later board's trigger switch: on, no frames released, the memory
  // flushed, the trigger unit on; off, the unit off, the memory flushed,
  // frames free-running from the commit, exposure and gain again. The first
  // failure ends it.
  HRESULT SetBoardTrigger(bool on) {
    HRESULT hr;
    if (on) {
      if ((hr = bWriteReg(tb::kRelease, 0)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = DdrFlush()) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, 1)) < 0) return hr;
      return S_OK;
    }
    if ((hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(tb::kRelease, 0)) < 0 || (hr = bWriteReg(tb::kRelease, 0xFFFF)) < 0 ||
        (hr = bWriteReg(tb::kCommit, 1)) < 0)
      return hr;
    Pl().CallExpoProcBoth();
    return S_OK;
  }

  // One frame of 100 us from the software source, then exposure and gain
  // and the stored source again; every step runs, the first failure is the
  // result.
  HRESULT ShortTriggeredFrame() {
    FirstFailure first(Io().WriteTriggerSource(kSoftwareSource));
    SetExpoTime(kShortFrameUs);
    first.Keep(WriteTable(kPulseAndWait));
    Pl().CallExpoProcBoth();
    first.Keep(Io().SetTriggerSource(Io().triggerSource));
    return first.Result();
  }

  // The earlier board: video frees the frames at the commit; a trigger
  // mode holds them, takes one short frame from the trigger unit (software
  // mode with the software source, external mode with the stored one and
  // the mixed flag). A failing table write skips the rest of its table.
  void EarlyTriggerMode() {
    if (triggerMode == 0) {
      bWriteReg(ioboard::kSensorTrigger, 0);
      WriteTable(RowList<4>(Row(ioboard::kMixedTrigger, 0), Row(ioboard::kSequencer, 0), Row(tb::kRelease, 0xFFFF),
                            Row(tb::kCommit, 1)));
      Pl().CallExpoProcBoth();
      return;
    }
    if (triggerMode != 1 && triggerMode != 2) return;
    bWriteReg(tb::kRelease, 0);
    bWriteReg(tb::kCommit, 1);
    SetExpoTime(kShortFrameUs);
    bWriteReg(ioboard::kSensorTrigger, 1);
    if (triggerMode == 2) bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    Io().SetTriggerSource(triggerMode == 1 ? kSoftwareSource : Io().triggerSource);
    WriteTable(kPulseAndWait);
    Pl().CallExpoProcBoth();
  }

  // The later board: video frees the board and clears the mixed flag and
  // the sequencer; software mode takes the software source and one short
  // frame; external mode the mixed flag and one short frame.
  void LaterTriggerMode() {
    if (triggerMode == 0) {
      SetBoardTrigger(false);
      bWriteReg(ioboard::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      Pl().CallExpoProcBoth();
    } else if (triggerMode == 1) {
      SetBoardTrigger(true);
      Io().SetTriggerSource(kSoftwareSource);
      SetExpoTime(kShortFrameUs);
      WriteTable(kPulseAndWait);
      Pl().CallExpoProcBoth();
    } else if (triggerMode == 2) {
      SetBoardTrigger(true);
      bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      ShortTriggeredFrame();
    }
  }

  void WritePackets(const tb::Packets& p) {
    bWriteReg(tb::kPacketTail, p.tail);
    bWriteReg(tb::kPackets, static_cast<uint16_t>(p.count & 0xFFFF));
    bWriteReg(tb::kPacketsHigh, static_cast<uint16_t>(p.count >> 16));
  }

  // The frame memory for w x h frames and the board's overhead, then the
  // frame's packets counted as one stream.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    WriteTable(FrameMemory(w * h * (high ? 2 : 1) + ti::kFrameOverhead));
    WritePackets(tb::StreamPackets(w, h, high));
  }

  // A window of w x h from (x, y); at resolution 1 the sensor reads twice
  // the rows. The frame memory and line follow (the speed again), then the
  // window committed and exposure and gain sent again.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    const uint32_t k = Resolution() == 1 ? 2 : 1;
    const uint32_t rows = k * h, top = k * y;
    WriteTable(RowList<6>(Row(tb::kCropTop, y), Row(tb::kCropHeight, rows), Row(tb::kCropLeft, x),
                          Row(tb::kCropWidth, w), Row(tb::kRowStart, d_.halfRowWindow ? top + 4 : top),
                          Row(tb::kFrameRows, d_.halfRowWindow ? rows / 2 + 7 : rows + ti::kBlankRows)));
    Pl().SetSpeed(Pl().speed, true);
    if (d_.frameMemory) {
      host::SleepMs(10);
      DdrFlush();
      host::SleepMs(50);
    } else {
      host::SleepMs(100);
    }
    bWriteReg(tb::kCommit, 1);
    Pl().CallExpoProcBoth();
  }

  const TrainedIo2048Desc& d_;
  UsbModelConsts usb_ = SonyIoBoardConsts();
  uint32_t extra_ = 0;  // the line extra of the last speed
  uint32_t winW_ = 2048, winH_ = 2048;
  TemperatureCalibration calibration_;
  StillReturn still_;
};

}  // namespace

ICam* NewTrainedIo2048Camera(const TrainedIo2048Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return MakeUsbCamera<ImplUsb<TrainedIo2048Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel

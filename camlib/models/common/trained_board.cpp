// The camera of the second-revision board of the 2048 x 2048 sensor
// (trained_board_desc.h): the generic camera on the Sony I/O-line board with
// a sensor of its own, compiled once; a model is its description. No named
// rule holds it: the link trained at every start, the window and readout
// taken over by the commit register, exposure in lines of the line the
// speed chose (the line extra and 560 clocks, the extra and the whole line,
// or a fixed line with its blanking), the five-bit gain code, the sensor's
// code table or its gain stages, frames released through the release
// register (and on the 44 frames-per-second boards one short frame before
// each flush). The sensor runs the board's open (its clocks and trailer
// follow the version word), trigger switch, capability word,
// denoise, processor stages and the long trailers' fields in the board's
// place (IoSensorSteps), and writes the sequencer entries and the level
// range's counts, and reads the power; the board runs the trigger counts
// at the release register from its description.
#include <cstdint>
#include <memory>

#include "base/trace.h"
#include "device/caps.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/board/single_frame_trigger.h"
#include "models/boards/single_frame_trigger.h"
#include "models/common/board_training.h"
#include "models/common/gain_code_table.h"
#include "models/common/memory_hold_board.h"
#include "models/common/memory_hold_sensor.h"
#include "models/common/sony_io_camera.h"
#include "models/common/trained_board_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace tb = trainedboard;

constexpr uint16_t kVersionLongTrailer = 1536;
// The trailer's frame number and tick counter, from its start.
constexpr uint16_t kShortTrailerBytes = 68, kFrameNumberAt = 48, kTicksAt = 56;
constexpr uint16_t kVersionCaps = 1024, kVersionDenoise = 1280;
constexpr uint8_t kSoftwareSource = 5;
constexpr uint8_t kHdr = 2;
constexpr uint32_t kShortFrameUs = 100;  // the exposure of the one frame released before a flush
using tb::GainRule;
using tb::LineRule;

constexpr RegRow Row(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

namespace ts = triggerstep;
constexpr RegRow kCommitRow[] = {{tb::kCommit, 1}};
constexpr RegRow kReleaseNone[] = {{tb::kRelease, 0}, {tb::kCommit, 1}};
constexpr RegRow kReleaseOne[] = {{tb::kRelease, 1}, {tb::kCommit, 1}};
// R frames released (0xFFFF: frames run free): the release register, taken
// over by the commit, then exposure and gain again; the first failure ends
// it.
constexpr TriggerStep kReleaseFrames[] = {ts::GateFrames(), ts::Writes(kCommitRow), ts::ResendExposure(), ts::Done()};
// Frames run free: released as a burst, then exposure and gain once more.
constexpr TriggerStep kFreeRun[] = {ts::GateFrames(), ts::Writes(kCommitRow), ts::ResendExposure(),
                                    ts::ResendExposure(), ts::Done()};
// The re-arm: the stream stopped, 10 ms, none released, exposure and gain,
// (on the boards with a start step one frame of the short exposure let out,
// 5 ms,) the memory flushed, the stream started, 10 ms, exposure and gain.
// The first failure ends it there: a refused release leaves the stream
// stopped.
constexpr TriggerStep kRearm[] = {ts::Halt(),           ts::Wait(10),         ts::Writes(kReleaseNone),
                                  ts::ResendExposure(), ts::Flush(),          ts::Resume(),
                                  ts::Wait(10),         ts::ResendExposure(), ts::Done()};
constexpr TriggerStep kRearmShortFrame[] = {ts::Halt(),
                                            ts::Wait(10),
                                            ts::Writes(kReleaseNone),
                                            ts::ResendExposure(),
                                            ts::Writes(kReleaseOne),
                                            ts::ShortExposure(kShortFrameUs),
                                            ts::Wait(5),
                                            ts::Flush(),
                                            ts::Resume(),
                                            ts::Wait(10),
                                            ts::ResendExposure(),
                                            ts::Done()};
constexpr SingleFrameTrigger kTrigger =
    CountsOnly(tb::kRelease, StepsOf(kReleaseFrames), StepsOf(kFreeRun), StepsOf(kRearm));
constexpr SingleFrameTrigger kShortFrameTrigger =
    CountsOnly(tb::kRelease, StepsOf(kReleaseFrames), StepsOf(kFreeRun), StepsOf(kRearmShortFrame));

// The chip check and windows of the description, the version the open
// read, the frame memory flushed while held, even windows on the models
// that write their whole window at the start, the trigger counts at the
// release register (0xFFFF free running, 0 a re-arm, n a burst).
SonyIoBoardDesc TrainedBoardBoard(const TrainedBoardDesc& t) {
  SonyIoBoardDesc d;
  d.singleFrame = t.startStep ? &kShortFrameTrigger : &kTrigger;
  d.io = t.io;
  d.clockMHz = t.clockMHz;
  d.trailerBytes = t.trailerBytes;
  d.storedVersion = true;
  d.flushHeld = true;
  d.evenRoi = t.startWindowProgram;
  return d;
}

// The link trained and committed at every start, the exposure in lines of
// the line its speed chose (extra, whole or fixed with blanking), the gain's
// five-bit code, code table or stages, and clocks and trailer by the version
// word are no sensor description's; its own description picks among them.
class TrainedBoardSensor final : public MemoryHoldSensor {
 public:
  TrainedBoardSensor(const TrainedBoardDesc& d, SonyIoLineBoard& board)
      : MemoryHoldSensor(board, d.levelRangeCounts), d_(d), clockMHz_(d.clockMHz) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // The chip check, the version word, then the clocks the version asks for.
  bool Open(UsbModelConsts& consts, HRESULT* out) override {
    BoardChipCheck check = d_.io.open;
    check.fpgaVersionRegister = 0;
    HRESULT hr = OpenWithChipCheck(cam_, check);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    hr = cam_.bReadReg(tb::kVersionRegister, &cam_.fpgaVersion);
    if (d_.fastTo && cam_.fpgaVersion >= d_.fastFrom && cam_.fpgaVersion <= d_.fastTo) clockMHz_ = 2 * d_.clockMHz;
    consts.tickMHz = TickMHz();
    if (d_.longTrailerBytes && cam_.fpgaVersion >= kVersionLongTrailer) consts.trailerBytes = d_.longTrailerBytes;
    trailerBytes_ = consts.trailerBytes;
    b_.Io().clockScale = clockMHz_;
    *out = d_.openReturnsRead ? hr : S_OK;
    return true;
  }

  // The fixed line sends its blanking with the lines.
  bool WriteExposure(Board&, uint32_t time, const SensorState&, HRESULT* hr) override {
    *hr = WriteExposure(time);
    return true;
  }

  // HDR keeps the code words fixed; the extra value follows the gain.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const bool hdr = s.conversionGain == kHdr;
    if (d_.gainRule == GainRule::kCodeTable) {
      const gaincodes::CodeWords w = gaincodes::WordsOf(gaincodes::GainCodeFloor10(gain), hdr);
      *hr = SendPairRows(cam_, RowList<2>(Row(tb::kCodeHigh, w.high), Row(tb::kCodeLow, w.low)));
      return true;
    }
    if (d_.gainRule == GainRule::kStages) {
      const uint16_t stage = tb::GainStage(gain);
      *hr = SendPairRows(cam_, RowList<2>(Row(tb::kStageOdd, tb::StageWordOdd(stage)),
                                          Row(tb::kStageCount, tb::StageWordCount(stage, s.conversionGain == 0))));
      return true;
    }
    const tb::GainCodes g = tb::GainOf(gain);
    const RowList<4> rows(Row(tb::kGainCode, hdr ? tb::kHdrCode : tb::GainCodeWord(g.code)),
                          Row(tb::kGainHigh, hdr ? tb::kHdrHigh : tb::GainHighWord(g.code)),
                          Row(tb::kGainLow, hdr ? tb::kHdrLow : tb::GainLowWord(g.code)), Row(tb::kGainExtra, g.extra));
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  // The packets of the stored window, then the line value of the level: the
  // line extra or the whole line, or on a fixed line the blanking base that
  // goes with the next exposure.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    WritePacketLayout(winW_, winH_, s);
    extra_ = tb::LineExtraOf(*d_.extras, b_.Link(), s.resolution, s.highBitDepth, level);
    if (d_.lineRule == LineRule::kFixedLine) {
      *hr = S_OK;
      return true;
    }
    const uint32_t value = d_.lineRule == LineRule::kWholeLine ? extra_ + d_.lineBase : extra_;
    *hr = cam_.bWriteReg(tb::kLineExtra, static_cast<uint16_t>(value));
    return true;
  }

  bool BinSkip(Board&, int32_t skip, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    if (!d_.binSkipCodes) return false;
    const auto res = static_cast<uint8_t>(s.resolution);
    *hr = res < 1 || res > 4 ? S_OK : cam_.bWriteReg(tb::kReadout, BinSkipCode(res, skip != 0));
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    cam_.bWriteReg(tb::kCgMode, static_cast<uint16_t>(mode & 0xFF));
    if (d_.cgRows) {
      for (const tb::CgRow& row : d_.cgRows->change) cam_.bWriteReg(row.reg, (mode & 0xFF) ? row.other : row.lcg);
      b_.Camera().GainAgain();
      *hr = b_.Camera().ResendExposure();
      return true;
    }
    *hr = d_.cgGainOnly ? b_.Camera().GainAgain() : b_.Camera().ResendExposure();
    return true;
  }

  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) override {
    const uint32_t n = LinesOf(time);
    const RowList<3> rows(Row(tb::kSeqIndex, index), Row(tb::kSeqLinesHigh, n >> 16), Row(tb::kSeqLinesLow, n));
    *hr = d_.halfRowWindow ? SendPairRows(cam_, rows) : b_.Singles(rows);
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* out) override {
    *out = SequencerGain(index, gain);
    return true;
  }

  // The rectangle (all zero: the whole frame of the resolution); the models
  // without regions keep the window of their start.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = S_OK;
    if (d_.startWindowProgram) return true;
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    return true;
  }

  HRESULT Stop(Board&) override { return cam_.bWriteReg(tb::kGate, 0); }

  // The stream's start: in a trigger mode none released, the software
  // source, one short frame flushed out of the memory; in video mode (on
  // some boards) a short exposure before the camera's own.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    if (!d_.startStep) return false;
    *out = StartStep(s);
    return true;
  }

  // The stream stopped, the release and trigger registers of the stored
  // mode, the memory flushed and the stream started again.
  void SwitchTrigger(uint8_t mode) override {
    cam_.bLegacyInit(0);
    if (d_.triggerSwitchA) host::SleepMs(10);
    if (mode == 0) {
      ReleaseFrames(0xFFFF);
      cam_.bWriteReg(tb::kMixedTrigger, 0);
      cam_.bWriteReg(tb::kSequencer, 0);
      b_.Camera().ResendExposure();
    } else if (mode == 1) {
      ReleaseFrames(0);
      b_.Io().SetTriggerSource(kSoftwareSource);
      if (d_.startStep) ReleaseShortFrame();
    } else if (mode == 2) {
      ReleaseFrames(0);
      cam_.bWriteReg(tb::kMixedTrigger, Mixed() ? 1 : 0);
      if (d_.shortFrameAlways) {
        b_.Io().SetTriggerSource(kSoftwareSource);
        ReleaseShortFrame();
        b_.Io().SetTriggerSource(b_.Io().triggerSource);
      }
    }
    cam_.DdrFlush();
    if (d_.triggerSwitchA) {
      cam_.bLegacyInit(3);
      host::SleepMs(10);
    } else {
      host::SleepMs(50);
      cam_.bLegacyInit(3);
    }
  }

  uint32_t Caps() override {
    if (!d_.capsByVersion) return BoardCapsOf(cam_, {kIoBoardCaps | (d_.capsDenoise ? devcap::kDenoise : 0u)});
    const uint32_t caps = BoardCapsOf(cam_, {0, kIoBoardCaps, kVersionCaps});
    return cam_.fpgaVersion >= kVersionDenoise ? caps | devcap::kDenoise : caps;
  }
  double TickMHz() override { return TickOf(); }
  // The long trailers keep the 68-byte trailer's fields at their start.
  void FrameRead(FrontBuffer* frame, uint32_t width, uint32_t height, int result) override {
    const uint16_t t = trailerBytes_;
    if (result == 1 && t > kShortTrailerBytes) {
      const TrailerForm form = {t, static_cast<uint16_t>(t - kFrameNumberAt), static_cast<uint16_t>(t - kTicksAt),
                                false};
      ParseTrailerForm(frame->data + CalcFrameBytes(*frame, width, height), form, TickOf(), frame->info);
    }
  }

  // No sharpening on this board: the camera's answer.
  HRESULT SetSharpen(int32_t value) override { return cam_.CSonyCmos::SetSharpen(value); }

  HRESULT SetDenoise(int32_t strength) override {
    int16_t weights[64] = {}, kernel[25] = {};
    CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    return SendPairRows(cam_,
                        boardfilters::DenoiseRowsAt(memoryhold::kDenoise1d, memoryhold::kDenoise2d, weights, kernel));
  }

  // The board keeps no real-time switch of its own: the family's.
  bool SetRealtime(bool on, HRESULT* hr) override {
    *hr = cam_.bWriteReg(ioboard::kRealtime, on ? 1 : 0);
    return true;
  }

 private:
  // The sample width, the link trained and committed, the resolution's
  // window and readout, the board's processor off, the conversion gain; a
  // start in trigger mode arms the board before the stream starts.
  HRESULT StartUp(const SensorState& s) override {
    const uint16_t high = s.highBitDepth ? 1 : 0;
    cam_.bWriteReg(tb::kHighBitDepth, high);
    if (d_.startRegister) cam_.bWriteReg(d_.startRegister, d_.startValue);
    if (d_.cgRows) {
      const bool lcg = s.conversionGain == 0;
      for (const tb::CgRow& row : d_.cgRows->start) cam_.bWriteReg(row.reg, lcg ? row.lcg : row.other);
    }
    const tb::Training training = {tb::kTrain,
                                   d_.trainWaitMs,
                                   0,
                                   2,
                                   d_.noAfterTrainingRow ? uint16_t{0} : tb::kAfterTraining,
                                   tb::kAfterTrainingValue,
                                   d_.retryStrobes,
                                   d_.retryWaitMs};
    HRESULT hr = tb::TrainLink(cam_, training, d_.strobeIsBitDepth ? high : 1);
    if (hr < 0) return hr;
    cam_.bWriteReg(tb::kCommit, d_.strobeIsBitDepth ? high : 1);
    const auto r = static_cast<uint8_t>(s.resolution);
    if (d_.startWindowProgram) {
      StartWindow(r, s);
    } else {
      SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
      WriteReadout(r, s);
    }
    if (!d_.startStep) cam_.bWriteReg(tb::kIspMatrix, 0);
    cam_.bWriteReg(tb::kCgMode, s.conversionGain);
    cam_.bVenReq91();
    if (d_.startFlush) cam_.DdrFlush();
    if (d_.startStep) return cam_.bWriteReg(tb::kStream, 1);
    if (s.triggerMode && d_.startArmsOneFrame) {
      if ((hr = cam_.bWriteReg(tb::kRelease, 1)) < 0 || (hr = cam_.bWriteReg(tb::kCommit, 1)) < 0) return hr;
      b_.Camera().Expose(100);
      host::SleepMs(50);
      if ((hr = cam_.DdrFlush()) < 0) return hr;
    } else if (s.triggerMode && (hr = IoSensorSteps::Trigger(0)) < 0) {
      return hr;
    }
    if (!d_.startArmsOneFrame) host::SleepMs(10);
    return cam_.bWriteReg(tb::kStream, 1);
  }

  HRESULT StartStep(const SensorState& s) {
    HRESULT hr;
    if (s.triggerMode == 0) {
      if (!d_.shortFrameAlways) return S_OK;
      b_.Camera().Expose(kShortFrameUs);
      host::SleepMs(5);
      b_.Camera().ResendExposure();
      return S_OK;
    }
    if ((hr = ReleaseFrames(0)) < 0) return hr;
    if ((hr = b_.Io().SetTriggerSource(kSoftwareSource)) < 0 && !d_.shortFrameAlways) return hr;
    ReleaseShortFrame();
    host::SleepMs(5);
    return (hr = cam_.DdrFlush()) < 0 ? hr : S_OK;
  }

  HRESULT WriteExposure(uint32_t time) {
    const uint32_t n = LinesOf(time);
    if (d_.lineRule == LineRule::kFixedLine) {
      const tb::BlankedExposure e = tb::BlankedLines(n, extra_);
      return SendPairRows(cam_, RowList<3>(Row(tb::kBlanking, e.blanking), Row(tb::kLinesHigh, e.lines >> 16),
                                           Row(tb::kLinesLow, e.lines)));
    }
    const uint32_t lines = n ? n : 1;
    return SendPairRows(cam_, RowList<2>(Row(tb::kLinesHigh, lines >> 16), Row(tb::kLinesLow, lines)));
  }

  HRESULT SequencerGain(uint32_t index, uint16_t gain) {
    if (d_.gainRule == GainRule::kCodeTable) {
      const HRESULT hr = cam_.bWriteReg(tb::kSeqIndex, static_cast<uint16_t>(index));
      return hr < 0 ? hr : cam_.bWriteReg(tb::kSeqGain, static_cast<uint16_t>(gaincodes::GainCodeFloor10(gain) + 1));
    }
    if (d_.gainRule == GainRule::kStages)
      return SendPairRows(cam_, RowList<2>(Row(tb::kSeqIndex, index), Row(tb::kSeqGain, tb::GainStage(gain) + 1u)));
    const tb::SequencerGain g = tb::SequencerGainOf(gain);
    return b_.Singles(RowList<4>(Row(tb::kSeqIndex, index), Row(tb::kSeqGain, g.code + 1u), vantrel::Pause(1),
                                 Row(tb::kSeqGainExtra, g.extra)));
  }

  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }

  // R frames released: the release register, taken over by the commit, then
  // exposure and gain again; the first failure ends it.
  HRESULT ReleaseFrames(uint16_t frames) { return RunTriggerSteps(b_, StepsOf(kReleaseFrames), tb::kRelease, frames); }

  // One frame of the short exposure released (results dropped).
  void ReleaseShortFrame() {
    cam_.bWriteReg(tb::kRelease, 1);
    cam_.bWriteReg(tb::kCommit, 1);
    b_.Camera().Expose(kShortFrameUs);
  }

  double TickOf() const { return d_.tickMHz ? d_.tickMHz : 2 * clockMHz_; }
  // The exposure's lines of the line the speed chose.
  uint32_t LinesOf(uint32_t time) const {
    const uint32_t line = d_.lineRule == LineRule::kExtra       ? extra_ + tb::kLineBase
                          : d_.lineRule == LineRule::kWholeLine ? extra_ + d_.lineBase
                                                                : d_.lineBase;
    return tb::LinesOf(time, clockMHz_, line);
  }

  uint16_t BinSkipCode(uint8_t res, bool skip) const { return static_cast<uint16_t>(res - 1 + (skip ? 0 : 4)); }

  // The readout of the resolution: binned modes by their bin-or-skip code
  // on the boards that have one, else the resolution index.
  void WriteReadout(uint8_t res, const SensorState& s) {
    if (d_.binSkipCodes) {
      const bool binned = res >= 1 && res <= 4;
      cam_.bWriteReg(tb::kBinned, binned ? 1 : 0);
      cam_.bWriteReg(tb::kReadout, binned ? BinSkipCode(res, s.skip != 0) : 0);
      return;
    }
    cam_.bWriteReg(tb::kBinned, res);
    cam_.bWriteReg(tb::kReadout, 0);
  }

  uint32_t BinOf(uint32_t res) const { return res < 5 && d_.bins[res] ? d_.bins[res] : 1; }

  // The frame in the board's packets: by rows, or from some versions on as
  // one stream.
  void WritePacketLayout(uint32_t w, uint32_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    const bool stream = d_.streamPacketsFrom && cam_.fpgaVersion >= d_.streamPacketsFrom;
    const tb::Packets p = stream ? tb::StreamPackets(w, h, high) : tb::RowPackets(w, h, high);
    cam_.bWriteReg(tb::kPacketTail, p.tail);
    cam_.bWriteReg(tb::kPackets, static_cast<uint16_t>(p.count & 0xFFFF));
    cam_.bWriteReg(tb::kPacketsHigh, static_cast<uint16_t>(p.count >> 16));
  }

  // The line follows the window (the speed again, which re-applies the
  // exposure), then the commit and exposure and gain.
  void TakeWindow() {
    b_.Camera().ApplySpeed();
    host::SleepMs(100);
    cam_.bWriteReg(tb::kCommit, 1);
    b_.Camera().ResendExposure();
  }

  // A window of w x h from (x, y), the sensor's rows f times the window's.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    const uint32_t f = BinOf(s.resolution);
    if (d_.halfRowWindow) {
      SendPairRows(cam_, RowList<6>(Row(tb::kCropTop, y), Row(tb::kCropHeight, f * h), Row(tb::kCropLeft, x),
                                    Row(tb::kCropWidth, w), Row(tb::kRowStart, f * y + 4),
                                    Row(tb::kFrameRows, (f * h) / 2 + 7)));
      TakeWindow();
      return;
    }
    b_.Singles(RowList<6>(Row(tb::kCropTop, d_.topIsHeight ? h : y), Row(tb::kCropHeight, f * h), Row(tb::kCropLeft, x),
                          Row(tb::kCropWidth, w), Row(tb::kRowStart, f * y), Row(tb::kFrameRows, f * h + 12)));
    TakeWindow();
  }

  // The whole window of the models without regions, binned by the flag in
  // 0xA800, and the resolution's readout.
  void StartWindow(uint8_t res, const SensorState& s) {
    const uint32_t w = s.rowWidth, h = s.rowHeight;
    winW_ = w;
    winH_ = h;
    const bool binned = res != 0;
    const uint32_t rows = binned ? 2 * h : h;
    b_.Singles(RowList<6>(Row(tb::kCropTop, binned ? 1 : 0), Row(tb::kCropHeight, rows), Row(tb::kCropLeft, 0),
                          Row(tb::kCropWidth, w), Row(tb::kRowStart, 0), Row(tb::kFrameRows, rows + 8)));
    TakeWindow();
    cam_.bWriteReg(tb::kBinned, res);
    cam_.bWriteReg(tb::kReadout, 0);
  }

  const TrainedBoardDesc& d_;
  double clockMHz_;
  uint16_t trailerBytes_ = d_.trailerBytes;    // the trailer's bytes as the open picked them
  uint32_t extra_ = d_.lineFromZero ? 0 : 16;  // the line value of the last speed
  uint32_t winW_ = 2048, winH_ = 2048;
};

}  // namespace

ICam* NewTrainedBoardCamera(const TrainedBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return NewSonyIoCamera(
      TrainedBoardBoard(desc),
      [&desc](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<TrainedBoardSensor>(desc, b)); },
      path, std::move(cfg), model);
}

}  // namespace vantrel

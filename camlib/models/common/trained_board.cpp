// The camera of the second-revision board of the 2048 x 2048 sensor
// (trained_board_desc.h): the link trained at every start, the window and
// readout taken over by the commit register, exposure in lines of the line
// the speed chose (the line extra and 560 clocks, the extra and the whole
// line, or a fixed line with its blanking), the five-bit gain code, the
// sensor's code table or its gain stages, frames released through the
// release register (and on the 44 frames-per-second boards one short frame
// before each flush), the sequencer, the denoise tables and the power
// reading, and every frame read with its trailer. Compiled once; a model is
// its description.
#include <cstdint>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_training.h"
#include "models/common/gain_code_table.h"
#include "models/common/memory_hold_board.h"
#include "models/common/trained_board_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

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

class TrainedBoardCamera : public SonyIoBoard<TrainedBoardCamera> {
 public:
  // The trailer and its clock are the description's (usb_), set at open.
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  TrainedBoardCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const TrainedBoardDesc& d)
      : SonyIoBoard(d.io, model, cfg, path), d_(d), clockMHz_(d.clockMHz) {
    usb_.trailerBytes = d.trailerBytes;
    usb_.tickMHz = TickMHz();
  }

  // The chip check, the version word, then the clocks the version asks for.
  HRESULT OpenUSB() override {  // PlBase 1
    BoardChipCheck check = d_.io.open;
    check.fpgaVersionRegister = 0;
    HRESULT hr = OpenWithChipCheck(*this, check);
    if (hr < 0) return hr;
    hr = bReadReg(tb::kVersionRegister, &fpgaVersion);
    if (d_.fastTo && fpgaVersion >= d_.fastFrom && fpgaVersion <= d_.fastTo) clockMHz_ = 2 * d_.clockMHz;
    usb_.tickMHz = TickMHz();
    if (d_.longTrailerBytes && fpgaVersion >= kVersionLongTrailer) usb_.trailerBytes = d_.longTrailerBytes;
    Io().clockScale = clockMHz_;
    return d_.openReturnsRead ? hr : S_OK;
  }
  // The long trailers keep the 68-byte trailer's fields at their start.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    const int result = UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
    const uint16_t t = usb_.trailerBytes;
    if (result == 1 && t > kShortTrailerBytes) {
      const TrailerForm form = {t, static_cast<uint16_t>(t - kFrameNumberAt), static_cast<uint16_t>(t - kTicksAt),
                                false};
      ParseTrailerForm(frame->data + CalcFrameBytes(*frame, width, height), form, usb_.tickMHz, frame->info);
    }
    return result;
  }
  void IspEnable() override { memoryhold::EnableIsp(*this); }  // PlBase 4

  uint32_t GetCaps() override {  // 3
    if (!d_.capsByVersion) return BoardCapsOf(*this, {kIoBoardCaps | (d_.capsDenoise ? devcap::kDenoise : 0u)});
    const uint32_t caps = BoardCapsOf(*this, {0, kIoBoardCaps, kVersionCaps});
    return fpgaVersion >= kVersionDenoise ? caps | devcap::kDenoise : caps;
  }

  // The fixed line sends its blanking with the lines.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t n = LinesOf(time);
    if (d_.lineRule == LineRule::kFixedLine) {
      const tb::BlankedExposure e = tb::BlankedLines(n, extra_);
      return SendPairRows(*this, RowList<3>(Row(tb::kBlanking, e.blanking), Row(tb::kLinesHigh, e.lines >> 16),
                                            Row(tb::kLinesLow, e.lines)));
    }
    const uint32_t lines = n ? n : 1;
    const RowList<2> rows(Row(tb::kLinesHigh, lines >> 16), Row(tb::kLinesLow, lines));
    return SendPairRows(*this, rows);
  }

  // HDR keeps the code words fixed; the extra value follows the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const bool hdr = Pl().GetCG() == kHdr;
    if (d_.gainRule == GainRule::kCodeTable) {
      const gaincodes::CodeWords w = gaincodes::WordsOf(gaincodes::GainCodeFloor10(gain), hdr);
      return SendPairRows(*this, RowList<2>(Row(tb::kCodeHigh, w.high), Row(tb::kCodeLow, w.low)));
    }
    if (d_.gainRule == GainRule::kStages) {
      const uint16_t stage = tb::GainStage(gain);
      return SendPairRows(*this, RowList<2>(Row(tb::kStageOdd, tb::StageWordOdd(stage)),
                                            Row(tb::kStageCount, tb::StageWordCount(stage, Pl().GetCG() == 0))));
    }
    const tb::GainCodes g = tb::GainOf(gain);
    const RowList<4> rows(Row(tb::kGainCode, hdr ? tb::kHdrCode : tb::GainCodeWord(g.code)),
                          Row(tb::kGainHigh, hdr ? tb::kHdrHigh : tb::GainHighWord(g.code)),
                          Row(tb::kGainLow, hdr ? tb::kHdrLow : tb::GainLowWord(g.code)), Row(tb::kGainExtra, g.extra));
    return SendPairRows(*this, rows);
  }

  // The packets of the stored window, then the line value of the level: the
  // line extra or the whole line, or on a fixed line the blanking base that
  // goes with the next exposure.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    WritePacketLayout(winW_, winH_);
    extra_ = tb::LineExtraOf(*d_.extras, Link(), Resolution(), HighBitDepth(), level);
    if (d_.lineRule == LineRule::kFixedLine) return S_OK;
    const uint32_t value = d_.lineRule == LineRule::kWholeLine ? extra_ + d_.lineBase : extra_;
    return bWriteReg(tb::kLineExtra, static_cast<uint16_t>(value));
  }
  using PlBase::SetSpeed;

  // The frame memory held while the sample width and the line change.
  void SetHighBitDepth(bool high) override { memoryhold::SwitchSampleWidth(*this, Pl(), high); }  // 20

  // The stream stopped, the release and trigger registers of the stored
  // mode, the memory flushed and the stream started again.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    if (d_.triggerSwitchA) host::SleepMs(10);
    if (triggerMode == 0) {
      ReleaseFrames(0xFFFF);
      bWriteReg(tb::kMixedTrigger, 0);
      bWriteReg(tb::kSequencer, 0);
      Pl().CallExpoProcBoth();
    } else if (triggerMode == 1) {
      ReleaseFrames(0);
      Io().SetTriggerSource(kSoftwareSource);
      if (d_.startStep) ReleaseShortFrame();
    } else if (triggerMode == 2) {
      ReleaseFrames(0);
      bWriteReg(tb::kMixedTrigger, Mixed() ? 1 : 0);
      if (d_.shortFrameAlways) {
        Io().SetTriggerSource(kSoftwareSource);
        ReleaseShortFrame();
        Io().SetTriggerSource(Io().triggerSource);
      }
    }
    DdrFlush();
    if (d_.triggerSwitchA) {
      bLegacyInit(3);
      host::SleepMs(10);
    } else {
      host::SleepMs(50);
      bLegacyInit(3);
    }
  }

  // 0xFFFF: frames run free; 0: the stream stopped and re-armed with the
  // memory flushed; any other count a burst of that many frames.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) {
      if ((hr = ReleaseFrames(0xFFFF)) < 0) return hr;
      Pl().CallExpoProcBoth();
      return S_OK;
    }
    if (count == 0) {
      if ((hr = bLegacyInit(0)) < 0) return hr;
      host::SleepMs(10);
      if ((hr = bWriteReg(tb::kRelease, 0)) < 0 || (hr = bWriteReg(tb::kCommit, 1)) < 0) return hr;
      Pl().CallExpoProcBoth();
      if (d_.startStep) {
        if ((hr = bWriteReg(tb::kRelease, 1)) < 0 || (hr = bWriteReg(tb::kCommit, 1)) < 0) return hr;
        SetExpoTime(kShortFrameUs);
        host::SleepMs(5);
      }
      if ((hr = DdrFlush()) < 0 || (hr = bLegacyInit(3)) < 0) return hr;
      host::SleepMs(10);
      Pl().CallExpoProcBoth();
      return S_OK;
    }
    return (hr = ReleaseFrames(count)) < 0 ? hr : S_OK;
  }

  // The models without regions keep the whole frame.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (d_.startWindowProgram) {
      NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
      return S_OK;
    }
    return SonyIoBoardBase::NormalizeRoi(rect);
  }

  HRESULT SetBinSkipMode(int32_t skip) override {  // 31
    if (!d_.binSkipCodes) return CSonyCmos::SetBinSkipMode(skip);
    const uint8_t res = Resolution();
    if (res < 1 || res > 4) return S_OK;
    return bWriteReg(tb::kReadout, BinSkipCode(res, skip != 0));
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(tb::kCgMode, static_cast<uint16_t>(mode & 0xFF));
    if (d_.cgRows) {
      for (const tb::CgRow& row : d_.cgRows->change) bWriteReg(row.reg, (mode & 0xFF) ? row.other : row.lcg);
      Pl().CallExpoProcGain();
      return Pl().CallExpoProcBoth();
    }
    return d_.cgGainOnly ? Pl().CallExpoProcGain() : Pl().CallExpoProcBoth();
  }

  HRESULT DdrFlush() override { return memoryhold::FlushHeld(*this); }  // 49

  // The board keeps no real-time switch of its own.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetDenoise(int32_t strength) override {  // 56
    int16_t weights[64] = {}, kernel[25] = {};
    CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    return SendPairRows(*this,
                        boardfilters::DenoiseRowsAt(memoryhold::kDenoise1d, memoryhold::kDenoise2d, weights, kernel));
  }

  HRESULT ResetTrigger() override { return memoryhold::ResetTrigger(*this, triggerMode != 0); }  // 57
  HRESULT GetPower(uint32_t* power) override { return memoryhold::ReadPower(*this, power); }     // 65

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const uint32_t n = LinesOf(time);
    const RowList<3> rows(Row(tb::kSeqIndex, index), Row(tb::kSeqLinesHigh, n >> 16), Row(tb::kSeqLinesLow, n));
    return d_.halfRowWindow ? SendPairRows(*this, rows) : WriteTable(rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (d_.gainRule == GainRule::kCodeTable) {
      const HRESULT hr = bWriteReg(tb::kSeqIndex, static_cast<uint16_t>(index));
      return hr < 0 ? hr : bWriteReg(tb::kSeqGain, static_cast<uint16_t>(gaincodes::GainCodeFloor10(gain) + 1));
    }
    if (d_.gainRule == GainRule::kStages)
      return SendPairRows(*this, RowList<2>(Row(tb::kSeqIndex, index), Row(tb::kSeqGain, tb::GainStage(gain) + 1u)));
    const tb::SequencerGain g = tb::SequencerGainOf(gain);
    return WriteTable(RowList<4>(Row(tb::kSeqIndex, index), Row(tb::kSeqGain, g.code + 1u), vantrel::Pause(1),
                                 Row(tb::kSeqGainExtra, g.extra)));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The level range's counts over the metered area a: 0.6 % of it, and the
  // rest.
  void GetLevelRangeCounts(const RECT& r, uint32_t* first, uint32_t* second) override {
    if (!d_.levelRangeCounts || !first || !second) return;
    SplitLevelRange(r, first, second);
  }

  // 156: the rectangle (all zero: the whole frame of the resolution).
  HRESULT WriteRoi(const RECT* rect) override {
    if (d_.startWindowProgram) return S_OK;
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return S_OK;
  }

  // The sample width, the link trained and committed, the resolution's
  // window and readout, the board's processor off, the conversion gain; a
  // start in trigger mode arms the board before the stream starts.
  HRESULT SensorInit(uint32_t res) override {  // ICam 194
    const uint16_t high = HighBitDepth() ? 1 : 0;
    bWriteReg(tb::kHighBitDepth, high);
    if (d_.startRegister) bWriteReg(d_.startRegister, d_.startValue);
    if (d_.cgRows) {
      const bool lcg = Pl().GetCG() == 0;
      for (const tb::CgRow& row : d_.cgRows->start) bWriteReg(row.reg, lcg ? row.lcg : row.other);
    }
    const tb::Training training = {tb::kTrain,
                                   d_.trainWaitMs,
                                   0,
                                   2,
                                   d_.noAfterTrainingRow ? uint16_t{0} : tb::kAfterTraining,
                                   tb::kAfterTrainingValue,
                                   d_.retryStrobes,
                                   d_.retryWaitMs};
    HRESULT hr = tb::TrainLink(*this, training, d_.strobeIsBitDepth ? high : 1);
    if (hr < 0) return hr;
    bWriteReg(tb::kCommit, d_.strobeIsBitDepth ? high : 1);
    const auto r = static_cast<uint8_t>(res);
    if (d_.startWindowProgram) {
      StartWindow(r);
    } else {
      SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
      WriteReadout(r);
    }
    if (!d_.startStep) bWriteReg(tb::kIspMatrix, 0);
    bWriteReg(tb::kCgMode, Pl().GetCG());
    bVenReq91();
    if (d_.startFlush) DdrFlush();
    if (d_.startStep) return bWriteReg(tb::kStream, 1);
    if (triggerMode && d_.startArmsOneFrame) {
      if ((hr = bWriteReg(tb::kRelease, 1)) < 0 || (hr = bWriteReg(tb::kCommit, 1)) < 0) return hr;
      SetExpoTime(100);
      host::SleepMs(50);
      if ((hr = DdrFlush()) < 0) return hr;
    } else if (triggerMode && (hr = Trigger(0)) < 0) {
      return hr;
    }
    if (!d_.startArmsOneFrame) host::SleepMs(10);
    return bWriteReg(tb::kStream, 1);
  }

  HRESULT Standby() override { return bWriteReg(tb::kGate, 0); }  // ICam 195

  // The stream's start: in a trigger mode none released, the software
  // source, one short frame flushed out of the memory; in video mode (on
  // some boards) a short exposure before the camera's own.
  HRESULT StartStep() override {  // 19
    if (!d_.startStep) return CSonyCmos::StartStep();
    HRESULT hr;
    if (triggerMode == 0) {
      if (!d_.shortFrameAlways) return S_OK;
      SetExpoTime(kShortFrameUs);
      host::SleepMs(5);
      Pl().CallExpoProcBoth();
      return S_OK;
    }
    if ((hr = ReleaseFrames(0)) < 0) return hr;
    if ((hr = Io().SetTriggerSource(kSoftwareSource)) < 0 && !d_.shortFrameAlways) return hr;
    ReleaseShortFrame();
    host::SleepMs(5);
    return (hr = DdrFlush()) < 0 ? hr : S_OK;
  }

 protected:
  // The trigger switches are this board's own (SetTriggerMode, Trigger).
  HRESULT SetSensorTrigger(uint8_t) override { return S_OK; }
  void AfterTriggerSwitch(bool) override {}

 private:
  // R frames released: the release register, taken over by the commit, then
  // exposure and gain again; the first failure ends it.
  HRESULT ReleaseFrames(uint16_t frames) {
    HRESULT hr = bWriteReg(tb::kRelease, frames);
    if (hr < 0 || (hr = bWriteReg(tb::kCommit, 1)) < 0) return hr;
    Pl().CallExpoProcBoth();
    return S_OK;
  }

  // One frame of the short exposure released (results dropped).
  void ReleaseShortFrame() {
    bWriteReg(tb::kRelease, 1);
    bWriteReg(tb::kCommit, 1);
    SetExpoTime(kShortFrameUs);
  }

  double TickMHz() const { return d_.tickMHz ? d_.tickMHz : 2 * clockMHz_; }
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
  void WriteReadout(uint8_t res) {
    if (d_.binSkipCodes) {
      const bool binned = res >= 1 && res <= 4;
      bWriteReg(tb::kBinned, binned ? 1 : 0);
      bWriteReg(tb::kReadout, binned ? BinSkipCode(res, Pl().skip != 0) : 0);
      return;
    }
    bWriteReg(tb::kBinned, res);
    bWriteReg(tb::kReadout, 0);
  }

  uint32_t BinOf(uint8_t res) const { return res < 5 && d_.bins[res] ? d_.bins[res] : 1; }

  // The frame in the board's packets: by rows, or from some versions on as
  // one stream.
  void WritePacketLayout(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    const bool stream = d_.streamPacketsFrom && fpgaVersion >= d_.streamPacketsFrom;
    const tb::Packets p = stream ? tb::StreamPackets(w, h, high) : tb::RowPackets(w, h, high);
    bWriteReg(tb::kPacketTail, p.tail);
    bWriteReg(tb::kPackets, static_cast<uint16_t>(p.count & 0xFFFF));
    bWriteReg(tb::kPacketsHigh, static_cast<uint16_t>(p.count >> 16));
  }

  // The line follows the window (the speed again, which re-applies the
  // exposure), then the commit and exposure and gain.
  void TakeWindow() {
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(100);
    bWriteReg(tb::kCommit, 1);
    Pl().CallExpoProcBoth();
  }

  // A window of w x h from (x, y), the sensor's rows f times the window's.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    const uint32_t f = BinOf(Resolution());
    if (d_.halfRowWindow) {
      SendPairRows(*this, RowList<6>(Row(tb::kCropTop, y), Row(tb::kCropHeight, f * h), Row(tb::kCropLeft, x),
                                     Row(tb::kCropWidth, w), Row(tb::kRowStart, f * y + 4),
                                     Row(tb::kFrameRows, (f * h) / 2 + 7)));
      TakeWindow();
      return;
    }
    WriteTable(RowList<6>(Row(tb::kCropTop, d_.topIsHeight ? h : y), Row(tb::kCropHeight, f * h), Row(tb::kCropLeft, x),
                          Row(tb::kCropWidth, w), Row(tb::kRowStart, f * y), Row(tb::kFrameRows, f * h + 12)));
    TakeWindow();
  }

  // The whole window of the models without regions, binned by the flag in
  // 0xA800, and the resolution's readout.
  void StartWindow(uint8_t res) {
    const uint32_t w = RowWidth(), h = RowHeight();
    winW_ = w;
    winH_ = h;
    const bool binned = res != 0;
    const uint32_t rows = binned ? 2 * h : h;
    WriteTable(RowList<6>(Row(tb::kCropTop, binned ? 1 : 0), Row(tb::kCropHeight, rows), Row(tb::kCropLeft, 0),
                          Row(tb::kCropWidth, w), Row(tb::kRowStart, 0), Row(tb::kFrameRows, rows + 8)));
    TakeWindow();
    bWriteReg(tb::kBinned, res);
    bWriteReg(tb::kReadout, 0);
  }

  const TrainedBoardDesc& d_;
  UsbModelConsts usb_ = SonyIoBoardConsts();
  double clockMHz_;
  uint32_t extra_ = d_.lineFromZero ? 0 : 16;  // the line value of the last speed
  uint32_t winW_ = 2048, winH_ = 2048;
};

}  // namespace

ICam* NewTrainedBoardCamera(const TrainedBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<TrainedBoardCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel

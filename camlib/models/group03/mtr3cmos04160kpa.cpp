// MTR3CMOS04160KPA: a colour 2032 x 2046 sensor (chip 0x1200) behind the
// board's bridge registers, read in full or binned 2 x 2 (the board reads
// twice the rows), with lines of 534 clocks of 50 MHz. Every start first
// trains the board's link to the sensor (up to ten attempts); a link that
// never trains fails the start. The frame rate follows the bandwidth and a
// precise value, the conversion gain chooses the black level's scale, many
// regions are read as row bands, and the board keeps frames in its memory
// at 0x5000-0x5800 (flushed through 0xE800), holds them back for triggers
// (0x7500: 0xFFFF free-running, 0 armed, 1 or the burst count) and runs an
// exposure sequencer. All writes are board registers, single or as
// register pairs.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/trace.h"
#include "device/pl_base.h"
#include "device/roi_list.h"
#include "host/clock.h"
#include "models/common/gain_code_table.h"
#include "models/common/packet_layout.h"
#include "models/group03/factories.h"
#include "models/group03/mtr3cmos04160kpa.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint32_t kLine = 534;                // clocks of a sensor line
constexpr uint64_t kFrameClock10 = 500000000;  // the 50 MHz clock in 0.1 Hz
using mtr3cmos04160kpa::kIoMHz;
constexpr uint32_t kSensorRows = 2046;
constexpr uint32_t kFirstFrame = 2060;  // the frame lengths before the first bandwidth
constexpr uint16_t kTrainings = 10;

// Board registers of this board.
constexpr uint16_t kMemoryFlush = 0xE800, kTriggerReset = 0xE400;
constexpr uint16_t kRelease = 0x7500;  // 0xFFFF free-running, 0 armed, 1 or n frames per trigger
constexpr uint16_t kApply = 0x7300;    // takes the timing written before it
constexpr uint16_t kTrain = 0x7100, kTrainStatus = 0x7E00, kTrainRetry = 0x6500;
constexpr uint16_t kCgMode = 0xAE00;
constexpr uint16_t kTrained = 3, kTraining = 1;
constexpr uint16_t kBlackLow = 0x1009, kBlackHigh = 0x100A;  // the black level's two words to the sensor
constexpr uint16_t kSensorStandby = 0x1000;                  // 1: the sensor in standby
constexpr uint16_t kMemorySlots = 0x5000;  // the frame memory's slots (0: real time); its sizes follow
constexpr uint16_t kRowMode = 0x8200, kColumnMode = 0x8400;  // both take the resolution's readout

constexpr SonyIoSensor IoSensor() {
  SonyIoSensor s;
  s.open = mtr3cmos04160kpa::kOpen;
  s.roi = {8, 4, kAllResolutions, 0, 0, 264, 32, false};
  return s;
}
constexpr SonyIoSensor kSensor = IoSensor();

using mtr3cmos04160kpa::kBlackBase, mtr3cmos04160kpa::kSetUp;

constexpr RegRow Pair(uint16_t reg, uint64_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// A class of its own: its link training, row-band regions and frame memory at its own
// registers are no rule the board description holds.
class Mtr3cmos04160kpa : public SonyIoBoard<Mtr3cmos04160kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kIoMHz;

  Mtr3cmos04160kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kIoBoardCaps | devcap::kHdrKb}); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Timing t = TimingOf(time, 2048);
    using mtr3cmos04160kpa::kExposureLowest;
    using mtr3cmos04160kpa::kExtraLines, mtr3cmos04160kpa::kLinesHigh, mtr3cmos04160kpa::kLinesLow;
    const RowList<11> rows(Pair(kExtraLines, t.extra), Pair(kLinesHigh, t.lines >> 16), Pair(kLinesLow, t.lines),
                           Pair(ioboard::kExposureHigh, t.clocks >> 32), Pair(ioboard::kExposureLow, t.clocks >> 16),
                           Pair(kExposureLowest, t.clocks), Pair(ioboard::kFramePeriodHigh, 0),
                           Pair(ioboard::kFramePeriodHighLater, t.tail >> 16), Pair(ioboard::kFramePeriodLow, t.tail),
                           Pair(ioboard::kShutterHigh, t.tail >> 16), Pair(ioboard::kShutterLow, t.tail));
    return SendPairRows(*this, rows);
  }

  // HDR mode has one fixed setting whatever the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const gaincodes::CodeWords w = gaincodes::WordsOf(gaincodes::GainCode(gain), Pl().GetCG() == 2);
    using mtr3cmos04160kpa::kGainHigh, mtr3cmos04160kpa::kGainLow;
    return SendPairRows(*this, RowList<2>(Pair(kGainHigh, w.high), Pair(kGainLow, w.low)));
  }

  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (!triggerMode) return (hr = DdrFlush()) < 0 ? hr : S_OK;
    if ((hr = SetSensorTrigger(1)) < 0) return hr;
    Io().WriteTriggerSource(5);
    bWriteReg(kRelease, 1);
    bWriteReg(kApply, 1);
    SetExpoTime(100);
    Io().SetTriggerSource(Io().triggerSource);
    host::SleepMs(5);
    Pl().CallExpoProcBoth();
    return (hr = DdrFlush()) < 0 ? hr : S_OK;
  }

  // The frame memory is held while the sample width changes and resized
  // through the bandwidth.
  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(kMemoryFlush, 1);
    bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0);
    SetBandwidth(Pl().bandwidth, true);
    host::SleepMs(1);
    bWriteReg(kMemoryFlush, 0);
  }

  void SetTriggerMode() override { SonyIoBoardBase::SetTriggerMode(); }  // 22

  // 0xFFFF leaves trigger mode on the board, 0 re-arms it, any other count
  // is a burst, released at once when software triggers are accepted.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return (hr = SetSensorTrigger(0)) < 0 ? hr : S_OK;
    if (count == 0) {
      if ((hr = bLegacyInit(0)) < 0) return hr;
      host::SleepMs(10);
      if ((hr = SetSensorTrigger(0)) < 0) return hr;
      host::SleepMs(10);
      if ((hr = SetSensorTrigger(1)) < 0 || (hr = DdrFlush()) < 0 || (hr = bLegacyInit(3)) < 0) return hr;
      host::SleepMs(10);
      return S_OK;
    }
    if ((hr = bWriteReg(ioboard::kTriggerCount, count)) < 0) return hr;
    Io().reg03 = count;
    if (triggerMode && (hr = bWriteReg(kRelease, count)) < 0) return hr;
    if (Io().triggerSource == 5 || Mixed()) return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
    return S_OK;
  }

  HRESULT SetRoiN(const RECT* rects, uint32_t count) override {  // 24
    RECT bounding{};
    return ValidateRoiN(&bounding, rects, count, 1, 1, 8, 1);
  }

  // The conversion gain, then the black level again at the scale it takes.
  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(kCgMode, static_cast<uint16_t>(mode & 0xFF));
    SetBlackLevel(Pl().blackLevel);
    return Pl().CallExpoProcBoth();
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint32_t d = HighBitDepth() ? level : (uint32_t{level} << 4) & 0xFFFF;
    bWriteReg(kBlackLow, static_cast<uint16_t>((Pl().IsLcg() ? 256u : 4u) * (d & 0x3F) + 0x8000));
    return bWriteReg(kBlackHigh, static_cast<uint16_t>((d >> 6) + kBlackBase));
  }

  HRESULT DdrFlush() override {  // 49
    HRESULT hr = bWriteReg(kMemoryFlush, 1);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = bFifoReset()) < 0) return hr;
    host::SleepMs(30);
    hr = bWriteReg(kMemoryFlush, 0);
    host::SleepMs(1);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(kMemorySlots, on ? 0 : slots_);
  }

  uint32_t GetMaxFrameRate() override {  // 51
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{bandwidthFrame_} * kLine));
  }

  // The shortest frame of the window (the USB 2.0 link's own otherwise),
  // stretched by the bandwidth; the frame memory follows the window.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool binned = Resolution() == 1;
    minFrame_ = (binned ? 2 * winH_ : winH_) + 12;
    SetDdrFrame(winW_, winH_);
    if (!Link()) minFrame_ = binned ? 2938 : 11712;
    const uint32_t p = percent & 0xFF;
    const uint32_t frame = p ? minFrame_ * 100u / p : 0xFFFE;
    bandwidthFrame_ = std::clamp<uint32_t>(frame, 1, 0xFFFE);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT ResetTrigger() override {  // 57
    const HRESULT hr = bWriteReg(kTriggerReset, 0);
    return triggerMode ? bWriteReg(kTriggerReset, 1) : hr;
  }

  // The sequencer's entry: its lines, clocks and tail in the entry's own
  // registers, the tail counted from 2060 lines.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const Timing t = TimingOf(time, 2060);
    using namespace mtr3cmos04160kpa;
    const RowList<7> rows(Pair(ioboard::kSequencerIndex, index), Pair(kSequencerTailHigh, t.tail >> 16),
                          Pair(kSequencerTailLow, t.tail), Pair(ioboard::kSequencerTimeHigh, t.lines >> 16),
                          Pair(ioboard::kSequencerTimeLow, t.lines), Pair(kSequencerClocksHigh, t.clocks >> 16),
                          Pair(kSequencerClocksLow, t.clocks));
    return SendPairRows(*this, rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const RowList<2> rows(Pair(ioboard::kSequencerIndex, index),
                          Pair(ioboard::kSequencerGain, gaincodes::GainCode(gain) + 1u));
    return SendPairRows(*this, rows);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 155: row bands counted from the sensor's bottom edge, read as one
  // window of their enclosing rectangle.
  HRESULT WriteRoiN(const RECT* rects, uint32_t count, const RECT* bounding) override {
    if (!count || !rects || !bounding) {
      SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
      SetBandwidth(Pl().bandwidth, true);
    } else {
      const RECT& b = *bounding;
      using namespace mtr3cmos04160kpa;
      std::vector<RegRow> rows = {Pair(kBandReset, 0), Pair(kBandReset, 1),
                                  Pair(kTrainRetry, 2045 - rects[count - 1].top)};
      for (uint32_t i = 0; i < count; ++i) {
        rows.push_back(Pair(kBandStart, kSensorRows - rects[i].bottom));
        rows.push_back(Pair(kBandRows, rects[i].bottom - rects[i].top));
      }
      const uint32_t h = static_cast<uint32_t>(b.bottom - b.top), w = static_cast<uint32_t>(b.right - b.left);
      rows.insert(rows.end(), {Pair(ioboard::kCropHeight, h), Pair(ioboard::kCropLeft, static_cast<uint32_t>(b.left)),
                               Pair(ioboard::kCropWidth, w), Pair(kWindowTop, kSensorRows - rects[0].bottom),
                               Pair(kFrameRows, h + 12)});
      SendPairRows(*this, rows.data(), static_cast<uint16_t>(rows.size()));
      winW_ = w;
      winH_ = h;
    }
    SetBandwidth(Pl().bandwidth, true);
    bWriteReg(kApply, 1);
    Pl().CallExpoProcBoth();
    DdrFlush();
    return S_OK;
  }

  // 156: the rectangle (all zero: the whole frame), offsets from the left
  // and the top.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    SetBandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // The I/O part's frames per trigger: in trigger mode the board releases
  // that many at once too.
  HRESULT SetBurstCounter(uint16_t frames) {
    if (!frames) return E_INVALIDARG;
    HRESULT hr = bWriteReg(ioboard::kTriggerCount, frames);
    if (hr < 0) return hr;
    Io().reg03 = frames;
    return triggerMode ? bWriteReg(kRelease, frames) : S_OK;
  }

  // The sample width, the sensor's set-up, the link trained, then the
  // resolution's window and readout, the conversion gain and the board's
  // processor; the stream starts last.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    for (const RegRow& r : kSetUp) bWriteReg(r.reg, r.value);
    if ((hr = TrainLink()) < 0) return hr;
    bWriteReg(kApply, 1);
    WriteModeTable();
    bWriteReg(kCgMode, Pl().GetCG());
    bVenReq91();
    IspSetup(4, 2);
    return bWriteReg(ioboard::kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(ioboard::kGate, 0);
    return bWriteReg(kSensorStandby, 1);
  }

  // The still's readout written with the frames held, then free-running
  // again; the link stays trained.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(kRelease, 1);
    bWriteReg(kApply, 1);
    Pl().CallExpoProcBoth();
    WriteModeTable();
    bWriteReg(kRelease, 0xFFFF);
    bWriteReg(kApply, 1);
    return Pl().CallExpoProcBoth();
  }

 protected:
  // On: the board armed and the frame memory flushed before the I/O unit
  // takes triggers; off: the I/O unit first, then the board free-running.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (on) {
      if ((hr = bWriteReg(kRelease, 0)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = DdrFlush()) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, on)) < 0) return hr;
      return S_OK;
    }
    if ((hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(kRelease, 0)) < 0 || (hr = bWriteReg(kRelease, 0xFFFF)) < 0 || (hr = bWriteReg(kApply, 1)) < 0)
      return hr;
    Pl().CallExpoProcBoth();
    return S_OK;
  }

  // Into a trigger mode the board takes one frame per trigger with a
  // short first exposure; every switch ends with the memory flushed.
  void AfterTriggerSwitch(bool) override {
    if (triggerMode == 1 || triggerMode == 2) {
      bWriteReg(kRelease, 1);
      bWriteReg(kApply, 1);
      SetExpoTime(100);
      Pl().CallExpoProcBoth();
    }
    DdrFlush();
    host::SleepMs(50);
  }

 private:
  struct Timing {
    uint64_t clocks;
    uint32_t lines;  // at least 1
    uint32_t extra;  // lines the frame runs past its shortest
    uint32_t tail;   // clocks of the frame after the exposure
  };

  // An exposure of `time` us in the frame of the precise frame rate, the
  // tail counted from `base` lines.
  Timing TimingOf(uint32_t time, uint32_t base) {
    Timing t{};
    t.clocks = static_cast<uint64_t>(time * kIoMHz);
    const auto lines = static_cast<uint32_t>((uint64_t{time} * 50 + kLine / 2) / kLine);
    // A precise value of 0 (none set yet) leaves the shortest frame.
    const uint64_t rate = Pl().preciseRate;
    const uint64_t v = rate ? kFrameClock10 / (rate * kLine) : 0;
    const uint32_t frame = static_cast<uint32_t>(std::max<uint64_t>(v, minFrame_));
    t.extra = lines <= frame ? frame - minFrame_ : 0;
    const uint64_t tail =
        uint64_t{lines} < uint64_t{t.extra} + base ? (uint64_t{t.extra} + base + 1 - lines) * kLine : kLine;
    t.tail = static_cast<uint32_t>(std::min<uint64_t>(tail, 0xFFFFFFFFu));
    t.lines = lines ? lines : 1;
    return t;
  }

  // Up to ten trainings: the board reports 3 once trained, 1 while it
  // still trains (asked once more); from the second failed training on
  // the link is reset before the next.
  HRESULT TrainLink() {
    uint16_t status = 0;
    for (uint16_t attempt = 1;; ++attempt) {
      status = 0;
      bWriteReg(kTrain, 1);
      host::SleepMs(10);
      bReadReg(kTrainStatus, &status);
      if (status == kTrained) {
        host::SleepMs(2);
        return S_OK;
      }
      if (status == kTraining) {
        host::SleepMs(2);
        bReadReg(kTrainStatus, &status);
        if (status == kTrained) return S_OK;
      }
      if (attempt == kTrainings) break;
      if (attempt >= 2) {
        bWriteReg(kTrainRetry, 1);
        host::SleepMs(2);
        bWriteReg(kTrain, 1);
      }
    }
    LOG_ERROR("%s: train state timeout, %hu", "InitSensor", status);
    return kChipTimeout;
  }

  // The resolution's whole window and its readout mode.
  HRESULT WriteModeTable() {
    const uint16_t res = Resolution();
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    bWriteReg(kRowMode, res);
    return bWriteReg(kColumnMode, res);
  }

  // A window of w x h from (x, y); binned, the board reads twice the rows.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    const bool binned = Resolution() == 1;
    const uint32_t rows = binned ? 2u * h : h, top = binned ? 2u * y : y;
    using namespace mtr3cmos04160kpa;
    const RowList<10> list(Pair(ioboard::kCropTop, y), Pair(ioboard::kCropHeight, rows),
                           Pair(ioboard::kCropLeft, x + 4u), Pair(ioboard::kCropWidth, w), Pair(kWindowTop, top),
                           Pair(kFrameRows, rows + 12), Pair(kWindowBottom, top + rows - 1), Pair(kRowOffset, 0),
                           Pair(kReadTop, top), Pair(kReadRows, rows));
    SendPairRows(*this, list);
    SetBandwidth(Pl().bandwidth, true);
    host::SleepMs(100);
    bWriteReg(kApply, 1);
    Pl().CallExpoProcBoth();
    DdrFlush();
  }

  // The frame memory for w x h frames with the board's 4104 bytes of
  // trailer, then the frame in packets: 512 samples (256 at 16 bits) and a
  // rest in 8-byte units.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    const uint32_t pixels = (w & 0xFFFF) * (h & 0xFFFF);
    const uint32_t bytes = pixels * (high ? 2 : 1) + 4104;
    slots_ = static_cast<uint16_t>(512000000u / bytes - 1);
    const uint32_t total = uint32_t{slots_} * bytes;
    const RowList<5> rows(
        Pair(kMemorySlots, realtime_ ? 0 : slots_), Pair(mtr3cmos04160kpa::kSlotBytesLow, bytes & 0xFFF8),
        Pair(mtr3cmos04160kpa::kSlotBytesHigh, bytes >> 16), Pair(mtr3cmos04160kpa::kMemoryBytesLow, total),
        Pair(mtr3cmos04160kpa::kMemoryBytesHigh, total >> 16));
    SendPairRows(*this, rows);
    const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w & 0xFFFF, h & 0xFFFF, high ? 2 : 1);
    bWriteReg(ioboard::kPacketTail, p.tail);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    return bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  uint32_t minFrame_ = kFirstFrame;
  uint32_t bandwidthFrame_ = kFirstFrame;
  uint32_t winW_ = 2032, winH_ = kSensorRows;
  StillReturn still_;
};

}  // namespace

ICam* CreateMtr3cmos04160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos04160kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel

// The family camera of the link-trained chip-0x1200 boards
// (trained_1200_desc.h): every start first trains the board's link to the
// sensor (up to ten attempts) and fails with 0x8007001F when it never
// trains; the frame rate follows the bandwidth and a precise value, the
// conversion gain chooses the black level's scale, many regions are read as
// row bands, and the board keeps frames in its memory (flushed through
// 0xE800), holds them back for triggers and runs an exposure sequencer. All
// writes are board registers, single or as register pairs.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/trace.h"
#include "device/pl_base.h"
#include "device/roi_list.h"
#include "host/clock.h"
#include "models/boards/board1200_io_map.h"
#include "models/boards/trained1200_io_map.h"
#include "models/common/board_training.h"
#include "models/common/gain_code_table.h"
#include "models/common/memory_hold_board.h"
#include "models/common/trained_1200_desc.h"
#include "models/common/trained_board_desc.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace m = mtr3cmos04160kpa;
namespace t12 = trained1200io;
namespace tb = trainedboard;

constexpr uint32_t kLine = 534;                // clocks of a sensor line
constexpr uint64_t kFrameClock10 = 500000000;  // the 50 MHz clock in 0.1 Hz
constexpr double kIoMHz = 50.0;
constexpr uint32_t kFirstFrame = 2060;  // the frame lengths before the first bandwidth

// The sensor's black level in two words behind the board's bridge, and
// the high word's base.
constexpr uint16_t kBlackLow = tb::Sensor(0x09), kBlackHigh = tb::Sensor(0x0A);
constexpr uint16_t kBlackBase = 0xA0F2;
// The EEPROM's HDR defaults: a marker, then K, B and the threshold, big-endian.
constexpr uint32_t kHdrMarkerAt = 0x48, kHdrDefaultsAt = 0x4B;
constexpr uint8_t kHdrMarker[3] = {0x4B, 0x4B, 0x4A};

// A class, not a model: the family camera that runs every Trained1200Desc.
class Trained1200Camera : public SonyIoBoard<Trained1200Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kIoMHz;

  Trained1200Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Trained1200Desc& desc)
      : SonyIoBoard(desc.sensor, model, cfg, path), d_(desc), winW_(desc.columns), winH_(desc.rows) {}

  // PlBase 1: the open with its chip check, then on the later board the
  // EEPROM's HDR defaults (a missing marker or a failed read skips them)
  // before its version word, whose read is the open's result.
  HRESULT OpenUSB() override {
    HRESULT hr = OpenBoard();
    if (hr < 0 || !d_.hdrDefaults) return hr;
    uint8_t marker[3] = {}, block[6] = {};
    if (ReadEEPROM(kHdrMarkerAt, marker, 3) >= 0 && std::equal(marker, marker + 3, kHdrMarker) &&
        ReadEEPROM(kHdrDefaultsAt, block, 6) >= 0) {
      const auto word = [&](int i) { return static_cast<uint16_t>(block[i] << 8 | block[i + 1]); };
      Pl().SetDefHdr(word(0), word(2), word(4));
    }
    return bReadReg(tb::kVersionRegister, &fpgaVersion);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {d_.caps}); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Timing t = TimingOf(time, d_.exposureTailBase ? d_.exposureTailBase : bandwidthFrame_);
    const RowList<11> rows(Pair(d_.extraLines, t.extra), Pair(m::kLinesHigh, t.lines >> 16), Pair(d_.linesLow, t.lines),
                           Pair(ioboard::kExposureHigh, t.clocks >> 32), Pair(ioboard::kExposureLow, t.clocks >> 16),
                           Pair(m::kExposureLowest, t.clocks), Pair(ioboard::kFramePeriodHigh, 0),
                           Pair(ioboard::kFramePeriodHighLater, t.tail >> 16), Pair(ioboard::kFramePeriodLow, t.tail),
                           Pair(ioboard::kShutterHigh, t.tail >> 16), Pair(ioboard::kShutterLow, t.tail));
    return SendPairRows(*this, rows);
  }

  // HDR mode has one fixed setting whatever the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const gaincodes::CodeWords w = gaincodes::WordsOf(GainCodeOf(gain), Pl().GetCG() == 2);
    return SendPairRows(*this, RowList<2>(Pair(tb::kCodeHigh, w.high), Pair(tb::kCodeLow, w.low)));
  }

  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (!triggerMode) return (hr = DdrFlush()) < 0 ? hr : S_OK;
    if ((hr = SetSensorTrigger(1)) < 0) return hr;
    Io().WriteTriggerSource(5);
    bWriteReg(d_.release, 1);
    bWriteReg(d_.apply, 1);
    SetExpoTime(100);
    Io().SetTriggerSource(Io().triggerSource);
    host::SleepMs(5);
    Pl().CallExpoProcBoth();
    return (hr = DdrFlush()) < 0 ? hr : S_OK;
  }

  // The frame memory is held while the sample width changes and resized
  // through the bandwidth.
  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(tb::kMemoryHold, 1);
    bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0);
    SetBandwidth(Pl().bandwidth, true);
    host::SleepMs(1);
    bWriteReg(tb::kMemoryHold, 0);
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
    if (triggerMode && (hr = bWriteReg(d_.release, count)) < 0) return hr;
    if (Io().triggerSource == 5 || Mixed()) return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
    return S_OK;
  }

  HRESULT SetRoiN(const RECT* rects, uint32_t count) override {  // 24
    RECT bounding{};
    return ValidateRoiN(&bounding, rects, count, 1, 1, 8, 1);
  }

  // The conversion gain, then the black level again at the scale it takes.
  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(tb::kCgMode, static_cast<uint16_t>(mode & 0xFF));
    SetBlackLevel(Pl().blackLevel);
    return Pl().CallExpoProcBoth();
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint32_t d = HighBitDepth() ? level : (uint32_t{level} << 4) & 0xFFFF;
    bWriteReg(kBlackLow, static_cast<uint16_t>((Pl().IsLcg() ? 256u : 4u) * (d & 0x3F) + 0x8000));
    return bWriteReg(kBlackHigh, static_cast<uint16_t>((d >> 6) + kBlackBase));
  }

  // The later board pauses by holding its frames: in video mode one frame
  // a trigger of 100 us until resumed; the stream halted around either.
  HRESULT Pause(bool pause) override {  // 48
    if (!d_.pauseHoldsFrames) return CSonyCmos::Pause(pause);
    if (triggerMode) {
      bLegacyInit(pause ? 0 : 3);
      return S_OK;
    }
    bLegacyInit(0);
    if (pause) {
      SetSensorTrigger(1);
      bWriteReg(d_.release, 1);
      bWriteReg(d_.apply, 1);
      SetExpoTime(100);
    } else {
      SetSensorTrigger(0);
    }
    bLegacyInit(3);
    return S_OK;
  }

  HRESULT DdrFlush() override {  // 49
    HRESULT hr = bWriteReg(tb::kMemoryHold, 1);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = bFifoReset()) < 0) return hr;
    host::SleepMs(30);
    hr = bWriteReg(tb::kMemoryHold, 0);
    host::SleepMs(1);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(t12::kMemorySlots, on ? 0 : slots_);
  }

  // The frame's clock over the bandwidth's frame; a slow link's rows a
  // second limit the later board's USB 2.0 row too.
  uint32_t GetMaxFrameRate() override {  // 51
    const auto rate = static_cast<uint32_t>(kFrameClock10 / (uint64_t{bandwidthFrame_} * kLine));
    if (!d_.slowRateBytes || Link() || !winH_) return rate;
    const uint32_t bytes = HighBitDepth() ? d_.slowRateBytes / 2 : d_.slowRateBytes;
    return std::min(rate, static_cast<uint32_t>(bytes / (uint64_t{winH_} * 2048)));
  }

  // The shortest frame of the window (the USB 2.0 link's own where the
  // board has one), stretched by the bandwidth; the frame memory follows
  // the window.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool binned = Resolution() == 1;
    minFrame_ = (binned ? 2 * winH_ : winH_) + 12;
    SetDdrFrame(winW_, winH_);
    if (!Link() && d_.slowFrame[binned ? 1 : 0]) minFrame_ = d_.slowFrame[binned ? 1 : 0];
    const uint32_t p = percent & 0xFF;
    const uint32_t frame = p ? minFrame_ * 100u / p : 0xFFFE;
    bandwidthFrame_ = std::clamp<uint32_t>(frame, 1, 0xFFFE);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSharpen(int32_t strength) override {  // 55
    if (!d_.filters) return CSonyCmos::SetSharpen(strength);
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(strength) / 3);
    return SendPairRows(*this, RowList<2>(Pair(t12::kSharpenA, v), Pair(t12::kSharpenB, v)));
  }

  // The tables of the level and the value CalcDenoiseTable gives with them.
  HRESULT SetDenoise(int32_t level) override {  // 56
    if (!d_.filters) return CSonyCmos::SetDenoise(level);
    int16_t weights[64] = {}, kernel[25] = {};
    const int last = CalcDenoiseTable(static_cast<uint8_t>(level), weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (const RegRow& r : boardfilters::DenoiseRowsAt(memoryhold::kDenoise1d, memoryhold::kDenoise2d, weights, kernel))
      rows.Add(r);
    rows.Add(Pair(t12::kDenoiseLevel, static_cast<uint32_t>(last)));
    return SendPairRows(*this, rows);
  }

  HRESULT ResetTrigger() override {  // 57
    const HRESULT hr = bWriteReg(tb::kTriggerReset, 0);
    return triggerMode ? bWriteReg(tb::kTriggerReset, 1) : hr;
  }

  // The sequencer's entry: its lines, clocks and tail in the entry's own
  // registers, the tail counted from 2060 lines.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const Timing t = TimingOf(time, kFirstFrame);
    const RowList<7> rows(Pair(ioboard::kSequencerIndex, index), Pair(d_.sequencerTailHigh, t.tail >> 16),
                          Pair(d_.sequencerTailLow, t.tail), Pair(ioboard::kSequencerTimeHigh, t.lines >> 16),
                          Pair(ioboard::kSequencerTimeLow, t.lines), Pair(m::kSequencerClocksHigh, t.clocks >> 16),
                          Pair(m::kSequencerClocksLow, t.clocks));
    return SendPairRows(*this, rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const RowList<2> rows(Pair(ioboard::kSequencerIndex, index), Pair(ioboard::kSequencerGain, GainCodeOf(gain) + 1u));
    return SendPairRows(*this, rows);
  }

  HRESULT SetHdrKb(uint32_t k, uint32_t b) override {  // 98
    if (!d_.filters) return CSonyCmos::SetHdrKb(k, b);
    return SendPairRows(*this, RowList<2>(Pair(t12::kHdrK, static_cast<uint32_t>(k * 1.28)), Pair(t12::kHdrB, b)));
  }

  HRESULT SetHdrThreshold(uint32_t threshold) override {  // 99
    if (!d_.filters) return CSonyCmos::SetHdrThreshold(threshold);
    return bWriteReg(t12::kHdrThreshold, static_cast<uint16_t>(threshold));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 155: row bands counted from the sensor's bottom edge, read as one
  // window of their enclosing rectangle. No rectangle: the resolution's
  // whole window (an empty enclosing rectangle keeps it).
  HRESULT WriteRoiN(const RECT* rects, uint32_t count, const RECT* bounding) override {
    const RECT b = bounding ? *bounding : RECT{};
    if (!count || !rects) {
      SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
      SetBandwidth(Pl().bandwidth, true);
    } else {
      std::vector<RECT> bands(rects, rects + count);
      if (d_.sortBands)
        std::sort(bands.begin(), bands.end(), [](const RECT& x, const RECT& y) { return x.top > y.top; });
      const int32_t rows = static_cast<int32_t>(d_.rows);
      std::vector<RegRow> list;
      list.reserve(8 + 2 * size_t{count});
      list.insert(list.end(), {Pair(m::kBandReset, 0), Pair(m::kBandReset, 1),
                               Pair(t12::kBandLast, static_cast<uint32_t>(rows - 1 - bands.back().top))});
      for (const RECT& r : bands) {
        list.push_back(Pair(m::kBandStart, static_cast<uint32_t>(rows - r.bottom)));
        list.push_back(Pair(m::kBandRows, static_cast<uint32_t>(r.bottom - r.top)));
      }
      const uint32_t h = static_cast<uint32_t>(b.bottom - b.top), w = static_cast<uint32_t>(b.right - b.left);
      list.insert(list.end(), {Pair(ioboard::kCropHeight, h), Pair(ioboard::kCropLeft, static_cast<uint32_t>(b.left)),
                               Pair(ioboard::kCropWidth, w),
                               Pair(m::kWindowTop, static_cast<uint32_t>(rows - bands.front().bottom)),
                               Pair(d_.frameRows, h + 12)});
      SendPairRows(*this, list.data(), static_cast<uint16_t>(list.size()));
    }
    if (b.right > b.left && b.bottom > b.top) {
      winW_ = static_cast<uint32_t>(b.right - b.left);
      winH_ = static_cast<uint32_t>(b.bottom - b.top);
    }
    SetBandwidth(Pl().bandwidth, true);
    bWriteReg(d_.apply, 1);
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
    return triggerMode ? bWriteReg(d_.release, frames) : S_OK;
  }

  // The sample width, the sensor's set-up, the link trained, then the
  // resolution's window and readout, the conversion gain and (on the
  // earlier board) the board's processor; the stream starts last.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    for (uint8_t i = 0; i < d_.setUpCount; ++i) bWriteReg(d_.setUp[i].reg, d_.setUp[i].value);
    const tb::Training training = {d_.train, 10, 0, 2, 0, 0, true, 0, 0, d_.trainRetry};
    if ((hr = tb::TrainLink(*this, training, 1)) < 0) return hr;
    bWriteReg(d_.apply, 1);
    WriteModeTable();
    bWriteReg(tb::kCgMode, Pl().GetCG());
    bVenReq91();
    if (d_.ispSetup) IspSetup(4, 2);
    return bWriteReg(ioboard::kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(ioboard::kGate, 0);
    return bWriteReg(tb::Sensor(0), 1);
  }

  // The still's readout written with the frames held, then free-running
  // again; the link stays trained.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(d_.release, 1);
    bWriteReg(d_.apply, 1);
    Pl().CallExpoProcBoth();
    WriteModeTable();
    bWriteReg(d_.release, 0xFFFF);
    bWriteReg(d_.apply, 1);
    return Pl().CallExpoProcBoth();
  }

 protected:
  // On: the board armed and the frame memory flushed before the I/O unit
  // takes triggers; off: the I/O unit first, then the board free-running.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (on) {
      if ((hr = bWriteReg(d_.release, 0)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = DdrFlush()) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, on)) < 0) return hr;
      return S_OK;
    }
    if ((hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(d_.release, 0)) < 0 || (hr = bWriteReg(d_.release, 0xFFFF)) < 0 ||
        (hr = bWriteReg(d_.apply, 1)) < 0)
      return hr;
    Pl().CallExpoProcBoth();
    return S_OK;
  }

  // Into a trigger mode the board takes one frame per trigger with a
  // short first exposure; every switch ends with the memory flushed.
  void AfterTriggerSwitch(bool) override {
    if (triggerMode == 1 || triggerMode == 2) {
      bWriteReg(d_.release, 1);
      bWriteReg(d_.apply, 1);
      SetExpoTime(100);
      Pl().CallExpoProcBoth();
    }
    DdrFlush();
    host::SleepMs(50);
  }

 private:
  uint8_t GainCodeOf(uint16_t gain) const {
    return d_.gainFloor10 ? gaincodes::GainCodeFloor10(gain) : gaincodes::GainCode(gain);
  }

  struct Timing {
    uint64_t clocks;
    uint32_t lines;  // at least 1
    uint32_t extra;  // lines the frame runs past its shortest
    uint32_t tail;   // clocks of the frame after the exposure
  };

  // An exposure of `time` us in the frame of the precise frame rate (at
  // least the shortest frame), the tail counted from `base` lines.
  Timing TimingOf(uint32_t time, uint32_t base) {
    Timing t{};
    t.clocks = static_cast<uint64_t>(time * kIoMHz);
    const auto lines = static_cast<uint32_t>((uint64_t{time} * 50 + kLine / 2) / kLine);
    // A precise value of 0 (none set yet) leaves the shortest frame.
    const uint64_t rate = Pl().preciseRate;
    const uint64_t v = rate ? kFrameClock10 / (rate * kLine) : 0;
    const uint32_t shortest = d_.exposureTailBase ? minFrame_ : bandwidthFrame_;
    const uint32_t frame = static_cast<uint32_t>(std::max<uint64_t>(v, shortest));
    t.extra = lines <= frame ? frame - shortest : 0;
    const uint64_t tail =
        uint64_t{lines} < uint64_t{t.extra} + base ? (uint64_t{t.extra} + base + 1 - lines) * kLine : kLine;
    t.tail = static_cast<uint32_t>(std::min<uint64_t>(tail, 0xFFFFFFFFu));
    t.lines = lines ? lines : 1;
    return t;
  }

  // The resolution's whole window and its readout mode.
  HRESULT WriteModeTable() {
    const uint16_t res = Resolution();
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    bWriteReg(tb::kBinned, res);
    return bWriteReg(tb::kReadout, d_.columnModeByRes ? res : 0);
  }

  // A window of w x h from (x, y); binned, the board reads twice the rows.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    const bool binned = Resolution() == 1;
    const uint32_t rows = binned ? 2u * h : h, top = binned ? 2u * y : y;
    if (d_.windowAsBand) {
      const RowList<13> list(
          Pair(ioboard::kCropHeight, rows), Pair(ioboard::kCropLeft, x), Pair(ioboard::kCropWidth, w),
          Pair(m::kWindowTop, top), Pair(d_.frameRows, rows + 12), Pair(t12::kSensorWindow, 1),
          Pair(t12::kSensorWindowTop, top), Pair(t12::kSensorWindowRows, rows), Pair(t12::kBandLast, top + rows - 1),
          Pair(m::kBandReset, 0), Pair(m::kBandReset, 1), Pair(m::kBandStart, top), Pair(m::kBandRows, rows));
      SendPairRows(*this, list);
    } else {
      const RowList<10> list(Pair(ioboard::kCropTop, y), Pair(ioboard::kCropHeight, rows),
                             Pair(ioboard::kCropLeft, x + 4u), Pair(ioboard::kCropWidth, w), Pair(m::kWindowTop, top),
                             Pair(d_.frameRows, rows + 12), Pair(m::kWindowBottom, top + rows - 1),
                             Pair(m::kRowOffset, 0), Pair(m::kReadTop, top), Pair(m::kReadRows, rows));
      SendPairRows(*this, list);
    }
    SetBandwidth(Pl().bandwidth, true);
    host::SleepMs(100);
    bWriteReg(d_.apply, 1);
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
    const RowList<5> rows(Pair(t12::kMemorySlots, realtime_ ? 0 : slots_), Pair(m::kSlotBytesLow, bytes & 0xFFF8),
                          Pair(m::kSlotBytesHigh, bytes >> 16), Pair(m::kMemoryBytesLow, total),
                          Pair(m::kMemoryBytesHigh, total >> 16));
    SendPairRows(*this, rows);
    const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w & 0xFFFF, h & 0xFFFF, high ? 2 : 1);
    bWriteReg(ioboard::kPacketTail, p.tail);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    return bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  const Trained1200Desc& d_;
  uint32_t minFrame_ = kFirstFrame;
  uint32_t bandwidthFrame_ = kFirstFrame;
  uint32_t winW_, winH_;
  StillReturn still_;
};

}  // namespace

ICam* NewTrained1200Camera(const Trained1200Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Trained1200Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel

// The camera of the link-trained chip-0x1200 boards (trained_1200_desc.h):
// the generic camera on the Sony I/O-line board with a sensor of its own,
// compiled once; a model is its description. Every start first trains the
// board's link to the sensor (up to ten attempts) and fails with 0x8007001F
// when it never trains; the frame rate follows the bandwidth and a precise
// value, the conversion gain chooses the black level's scale, many regions
// are read as row bands, and the board keeps frames in its memory (flushed
// through 0xE800), holds them back for triggers at its release gate (whose
// counts the board runs, a re-arm's first failure ending it with the stream
// held) and runs an exposure sequencer. All writes are board registers,
// single or as register pairs. No named rule holds it: the training, the
// exposure's tail after the bandwidth's frame, the window and its frame
// memory, the bands. The sensor runs the board's open (the later board's
// EEPROM HDR defaults), trigger switch, capability word, filters, HDR
// threshold and frame holding pause in the board's place (IoSensorSteps).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/hresult.h"
#include "device/roi_list.h"
#include "host/clock.h"
#include "models/boards/board1200_io_map.h"
#include "models/boards/trained1200_io_map.h"
#include "models/common/board_training.h"
#include "models/common/gain_code_table.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sony_io_camera.h"
#include "models/common/trained_1200_desc.h"
#include "models/common/trained_board_desc.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace m = mtr3cmos04160kpa;
namespace t12 = trained1200io;
namespace tb = trainedboard;

constexpr uint32_t kLine = 534;                // clocks of a sensor line
constexpr uint64_t kFrameClock10 = 500000000;  // the 50 MHz clock in 0.1 Hz
constexpr double kIoMHz = 50.0;
constexpr double kTrailerTickMHz = 100.0;
constexpr uint32_t kFirstFrame = 2060;  // the frame lengths before the first bandwidth
constexpr uint8_t kSoftwareSource = 5;
constexpr uint8_t kHdr = 2;
constexpr uint32_t kShortFrameUs = 100;  // the exposure of a trigger mode's first frame

// The sensor's black level in two words behind the board's bridge, and
// the high word's base.
constexpr uint16_t kBlackLow = tb::Sensor(0x09), kBlackHigh = tb::Sensor(0x0A);
constexpr uint16_t kBlackBase = 0xA0F2;
// The EEPROM's HDR defaults: a marker, then K, B and the threshold, big-endian.
constexpr uint32_t kHdrMarkerAt = 0x48, kHdrDefaultsAt = 0x4B;
constexpr uint8_t kHdrMarker[3] = {0x4B, 0x4B, 0x4A};

// The chip check and regions of the description, the 50 MHz clock, the
// version the open read, the frame memory flushed while held and its slot
// count where real time writes it.
SonyIoBoardDesc Trained1200Board(const Trained1200Desc& t) {
  SonyIoBoardDesc d;
  d.io = t.sensor;
  d.clockMHz = kIoMHz;
  d.tickMHz = kTrailerTickMHz;
  d.storedVersion = true;
  d.flushHeld = true;
  d.memoryHold = tb::kMemoryHold;
  d.memory[0] = t12::kMemorySlots;
  d.trigger = IoTriggerForm::kReleaseGate;
  IoReleaseGate& g = d.releaseGate;
  g.gate = t.release;
  g.apply = t.apply;
  g.freeRunWrites = true;
  g.burstExposureAgain = false;
  g.rearmFreesFirst = true;
  g.failures = IoGateFailures::kStops;
  return d;
}

// The link training (ten attempts), the exposure's tail after the
// bandwidth's frame and regions read as row bands are no named rule.
class Trained1200Sensor final : public IoLineSensor, public IoSensorSteps {
 public:
  Trained1200Sensor(const Trained1200Desc& d, SonyIoLineBoard& board)
      : IoLineSensor(board), cam_(board.Cam()), d_(d), winW_(d.columns), winH_(d.rows) {
    board.TakeSteps(*this);
  }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // The open with its chip check, then on the later board the EEPROM's HDR
  // defaults (a missing marker or a failed read skips them) before its
  // version word, whose read is the open's result.
  bool Open(UsbModelConsts&, HRESULT* out) override {
    *out = OpenBoard();
    return true;
  }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Exposure(time, s.preciseRate);
    return true;
  }

  // HDR mode has one fixed setting whatever the gain.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const gaincodes::CodeWords w = gaincodes::WordsOf(GainCodeOf(gain), s.conversionGain == kHdr);
    *hr = SendPairRows(cam_, RowList<2>(Pair(tb::kCodeHigh, w.high), Pair(tb::kCodeLow, w.low)));
    return true;
  }

  bool StartStream(Board&, const SensorState& s, HRESULT* hr) override {
    *hr = StartStep(s);
    return true;
  }

  // The frame memory is held while the sample width changes and resized
  // through the bandwidth.
  bool SwitchDepth(Board&, const SensorState& s) override {
    cam_.bWriteReg(tb::kMemoryHold, 1);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    Bandwidth(s.bandwidth, true, s);
    host::SleepMs(1);
    cam_.bWriteReg(tb::kMemoryHold, 0);
    return true;
  }

  bool Regions(Board&, const RECT* rects, uint32_t count, const SensorState&, HRESULT* hr) override {
    RECT bounding{};
    *hr = ValidateRoiN(&bounding, rects, count, 1, 1, 8, 1);
    return true;
  }

  // The conversion gain, then the black level again at the scale it takes.
  bool WriteConversionGain(Board&, int32_t mode, const SensorState& s, HRESULT* hr) override {
    cam_.bWriteReg(tb::kCgMode, static_cast<uint16_t>(mode & 0xFF));
    BlackLevel(s.blackLevel, s);
    *hr = b_.Camera().ResendExposure();
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = BlackLevel(level, s);
    return true;
  }

  // The later board pauses by holding its frames: in video mode one frame
  // a trigger of 100 us until resumed; the stream halted around either.
  bool Pause(bool pause, HRESULT* hr) override {
    if (!d_.pauseHoldsFrames) return false;
    *hr = S_OK;
    if (cam_.triggerMode) {
      cam_.bLegacyInit(pause ? 0 : 3);
      return true;
    }
    cam_.bLegacyInit(0);
    if (pause) {
      SetSensorTrigger(1);
      ReleaseShortFrame();
    } else {
      SetSensorTrigger(0);
    }
    cam_.bLegacyInit(3);
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* out) override {
    *out = MaxFrameRate(s);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Bandwidth(percent, apply, s);
    return true;
  }

  HRESULT SetSharpen(int32_t strength) override {
    if (!d_.filters) return cam_.vantrel::Cam::SetSharpen(strength);
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(strength) / 3);
    return SendPairRows(cam_, RowList<2>(Pair(t12::kSharpenA, v), Pair(t12::kSharpenB, v)));
  }

  // The tables of the level and the value CalcDenoiseTable gives with them.
  HRESULT SetDenoise(int32_t level) override {
    if (!d_.filters) return cam_.vantrel::Cam::SetDenoise(level);
    int16_t weights[64] = {}, kernel[25] = {};
    const int last = CalcDenoiseTable(static_cast<uint8_t>(level), weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (const RegRow& r : boardfilters::DenoiseRowsAt(memoryhold::kDenoise1d, memoryhold::kDenoise2d, weights, kernel))
      rows.Add(r);
    rows.Add(Pair(t12::kDenoiseLevel, static_cast<uint32_t>(last)));
    return SendPairRows(cam_, rows);
  }

  bool WriteTriggerReset(Board&, const SensorState& s, HRESULT* out) override {
    const HRESULT hr = cam_.bWriteReg(tb::kTriggerReset, 0);
    *out = s.triggerMode ? cam_.bWriteReg(tb::kTriggerReset, 1) : hr;
    return true;
  }

  // The sequencer's entry: its lines, clocks and tail in the entry's own
  // registers, the tail counted from 2060 lines.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const Timing t = TimingOf(time, kFirstFrame, s.preciseRate);
    const RowList<7> rows(Pair(ioboard::kSequencerIndex, index), Pair(d_.sequencerTailHigh, t.tail >> 16),
                          Pair(d_.sequencerTailLow, t.tail), Pair(ioboard::kSequencerTimeHigh, t.lines >> 16),
                          Pair(ioboard::kSequencerTimeLow, t.lines), Pair(m::kSequencerClocksHigh, t.clocks >> 16),
                          Pair(m::kSequencerClocksLow, t.clocks));
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const RowList<2> rows(Pair(ioboard::kSequencerIndex, index), Pair(ioboard::kSequencerGain, GainCodeOf(gain) + 1u));
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  bool WriteHdrKb(Board&, uint32_t k, uint32_t b, HRESULT* hr) override {
    if (!d_.filters) return false;
    *hr = SendPairRows(cam_, RowList<2>(Pair(t12::kHdrK, static_cast<uint32_t>(k * 1.28)), Pair(t12::kHdrB, b)));
    return true;
  }

  bool SetHdrThreshold(uint32_t threshold, HRESULT* hr) override {
    if (!d_.filters) return false;
    *hr = cam_.bWriteReg(t12::kHdrThreshold, static_cast<uint16_t>(threshold));
    return true;
  }

  // Row bands counted from the sensor's bottom edge, read as one window of
  // their enclosing rectangle. No rectangle: the resolution's whole window
  // (an empty enclosing rectangle keeps it).
  bool WriteRegions(Board&, const RECT* rects, uint32_t count, const RECT* bounding, const SensorState& s,
                    HRESULT* hr) override {
    const RECT b = bounding ? *bounding : RECT{};
    if (!count || !rects) {
      SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
      Bandwidth(s.bandwidth, true, s);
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
      SendPairRows(cam_, list.data(), static_cast<uint16_t>(list.size()));
    }
    if (b.right > b.left && b.bottom > b.top) {
      winW_ = static_cast<uint32_t>(b.right - b.left);
      winH_ = static_cast<uint32_t>(b.bottom - b.top);
    }
    Bandwidth(s.bandwidth, true, s);
    cam_.bWriteReg(d_.apply, 1);
    b_.Camera().ResendExposure();
    cam_.DdrFlush();
    *hr = S_OK;
    return true;
  }

  // The rectangle (all zero: the whole frame), offsets from the left and
  // the top.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    if (r.right <= r.left || r.bottom <= r.top) {
      *hr = E_INVALIDARG;
      return true;
    }
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    Bandwidth(s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  // The I/O part's frames per trigger: in trigger mode the board releases
  // that many at once too.
  bool WriteBurstCount(Board&, uint16_t frames, const SensorState& s, HRESULT* out) override {
    if (!frames) {
      *out = E_INVALIDARG;
      return true;
    }
    HRESULT hr = cam_.bWriteReg(ioboard::kTriggerCount, frames);
    if (hr >= 0) {
      b_.Io().reg03 = frames;
      hr = s.triggerMode ? cam_.bWriteReg(d_.release, frames) : S_OK;
    }
    *out = hr;
    return true;
  }

  HRESULT Stop(Board&) override {
    cam_.bWriteReg(ioboard::kGate, 0);
    return cam_.bWriteReg(tb::Sensor(0), 1);
  }

  // The still's readout written with the frames held, then free-running
  // again; the link stays trained.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cam_.bWriteReg(d_.release, 1);
    cam_.bWriteReg(d_.apply, 1);
    b_.Camera().ResendExposure();
    WriteModeTable(s);
    cam_.bWriteReg(d_.release, 0xFFFF);
    cam_.bWriteReg(d_.apply, 1);
    return b_.Camera().ResendExposure();
  }

  // The stored trigger mode with the stream halted (the legacy
  // initialisation's steps 0 and 3, 10 ms after each): out of trigger mode
  // the sequencer stops and the exposure and gain are sent again; software
  // trigger takes the software source; external trigger accepts software
  // triggers too when mixed. Into a trigger mode the board takes one frame
  // per trigger with a short first exposure; every switch ends with the
  // memory flushed and 50 ms. Codes are dropped.
  void SwitchTrigger(uint8_t mode) override {
    const bool fromVideo = lastMode_ == 0 || !d_.sensor.switchFromVideoOnly;
    lastMode_ = mode;
    cam_.bLegacyInit(0);
    host::SleepMs(10);
    if (mode == 0) {
      SetSensorTrigger(0);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      cam_.bWriteReg(ioboard::kSequencer, 0);
      b_.Camera().ResendExposure();
    } else if (mode == 1) {
      if (fromVideo) SetSensorTrigger(1);
      b_.Io().SetTriggerSource(kSoftwareSource);
    } else if (mode == 2) {
      if (fromVideo) SetSensorTrigger(1);
      cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    if (cam_.triggerMode == 1 || cam_.triggerMode == 2) {
      ReleaseShortFrame();
      b_.Camera().ResendExposure();
    }
    cam_.DdrFlush();
    host::SleepMs(50);
    cam_.bLegacyInit(3);
    host::SleepMs(10);
  }

  uint32_t Caps() override { return BoardCapsOf(cam_, {d_.caps}); }
  double TickMHz() override { return kTrailerTickMHz; }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

 private:
  // The sample width, the sensor's set-up, the link trained, then the
  // resolution's window and readout, the conversion gain and (on the
  // earlier board) the board's processor; the stream starts last.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) return hr;
    for (uint8_t i = 0; i < d_.setUpCount; ++i) cam_.bWriteReg(d_.setUp[i].reg, d_.setUp[i].value);
    const tb::Training training = {d_.train, 10, 0, 2, 0, 0, true, 0, 0, d_.trainRetry};
    if ((hr = tb::TrainLink(cam_, training, 1)) < 0) return hr;
    cam_.bWriteReg(d_.apply, 1);
    WriteModeTable(s);
    cam_.bWriteReg(tb::kCgMode, s.conversionGain);
    cam_.bVenReq91();
    if (d_.ispSetup) cam_.IspSetup(4, 2);
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

  // The chip check (an older board's I/O without its extended lines), then
  // the HDR defaults and the version word where the board keeps them.
  HRESULT OpenBoard() {
    HRESULT hr = OpenWithChipCheck(cam_, d_.sensor.open);
    if (hr >= 0 && d_.sensor.open.olderBoards && cam_.fpgaVersion < kExtendedIoVersion) {
      b_.Io().bidirectional = 0;
      b_.Io().clockScale = kOlderIoClockMHz;
    }
    if (hr < 0 || !d_.hdrDefaults) return hr;
    uint8_t marker[3] = {}, block[6] = {};
    if (cam_.ReadEEPROM(kHdrMarkerAt, marker, 3) >= 0 && std::equal(marker, marker + 3, kHdrMarker) &&
        cam_.ReadEEPROM(kHdrDefaultsAt, block, 6) >= 0) {
      const auto word = [&](int i) { return static_cast<uint16_t>(block[i] << 8 | block[i + 1]); };
      b_.Camera().HdrDefaults(word(0), word(2), word(4));
    }
    return cam_.bReadReg(tb::kVersionRegister, &cam_.fpgaVersion);
  }

  HRESULT Exposure(uint32_t time, uint32_t preciseRate) {
    const Timing t = TimingOf(time, d_.exposureTailBase ? d_.exposureTailBase : bandwidthFrame_, preciseRate);
    const RowList<11> rows(Pair(d_.extraLines, t.extra), Pair(m::kLinesHigh, t.lines >> 16), Pair(d_.linesLow, t.lines),
                           Pair(ioboard::kExposureHigh, t.clocks >> 32), Pair(ioboard::kExposureLow, t.clocks >> 16),
                           Pair(m::kExposureLowest, t.clocks), Pair(ioboard::kFramePeriodHigh, 0),
                           Pair(ioboard::kFramePeriodHighLater, t.tail >> 16), Pair(ioboard::kFramePeriodLow, t.tail),
                           Pair(ioboard::kShutterHigh, t.tail >> 16), Pair(ioboard::kShutterLow, t.tail));
    return SendPairRows(cam_, rows);
  }

  // Video mode: the trigger unit off and the release gate free-running as
  // the switch to video mode leaves them, since the board keeps what a
  // handle before set (a pause, a trigger mode) across a close, or a crash
  // that never closed; then the frame memory flushed.
  HRESULT StartStep(const SensorState& s) {
    HRESULT hr;
    if (!s.triggerMode) {
      if ((hr = SetSensorTrigger(0)) < 0) return hr;
      return (hr = cam_.DdrFlush()) < 0 ? hr : S_OK;
    }
    if ((hr = SetSensorTrigger(1)) < 0) return hr;
    b_.Io().WriteTriggerSource(kSoftwareSource);
    ReleaseShortFrame();
    b_.Io().SetTriggerSource(b_.Io().triggerSource);
    host::SleepMs(5);
    b_.Camera().ResendExposure();
    return (hr = cam_.DdrFlush()) < 0 ? hr : S_OK;
  }

  HRESULT BlackLevel(uint16_t level, const SensorState& s) {
    const uint32_t d = s.highBitDepth ? level : (uint32_t{level} << 4) & 0xFFFF;
    cam_.bWriteReg(kBlackLow, static_cast<uint16_t>((s.conversionGain == 0 ? 256u : 4u) * (d & 0x3F) + 0x8000));
    return cam_.bWriteReg(kBlackHigh, static_cast<uint16_t>((d >> 6) + kBlackBase));
  }

  // The frame's clock over the bandwidth's frame; a slow link's rows a
  // second limit the later board's USB 2.0 row too.
  uint32_t MaxFrameRate(const SensorState& s) const {
    const auto rate = static_cast<uint32_t>(kFrameClock10 / (uint64_t{bandwidthFrame_} * kLine));
    if (!d_.slowRateBytes || b_.Link() || !winH_) return rate;
    const uint32_t bytes = s.highBitDepth ? d_.slowRateBytes / 2 : d_.slowRateBytes;
    return std::min(rate, static_cast<uint32_t>(bytes / (uint64_t{winH_} * 2048)));
  }

  // The shortest frame of the window (the USB 2.0 link's own where the
  // board has one), stretched by the bandwidth; the frame memory follows
  // the window.
  HRESULT Bandwidth(uint32_t percent, bool apply, const SensorState& s) {
    const bool binned = s.resolution == 1;
    minFrame_ = (binned ? 2 * winH_ : winH_) + 12;
    SetDdrFrame(winW_, winH_, s.highBitDepth);
    if (!b_.Link() && d_.slowFrame[binned ? 1 : 0]) minFrame_ = d_.slowFrame[binned ? 1 : 0];
    const uint32_t p = percent & 0xFF;
    const uint32_t frame = p ? minFrame_ * 100u / p : 0xFFFE;
    bandwidthFrame_ = std::clamp<uint32_t>(frame, 1, 0xFFFE);
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // On: the board's release gate armed and the frame memory flushed before
  // the I/O unit takes triggers; off: the I/O unit first, then the gate
  // free-running.
  HRESULT SetSensorTrigger(uint8_t on) {
    const HRESULT hr = on ? b_.ReleaseGateArm(on) : b_.ReleaseGateFreeRun();
    return hr < 0 ? hr : S_OK;
  }

  // One frame a trigger, applied, with the short exposure (results dropped).
  void ReleaseShortFrame() {
    cam_.bWriteReg(d_.release, 1);
    cam_.bWriteReg(d_.apply, 1);
    b_.Camera().Expose(kShortFrameUs);
  }

  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }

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
  Timing TimingOf(uint32_t time, uint32_t base, uint64_t rate) const {
    Timing t{};
    t.clocks = static_cast<uint64_t>(time * kIoMHz);
    const auto lines = static_cast<uint32_t>((uint64_t{time} * 50 + kLine / 2) / kLine);
    // A precise value of 0 (none set yet) leaves the shortest frame.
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
  HRESULT WriteModeTable(const SensorState& s) {
    const auto res = static_cast<uint16_t>(s.resolution);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    cam_.bWriteReg(tb::kBinned, res);
    return cam_.bWriteReg(tb::kReadout, d_.columnModeByRes ? res : 0);
  }

  // A window of w x h from (x, y); binned, the board reads twice the rows.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    const bool binned = s.resolution == 1;
    const uint32_t rows = binned ? 2u * h : h, top = binned ? 2u * y : y;
    if (d_.windowAsBand) {
      const RowList<13> list(
          Pair(ioboard::kCropHeight, rows), Pair(ioboard::kCropLeft, x), Pair(ioboard::kCropWidth, w),
          Pair(m::kWindowTop, top), Pair(d_.frameRows, rows + 12), Pair(t12::kSensorWindow, 1),
          Pair(t12::kSensorWindowTop, top), Pair(t12::kSensorWindowRows, rows), Pair(t12::kBandLast, top + rows - 1),
          Pair(m::kBandReset, 0), Pair(m::kBandReset, 1), Pair(m::kBandStart, top), Pair(m::kBandRows, rows));
      SendPairRows(cam_, list);
    } else {
      const RowList<10> list(Pair(ioboard::kCropTop, y), Pair(ioboard::kCropHeight, rows),
                             Pair(ioboard::kCropLeft, x + 4u), Pair(ioboard::kCropWidth, w), Pair(m::kWindowTop, top),
                             Pair(d_.frameRows, rows + 12), Pair(m::kWindowBottom, top + rows - 1),
                             Pair(m::kRowOffset, 0), Pair(m::kReadTop, top), Pair(m::kReadRows, rows));
      SendPairRows(cam_, list);
    }
    Bandwidth(s.bandwidth, true, s);
    host::SleepMs(100);
    cam_.bWriteReg(d_.apply, 1);
    b_.Camera().ResendExposure();
    cam_.DdrFlush();
  }

  // The frame memory for w x h frames with the board's 4104 bytes of
  // trailer, then the frame in packets: 512 samples (256 at 16 bits) and a
  // rest in 8-byte units.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, bool high) {
    const uint32_t pixels = (w & 0xFFFF) * (h & 0xFFFF);
    const uint32_t bytes = pixels * (high ? 2 : 1) + 4104;
    const auto slots = static_cast<uint16_t>(512000000u / bytes - 1);
    const uint32_t total = uint32_t{slots} * bytes;
    const RowList<5> rows(Pair(t12::kMemorySlots, b_.KeepSlots(slots)), Pair(m::kSlotBytesLow, bytes & 0xFFF8),
                          Pair(m::kSlotBytesHigh, bytes >> 16), Pair(m::kMemoryBytesLow, total),
                          Pair(m::kMemoryBytesHigh, total >> 16));
    SendPairRows(cam_, rows);
    const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w & 0xFFFF, h & 0xFFFF, high ? 2 : 1);
    cam_.bWriteReg(ioboard::kPacketTail, p.tail);
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    return cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  CSonyCmos& cam_;
  const Trained1200Desc& d_;
  uint32_t minFrame_ = kFirstFrame;
  uint32_t bandwidthFrame_ = kFirstFrame;
  uint32_t winW_, winH_;
  uint8_t lastMode_ = 0;  // the trigger mode the last switch saw
};

}  // namespace

ICam* NewTrained1200Camera(const Trained1200Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return NewSonyIoCamera(
      Trained1200Board(desc),
      [&desc](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Trained1200Sensor>(desc, b)); },
      path, std::move(cfg), model);
}

}  // namespace vantrel

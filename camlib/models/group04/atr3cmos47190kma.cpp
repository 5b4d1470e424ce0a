// ATR3CMOS47190KMA's camera (atr3cmos47190kma.h): the generic USB camera
// holding its board (board/mosaic_board.h) and nine short-wave-infrared
// sensors behind it, programmed together through the bridge with the
// board's I/O timing beside them.
// Its board keeps the frame's form here: no other board sends its picture
// as the tiles of a sensor mosaic (placed block by block, mosaic_tiles.h) or
// its two-gain frames as pairs that the library merges. A sensor of its
// own: no described rule trains links to the sensors at every start and
// trigger-mode switch, or derives the line from the bandwidth by format,
// resolution and trigger mode.
//
// A frame in which a block came short is given up: the tiles would start
// again at the top left with the rest of the stream. A trigger-mode switch
// whose links do not train reports 0x8007001F once the switch is done, as
// the start does, instead of leaving a camera that sends nothing.
// The camera's parts first: the board records' Board() of the register
// programs hides the class's name.
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"

#include "models/group04/atr3cmos47190kma.h"

#include <cmath>
#include <memory>
#include <new>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/board/mosaic_board.h"
#include "models/core/sensor_rules.h"
#include "models/group04/mosaic_tiles.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/kernels/sample_ops.h"
#include "pipeline/kernels/simd.h"
#include "usb/grab_plan.h"
#include "usb/io_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group04::atr3cmos47190kma {
namespace {

namespace sen = sensor;

// The open: chip 0x992A in 0xFFFF every 100 ms, then the version byte and
// the version word from 0xFEFF.
constexpr BoardChipCheck kOpen = {0xFFFF, kChipId, 100, 0, true, 0xFEFF, false, true};
constexpr HRESULT kTrainingTimeout = static_cast<HRESULT>(0x8007001Fu);
// The frame flag of the second frame of a pair.
constexpr uint32_t kSecondOfPair = 0x10000;
// The trailer's byte that marks it, counted from the frame's end.
constexpr uint32_t kPairMarkBack = 5;

constexpr RegRow BoardRow(uint16_t r, uint64_t value) { return {r, static_cast<uint16_t>(value & 0xFFFF)}; }
RegRow Hold(bool on) { return Sen(sen::kHold, on ? sen::kHoldOn : sen::kHoldOff); }
bool IsHdr(uint8_t format) { return format >= pl::kHdr8HL && format <= pl::kHdr14HL; }
bool Mixed(uint8_t triggerMode, uint32_t triggerParam) { return triggerMode == 2 && triggerParam != 0; }

// Bytes a sample of the frame's format takes on the wire.
uint32_t WireBytes(uint8_t format) {
  if (format == pl::kRaw8 || format == pl::kGmcy8) return 1;
  if (format == pl::kYuv444 || format == pl::kRgb888) return 3;
  return 2;
}

struct PairBufferFree {
  void operator()(uint8_t* p) const { ::operator delete (p, std::align_val_t{256}); }
};

// The board with the frame's form: the nine tiles placed as the grab's
// blocks come, the HDR format's pairs merged.
// It stays beside its model: its tile placing (mosaic_tiles.h) is a body
// above the board's floor.
class Atr3cmos47190kmaBoard : public MosaicBoard {
 public:
  explicit Atr3cmos47190kmaBoard(CUsb& usb) : MosaicBoard(usb, kOpen, SonyBulkConsts(kChipId, kTickMHz)) {}

  // A frame, or in the HDR formats the merge of a pair: the first frame
  // into the caller's record, the second (marked) into the pair buffer;
  // the merge lands in the first.
  bool ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                 int* got) override {
    *got = ReadPair(expoMax, frame, width, height, abort);
    return true;
  }

  // A block of the stream to its tile; a short one gives the frame up.
  bool GrabPacket(GrabPlan& plan, uint32_t slot, void* context, bool* kept) override {
    auto* cursor = static_cast<mosaic::Cursor*>(context);
    if (!cursor) return false;
    const uint32_t done = plan.done.load();
    const uint32_t expected = done + 1 == plan.blocks ? plan.lastBytes : plan.blockSize;
    const uint32_t n = plan.read[slot];
    if (n != expected) {
      LOG_VERBOSE("%s: bad, read = %u, length = %u, return = %u", "OnGrabPacket", done, expected, n);
      const uint32_t bps = cursor->bytesPerSample;
      *cursor = mosaic::Cursor{};
      cursor->bytesPerSample = bps;
      cursor->dropped = true;
      *kept = false;
      return true;
    }
    LOG_VERBOSE("%s: ok, read = %u, length = %u, return = %u", "OnGrabPacket", done, expected, n);
    uint32_t rowWidth = 0, rowHeight = 0;
    Camera().CurrentResolution(&rowWidth, &rowHeight);
    const mosaic::Layout layout = {tileWidth_, tileHeight_, rowWidth ? rowWidth : tileWidth_ * kTilesAcross};
    mosaic::Place(plan.frame, plan.frameSize, layout, *cursor, Cam().requestBuffer[slot], n);
    plan.done.fetch_add(1);
    *kept = true;
    return true;
  }

  // The tile of the resolution's frame, for the blocks' placing.
  void SetTile(uint32_t width, uint32_t height) {
    tileWidth_ = width;
    tileHeight_ = height;
  }
  // The pair buffer freed (the grab has stopped).
  void FreePairs() { pair_.reset(); }

 private:
  int ReadPair(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    if (!frame || !frame->data) return -1;
    if (!IsHdr(frame->pixelFormat)) return ReadOne(expoMax, frame, width, height, abort);
    int result;
    do {
      frame->info.flag = 0;
      if ((result = ReadOne(expoMax, frame, width, height, abort)) != 1) return result;
    } while (frame->info.flag & kSecondOfPair);
    if (!pair_) pair_.reset(static_cast<uint8_t*>(::operator new (kPairBufferBytes, std::align_val_t{256})));
    FrontBuffer second{};
    second.pixelFormat = frame->pixelFormat;
    second.roiActive = frame->roiActive;
    second.auxRoiActive = frame->auxRoiActive;
    second.binMode = frame->binMode;
    second.binFactor = frame->binFactor;
    second.rect = frame->rect;
    second.auxRect = frame->auxRect;
    second.data = second.buffer = pair_.get();
    second.size = kPairBufferBytes;
    do {
      second.info.flag = 0;
      if ((result = ReadOne(expoMax, &second, width, height, abort)) != 1) return result;
    } while (!(second.info.flag & kSecondOfPair));
    uint32_t w = width, h = height;
    if (frame->roiActive) {
      w = static_cast<uint32_t>(frame->rect.right - frame->rect.left);
      h = static_cast<uint32_t>(frame->rect.bottom - frame->rect.top);
    }
    uint16_t k = 0, b = 0, threshold = 0;
    Camera().HdrMergeFactors(&k, &b, &threshold);
    pl::HdrMerge16At(pl::LibrarySimd(), reinterpret_cast<uint16_t*>(frame->data),
                     reinterpret_cast<const uint16_t*>(second.data), size_t{w} * h, k, b, threshold);
    return 1;
  }

  // One frame into `frame`: its nine tiles placed as they come, the trailer
  // read, the second frame of a pair marked.
  int ReadOne(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    const uint16_t trailer = Gps() ? kGpsTrailerBytes : kTrailerBytes;
    frame->trailerBytes = trailer;
    frame->sumsBytes = TrailerFreeBytes(trailer, FindTrailerForm(trailer));
    const uint32_t bytes = CalcFrameBytes(*frame, width, height);
    const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
    if (bytes < trailer || bytes > room) {
      LOG_ERROR("%s: framesize = %u, room = %zu", "ReadFrame", bytes, room);
      return -1;
    }
    mosaic::Cursor cursor;
    cursor.bytesPerSample = WireBytes(frame->pixelFormat);
    const int result = Cam().UsbGrabFrame(frame->data, abort, bytes, UsbFrameTimeoutMs(Cam(), expoMax), 0, &cursor);
    if (result != 1) return result;
    if (cursor.dropped) return static_cast<int>(GrabResult::kNoFrame);
    ParseTrailer(frame->data + bytes, trailer, kTickMHz, frame->info);
    if (frame->data[bytes - kPairMarkBack]) frame->info.flag |= kSecondOfPair;
    return 1;
  }

  uint32_t tileWidth_ = 2560, tileHeight_ = 2048;
  std::unique_ptr<uint8_t, PairBufferFree> pair_;  // the HDR pair's second frame
};

// The nine sensors as one: their links trained at every start and trigger
// switch, and the line derived from the bandwidth by format, resolution and
// trigger mode, are no described rule.
class Atr3cmos47190kmaSensor : public BandwidthLineSensor {
 public:
  explicit Atr3cmos47190kmaSensor(Atr3cmos47190kmaBoard& board) : b_(board) {}

  bool WriteExposure(class Board&, uint32_t us, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(us, s);
    return true;
  }

  // The gain in 0.1 dB, nine bits, held; the HDR format keeps its two gains.
  bool WriteGain(class Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    if (s.pixelFormat == pl::kHdr12HL) {
      *hr = S_OK;
      return true;
    }
    const uint16_t v = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Hold(true), Sen(sen::kGain, v & 0xFF), Sen(sen::kGain + 1, (v >> 8) & 1), Hold(false));
    *hr = SendBulkRows(b_.Cam(), rows);
    return true;
  }

  // The pixel format's switch writes the sample width.
  bool SwitchDepth(class Board&, const SensorState&) override { return true; }

  // The fixed start timing, the links trained (in trigger mode through a
  // burst at the software source), then the pixel format and the stream.
  bool StartStream(class Board&, const SensorState& s, HRESULT* result) override {
    CSonyCmos& cam = b_.Cam();
    CIoUsb& io = b_.Io();
    const uint8_t t = s.triggerMode ? 1 : 0;
    RowList<21> rows(Sen(sen::kTrigger, t), Sen(sen::kTriggerTiming, TriggerTiming(t)),
                     BoardRow(reg::kSensorTrigger, t));
    for (const RegRow& r : kStartTiming) rows.Add(r);
    rows.Add(Sen(sen::kStandby, 0));
    rows.Add(Sen(sen::kSetting, 0));
    rows.Add(vantrel::Pause(kFirstPushPauseMs));
    SendBulkRows(cam, rows);
    HRESULT& hr = *result;
    if (t) {
      if ((hr = io.WriteTriggerSource(swir2560::kSoftwareSource)) < 0) return true;
      if ((hr = SendBulkRows(cam, BurstRows(kExternalTrainingBurst, false))) < 0) return true;
    }
    cam.bWriteReg(reg::kTrain, 1);
    if (!WaitTraining("FirstPush")) {
      hr = kTrainingTimeout;
      return true;
    }
    if (t) {
      io.SetTriggerSource(io.triggerSource);
      cam.bWriteReg(reg::kBurst, io.reg03);
      b_.Camera().ResendExposure();
    }
    ApplyPixelFormat(s);
    hr = cam.bWriteReg(reg::kStreamOn, 1);
    return true;
  }

  bool SwitchOutput(class Board&, uint8_t, const SensorState& s) override {
    ApplyPixelFormat(s);
    return true;
  }

  // The links retrained in the stored mode; a link that does not train is
  // reported once the switch is done.
  bool SwitchTriggerMode(class Board&, const SensorState& s) override {
    const HRESULT hr = EnterTriggerMode(s);
    if (hr < 0) b_.Cam().triggerSwitchResult = hr;
    return true;
  }

  bool WriteConversionGain(class Board&, int32_t on, const SensorState&, HRESULT* hr) override {
    const RegRow row = Sen(sen::kConversionGain, (on & 0xFF) ? 1 : 0);
    *hr = b_.Cam().bWriteReg(row.reg, row.value);
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    const uint32_t h = HdrFactor(s);
    if (s.triggerMode) {
      *rate = static_cast<uint32_t>(std::trunc(10000000.0 / (kMinFrame * line_ / kLineMHz * h + h)));
      return true;
    }
    const uint32_t clocks = minFrame_ * line_ * h;
    *rate = clocks ? kFrameClock10 / clocks : 0;
    return true;
  }
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    if (s.triggerMode)
      *rate = static_cast<uint32_t>(std::trunc(10000000.0 / (line_ * 882.6262626262626 + 60000000.0)));
    else
      *rate = static_cast<uint32_t>(kFrameClock10 / (uint64_t{minLine_ ? minLine_ : 1} * 16777214u) + 1);
    return true;
  }

  bool Bandwidth(class Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = SetBandwidth(percent, apply, s);
    return true;
  }

  bool WriteAntiShutter(class Board&, int32_t on, const SensorState&, HRESULT* hr) override {
    const RowList<2> rows(Sen(sen::kAntiShutter, on ? sen::kAntiShutterOn : sen::kAntiShutterOff),
                          Sen(sen::kAntiShutterSwitch, on ? 0x00 : 0x01));
    *hr = SendBulkRows(b_.Cam(), rows);
    return true;
  }

  bool SequencerExpoTime(class Board&, uint32_t step, uint32_t us, const SensorState&, HRESULT* hr) override {
    *hr = swir2560::SetSequencerExpoTime(b_.Cam(), step, us);
    return true;
  }
  bool SequencerGain(class Board&, uint32_t step, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = swir2560::SetSequencerGain(b_.Cam(), step, gain);
    return true;
  }

  // The first gain in the high half, the second in the low half, kept for
  // the pixel format and sent whatever the format.
  bool WriteHdrGain(class Board&, uint32_t gains, HRESULT* hr) override {
    hdrGains_[0] = static_cast<uint16_t>(gains >> 16);
    hdrGains_[1] = static_cast<uint16_t>(gains & 0xFFFF);
    RowList<6> rows(Hold(true));
    AddHdrGains(rows);
    rows.Add(Hold(false));
    *hr = SendBulkRows(b_.Cam(), rows);
    return true;
  }

  bool DeviceList(ByteList* list) override {
    *list = ByteList{{pl::kHdr12HL}, 1};
    return true;
  }

  // The GPS receiver, the sensors' types, their black levels, then the
  // common programming of all nine, the resolution and the start table.
  bool Start(class Board&, uint32_t, const SensorState& s, HRESULT* result) override {
    CSonyCmos& cam = b_.Cam();
    b_.ReadGps();
    if (cam.fpgaVersion >= 0x101) CheckSensorTypes();
    HRESULT& hr = *result;
    for (uint32_t i = 0; i < kSensors; ++i) {
      const RowList<3> rows(BoardRow(reg::kSelect, 1u << i), Sen(sen::kBlackLevel, kBlackLevels[i]),
                            Sen(sen::kBlackLevel + 1, 0));
      if ((hr = SendBulkRows(cam, rows)) < 0) return true;
    }
    cam.bWriteReg(reg::kStreamOn, 0);
    cam.bWriteReg(reg::kSelect, kAllSensors);
    cam.bWriteReg(reg::kSampleBits, s.pixelFormat == pl::kRaw8 ? 8 : 12);
    cam.bWriteReg(reg::kStandby, kStandbyValue);
    if ((hr = SendBulkRows(cam, kPrelude)) < 0 || (hr = SendBulkRows(cam, swir2560::kCommonTable)) < 0) return true;
    ApplyResolution(s);
    if ((hr = SendBulkRows(cam, kStart)) < 0) return true;
    hr = S_OK;
    return true;
  }

  // The pair buffer freed (the grab has stopped), the sensors to standby.
  HRESULT Stop(class Board&) override {
    b_.FreePairs();
    b_.Cam().bWriteReg(reg::kStandby, kStandbyValue);
    return S_OK;
  }

 private:
  static uint32_t HdrFactor(const SensorState& s) { return s.pixelFormat == pl::kHdr12HL ? 2 : 1; }
  static uint8_t TriggerTiming(uint8_t t) { return static_cast<uint8_t>(sen::kTriggerTimingBase + 2 * t); }

  // Lines of the sensors' clock with the frame stretched behind a long
  // exposure and the shutter counted from its end; the board's exposure,
  // trigger frame and frame period in its ticks beside them.
  HRESULT Expose(uint32_t us, const SensorState& s) {
    const double clock = kBoardMHz;
    const uint32_t h = HdrFactor(s);
    const uint32_t rate = s.preciseRate;
    const auto ticks = static_cast<uint64_t>(clock);
    const uint64_t exposure = us >= swir2560::kExposureOffsetUs ? (us - swir2560::kExposureOffsetUs) * ticks : 0;
    const uint64_t period = (rate ? 10000000u / rate : 0) * ticks;
    const double counted = std::trunc((double(us) - swir2560::kExposureOffsetUs) * kLineMHz / line_ + 0.5);
    uint32_t lines = counted >= 0 && counted < 4294967296.0 ? static_cast<uint32_t>(counted) : 0;
    if (lines < 1) lines = 1;
    const uint64_t divisor = uint64_t{line_} * h * rate;
    uint32_t frame = divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0;
    if (frame < minFrame_) frame = minFrame_;
    frame += frame & 1;
    uint32_t shutter = kShutterLines;
    if (lines < frame - kShutterLines)
      shutter = frame - lines;
    else
      frame = lines >= kLongestFrame - kShutterLines ? kLongestFrame : lines + kShutterLines;
    shutter += shutter & 1;
    const auto triggerFrame = static_cast<uint64_t>(line_ * clock * kMinFrame / kLineMHz);
    RowList<21> rows(Hold(true));
    rows.Add(SenWide(sen::kShutter, shutter, 3));
    rows.Add(SenWide(sen::kShutterSecond, shutter, 3));
    rows.Add(SenWide(sen::kFrameLength, frame, 3));
    rows.Add(Hold(false));
    rows.Add(BoardRow(reg::kExposureTop, exposure >> 32));
    rows.Add(BoardRow(reg::kExposureMid, exposure >> 16));
    rows.Add(BoardRow(reg::kExposureLow, exposure));
    rows.Add(BoardRow(reg::kExposureOffset, static_cast<uint32_t>(clock * swir2560::kExposureOffsetUs)));
    rows.Add(BoardRow(reg::kTriggerFrameTop, triggerFrame >> 32));
    rows.Add(BoardRow(reg::kTriggerFrameMid, triggerFrame >> 16));
    rows.Add(BoardRow(reg::kTriggerFrameLow, triggerFrame));
    rows.Add(BoardRow(reg::kPeriodTop, period >> 32));
    rows.Add(BoardRow(reg::kPeriodMid, period >> 16));
    rows.Add(BoardRow(reg::kPeriodLow, period));
    return SendBulkRows(b_.Cam(), rows);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply, const SensorState& s) {
    minFrame_ = kMinFrame;
    const bool raw8 = s.pixelFormat == pl::kRaw8;
    const bool binned = s.resolution == 1;
    const bool link = s.usb3;
    uint32_t base = link ? (raw8 ? 4422 : 9078) : (raw8 ? 50730 : 101460);
    if (binned) base = raw8 ? 1468 : base / 4;
    if (s.triggerMode) base = raw8 ? (binned ? 1468 : 3402) : base / 2;
    minLine_ = base < 1468 ? 1468 : base;
    line_ = LineAtBandwidth(minLine_, percent);
    const RowList<4> rows(Hold(true), Sen(sen::kLineLength, line_ & 0xFF), Sen(sen::kLineLength + 1, line_ >> 8),
                          Hold(false));
    const HRESULT hr = SendBulkRows(b_.Cam(), rows);
    if (hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The type of each sensor, all nine selected; a sensor of another type
  // is only traced.
  void CheckSensorTypes() {
    CSonyCmos& cam = b_.Cam();
    cam.bWriteReg(reg::kSelect, kAllSensors);
    for (uint32_t i = 0; i < kSensors; ++i) {
      cam.bWriteReg(reg::kSensorIndex, static_cast<uint16_t>(i));
      uint16_t low = 0, high = 0;
      cam.bReadReg(reg::kTypeLow, &low);
      cam.bReadReg(reg::kTypeHigh, &high);
      const auto type = static_cast<uint16_t>((high & 0x3) << 8 | (low & 0xFF));
      if (type == kSensorType)
        LOG_DEBUG("%s: sensor[%d] model is IMX992", "InitSensor", static_cast<int>(i));
      else
        LOG_DEBUG("%s: sensor[%d] model is %hx", "InitSensor", static_cast<int>(i), type);
    }
  }

  // The tile of the resolution, the sensors' readout for it and their
  // window.
  void ApplyResolution(const SensorState& s) {
    b_.SetTile(s.rowWidth / kTilesAcross, s.rowHeight / kTilesAcross);
    const int index = s.resolution == 0 ? 0 : 1;
    SendBulkRows(b_.Cam(), kReadouts[index]);
    SetWindow(index ? 1280 : 2560, index ? 1024 : 2048, index);
  }

  // One tile's window: at the full resolution the sensors' region too; then
  // the flush.
  void SetWindow(uint32_t w, uint32_t h, int index) {
    RowList<14> rows;
    if (index == 0) {
      const uint32_t tall = h + kWindowTail;
      rows.Add(Hold(true));
      rows.Add(SenWide(sen::kWindow, 0, 2));
      rows.Add(SenWide(sen::kWindow + 2, 0, 2));
      rows.Add(SenWide(sen::kWindow + 4, kWindowWidth, 2));
      rows.Add(SenWide(sen::kWindow + 6, tall, 2, 0x0F));
      rows.Add(Hold(false));
    }
    rows.Add(BoardRow(reg::kTileWidth, w / 2));
    rows.Add(BoardRow(reg::kTileHeight, h));
    rows.Add(BoardRow(reg::kReadoutA, kTileReadout[index][0]));
    rows.Add(BoardRow(reg::kReadoutB, kTileReadout[index][1]));
    SendBulkRows(b_.Cam(), rows);
    b_.Cam().DdrFlush();
  }

  template <size_t N>
  void AddHdrGains(RowList<N>& rows) {
    const uint16_t a = GainCode(hdrGains_[0], kGainSteps01dB), b = GainCode(hdrGains_[1], kGainSteps01dB);
    rows.Add(Sen(sen::kGain, a & 0xFF));
    rows.Add(Sen(sen::kGain + 1, (a >> 8) & 1));
    rows.Add(Sen(sen::kGainSecond, b & 0xFF));
    rows.Add(Sen(sen::kGainSecond + 1, (b >> 8) & 1));
  }

  // The sample width and the sensors' readout of the current format (the
  // HDR format's with its two gains), held; then the line length for it.
  void ApplyPixelFormat(const SensorState& s) {
    CSonyCmos& cam = b_.Cam();
    const uint8_t format = s.pixelFormat;
    cam.Pause(true);
    const RowList<2> width(BoardRow(reg::kFlushStrobe, 1), BoardRow(reg::kSampleBits, format == pl::kRaw8 ? 8 : 12));
    SendBulkRows(cam, width);
    const bool hdr = format == pl::kHdr12HL;
    RowList<10> rows(Hold(true), Sen(sen::kHdrReadout, hdr ? 1 : 0),
                     Sen(sen::kReadout, hdr ? sen::kReadoutHdr : sen::kReadoutPlain));
    if (hdr) AddHdrGains(rows);
    rows.Add(Hold(false));
    rows.Add(BoardRow(reg::kHdr, hdr ? 1 : 0));
    SendBulkRows(cam, rows);
    SetBandwidth(s.bandwidth, true, s);
    host::SleepMs(1);
    cam.bWriteReg(reg::kFlushStrobe, 0);
    cam.Pause(false);
  }

  // A burst of `frames` released by a software pulse; `train` starts the
  // links' training in the same list.
  static RowList<5> BurstRows(uint16_t frames, bool train) {
    RowList<5> rows(BoardRow(reg::kBurst, frames));
    for (const RegRow& r : ioboard::kPulseRows) rows.Add(r);
    if (train) rows.Add(BoardRow(reg::kTrain, 1));
    return rows;
  }

  // The links' state read up to 30 times, 50 ms after each miss; trained:
  // the anti-shutter off and the links' data on.
  bool WaitTraining(const char* where) {
    for (uint32_t i = 0; i < kTrainingReads; ++i) {
      uint16_t trained = 0;
      b_.Cam().bReadReg(reg::kTrained, &trained);
      if (trained) {
        SendBulkRows(b_.Cam(), kTrainedRows);
        return true;
      }
      host::SleepMs(kTrainingPauseMs);
    }
    LOG_DEBUG("%s: training fail", where);
    return false;
  }

  // The sensors into free-running (0) or triggered (1) readout with the
  // fixed start timing.
  HRESULT SetSensorMode(uint8_t t) {
    RowList<22> rows(Sen(sen::kSetting, 1), Sen(sen::kStandby, 1), Sen(sen::kTrigger, t),
                     Sen(sen::kTriggerTiming, TriggerTiming(t)), Sen(sen::kStandby, 0),
                     BoardRow(reg::kSensorTrigger, t));
    for (const RegRow& r : kStartTiming) rows.Add(r);
    rows.Add(Sen(sen::kSetting, 0));
    return SendBulkRows(b_.Cam(), rows);
  }

  // The HDR format's first pair in trigger mode: the board's trigger
  // enable switched, one frame triggered; another when the board has not
  // paired it.
  void HdrPairStep(bool software) {
    CSonyCmos& cam = b_.Cam();
    const RowList<8> rows(BoardRow(reg::kSensorTrigger, 0), vantrel::Pause(10), BoardRow(reg::kSensorTrigger, 1),
                          BoardRow(reg::kBurst, 1), BoardRow(reg::kPulse, 0), BoardRow(reg::kPulse, 1),
                          BoardRow(reg::kPulse, 0), vantrel::Pause(70));
    SendBulkRows(cam, rows);
    uint16_t paired = 0;
    cam.bReadReg(reg::kHdrPaired, &paired);
    if (paired) return;
    RowList<5> again;
    if (software) again.Add(BoardRow(reg::kBurst, 1));
    for (const RegRow& r : ioboard::kPulseRows) again.Add(r);
    again.Add(vantrel::Pause(10));
    SendBulkRows(cam, again);
  }

  // The stored trigger mode with the links retrained; the results of its
  // writes are not looked at. 0x8007001F when the links did not train.
  HRESULT EnterTriggerMode(const SensorState& s) {
    CSonyCmos& cam = b_.Cam();
    CIoUsb& io = b_.Io();
    cam.Pause(true);
    cam.bWriteReg(reg::kStreamOn, 0);
    bool trained = true;
    if (s.triggerMode == 0) {
      cam.DdrFlush();
      cam.Pause(false);
      cam.bWriteReg(reg::kMixed, 0);
      cam.bWriteReg(reg::kSequencer, 0);
      SetSensorMode(0);
      cam.bWriteReg(reg::kTrain, 1);
      trained = WaitTraining("EnterTriggerMode");
      SetBandwidth(s.bandwidth, true, s);
    } else {
      const bool software = s.triggerMode == 1;
      SetSensorMode(1);
      if (software) {
        io.SetTriggerSource(swir2560::kSoftwareSource);
      } else {
        cam.bWriteReg(reg::kMixed, Mixed(s.triggerMode, s.triggerParam) ? 1 : 0);
        io.WriteTriggerSource(swir2560::kSoftwareSource);
      }
      Expose(kTrainingExposureUs, s);
      SendBulkRows(cam, BurstRows(software ? kSoftwareTrainingBurst : kExternalTrainingBurst, true));
      trained = WaitTraining("EnterTriggerMode");
      if (s.pixelFormat == pl::kHdr12HL) HdrPairStep(software);
      SetBandwidth(s.bandwidth, true, s);
      if (!software) io.SetTriggerSource(io.triggerSource);
      cam.bWriteReg(reg::kBurst, io.reg03);
      cam.DdrFlush();
      host::SleepMs(10);
      cam.Pause(false);
    }
    cam.bWriteReg(reg::kStreamOn, 1);
    return trained ? S_OK : kTrainingTimeout;
  }

  Atr3cmos47190kmaBoard& b_;
  uint32_t line_ = 488, minLine_ = 488;
  uint32_t minFrame_ = 2056;
  uint16_t hdrGains_[2] = {kHdrFirstGain, kHdrSecondGain};
};

}  // namespace
}  // namespace vantrel::group04::atr3cmos47190kma

namespace vantrel {

ICam* CreateAtr3cmos47190kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  namespace m = group04::atr3cmos47190kma;
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([](CUsb& usb) { return std::make_unique<m::Atr3cmos47190kmaBoard>(usb); },
                                      [](m::Atr3cmos47190kmaBoard& board) {
                                        return std::make_unique<m::Atr3cmos47190kmaSensor>(board);
                                      }));
}

}  // namespace vantrel

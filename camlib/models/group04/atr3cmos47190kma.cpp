// ATR3CMOS47190KMA's camera (atr3cmos47190kma.h): nine short-wave-infrared
// sensors behind one board, programmed together through the bridge with
// the board's I/O timing beside them.
// A class of its own: no other board sends its picture as the tiles of a
// sensor mosaic (placed here block by block, mosaic_tiles.h), trains links
// to its sensors at every start and trigger-mode switch, or sends its
// two-gain frames as pairs that the library merges; no description of the
// other boards holds these.
//
// A frame in which a block came short is given up: the tiles would start
// again at the top left with the rest of the stream. A trigger-mode switch
// whose links do not train reports 0x8007001F once the switch is done, as
// the start does, instead of leaving a camera that sends nothing.
#include "models/group04/atr3cmos47190kma.h"

#include <cmath>
#include <new>

#include "base/trace.h"
#include "device/caps.h"
#include "device/date_time.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/group04/mosaic_tiles.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/kernels/sample_ops.h"
#include "pipeline/kernels/simd.h"
#include "usb/grab_plan.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace model = group04::atr3cmos47190kma;
namespace reg = model::reg;
namespace sen = model::sensor;

// Reload, mixed trigger, the loop trigger, the anti-shutter, the sequencer's
// exposures following the rate, HDR K and B, the sequencer and the UART;
// the timed trigger with a GPS receiver.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kLoopTrigger | devcap::kAntiShutter |
                           devcap::kSeqFollowsRate | devcap::kHdrKb | devcap::kSequencer | devcap::kUart;
// The open: chip 0x992A in 0xFFFF every 100 ms, then the version byte and
// the version word from 0xFEFF.
constexpr BoardChipCheck kOpen = {0xFFFF, model::kChipId, 100, 0, true, 0xFEFF, false, true};
constexpr HRESULT kTrainingTimeout = static_cast<HRESULT>(0x8007001Fu);
// The catalogue bits of a link faster than USB 2.0.
constexpr uint64_t kLinkBits = modelflag::kUsb3 | 0x0C00000000000000ull;
// The frame flag of the second frame of a pair.
constexpr uint32_t kSecondOfPair = 0x10000;
// The trailer's byte that marks it, counted from the frame's end.
constexpr uint32_t kPairMarkBack = 5;

constexpr RegRow Board(uint16_t r, uint64_t value) { return {r, static_cast<uint16_t>(value & 0xFFFF)}; }
RegRow Hold(bool on) { return Sen(sen::kHold, on ? sen::kHoldOn : sen::kHoldOff); }
bool IsHdr(uint8_t format) { return format >= pl::kHdr8HL && format <= pl::kHdr14HL; }

// Bytes a sample of the frame's format takes on the wire.
uint32_t WireBytes(uint8_t format) {
  if (format == pl::kRaw8 || format == pl::kGmcy8) return 1;
  if (format == pl::kYuv444 || format == pl::kRgb888) return 3;
  return 2;
}

struct PairBufferFree {
  void operator()(uint8_t* p) const { ::operator delete (p, std::align_val_t{256}); }
};

class Atr3cmos47190kma : public CSonyCmos, public PlUsb<Atr3cmos47190kma> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(model::kChipId, model::kTickMHz);
  static constexpr double kIoClockScale = model::kBoardMHz;

  Atr3cmos47190kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<Atr3cmos47190kma>(model, cfg),
        cooling_(BoardCooling::Writes::kSettled) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  // PlBase 3: a frame, or in the HDR formats the merge of a pair: the first
  // frame into the caller's record, the second (marked) into the pair
  // buffer; the merge lands in the first.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    if (!frame || !frame->data) return -1;
    if (!IsHdr(frame->pixelFormat)) return ReadOne(frame, width, height, abort);
    int result;
    do {
      frame->info.flag = 0;
      if ((result = ReadOne(frame, width, height, abort)) != 1) return result;
    } while (frame->info.flag & kSecondOfPair);
    if (!pair_) pair_.reset(static_cast<uint8_t*>(::operator new (model::kPairBufferBytes, std::align_val_t{256})));
    FrontBuffer second{};
    second.pixelFormat = frame->pixelFormat;
    second.roiActive = frame->roiActive;
    second.auxRoiActive = frame->auxRoiActive;
    second.binMode = frame->binMode;
    second.binFactor = frame->binFactor;
    second.rect = frame->rect;
    second.auxRect = frame->auxRect;
    second.data = second.buffer = pair_.get();
    second.size = model::kPairBufferBytes;
    do {
      second.info.flag = 0;
      if ((result = ReadOne(&second, width, height, abort)) != 1) return result;
    } while (!(second.info.flag & kSecondOfPair));
    uint32_t w = width, h = height;
    if (frame->roiActive) {
      w = static_cast<uint32_t>(frame->rect.right - frame->rect.left);
      h = static_cast<uint32_t>(frame->rect.bottom - frame->rect.top);
    }
    pl::HdrMerge16At(pl::LibrarySimd(), reinterpret_cast<uint16_t*>(frame->data),
                     reinterpret_cast<const uint16_t*>(second.data), size_t{w} * h, Pl().hdrK, Pl().hdrB,
                     Pl().hdrThreshold);
    return 1;
  }

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kCaps | (gps_ ? devcap::kTimedTrigger : 0u), 0, 0, true});
  }

  // Lines of the sensors' clock with the frame stretched behind a long
  // exposure and the shutter counted from its end; the board's exposure,
  // trigger frame and frame period in its ticks beside them.
  HRESULT SetExpoTime(uint32_t us) override {  // 13
    const double clock = model::kBoardMHz;
    const uint32_t h = HdrFactor();
    const uint32_t rate = Pl().preciseRate;
    const auto ticks = static_cast<uint64_t>(clock);
    const uint64_t exposure = us >= swir2560::kExposureOffsetUs ? (us - swir2560::kExposureOffsetUs) * ticks : 0;
    const uint64_t period = (rate ? 10000000u / rate : 0) * ticks;
    const double counted = std::trunc((double(us) - swir2560::kExposureOffsetUs) * model::kLineMHz / line_ + 0.5);
    uint32_t lines = counted >= 0 && counted < 4294967296.0 ? static_cast<uint32_t>(counted) : 0;
    if (lines < 1) lines = 1;
    const uint64_t divisor = uint64_t{line_} * h * rate;
    uint32_t frame = divisor ? static_cast<uint32_t>(model::kFrameClock10 / divisor) : 0;
    if (frame < minFrame_) frame = minFrame_;
    frame += frame & 1;
    uint32_t shutter = model::kShutterLines;
    if (lines < frame - model::kShutterLines)
      shutter = frame - lines;
    else
      frame =
          lines >= model::kLongestFrame - model::kShutterLines ? model::kLongestFrame : lines + model::kShutterLines;
    shutter += shutter & 1;
    const auto triggerFrame = static_cast<uint64_t>(line_ * clock * model::kMinFrame / model::kLineMHz);
    RowList<21> rows(Hold(true));
    rows.Add(SenWide(sen::kShutter, shutter, 3));
    rows.Add(SenWide(sen::kShutterSecond, shutter, 3));
    rows.Add(SenWide(sen::kFrameLength, frame, 3));
    rows.Add(Hold(false));
    rows.Add(Board(reg::kExposureTop, exposure >> 32));
    rows.Add(Board(reg::kExposureMid, exposure >> 16));
    rows.Add(Board(reg::kExposureLow, exposure));
    rows.Add(Board(reg::kExposureOffset, static_cast<uint32_t>(clock * swir2560::kExposureOffsetUs)));
    rows.Add(Board(reg::kTriggerFrameTop, triggerFrame >> 32));
    rows.Add(Board(reg::kTriggerFrameMid, triggerFrame >> 16));
    rows.Add(Board(reg::kTriggerFrameLow, triggerFrame));
    rows.Add(Board(reg::kPeriodTop, period >> 32));
    rows.Add(Board(reg::kPeriodMid, period >> 16));
    rows.Add(Board(reg::kPeriodLow, period));
    return SendBulkRows(*this, rows);
  }

  // The gain in 0.1 dB, nine bits, held; the HDR format keeps its two gains.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (Pl().pixelFormat == pl::kHdr12HL) return S_OK;
    const uint16_t v = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Hold(true), Sen(sen::kGain, v & 0xFF), Sen(sen::kGain + 1, (v >> 8) & 1), Hold(false));
    return SendBulkRows(*this, rows);
  }

  // The fixed start timing, the links trained (in trigger mode through a
  // burst at the software source), then the pixel format and the stream.
  HRESULT StartStep() override {  // 19
    const uint8_t t = triggerMode ? 1 : 0;
    RowList<21> rows(Sen(sen::kTrigger, t), Sen(sen::kTriggerTiming, TriggerTiming(t)), Board(reg::kSensorTrigger, t));
    for (const RegRow& r : model::kStartTiming) rows.Add(r);
    rows.Add(Sen(sen::kStandby, 0));
    rows.Add(Sen(sen::kSetting, 0));
    rows.Add(vantrel::Pause(model::kFirstPushPauseMs));
    SendBulkRows(*this, rows);
    HRESULT hr;
    if (t) {
      if ((hr = Io().WriteTriggerSource(swir2560::kSoftwareSource)) < 0) return hr;
      if ((hr = SendBulkRows(*this, BurstRows(model::kExternalTrainingBurst, false))) < 0) return hr;
    }
    bWriteReg(reg::kTrain, 1);
    if (!WaitTraining("FirstPush")) return kTrainingTimeout;
    if (t) {
      Io().SetTriggerSource(Io().triggerSource);
      bWriteReg(reg::kBurst, Io().reg03);
      Pl().CallExpoProcBoth();
    }
    ApplyPixelFormat();
    return bWriteReg(reg::kStreamOn, 1);
  }

  void SetPixelFormat(uint8_t) override { ApplyPixelFormat(); }  // 21

  // 22: the links retrained in the stored mode; a link that does not train
  // is reported once the switch is done.
  void SetTriggerMode() override {
    const HRESULT hr = EnterTriggerMode();
    if (hr < 0) triggerSwitchResult = hr;
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    return swir2560::Trigger(*this, Io(), Mixed(), count, swir2560::kRestartPlain);
  }

  // No window of the sensors' own: the whole frame, cropped by the host.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    return poweredcooling::SetHeatAt(*this, level, reg::kHeaterLevel, reg::kHeater, model::kHeatLevels);
  }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }  // 33
  HRESULT SetTECTarget(int32_t target) override {                                  // 34
    host::SleepMs(20);
    return bWriteReg(poweredcooling::reg::kTarget, static_cast<uint16_t>(target));
  }
  // 35: 0 powers the TEC and the fan down; another level runs the fan at
  // its speed.
  HRESULT SetFan(int32_t level) override {
    namespace cool = poweredcooling::reg;
    host::SleepMs(20);
    if (level == 0) {
      powerSwitch = 0;
      bWriteReg(cool::kPower, 0);
      host::SleepMs(20);
      bWriteReg(cool::kFanOff, 0);
      host::SleepMs(20);
      bWriteReg(cool::kTecOff, 0);
      return S_OK;
    }
    bWriteReg(cool::kFan, 0);
    const uint16_t speed = level >= 1 && level <= 4 ? model::kFanSpeeds[level - 1] : model::kFanOtherSpeed;
    return bWriteReg(reg::kFanSpeed, speed);
  }
  HRESULT SetCG(int32_t on) override {  // 36
    const RegRow row = Sen(sen::kConversionGain, (on & 0xFF) ? 1 : 0);
    return bWriteReg(row.reg, row.value);
  }
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38

  HRESULT SetRealtime(bool on) override {  // 50
    const HRESULT hr = bWriteReg(reg::kRealtime, on ? 1 : 0);
    if (hr < 0) return hr;
    return DdrFlush();
  }

  uint32_t GetMaxFrameRate() override {  // 51
    const uint32_t h = HdrFactor();
    if (triggerMode)
      return static_cast<uint32_t>(std::trunc(10000000.0 / (model::kMinFrame * line_ / model::kLineMHz * h + h)));
    const uint32_t clocks = minFrame_ * line_ * h;
    return clocks ? model::kFrameClock10 / clocks : 0;
  }
  uint32_t GetMinFrameRate() override {  // 52
    if (triggerMode) return static_cast<uint32_t>(std::trunc(10000000.0 / (line_ * 882.6262626262626 + 60000000.0)));
    return static_cast<uint32_t>(model::kFrameClock10 / (uint64_t{minLine_ ? minLine_ : 1} * 16777214u) + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    minFrame_ = model::kMinFrame;
    const bool raw8 = Pl().pixelFormat == pl::kRaw8;
    const bool binned = Pl().resolution == 1;
    const bool link = Cam::model && (Cam::model->flag & kLinkBits) != 0;
    uint32_t base = link ? (raw8 ? 4422 : 9078) : (raw8 ? 50730 : 101460);
    if (binned) base = raw8 ? 1468 : base / 4;
    if (triggerMode) base = raw8 ? (binned ? 1468 : 3402) : base / 2;
    minLine_ = base < 1468 ? 1468 : base;
    line_ = LineAtBandwidth(minLine_, percent);
    const RowList<4> rows(Hold(true), Sen(sen::kLineLength, line_ & 0xFF), Sen(sen::kLineLength + 1, line_ >> 8),
                          Hold(false));
    const HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetAntiShutter(int32_t on) override {  // 59
    const RowList<2> rows(Sen(sen::kAntiShutter, on ? sen::kAntiShutterOn : sen::kAntiShutterOff),
                          Sen(sen::kAntiShutterSwitch, on ? 0x00 : 0x01));
    return SendBulkRows(*this, rows);
  }

  HRESULT SetSequencerMode(int32_t mode) override { return swir2560::SetSequencerMode(*this, Pl(), mode); }  // 68
  HRESULT SetSequencerExpoTime(uint32_t step, uint32_t us) override {                                        // 70
    return swir2560::SetSequencerExpoTime(*this, step, us);
  }
  HRESULT SetSequencerGain(uint32_t step, uint16_t gain) override {  // 71
    return swir2560::SetSequencerGain(*this, step, gain);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(reg::kTecVoltage);
    return S_OK;
  }

  // 100: the first gain in the high half, the second in the low half, kept
  // for the pixel format and sent whatever the format.
  HRESULT SetHdrGain(uint32_t gains) override {
    hdrGains_[0] = static_cast<uint16_t>(gains >> 16);
    hdrGains_[1] = static_cast<uint16_t>(gains & 0xFFFF);
    RowList<6> rows(Hold(true));
    AddHdrGains(rows);
    rows.Add(Hold(false));
    return SendBulkRows(*this, rows);
  }

  ByteList GetDeviceList() override { return ByteList{{pl::kHdr12HL}, 1}; }  // 110

  // 137: the count of timed triggers and their switch.
  HRESULT OptionHook(uint32_t option, int32_t value) override {
    if (option != NX_OPTION_TIMED_TRIGGER_NUM) return CSonyCmos::OptionHook(option, value);
    const auto n = static_cast<uint16_t>(value);
    bWriteReg(reg::kTimedOn, n ? 1 : 0);
    return bWriteReg(reg::kTimedCount, n);
  }

  // 138: entry `index`'s date to the microsecond, its year counted from
  // 2000 already.
  HRESULT SetTimedTrigger(uint32_t index, const DateTime* date) override {
    if (!date) return E_POINTER;
    const RowList<9> rows(Board(reg::kTimedIndex, index), Board(reg::kTimedYear, date->year),
                          Board(reg::kTimedMonth, date->month), Board(reg::kTimedDay, date->day),
                          Board(reg::kTimedHour, date->hour), Board(reg::kTimedMinute, date->minute),
                          Board(reg::kTimedSecond, date->second), Board(reg::kTimedMilli, date->millisecond),
                          Board(reg::kTimedMicro, date->microsecond));
    return SendBulkRows(*this, rows);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 148: a block of the stream to its tile; a short one gives the frame up.
  bool OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context) override {
    auto* cursor = static_cast<mosaic::Cursor*>(context);
    if (!cursor) return CSonyCmos::OnGrabPacket(plan, slot, context);
    const uint32_t done = plan.done.load();
    const uint32_t expected = done + 1 == plan.blocks ? plan.lastBytes : plan.blockSize;
    const uint32_t n = plan.read[slot];
    if (n != expected) {
      LOG_VERBOSE("%s: bad, read = %u, length = %u, return = %u", "OnGrabPacket", done, expected, n);
      const uint32_t bps = cursor->bytesPerSample;
      *cursor = mosaic::Cursor{};
      cursor->bytesPerSample = bps;
      cursor->dropped = true;
      return false;
    }
    LOG_VERBOSE("%s: ok, read = %u, length = %u, return = %u", "OnGrabPacket", done, expected, n);
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const mosaic::Layout layout = {tileWidth_, tileHeight_, row ? row->width : tileWidth_ * model::kTilesAcross};
    mosaic::Place(plan.frame, plan.frameSize, layout, *cursor, requestBuffer[slot], n);
    plan.done.fetch_add(1);
    return true;
  }

  // ICam 194: the GPS receiver, the sensors' types, their black levels,
  // then the common programming of all nine, the resolution and the start
  // table.
  HRESULT SensorInit(uint32_t) override {
    uint16_t word = 0;
    if (bReadReg(reg::kGps, &word) < 0 || word == model::kNoGps) word = 0;
    gps_ = word;
    LOG_DEBUG("%s: gps = %hu", "InitSensor", gps_);
    if (fpgaVersion >= 0x101) CheckSensorTypes();
    HRESULT hr;
    for (uint32_t i = 0; i < model::kSensors; ++i) {
      const RowList<3> rows(Board(reg::kSelect, 1u << i), Sen(sen::kBlackLevel, model::kBlackLevels[i]),
                            Sen(sen::kBlackLevel + 1, 0));
      if ((hr = SendBulkRows(*this, rows)) < 0) return hr;
    }
    bWriteReg(reg::kStreamOn, 0);
    bWriteReg(reg::kSelect, model::kAllSensors);
    bWriteReg(reg::kSampleBits, Pl().pixelFormat == pl::kRaw8 ? 8 : 12);
    bWriteReg(reg::kStandby, model::kStandbyValue);
    if ((hr = SendBulkRows(*this, model::kPrelude)) < 0 || (hr = SendBulkRows(*this, swir2560::kCommonTable)) < 0)
      return hr;
    ApplyResolution();
    if ((hr = SendBulkRows(*this, model::kStart)) < 0) return hr;
    return S_OK;
  }

  // ICam 195: the pair buffer freed (the grab has stopped), the sensors to
  // standby.
  HRESULT Standby() override {
    pair_.reset();
    bWriteReg(reg::kStandby, model::kStandbyValue);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  CIoUsb& Io() { return static_cast<ImplUsb<Atr3cmos47190kma>&>(*this); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }
  uint32_t HdrFactor() { return Pl().pixelFormat == pl::kHdr12HL ? 2 : 1; }
  static uint8_t TriggerTiming(uint8_t t) { return static_cast<uint8_t>(sen::kTriggerTimingBase + 2 * t); }

  // One frame into `frame`: its nine tiles placed as they come, the trailer
  // read, the second frame of a pair marked.
  int ReadOne(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    const uint16_t trailer = gps_ ? model::kGpsTrailerBytes : model::kTrailerBytes;
    frame->trailerBytes = trailer;
    const uint32_t bytes = CalcFrameBytes(*frame, width, height);
    const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
    if (bytes < trailer || bytes > room) {
      LOG_ERROR("%s: framesize = %u, room = %zu", "ReadFrame", bytes, room);
      return -1;
    }
    mosaic::Cursor cursor;
    cursor.bytesPerSample = WireBytes(frame->pixelFormat);
    const int result = UsbGrabFrame(frame->data, abort, bytes, UsbFrameTimeoutMs(*this, Pl().expoMax), 0, &cursor);
    if (result != 1) return result;
    if (cursor.dropped) return static_cast<int>(GrabResult::kNoFrame);
    ParseTrailer(frame->data + bytes, trailer, model::kTickMHz, frame->info);
    if (frame->data[bytes - kPairMarkBack]) frame->info.flag |= kSecondOfPair;
    return 1;
  }

  // The type of each sensor, all nine selected; a sensor of another type
  // is only traced.
  void CheckSensorTypes() {
    bWriteReg(reg::kSelect, model::kAllSensors);
    for (uint32_t i = 0; i < model::kSensors; ++i) {
      bWriteReg(reg::kSensorIndex, static_cast<uint16_t>(i));
      uint16_t low = 0, high = 0;
      bReadReg(reg::kTypeLow, &low);
      bReadReg(reg::kTypeHigh, &high);
      const auto type = static_cast<uint16_t>((high & 0x3) << 8 | (low & 0xFF));
      if (type == model::kSensorType)
        LOG_DEBUG("%s: sensor[%d] model is IMX992", "InitSensor", static_cast<int>(i));
      else
        LOG_DEBUG("%s: sensor[%d] model is %hx", "InitSensor", static_cast<int>(i), type);
    }
  }

  // The tile of the resolution, the sensors' readout for it and their
  // window.
  void ApplyResolution() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    tileWidth_ = w / model::kTilesAcross;
    tileHeight_ = h / model::kTilesAcross;
    const int index = Pl().resolution == 0 ? 0 : 1;
    SendBulkRows(*this, model::kReadouts[index]);
    SetWindow(index ? 1280 : 2560, index ? 1024 : 2048);
  }

  // One tile's window: at the full resolution the sensors' region too; then
  // the flush.
  void SetWindow(uint32_t w, uint32_t h) {
    const int index = Pl().resolution == 0 ? 0 : 1;
    RowList<14> rows;
    if (index == 0) {
      const uint32_t tall = h + model::kWindowTail;
      rows.Add(Hold(true));
      rows.Add(SenWide(sen::kWindow, 0, 2));
      rows.Add(SenWide(sen::kWindow + 2, 0, 2));
      rows.Add(SenWide(sen::kWindow + 4, model::kWindowWidth, 2));
      rows.Add(SenWide(sen::kWindow + 6, tall, 2, 0x0F));
      rows.Add(Hold(false));
    }
    rows.Add(Board(reg::kTileWidth, w / 2));
    rows.Add(Board(reg::kTileHeight, h));
    rows.Add(Board(reg::kReadoutA, model::kTileReadout[index][0]));
    rows.Add(Board(reg::kReadoutB, model::kTileReadout[index][1]));
    SendBulkRows(*this, rows);
    DdrFlush();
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
  void ApplyPixelFormat() {
    const uint8_t format = Pl().pixelFormat;
    Pause(true);
    const RowList<2> width(Board(reg::kFlushStrobe, 1), Board(reg::kSampleBits, format == pl::kRaw8 ? 8 : 12));
    SendBulkRows(*this, width);
    const bool hdr = format == pl::kHdr12HL;
    RowList<10> rows(Hold(true), Sen(sen::kHdrReadout, hdr ? 1 : 0),
                     Sen(sen::kReadout, hdr ? sen::kReadoutHdr : sen::kReadoutPlain));
    if (hdr) AddHdrGains(rows);
    rows.Add(Hold(false));
    rows.Add(Board(reg::kHdr, hdr ? 1 : 0));
    SendBulkRows(*this, rows);
    SetBandwidth(Pl().bandwidth, true);
    host::SleepMs(1);
    bWriteReg(reg::kFlushStrobe, 0);
    Pause(false);
  }

  // A burst of `frames` released by a software pulse; `train` starts the
  // links' training in the same list.
  static RowList<5> BurstRows(uint16_t frames, bool train) {
    RowList<5> rows(Board(reg::kBurst, frames));
    for (const RegRow& r : ioboard::kPulseRows) rows.Add(r);
    if (train) rows.Add(Board(reg::kTrain, 1));
    return rows;
  }

  // The links' state read up to 30 times, 50 ms after each miss; trained:
  // the anti-shutter off and the links' data on.
  bool WaitTraining(const char* where) {
    for (uint32_t i = 0; i < model::kTrainingReads; ++i) {
      uint16_t trained = 0;
      bReadReg(reg::kTrained, &trained);
      if (trained) {
        SendBulkRows(*this, model::kTrainedRows);
        return true;
      }
      host::SleepMs(model::kTrainingPauseMs);
    }
    LOG_DEBUG("%s: training fail", where);
    return false;
  }

  // The sensors into free-running (0) or triggered (1) readout with the
  // fixed start timing.
  HRESULT SetSensorMode(uint8_t t) {
    RowList<22> rows(Sen(sen::kSetting, 1), Sen(sen::kStandby, 1), Sen(sen::kTrigger, t),
                     Sen(sen::kTriggerTiming, TriggerTiming(t)), Sen(sen::kStandby, 0), Board(reg::kSensorTrigger, t));
    for (const RegRow& r : model::kStartTiming) rows.Add(r);
    rows.Add(Sen(sen::kSetting, 0));
    return SendBulkRows(*this, rows);
  }

  // The HDR format's first pair in trigger mode: the board's trigger
  // enable switched, one frame triggered; another when the board has not
  // paired it.
  void HdrPairStep(bool software) {
    const RowList<8> rows(Board(reg::kSensorTrigger, 0), vantrel::Pause(10), Board(reg::kSensorTrigger, 1),
                          Board(reg::kBurst, 1), Board(reg::kPulse, 0), Board(reg::kPulse, 1), Board(reg::kPulse, 0),
                          vantrel::Pause(70));
    SendBulkRows(*this, rows);
    uint16_t paired = 0;
    bReadReg(reg::kHdrPaired, &paired);
    if (paired) return;
    RowList<5> again;
    if (software) again.Add(Board(reg::kBurst, 1));
    for (const RegRow& r : ioboard::kPulseRows) again.Add(r);
    again.Add(vantrel::Pause(10));
    SendBulkRows(*this, again);
  }

  // The stored trigger mode with the links retrained; the results of its
  // writes are not looked at. 0x8007001F when the links did not train.
  HRESULT EnterTriggerMode() {
    Pause(true);
    bWriteReg(reg::kStreamOn, 0);
    bool trained = true;
    if (triggerMode == 0) {
      DdrFlush();
      Pause(false);
      bWriteReg(reg::kMixed, 0);
      bWriteReg(reg::kSequencer, 0);
      SetSensorMode(0);
      bWriteReg(reg::kTrain, 1);
      trained = WaitTraining("EnterTriggerMode");
      SetBandwidth(Pl().bandwidth, true);
    } else {
      const bool software = triggerMode == 1;
      SetSensorMode(1);
      if (software) {
        Io().SetTriggerSource(swir2560::kSoftwareSource);
      } else {
        bWriteReg(reg::kMixed, Mixed() ? 1 : 0);
        Io().WriteTriggerSource(swir2560::kSoftwareSource);
      }
      SetExpoTime(model::kTrainingExposureUs);
      SendBulkRows(*this, BurstRows(software ? model::kSoftwareTrainingBurst : model::kExternalTrainingBurst, true));
      trained = WaitTraining("EnterTriggerMode");
      if (Pl().pixelFormat == pl::kHdr12HL) HdrPairStep(software);
      SetBandwidth(Pl().bandwidth, true);
      if (!software) Io().SetTriggerSource(Io().triggerSource);
      bWriteReg(reg::kBurst, Io().reg03);
      DdrFlush();
      host::SleepMs(10);
      Pause(false);
    }
    bWriteReg(reg::kStreamOn, 1);
    return trained ? S_OK : kTrainingTimeout;
  }

  BoardCooling cooling_;
  uint32_t line_ = 488, minLine_ = 488;
  uint32_t minFrame_ = 2056;
  uint32_t tileWidth_ = 2560, tileHeight_ = 2048;
  uint16_t gps_ = 0;  // the receiver's kind at the last start; 0 without one
  uint16_t hdrGains_[2] = {model::kHdrFirstGain, model::kHdrSecondGain};
  std::unique_ptr<uint8_t, PairBufferFree> pair_;  // the HDR pair's second frame
};

}  // namespace

ICam* CreateAtr3cmos47190kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos47190kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

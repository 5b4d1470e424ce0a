// ATR3CMOS557060KMA: the 27200 x 20480 camera (atr3cmos557060kma.h) whose
// board frames itself in free run and whose sensor controller takes 32-bit
// registers through a board window.
// A class of its own: its frames come as half-row units in four passes that
// the grab places block by block and the read puts back in pixel order
// (half_row_frame.h), its start-up is a controller program with read-back
// steps, and its exposure goes to six channels as well as to the board; no
// board description holds these.
//
// The 68 bytes that follow the image units are the trailer and stay at the
// frame's end, where the time stamp and frame number are read (never over
// row 0); a frame in which a block came short is given up rather than filled
// on from row 0 with the rest of the stream; the frame follows the row
// window (each pass over its own rows), every copy bounded by the frame.
// Samples wider than 8 bits are refused: the sensor has 8.
#include <cstring>
#include <iterator>
#include <vector>

#include "base/trace.h"
#include "device/caps.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/group04/atr3cmos557060kma.h"
#include "models/group04/half_row_frame.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "usb/grab_plan.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group04::atr3cmos557060kma;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kContinuous = 0xFFFF;
// Reload, mixed trigger, the sequencer and the UART.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kSequencer | devcap::kUart;
// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 256 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
constexpr uint32_t kTriggerTimeoutMs = 19999, kTimeoutBaseMs = 23000;
constexpr uint16_t kHeldStep = 0, kGoStep = 3;  // the legacy initialisation's steps around a trigger switch

class Atr3cmos557060kma : public CSonyCmos, public PlUsb<Atr3cmos557060kma> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c;
    c.chipId = kChipId;
    c.trailerBytes = halfrow::kTrailerBytes;
    c.tickMHz = kTickMHz;
    return c;
  }();
  static constexpr double kIoClockScale = kIoMHz;

  Atr3cmos557060kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<Atr3cmos557060kma>(model, cfg),
        cooling_(BoardCooling::Writes::kSettled),
        scratch_(halfrow::kUnitBytes) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  // PlBase 3: the frame of the window's rows as half-row units, put in
  // pixel order once whole and cut to the window's columns (the board
  // sends whole rows); a frame with a short block is not delivered.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
    frame->trailerBytes = halfrow::kTrailerBytes;
    const RECT& w = frame->auxRect;
    const bool window = frame->auxRoiActive && w.left >= 0 && w.right <= static_cast<int32_t>(kWidth) &&
                        w.left < w.right && w.top < w.bottom;
    const uint32_t rows = window ? static_cast<uint32_t>(w.bottom - w.top) : height;
    const size_t bytes = halfrow::FrameBytes(rows);
    const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
    if (width != kWidth || rows == 0 || rows % 2 || bytes > room) {
      LOG_ERROR("%s: framesize = %zu, room = %zu", "ReadFrame", bytes, room);
      return -1;
    }
    const uint32_t timeout = triggerMode != 0 ? kTriggerTimeoutMs : Pl().expoMax / 1000 + kTimeoutBaseMs;
    rows_ = rows;
    halfrow::Assembly a;
    const int result = UsbGrabFrame(frame->data, abort, static_cast<uint32_t>(bytes), timeout, 0, &a);
    if (result != 1) return result;
    if (a.dropped) return static_cast<int>(GrabResult::kNoFrame);
    halfrow::ReorderFrame(frame->data, rows, scratch_.data());
    ParseTrailer(frame->data + bytes, halfrow::kTrailerBytes, kTickMHz, frame->info);
    if (window) halfrow::KeepColumns(frame->data, rows, static_cast<uint32_t>(w.left), static_cast<uint32_t>(w.right));
    return 1;
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kCaps, 0, 0, true}); }  // 3

  HRESULT SetExpoTime(uint32_t us) override {  // 13
    FreeRun(false);
    const uint32_t period = FramePeriod(us);
    bWriteReg(reg::kPeriodHigh, static_cast<uint16_t>(period >> 16));
    bWriteReg(reg::kPeriodLow, static_cast<uint16_t>(period & 0xFFFF));
    const uint32_t count = kChannelPerUs * us;
    for (const uint16_t channel : kChannelExposure) {
      Ctrl(channel, count);
      host::SleepMs(kFreeRunPauseMs);
    }
    const auto io = static_cast<uint32_t>(count / kIoDivisor);
    const RowList<2> rows(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(io >> 16)},
                          RegRow{ioboard::kExposureLow, static_cast<uint16_t>(io & 0xFFFF)});
    SendPairRows(*this, rows);
    if (triggerMode == 0) FreeRun(true);
    return S_OK;
  }

  // The sample width with the frame memory held.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(ioboard::kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(reg::kSampleBits, Pl().IsHighBitDepth() ? 1 : 0);
    bWriteReg(ioboard::kFlushStrobe, 0);
  }

  void SetTriggerMode() override {  // 22
    bLegacyInit(kHeldStep);
    host::SleepMs(kFreeRunPauseMs);
    if (triggerMode == 0) {
      FreeRunForMode();
      host::SleepMs(kFreeRunPauseMs);
      bWriteReg(ioboard::kSensorTrigger, 0);
      bWriteReg(ioboard::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      Pl().CallExpoProcBoth();
    } else {
      FreeRunForMode();
      host::SleepMs(kFreeRunPauseMs);
      bWriteReg(ioboard::kSensorTrigger, 1);
      if (triggerMode == 1)
        Io().SetTriggerSource(kSoftwareSource);
      else
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    DdrFlush();
    bLegacyInit(kGoStep);
    host::SleepMs(kFreeRunPauseMs);
  }

  // 0xFFFF runs free, 0 re-arms the trigger, any other count is a burst
  // released at once where software triggers are taken.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == kContinuous) {
      if ((hr = FreeRunForMode()) < 0) return hr;
      host::SleepMs(kFreeRunPauseMs);
      return (hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 ? hr : S_OK;
    }
    if (count != 0) {
      if ((hr = Io().SetIoReg03(count)) < 0) return hr;
      if (Io().triggerSource != kSoftwareSource && !Mixed()) return S_OK;
      BulkList list(kBoardTarget);
      list.B(ioboard::kSoftwarePulse, 0).B(ioboard::kSoftwarePulse, 1).B(ioboard::kSoftwarePulse, 0);
      return (hr = SendBulk(*this, list)) < 0 ? hr : S_OK;
    }
    // Re-armed: held, the trigger logic off and on again around free run,
    // the frame memory flushed, let go; the first failure is returned.
    HRESULT first = S_OK;
    const auto keep = [&first](HRESULT h) {
      if (first >= 0 && h < 0) first = h;
    };
    keep(bLegacyInit(kHeldStep));
    host::SleepMs(kFreeRunPauseMs);
    for (const uint16_t on : {0, 1}) {
      keep(FreeRunForMode());
      host::SleepMs(kFreeRunPauseMs);
      keep(bWriteReg(ioboard::kSensorTrigger, on));
      host::SleepMs(1);
    }
    keep(DdrFlush());
    keep(bLegacyInit(kGoStep));
    host::SleepMs(kFreeRunPauseMs);
    return first < 0 ? first : S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Pl().resolution, kWidth, kHeight);
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level); }  // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }      // 33
  HRESULT SetTECTarget(int32_t target) override {                                      // 34
    host::SleepMs(kFanPauseMs);
    host::SleepMs(kFanPauseMs);
    return bWriteReg(reg::kTecTarget, static_cast<uint16_t>(target));
  }
  // A level runs the fan; 0 powers the TEC, its drive and the fan down
  // (their results not looked at).
  HRESULT SetFan(int32_t level) override {  // 35
    if (level != 0) return bWriteReg(reg::kFan, 0);
    powerSwitch = 0;
    bWriteReg(reg::kTecSwitch, 0);
    bWriteReg(reg::kFanPower, 0);
    bWriteReg(reg::kTecDrive, 0);
    return S_OK;
  }
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38

  // The board never keeps frames of its own: no slots either way.
  HRESULT SetRealtime(bool on) override { return bWriteReg(ioboard::kSlots, on ? 0 : ddrFrames_); }  // 50

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on));
    if (hr < 0) return hr;
    if (!on) Pl().CallExpoProcBoth();
    return S_OK;
  }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t us) override {  // 70
    const auto c = static_cast<uint32_t>((static_cast<double>(us) - 5) * kIoMHz);
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{reg::kSequencerExposureHigh, static_cast<uint16_t>(c >> 16)},
                          RegRow{reg::kSequencerExposureLow, static_cast<uint16_t>(c & 0xFFFF)});
    return SendPairRows(*this, rows);
  }
  HRESULT SetSequencerGain(uint32_t, uint16_t) override { return S_OK; }  // 71

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(reg::kTecVoltage);
    return S_OK;
  }

  // 109: the formats wider than the sensor's 8 bits are not offered at any
  // resolution.
  ByteList GetPixelFormats(uint32_t) override { return ByteList{{pl::kRaw10, pl::kRaw12, pl::kRaw14, pl::kRaw16}, 4}; }

  // 148: a block of the stream to its units; a short one gives the frame up.
  bool OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context) override {
    auto* a = static_cast<halfrow::Assembly*>(context);
    if (!a) return CSonyCmos::OnGrabPacket(plan, slot, context);
    const uint32_t done = plan.done.load();
    const uint32_t expected = done + 1 == plan.blocks ? plan.lastBytes : plan.blockSize;
    const uint32_t n = plan.read[slot];
    if (n != expected) {
      LOG_VERBOSE("%s: bad, read = %u, length = %u, return = %u", "OnGrabPacket", done, expected, n);
      *a = halfrow::Assembly{};
      a->dropped = true;
      return false;
    }
    LOG_VERBOSE("%s: ok, read = %u, length = %u, return = %u", "OnGrabPacket", done, expected, n);
    halfrow::Place(plan.frame, rows_, *a, requestBuffer[slot], n);
    plan.done.fetch_add(1);
    return true;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: rows only (all zero: the whole frame); every frame keeps the full
  // width.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kWidth, kHeight);
    const RowList<2> rows(RegRow{reg::kWindowHeight, static_cast<uint16_t>(r.bottom - r.top)},
                          RegRow{reg::kWindowTop, static_cast<uint16_t>(r.top)});
    SendPairRows(*this, rows);
    return DdrFlush();
  }

  // ICam 194: the controller's program, the sample width, the frame period
  // of no exposure, free run on; then the resolution and the sensor's start.
  HRESULT SensorInit(uint32_t) override {
    InitSensor();
    HRESULT hr = bWriteReg(reg::kSampleBits, Pl().IsHighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    bWriteReg(reg::kFrameClock, kFrameClockValue);
    bWriteReg(reg::kPeriodHigh, static_cast<uint16_t>(kPeriodBase >> 16));
    bWriteReg(reg::kPeriodLow, static_cast<uint16_t>(kPeriodBase & 0xFFFF));
    host::SleepMs(kFreeRunPauseMs);
    bWriteReg(reg::kFreeRun, 0);
    host::SleepMs(kFreeRunPauseMs);
    bWriteReg(reg::kFreeRun, 1);
    bWriteReg(reg::kResolution, Pl().resolution);
    return bWriteReg(ioboard::kStream, 1);
  }
  HRESULT Standby() override {  // ICam 195
    bWriteReg(reg::kFreeRun, 0);
    host::SleepMs(kFreeRunPauseMs);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  CIoUsb& Io() { return static_cast<ImplUsb<Atr3cmos557060kma>&>(*this); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }

  HRESULT FreeRun(bool on) {
    const HRESULT hr = bWriteReg(reg::kFreeRun, on ? 1 : 0);
    host::SleepMs(kFreeRunPauseMs);
    return hr;
  }
  // Free run in video mode, none in a trigger mode.
  HRESULT FreeRunForMode() { return bWriteReg(reg::kFreeRun, triggerMode == 0 ? 1 : 0); }
  // A 32-bit controller register: its address, then the high and low words.
  HRESULT Ctrl(uint16_t address, uint32_t value) {
    bWriteReg(reg::kCtrlAddress, address);
    bWriteReg(reg::kCtrlHigh, static_cast<uint16_t>(value >> 16));
    return bWriteReg(reg::kCtrlLow, static_cast<uint16_t>(value & 0xFFFF));
  }
  uint32_t ReadCtrl(uint16_t address) {
    uint16_t high = 0, low = 0;
    bWriteReg(reg::kCtrlReadAddress, address);
    bReadReg(reg::kCtrlReadHigh, &high);
    bReadReg(reg::kCtrlReadLow, &low);
    return uint32_t{high} << 16 | low;
  }
  void Run(const CtrlRow& row) {
    switch (row.kind) {
      case CtrlRow::kWrite:
        Ctrl(row.address, row.value);
        break;
      case CtrlRow::kPause:
        host::SleepMs(row.value);
        break;
      case CtrlRow::kCopy:
        Ctrl(row.address, ReadCtrl(row.from));
        break;
      case CtrlRow::kTrim: {
        const uint32_t trim = ReadCtrl(row.from) & 0x1F, v = ReadCtrl(row.address);
        Ctrl(row.address, (v & 0xFFFF0000u) | (v & 0xC1FFu) | trim << 9);
        break;
      }
      case CtrlRow::kUnknown:
        break;
    }
  }
  template <size_t N>
  void Run(const CtrlRow (&rows)[N]) {
    for (const CtrlRow& row : rows) Run(row);
  }
  void OuterTimingRows(const OuterTiming& t) {
    const uint32_t values[] = {t.a, t.b, t.c};
    for (const uint16_t base : kOuterBases)
      for (size_t i = 0; i < std::size(kOuterTimingOffsets); ++i)
        Ctrl(static_cast<uint16_t>(base + kOuterTimingOffsets[i]), values[i]);
  }

  // The start-up program; the writes' results are not looked at.
  void InitSensor() {
    Run(kLinks);
    for (const uint16_t base : kChannelBases)
      for (uint32_t i = 0; i < kChannelRows; ++i) Run(ChannelStep(base, i));
    Run(kTrainingStart);
    OuterTimingRows(kTrainingTiming);
    Run(kTraining);
    OuterTimingRows(kRunTiming);
  }

  BoardCooling cooling_;
  std::vector<uint8_t> scratch_;  // a half row for the reordering
  uint32_t rows_ = kHeight;       // the rows of the frame being read
  uint16_t ddrFrames_ = 0;        // the frame slots out of real time; never changed
};

}  // namespace

ICam* NewAtr3cmos557060kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos557060kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

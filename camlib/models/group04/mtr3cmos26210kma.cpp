// MTR3CMOS26210KMA's camera on the Sony I/O-line board (mtr3cmos26210kma.h).
// A class of its own: its sensor of 16-bit registers on the board's window,
// the link trained with a single request and a poll, the exposure counted
// in units whose length follows the time, speed and sample width, and the
// sensor's own trigger and source switches are no rule a description of
// the I/O-line boards holds, and no other model has this sensor.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group04/mtr3cmos26210kma.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace m = group04::mtr3cmos26210kma;
namespace sr = m::sensor;
namespace br = m::board;

constexpr double kIoMHz = 50.0;
constexpr uint8_t kSourceHeld = 4;  // the trigger source under which exposures are left alone
constexpr uint16_t kTrainReads = 10;
constexpr uint32_t kFullSide = 5120;

constexpr const SonyIoSensor& kSensor = m::kSensor;

// The two values of the control register around a trigger switch.
struct ControlPair {
  uint16_t first, second;
};
constexpr ControlPair SwitchValues(bool on, bool sampled2, bool held) {
  if (!on) return sampled2 ? ControlPair{0x88C, 0x8AD} : ControlPair{0x80C, 0x80D};
  const uint16_t base = sampled2 ? 0x89C : 0x81C;
  const uint16_t first = static_cast<uint16_t>(base + (held ? 0x20 : 0));
  return {first, static_cast<uint16_t>(first + 1)};
}

// The gain as a fixed-point factor with 7 fraction bits (100 % is 0x80).
constexpr uint16_t GainCode(uint16_t g) {
  return static_cast<uint16_t>(((g / 100u) & 0x1F) << 7 | (g % 100u) * 128u / 100u);
}

constexpr uint32_t Clamp32(uint64_t v) { return static_cast<uint32_t>(std::min<uint64_t>(v, 0xFFFFFFFFu)); }

class Mtr3cmos26210kma : public SonyIoBoard<Mtr3cmos26210kma> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kIoMHz;

  Mtr3cmos26210kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kIoBoardCaps, 0, 0, true}); }  // 3

  HRESULT SetExpoTime(uint32_t t) override {  // 13
    if (triggerMode && Io().triggerSource == kSourceHeld) return S_OK;
    const uint8_t res = Resolution() < 3 ? Resolution() : 0;
    const m::ExposureUnits e = m::UnitsOf(t, res, Pl().speed, HighBitDepth());
    const uint32_t blocks = winW_ / 64 * e.frame;  // 32 bits, as the board counts
    const double r = double(blocks) / m::kWindowDivisors[res][0] * winH_ / m::kWindowDivisors[res][1];
    const double f = e.frame;
    const auto frame = static_cast<uint16_t>(static_cast<int64_t>(std::trunc(f - (f - r) * 0.9)) & 0xFFFF);
    const uint64_t frameUnits = uint64_t{frame} * e.unit * 139;
    const uint32_t u = Clamp32(frameUnits / 50), v = Clamp32((frameUnits / 10 + 12500) / 5);
    // 64 bits: at 60 s the count times the unit is about 1.08e9, times 139
    // past 32 bits; the ticks themselves fit.
    const uint32_t a = Clamp32(uint64_t{e.count} * e.unit * 139 / 50);
    const uint16_t control = Control();
    BulkList list = List();
    list.B(br::kFrameHigh, u >> 16).B(br::kFrameLow, u & 0xFFFF);
    list.B(ioboard::kExposureHigh, 0).B(ioboard::kExposureLow, a >> 16).B(br::kExposureTicksLow, a & 0xFFFF);
    list.B(ioboard::kFramePeriodHigh, 0).B(ioboard::kFramePeriodHighLater, v >> 16).B(ioboard::kFramePeriodLow, v);
    list.B(ioboard::kShutterHigh, v >> 16).B(ioboard::kShutterLow, v & 0xFFFF);
    list.B(m::Reg(sr::kControl), control).B(m::Reg(sr::kUnit), e.unit).B(m::Reg(sr::kUnit2), e.unit);
    list.B(m::Reg(sr::kFrame), frame).B(m::Reg(sr::kFrame2), frame);
    list.B(m::Reg(sr::kCount), e.count & 0xFFFF).B(m::Reg(sr::kCount2), e.count & 0xFFFF);
    list.B(m::Reg(sr::kControl), control | 1u);
    return SendBulk(*this, list);
  }

  // The first context's gain is not looked at.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    bWriteReg(m::Reg(sr::kGain), GainCode(gain));
    return bWriteReg(m::Reg(sr::kGain2), GainCode(gain));
  }

  HRESULT SetSpeed(uint16_t) override {  // 16
    SetDdrFrame(winW_, winH_);
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }
  using PlBase::SetSpeed;

  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      SetExpoTime(10);
      host::SleepMs(10);
      const HRESULT hr = SetSensorTrigger(1);
      if (hr < 0) return hr;
      Io().SetTriggerSource(Io().triggerSource);
      LOG_DEBUG("%s", "CallExpoProcTime");
      Pl().ExpoProcTime(true);
    }
    bWriteReg(ioboard::kStream, 1);
    return DdrFlush();
  }

  // The sample width with the frame memory held: the sensor's depth and the
  // board's, between the control register's two values of the trigger mode.
  void SetPixelFormat(uint8_t) override {  // 21
    const uint8_t format = Pl().pixelFormat;
    const ControlPair c = SwitchValues(triggerMode != 0, Resolution() == 1, Io().triggerSource == kSourceHeld);
    bWriteReg(kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    const uint16_t table[] = {
        m::Reg(sr::kControl),   c.first,           m::Reg(sr::kDepth),   format ? m::kDepthWide : m::kDepth8,
        ioboard::kHighBitDepth, DepthCode(format), m::Reg(sr::kControl), c.second};
    bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
    Pl().SetSpeed(Pl().speed, true);
    bWriteReg(kFlushStrobe, 0);
  }

  // Into a trigger mode with a short exposure first; every switch ends with
  // the frame memory flushed and the exposure sent again.
  void SetTriggerMode() override {  // 22
    SwitchTriggerModePaused(
        [this] {
          SetExpoTime(10);
          host::SleepMs(10);
        },
        [this] {
          DdrFlush();
          LOG_DEBUG("%s", "CallExpoProcTime");
          Pl().ExpoProcTime(true);
        });
  }

  HRESULT Trigger(uint16_t count) override { return TriggerPaused(count); }  // 23

  // Whole degrees from the sensor's count: (raw - 80) x 0.625 + 30.
  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    uint16_t raw = 0;
    if (bReadReg(br::kTemperature, &raw) < 0) raw = 0;
    const auto degrees = static_cast<int32_t>(std::trunc((int32_t{raw} - 80) * 0.625 + 30));
    if (temperature) *temperature = static_cast<int16_t>(degrees * 10);
    return S_OK;
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    BulkList list = List();
    list.B(ioboard::kSequencerIndex, index).B(br::kSequencerGain, GainCode(gain));
    return SendBulk(*this, list);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame).
  HRESULT WriteRoi(const RECT* rect) override {
    return WriteRoiAs(rect, [this](uint32_t w, uint32_t h, uint32_t x, uint32_t y) { SetWindow(w, h, x, y); });
  }

  // The sensor's side of a new trigger source (CIoUsb slot 6, before the
  // I/O register): source 4 keeps the exposure the trigger brings.
  HRESULT WriteSensorTriggerSource(uint8_t source) {
    const bool held = source == kSourceHeld, sampled2 = Resolution() == 1;
    const uint16_t first = SwitchValues(true, sampled2, held).first;
    const uint16_t second = static_cast<uint16_t>((sampled2 ? 0x89D : 0x81D) + (held ? 0x20 : 0));
    BulkList list = List();
    list.B(m::Reg(sr::kControl), first).Pause(10).B(m::Reg(sr::kControl), second);
    return SendBulk(*this, list);
  }

  // The set-up list, the link trained, the resolution's window and
  // sampling, then the sensor on and the board's sample width.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    host::SleepMs(10);
    HRESULT hr = SendBulk(*this, m::kSetUp, std::size(m::kSetUp));
    if (hr < 0) return hr;
    if ((hr = SendTrainStart()) < 0) return hr;
    if ((hr = AwaitTraining()) < 0) return hr;
    host::SleepMs(2);
    bWriteReg(br::kTrain, 0);
    host::SleepMs(2);
    bWriteReg(m::Reg(sr::kStream), 1);
    const uint8_t res = Resolution() < 3 ? Resolution() : 0;
    SetWindow(RowWidth(), RowHeight(), 0, 0);
    const uint16_t* s = m::kSampling[res];
    const uint16_t sampling[] = {br::kSampling, s[0], br::kSkipRows, s[1], br::kSkipColumns, s[2]};
    bWriteRegTable(sampling, static_cast<uint16_t>(std::size(sampling)));
    bWriteReg(m::Reg(sr::kLevel), 54);
    bWriteReg(br::kSensorOn, 1);
    const uint8_t format = Pl().pixelFormat;
    return bWriteReg(ioboard::kHighBitDepth, format == 2 ? 3 : format == 1 ? 1 : 0);
  }

  // The sensor's stream is left as it is; the board stops with the host.
  HRESULT Standby() override {  // ICam 195
    host::SleepMs(20);
    return S_OK;
  }

 protected:
  // The sensor's trigger input and the board's, between the control
  // register's two values, in one list.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const ControlPair c = SwitchValues(on != 0, Resolution() == 1, Io().triggerSource == kSourceHeld);
    BulkList list = List();
    list.B(m::Reg(sr::kControl), c.first).Pause(80);
    list.B(m::Reg(sr::kTriggerInput), on ? 0x2C0 : 0x2E0).B(ioboard::kSensorTrigger, on);
    list.Pause(10).B(m::Reg(sr::kControl), c.second);
    return SendBulk(*this, list);
  }
  void AfterTriggerSwitch(bool) override {}

  HRESULT SoftwarePulse() override {
    BulkList list = List();
    list.B(ioboard::kSoftwarePulse, 0).B(ioboard::kSoftwarePulse, 1).B(ioboard::kSoftwarePulse, 0);
    return SendBulk(*this, list);
  }
  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return SendBulkRows(*this, rows, count); }
  // The sequencer takes microseconds as they are.
  uint32_t SequencerTicks(uint32_t timeUs) override { return timeUs; }

 private:
  // Every record of this camera is the board's (its sensor on the board's window).
  static BulkList List() { return BulkList(kBoardTarget); }

  uint16_t Control() {
    return static_cast<uint16_t>(sr::kControlIdle | (triggerMode ? 0x10 : 0) | (Resolution() == 1 ? 0x80 : 0));
  }
  // The board's sample width by pixel format: 8 bits, the first wide format, the others.
  static uint16_t DepthCode(uint8_t format) { return format == 0 ? 0 : format == 1 ? 1 : 3; }

  HRESULT SendTrainStart() {
    BulkList list = List();
    list.B(m::Reg(sr::kDepth), HighBitDepth() ? m::kDepthWide : m::kDepth8);
    for (const BulkRecord& r : m::kTrainStart) {
      if (r.target == kBulkPauseTarget)
        list.Pause(r.value);
      else
        list.B(r.reg, r.value);
    }
    return SendBulk(*this, list);
  }

  // Up to ten reads of the training state: the second at once after the
  // first, 2 ms before each later one.
  HRESULT AwaitTraining() {
    uint16_t state = 0;
    for (uint16_t read = 1; read <= kTrainReads; ++read) {
      state = 0;
      bReadReg(br::kTrainState, &state);
      if (state == br::kTrained) return S_OK;
      if (read > 1 && read < kTrainReads) host::SleepMs(2);
    }
    LOG_ERROR("%s: train state timeout, %hu", "InitSensor", state);
    return kChipTimeout;
  }

  // A window of w x h from (x, y) in the resolution's pixels, which the
  // sensor reads in 64-pixel blocks sampled by k.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    const uint8_t res = Resolution() < 3 ? Resolution() : 0;
    const uint32_t k = res + 1u;
    bWriteReg(m::Reg(sr::kRowStart), static_cast<uint16_t>(k * y));
    const uint32_t first = k * x / 64;
    const uint32_t last = res < 2 ? k * (x + w) / 64 - 1 : 3 * (x + w) / 64 + 1;
    const uint32_t rowEnd = res < 2 ? k * (y + h) - 1 : 3 * (y + h) + 127;
    BulkList list = List();
    list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, x / 4).B(bulkreg::kCropTop, y);
    list.B(m::Reg(sr::kColumns), last << 8 | (first & 0xFF)).B(m::Reg(sr::kRowEnd), rowEnd);
    SendBulk(*this, list);
    Pl().SetSpeed(Pl().speed, true);
    return DdrFlush();
  }

  // The frame memory for w x h frames and the frame's packet words.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const DdrLayout d = DdrLayoutOf(w, h, HighBitDepth());
    SendBulkRows(*this, FrameMemory(d.slotBytes));
    bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((d.words % 64) << 8));
    return bWriteReg(ioboard::kPackets, static_cast<uint16_t>(d.words / 64));
  }

  uint32_t winW_ = kFullSide, winH_ = kFullSide;
};

}  // namespace

ICam* CreateMtr3cmos26210kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos26210kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

// MTR3CMOS12580KMA: a monochrome 4096 x 3072 sensor (chip 0x3412), read in
// full or binned 2 x 2, with its own register settings for 8-bit and 12-bit
// samples and a digital gain stage above 300 % in 8 bits. The line time
// counts ticks of the board's 50 MHz clock and follows the bandwidth; the
// board adds a precise frame rate, an exposure sequencer and two I/O lines.
// The board passes its registers 0x1000 | P to the sensor's page P. The
// sensor's register map and 8-bit list are known only by their length and
// some rows: the camera runs against the simulator only.
// A class of its own: a paged sensor with a digital gain stage and a line time
// that follows the bandwidth, rules no other model of the family has.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_io_trigger.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group02/factories.h"
#include "models/group02/mtr3cmos12580kma.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr SonyBulkSensor kSensor = {kBoardTarget, 256, 32, false, false, false, 1020, 3072, 1};
constexpr double kIoTicksPerMicro = 50.0;
constexpr double kMicrosPerTick = 1.0 / kIoTicksPerMicro;  // the line counts I/O ticks
constexpr uint8_t kSoftwareSource = 5;

namespace m = group02::mtr3cmos12580kma;
namespace sr = m::sensor;
namespace br = m::board;

// The sensor's trigger registers: on waits for the trigger, off runs free.
struct TriggerRegs {
  uint8_t r10, r11, r03;
};
constexpr TriggerRegs kTriggerOn = {0x01, 0x00, 0x02}, kTriggerOff = {0xFF, 0xFF, 0x03};

// The gain in the sensor's analog code and, in 8 bits above 300 %, the
// digital stage (a step range in the top bits, a fraction in the low four).
struct GainCode {
  uint16_t analog;
  bool digital;
  uint16_t stage;
};
GainCode GainCodeOf(uint16_t gain, bool high) {
  const double ln = std::log(std::max<uint16_t>(gain, 1) * 0.01);
  const double raw = high ? ln * 16.303 + 21.284 : ln * 22.286 + 18.457;
  const uint16_t code = static_cast<uint16_t>(std::clamp(std::trunc(raw), 0.0, 63.0));
  GainCode g{std::min<uint16_t>(code, high ? 57 : 34), false, 0};
  if (high || gain / 100 <= 2) return g;
  const double f = gain / 200.0;
  uint16_t step;
  double fraction;
  if (gain >= 800) {
    step = 0x20;
    fraction = (f - 4) * 4;
  } else if (gain >= 400) {
    step = 0x10;
    fraction = (f - 2) * 8;
  } else {
    step = 0x00;
    fraction = (f - 1) * 16;
  }
  g.digital = true;
  g.stage = static_cast<uint16_t>((static_cast<uint32_t>(fraction) & 0x0F) | step);
  return g;
}

class Mtr3cmos12580kma : public SonyBulkBoard<Mtr3cmos12580kma> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(m::kOpen.id, 100.0);
  static constexpr double kIoClockScale = kIoTicksPerMicro;

  Mtr3cmos12580kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {
    winW_ = 4096;
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, m::kOpen); }  // PlBase 1

  uint32_t GetCaps() override { return CountingIoBoardCaps(*this); }  // 3

  // The exposure in lines (24 bits), the frame the precise rate asks for
  // (16 bits) and the board's exposure in I/O ticks.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const double lineUs = line_ * kMicrosPerTick;
    const double offset = Offset();
    const double lines = std::clamp(std::trunc((micros - offset - 0.08) / lineUs), 0.0, 16777215.0);
    const uint32_t n = static_cast<uint32_t>(lines);
    const uint32_t rate = Pl().preciseRate;
    const double period = rate ? static_cast<double>(10000000u / rate) : 0.0;
    const uint32_t frame =
        static_cast<uint32_t>(std::clamp(std::trunc((period - Tail() * lineUs) / lineUs), 0.0, 65535.0));
    const uint32_t ticks =
        static_cast<uint32_t>(std::clamp(std::trunc((micros - offset) * kIoTicksPerMicro), 0.0, 4294967295.0));
    BulkList list = List();
    list.Bridge(sr::kExposureLead, 0x01).Bridge(sr::kExposureHigh, (n >> 16) & 0xFF);
    list.Bridge(sr::kExposureMid, (n >> 8) & 0xFF).Bridge(sr::kExposureLow, n & 0xFF);
    list.Bridge(sr::kFrameLow, frame & 0xFF).Bridge(sr::kFrameHigh, (frame >> 8) & 0xFF);
    list.B(br::kExposureTicksHigh, ticks >> 16).B(br::kExposureTicksLow, ticks & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const bool high = HighBitDepth();
    const GainCode g = GainCodeOf(gain, high);
    if (high) {
      const int range = g.analog < sr::kGainRangeCode ? 0 : 1;
      WriteSensor(sr::kGainRangeA, sr::kGainRangeAValues[range]);
      WriteSensor(sr::kGainRangeB, sr::kGainRangeBValues[range]);
    } else if (g.digital) {
      WriteSensor(sr::kHold, 0x01);
      WriteSensor(sr::kDigitalStagePage10, static_cast<uint8_t>(g.stage));
      WriteSensor(sr::kDigitalStagePage9, static_cast<uint8_t>(g.stage));
      WriteSensor(sr::kHold, 0x00);
    }
    BulkList list = List();
    list.Bridge(sr::kHold, 0x01).Bridge(sr::kAnalogGain, g.analog & 0x3F).Bridge(sr::kHold, 0x00);
    return SendBulk(*this, list);
  }

  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      SetSensorTrigger(0);
      host::SleepMs(10);
      SetSensorTrigger(1);
      Io().WriteTriggerSource(kSoftwareSource);
      SetExpoTime(80);
      const BulkRecord release[] = {Board(ioboard::kTriggerCount, 0), Board(ioboard::kSoftwarePulse, 0),
                                    Board(ioboard::kSoftwarePulse, 1), Board(ioboard::kSoftwarePulse, 0),
                                    BulkPause(20)};
      HRESULT hr = SendBulk(*this, release, std::size(release));
      if (hr < 0) return hr;
      Io().SetIoReg03(Io().reg03);
      Pl().CallExpoProcBoth();
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    }
    return DdrFlush();
  }

  // The sensor programmed again for the new sample width, its trigger
  // registers as the mode wants them, then the line time.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kFrameCounter, 0);
    bWriteReg(bulkreg::kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    host::SleepMs(50);
    LoadSensorPrograms();
    const TriggerRegs& t = triggerMode ? kTriggerOn : kTriggerOff;
    BulkList list = List();
    list.Bridge(sr::kTriggerFirst, t.r10).Bridge(sr::kTriggerSecond, t.r11).Bridge(sr::kTriggerRun, t.r03);
    SendBulk(*this, list);
    SetBandwidth(Pl().bandwidth, true);
    bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    host::SleepMs(10);
    bWriteReg(bulkreg::kFlushStrobe, 0);
  }

  void SetTriggerMode() override {  // 22
    boardio::SwitchSensorTriggerMode(*this, Io(), Pl(), [this](uint8_t on) { SetSensorTrigger(on); });
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) {
      if ((hr = bWriteReg(ioboard::kTriggerCount, 0xFFFF)) < 0) return hr;
      if (!Releases()) return S_OK;
      const BulkRecord pulse[] = {Board(ioboard::kSoftwarePulse, 0), Board(ioboard::kSoftwarePulse, 1),
                                  Board(ioboard::kSoftwarePulse, 0)};
      return (hr = SendBulk(*this, pulse, std::size(pulse))) < 0 ? hr : S_OK;
    }
    if (count == 0) {
      if ((hr = Pause(true)) < 0) return hr;
      host::SleepMs(10);
      if ((hr = SetSensorTrigger(0)) < 0 || (hr = Io().SetIoReg03(1)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = SetSensorTrigger(1)) < 0 || (hr = Pl().CallExpoProcBoth()) < 0) return hr;
      host::SleepMs(1);
      if ((hr = DdrFlush()) < 0 || (hr = Pause(false)) < 0) return hr;
      host::SleepMs(10);
      return S_OK;
    }
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;
    if (!Releases()) return S_OK;
    using ioboard::kSoftwarePulse;
    const uint16_t pulse[] = {kSoftwarePulse, 0, kSoftwarePulse, 1, kSoftwarePulse, 0};
    return (hr = bWriteRegBulk(sizeof pulse, pulse)) < 0 ? hr : S_OK;
  }

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49

  uint32_t GetMaxFrameRate() override { return RateOfFrameLines(3110); }       // 51
  uint32_t GetMinFrameRate() override { return RateOfFrameLines(65537) + 1; }  // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    bWriteReg(bulkreg::kFrameCounter, 0);
    SetDdrFrameSplit(winW_, winH_);
    const bool high = HighBitDepth();
    const uint32_t base = high ? (Resolution() == 1 ? 1024 : 1100) : 510;
    line_ = LineAtBandwidth(base, percent);
    BulkList list = List();
    list.Bridge(sr::kLineLow, line_ & 0xFF).Bridge(sr::kLineHigh, line_ >> 8);
    SendBulk(*this, list);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    return S_OK;
  }

  HRESULT SetSequencerMode(int32_t mode) override {  // 68
    const HRESULT hr = boardio::SetSequencerMode(*this, Pl(), mode);
    return hr < 0 ? hr : S_OK;
  }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const uint32_t o = static_cast<uint32_t>(Offset());
    const uint32_t ticks =
        static_cast<uint32_t>(std::min(std::trunc((micros > o ? micros - o : 0) * kIoTicksPerMicro), 4294967295.0));
    const uint16_t pairs[] = {ioboard::kSequencerIndex, static_cast<uint16_t>(index),
                              br::kSequencerTimeHigh,   static_cast<uint16_t>(ticks >> 16),
                              br::kSequencerTimeLow,    static_cast<uint16_t>(ticks & 0xFFFF)};
    return bWriteRegBulk(sizeof pairs, pairs);
  }
  // The entry is the one last chosen through the sequencer's index.
  HRESULT SetSequencerGain(uint32_t, uint16_t gain) override {  // 71
    const GainCode g = GainCodeOf(gain, HighBitDepth());
    if (g.digital) bWriteReg(br::kSequencerStage, g.stage);
    return bWriteReg(br::kSequencerAnalogue, g.analog & 0x3F);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT WriteRoi(const RECT* rect) override {  // 156
    SonyBulkBoardBase::WriteRoi(rect);
    SetBandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // The window in sensor pixels (twice the binned ones) and the board's crop.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const uint32_t g = Resolution() == 1 ? 2 : 1;
    const uint16_t top = static_cast<uint16_t>(g * y + 8), rows = static_cast<uint16_t>(g * h + 12);
    const uint16_t left = static_cast<uint16_t>(g * x + 134), cols = static_cast<uint16_t>(g * w);
    BulkList list = List();
    list.Bridge(sr::kColumnControl, sr::kColumnWindow).Bridge(sr::kTopLow, top & 0xFF);
    list.Bridge(sr::kTopHigh, (top >> 8) & 0xFF).Bridge(sr::kRowsLow, rows & 0xFF).Bridge(sr::kRowsHigh, rows >> 8);
    list.Bridge(sr::kHold, 0x01).Bridge(sr::kLeftLow, left & 0xFF).Bridge(sr::kLeftHigh, left >> 8);
    list.Bridge(sr::kColumnsLow, cols & 0xFF).Bridge(sr::kColumnsHigh, (cols >> 8) & 0xFF).Bridge(sr::kHold, 0x00);
    list.B(bulkreg::kCropWidth, g * (w / 4))
        .B(bulkreg::kCropHeight, g * h)
        .B(bulkreg::kCropLeft, 1)
        .B(bulkreg::kCropTop, 0);
    SendBulk(*this, list);
    SetDdrFrameSplit(winW_, winH_);
    DdrFlush();
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr;
    if ((hr = bWriteReg(bulkreg::kFrameCounter, 0)) < 0 ||
        (hr = bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0)
      return hr;
    host::SleepMs(10);
    if ((hr = LoadSensorPrograms()) < 0) return hr;
    SetMode(Resolution());
    host::SleepMs(25);
    return bWriteReg(bulkreg::kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = WriteSensor(sr::kOperation, sr::kStandby);
    host::SleepMs(10);
    return hr;
  }

  // The camera object names the still resolution on the way in and out.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    SetMode(still_.Target(Resolution(), res, entering));
    SetBandwidth(Pl().bandwidth, false);
    Pl().CallExpoProcBoth();
    host::SleepMs(50);
    return S_OK;
  }

 private:
  CIoUsb& Io() { return static_cast<ImplUsb<Mtr3cmos12580kma>&>(*this); }
  bool Releases() { return Io().triggerSource == kSoftwareSource || Mixed(); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }
  // The exposure's fixed part and the frame's lines beyond the exposure, by
  // sample width.
  double Offset() { return HighBitDepth() ? 50.0 : 72.0; }
  uint32_t Tail() { return HighBitDepth() ? 11 : 21; }

  HRESULT WriteSensor(uint16_t reg, uint8_t value) {
    const BulkRecord r = BridgeRecord(reg, value);
    return bWriteReg(r.reg, r.value);
  }

  // The register map, the settings of the sample width and the start pairs;
  // only the map's failure counts.
  HRESULT LoadSensorPrograms() {
    const HRESULT hr = SendBulk(*this, m::kRegisterMap, std::size(m::kRegisterMap));
    if (hr < 0) return hr;
    for (const auto& row : m::kAfterMap) WriteSensor(row[0], static_cast<uint8_t>(row[1]));
    host::SleepMs(10);
    if (!HighBitDepth()) SendBulk(*this, m::kEightBitList, std::size(m::kEightBitList));
    RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, m::kStartPairs),
                   [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
    return S_OK;
  }

  // Readout mode `res` and its whole window.
  void SetMode(uint8_t res) {
    Pl().resolution = res;
    bWriteReg(bulkreg::kReadout, res);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The sensor waits for triggers (on) or runs free; its program is skipped
  // when it already waits.
  HRESULT SetSensorTrigger(uint8_t on) {
    if (!on || !sensorTrigger_) {
      const TriggerRegs& t = on ? kTriggerOn : kTriggerOff;
      BulkList list = List();
      list.Bridge(sr::kOperation, sr::kSetUp).Bridge(sr::kTriggerFirst, t.r10).Bridge(sr::kTriggerSecond, t.r11);
      list.Bridge(sr::kTriggerRun, t.r03)
          .Bridge(sr::kOperation, sr::kRun)
          .B(bulkreg::kFrameCounter, 0)
          .Pause(50)
          .B(bulkreg::kFrameCounter, 0xFFFF);
      SendBulk(*this, list);
    }
    sensorTrigger_ = on;
    return bWriteReg(ioboard::kSensorTrigger, on);
  }

  // 0.1 frames a second of frames of `lines` lines (their clocks in whole
  // microseconds) and the fixed tail.
  uint32_t RateOfFrameLines(uint64_t lines) {
    const double us = static_cast<double>(uint64_t{line_} * lines / 50) + Tail() * line_ / 50.0;
    return us > 0 ? static_cast<uint32_t>(10000000.0 / us) : 0;
  }

  uint8_t sensorTrigger_ = 0;
  StillReturn still_;
};

}  // namespace

ICam* CreateMtr3cmos12580kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos12580kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

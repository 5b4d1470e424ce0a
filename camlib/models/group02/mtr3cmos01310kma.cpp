// MTR3CMOS01310KMA: a monochrome 1280 x 1024 sensor of large pixels (chip
// 0x9701), read in full or binned 2 x 2 in the sensor, with samples up to 16
// bits, a low-noise readout, a conversion-gain switch with HDR, an exposure
// sequencer and I/O lines timed in ticks of a 50 MHz I/O clock. The board
// passes its registers from 0x1000 on to the sensor's 8-bit registers. The
// sensor's two 512-register maps are known only by their first rows: the
// camera runs against the simulator only.
// A class of its own: an I/O-line sequencer board with a bridged 8-bit sensor,
// low noise and HDR, the open reading HDR defaults and a thermometer offset
// from the EEPROM. What it sends of its sensor is shared with
// ATR3CMOS01310KMA (sensor_9701.h); that camera's cooled board starts, gates
// and triggers otherwise throughout, so no family camera reads both.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/model_flags.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_io_trigger.h"
#include "models/common/register_program.h"
#include "models/common/sensor_9701.h"
#include "models/common/sensor_rules.h"
#include "models/group02/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

// A sensor register as the board reaches it.
constexpr uint16_t Sensor(uint16_t reg) { return static_cast<uint16_t>(0x1000 + reg); }
constexpr BulkRecord SensorRecord(uint16_t reg, uint16_t value) { return Board(Sensor(reg), value); }

constexpr SonyBulkSensor kSensor = {kBoardTarget, 128, 32, false, false, false, 1600, 1024, 1};
constexpr double kIoTicksPerMicro = 50.0;
constexpr uint32_t kRateClock = 500000000;
constexpr uint32_t kRateLines = 1100, kMinRateLines = 1600;
constexpr uint16_t kFirmwareVersion = 0xFE00;                            // the version word the open keeps
constexpr uint16_t kThermometerLow = 0x1388, kThermometerHigh = 0x1389;  // the sensor's, through the bridge
constexpr uint16_t kLowNoiseMode = 0x0F00;                               // 1: the board's low-noise readout

constexpr BoardChipCheck kOpen = {0xFF00, 0x9701, 10, 0, false, 0, false};

// The sensor maps: the first rows are known, the other 507 are not.
constexpr BulkRecord kMapLowNoise[] = {SensorRecord(0x000, 0x10), SensorRecord(0x001, 0xB0), SensorRecord(0x002, 0x0A),
                                       SensorRecord(0x003, 0xFF), SensorRecord(0x004, 0x07), BulkUnknown(507)};
constexpr BulkRecord kMapNormal[] = {SensorRecord(0x000, 0x10), SensorRecord(0x001, 0xB0), SensorRecord(0x002, 0x0E),
                                     SensorRecord(0x003, 0xFF), SensorRecord(0x004, 0x07), BulkUnknown(507)};

constexpr RegRow kCalibration[] = {{0x11D5, 31},  Pause(150), {0x11D7, 32}, Pause(150),
                                   {0x11D5, 159}, Pause(150), {0x11C2, 15}, Pause(150)};
constexpr RegRow kStartList[] = {{0x11CC, 1}, {0x11CD, 4},      {0x11CE, 6},  {0x11CF, 30}, {0x11D0, 14}, {0x11D1, 0},
                                 {0x11D2, 7}, {0x11D3, 3},      {0x11D4, 57}, Pause(3),     {0x1000, 16}, Pause(10),
                                 {0x1F04, 1}, {0x0100, 0xFFFF}, {0xEE00, 1},  Pause(30),    {0x1C00, 0},  {0x1B00, 1}};

// Line lengths by speed level 0, 1, 2 and above on the fast link or binned
// (USB 2.0 at full resolution: the sensor's).
constexpr uint16_t kLineFast[4] = {4740, 2370, 1896, 1580};
constexpr uint16_t kLineFastLowNoise = 1896;

class Mtr3cmos01310kma : public SonyBulkBoard<Mtr3cmos01310kma> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x9701, 100.0);
  static constexpr double kIoClockScale = kIoTicksPerMicro;

  Mtr3cmos01310kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {
    winW_ = 1280;
  }

  HRESULT OpenUSB() override {  // PlBase 1
    HRESULT hr = OpenWithChipCheck(*this, kOpen);
    if (hr < 0) return hr;
    uint8_t marker[3] = {}, block[6] = {};
    if (ReadEEPROM(72, marker, 3) >= 0 && marker[0] == 'Q' && marker[1] == 'D' && marker[2] == 'W' &&
        ReadEEPROM(75, block, 6) >= 0)
      Pl().SetDefHdr(Word(block), Word(block + 2), Word(block + 4));
    if (ReadEEPROM(81, marker, 3) >= 0 && marker[0] == 'W' && marker[1] == 'Q' && marker[2] == 'Z' &&
        ReadEEPROM(84, block, 6) >= 0)
      temperatureOffset_ = static_cast<int16_t>(Word(block));
    uint8_t byte = 0;
    if (VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
    boardVersion = byte;
    return bReadReg(kFirmwareVersion, &fpgaVersion);
  }

  uint32_t GetCaps() override {  // 3
    using namespace devcap;      // NOLINT: the bits by name
    return BoardCapsOf(*this, {kUart | kSequencer | kHdrKb | kMixedTrigger | kReload, 0, 0, true});
  }

  // At the shortest exposure the frame keeps three lines beyond the shutter.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    sensor9701::FrameShutter f =
        sensor9701::FrameFor(ExposureLines(micros, kIoTicksPerMicro, 2), sensor9701::FrameOfRows(rows_));
    f.frame = std::max(f.frame, f.shutter + 3);
    return SendBulkRows(*this, sensor9701::ExposureRows(f, Ticks(micros), line_));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendBulkRows(*this, sensor9701::GainRows(GainPairOf(gain, Hdr() && !Pl().GetLowNoise())));
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    const unsigned s = std::min<unsigned>(level, 3);
    uint16_t line;
    if (FastLink())
      line = s == 3 && Pl().GetLowNoise() ? kLineFastLowNoise : kLineFast[s];
    else if (Resolution() == 1)
      line = kLineFast[s];
    else
      line = sensor9701::kLineSlow[HighBitDepth() ? 1 : 0][s];
    line_ = line;
    bWriteReg(bulkreg::kLineLength, line);
    Pl().CallExpoProcBoth();
    return S_OK;
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      SetBoardTriggerMode(0);
      bWriteReg(ioboard::kMixedTrigger, 0);
      if (bWriteReg(ioboard::kSequencer, 0) >= 0) Pl().CallExpoProcBoth();
    } else if (triggerMode == 1) {
      SetBoardTriggerMode(1);
      Io().SetTriggerSource(kSoftwareSource);
    } else if (triggerMode == 2) {
      SetBoardTriggerMode(1);
      bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    DdrFlush();
    Pause(false);
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return (hr = SetBoardTriggerMode(0)) < 0 ? hr : S_OK;
    if (count == 0) {
      if ((hr = Pause(true)) < 0) return hr;
      host::SleepMs(10);
      if ((hr = SetBoardTriggerMode(0)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = SetBoardTriggerMode(1)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = DdrFlush()) < 0 || (hr = Pause(false)) < 0) return hr;
      host::SleepMs(10);
      return S_OK;
    }
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) {
      const BulkRecord pulse[] = {Board(ioboard::kSoftwarePulse, 0), Board(ioboard::kSoftwarePulse, 1),
                                  Board(ioboard::kSoftwarePulse, 0)};
      if ((hr = SendBulk(*this, pulse, 3)) < 0) return hr;
    }
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(bulkreg::kGainMode, static_cast<uint16_t>(mode & 0xFF));
    return Pl().CallExpoProcGain();
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (!temperature) return E_POINTER;
    uint16_t high = 0, low = 0;
    bReadReg(kThermometerHigh, &high);
    bReadReg(kThermometerLow, &low);
    const uint16_t raw = static_cast<uint16_t>(high * 256 + (low & 0xFF));
    const float tenths = (raw * 0.3213f - 287.09f + temperatureOffset_) * 10.0f;
    *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0f, 32767.0f));
    return S_OK;
  }

  HRESULT SetLowNoise(int32_t) override {  // 39
    RestartKeepingRegion([this] { InitSensor(); }, [this] { SetDdrFrame(winW_, winH_); });
    return S_OK;
  }

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t clocks = uint64_t{kRateLines} * line_;
    return clocks ? static_cast<uint32_t>(kRateClock / clocks) : 0;
  }
  uint32_t GetMinFrameRate() override { return kRateClock / (kMinRateLines * 65529u) + 1; }  // 52

  HRESULT SetSequencerMode(int32_t mode) override {  // 68
    const HRESULT hr = boardio::SetSequencerMode(*this, Pl(), mode);
    return hr < 0 ? hr : S_OK;
  }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const sensor9701::FrameShutter f = sensor9701::FrameFor(ExposureLines(micros, kIoTicksPerMicro, 0), rows_ + 30);
    return SendBulkRows(*this, sensor9701::SequencerExposureRows(index, Ticks(micros), f, line_));
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return SendBulkRows(*this, sensor9701::SequencerGainRows(index, GainPairOf(gain, Hdr())));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const bool binned = Resolution() == 1;
    rows_ = binned ? 2u * h : h;
    SendBulkRows(*this, sensor9701::WindowRows(binned, w, h, x, y, binned ? 2 : 4, binned ? 6 : 12));
    ReapplySpeed();
    DdrFlush();
    bWriteReg(Sensor(sensor9701::kControl), 0x12);
    return bWriteReg(Sensor(sensor9701::kControl), 0x10);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(10);
    return hr;
  }

 private:
  static constexpr uint8_t kSoftwareSource = 5;

  static uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
  static uint64_t Ticks(uint32_t micros) { return static_cast<uint64_t>(micros * kIoTicksPerMicro); }
  // The gain codes within the 8-bit register.
  static sensor9701::GainPair GainPairOf(uint16_t gain, bool hdr) { return sensor9701::GainPairOf(gain, hdr, 0xFF); }
  CIoUsb& Io() { return static_cast<ImplUsb<Mtr3cmos01310kma>&>(*this); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }

  // The board's trigger gate: the frame counter stops and the gate opens for
  // triggers, or the counter runs free and the gate closes.
  HRESULT SetBoardTriggerMode(uint16_t on) {
    const HRESULT hr = bWriteReg(bulkreg::kFrameCounter, on ? 0 : 0xFFFF);
    return hr < 0 ? hr : bWriteReg(ioboard::kSensorTrigger, on);
  }

  void SetDdrFrame(uint32_t width, uint32_t height) { SetDdrFrameSplit(width, height); }

  HRESULT RunSingles(const RegProgram& program) {
    return RunProgramWith(program,
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
  }

  HRESULT InitSensor() {
    const uint8_t mode = Resolution();
    HRESULT hr;
    if ((hr = bWriteReg(bulkreg::kReadout, mode)) < 0) return hr;
    const bool lowNoise = Pl().GetLowNoise();
    if ((hr = SendBulk(*this, lowNoise ? kMapLowNoise : kMapNormal, std::size(kMapNormal))) < 0) return hr;
    if ((hr = RunSingles(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kCalibration))) < 0) return hr;
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    const uint16_t pairs[] = {0x0D00, mode, 0x0E00, 0};
    bWriteRegBulk(sizeof pairs, pairs);
    bWriteReg(bulkreg::kGainMode, ConversionGainMode());
    host::SleepMs(5);
    bWriteReg(kLowNoiseMode, lowNoise ? 1 : 0);
    if ((hr = RunSingles(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kStartList))) < 0) return hr;
    if (triggerMode) {
      SetBoardTriggerMode(1);
      Io().SetTriggerSource(Io().triggerSource);
      host::SleepMs(5);
      DdrFlush();
    }
    return S_OK;
  }

  uint32_t rows_ = sensor9701::kRows;
  int16_t temperatureOffset_ = 0;
};

}  // namespace

ICam* CreateMtr3cmos01310kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos01310kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

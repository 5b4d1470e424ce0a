// The camera of the 1280 x 1024 sensor of large pixels (chip 0x9701) on
// the bulk-list boards, from its description (sensor9701::Desc): compiled
// once for the models that are their description alone. The board passes
// its registers from 0x1000 on to the sensor's 8-bit registers; lines and
// the board's exposure count its I/O clock. The start-up is the
// description's steps in its order; the frame length follows the window,
// the exposure stretches it. Conversion gain with HDR, a low-noise
// readout, an exposure sequencer and I/O lines with the mixed trigger;
// the I/O-line board and the cooled one (whose cooling it drives) gate,
// trigger and restart otherwise throughout, as the description's board
// says.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "base/model_flags.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_io_trigger.h"
#include "models/common/sensor_9701_desc.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using sensor9701::BoardKind;
using sensor9701::Sensor;
using sensor9701::Step;

constexpr uint16_t kLowNoiseMode = 0x0F00;                           // 1: the board's low-noise readout
constexpr uint16_t kReadoutPair = 0x0D00, kReadoutPairEnd = 0x0E00;  // the readout mode as one pair request
constexpr uint16_t kOutputEnable = 0x1F04;  // 0 while the cooled board's frame changes, 1 once it runs
constexpr uint16_t kTriggerReset = 0xB400;  // the cooled board's: 0 clears the trigger state, 1 arms it
constexpr uint8_t kSoftwareSource = 5;
// The I/O-line board's: the sensor's thermometer through the bridge, the
// board's version word, and the rate limits' clock and lines.
constexpr uint16_t kThermometerLow = 0x1388, kThermometerHigh = 0x1389;
constexpr uint16_t kFirmwareVersion = 0xFE00;
constexpr uint32_t kRateClock = 500000000;
constexpr uint32_t kRateLines = 1100, kMinRateLines = 1600;
// The heater off answers success on the cooled board whatever the write said.
constexpr uint16_t kHeaterOff = 0;

// A class, not a model: the family camera that runs every sensor9701::Desc
// description.
class Sensor9701Camera : public SonyBulkBoard<Sensor9701Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x9701, 100.0);

  Sensor9701Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const sensor9701::Desc& desc)
      : SonyBulkBoard(desc.sensor, model, cfg, path), d_(desc) {
    winW_ = 1280;
  }

  // PlBase 1: the I/O part counts the described clock; the I/O-line board
  // reads the EEPROM's HDR defaults and thermometer offset, its version
  // byte and its version word after the chip check.
  HRESULT OpenUSB() override {
    Io().clockScale = d_.ioMHz;
    HRESULT hr = OpenWithChipCheck(*this, d_.open);
    if (hr < 0 || d_.board == BoardKind::kCooled) return hr;
    uint8_t marker[3] = {}, block[6] = {};
    if (ReadEEPROM(72, marker, 3) >= 0 && marker[0] == 'Q' && marker[1] == 'D' && marker[2] == 'W' &&
        ReadEEPROM(75, block, 6) >= 0)
      Pl().SetDefHdr(WordOf(block), WordOf(block + 2), WordOf(block + 4));
    if (ReadEEPROM(81, marker, 3) >= 0 && marker[0] == 'W' && marker[1] == 'Q' && marker[2] == 'Z' &&
        ReadEEPROM(84, block, 6) >= 0)
      temperatureOffset_ = static_cast<int16_t>(WordOf(block));
    uint8_t byte = 0;
    if (VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
    boardVersion = byte;
    return bReadReg(kFirmwareVersion, &fpgaVersion);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {d_.caps, 0, 0, true}); }  // 3

  // The frame first with no shutter, then the shutter; the board's
  // exposure in ticks, the shutter's clocks and the full frame's clocks.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    sensor9701::FrameShutter f =
        sensor9701::FrameFor(ExposureLines(micros, d_.ioMHz, 2), sensor9701::FrameOfRows(rows_));
    frame_ = f.frame;
    f.frame = std::max(f.frame, f.shutter + d_.frameAfterShutter);
    return SendBulkRows(*this, sensor9701::ExposureRows(f, Ticks(micros), line_));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendBulkRows(*this, sensor9701::GainRows(GainPairOf(gain, Hdr() && !Pl().GetLowNoise())));
  }

  // The frame memory for the window, then the level's line length.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const HRESULT memory = SetDdrFrame(winW_, winH_);
    const unsigned s = std::min<unsigned>(level, 3);
    const bool binned = Resolution() != 0;
    const bool lowNoise = s == 3 && Pl().GetLowNoise() && (FastLink() || d_.binnedLowNoise);
    if (FastLink() || binned)
      line_ = lowNoise ? d_.lineFastLowNoise : d_.lineFast[s];
    else
      line_ = sensor9701::kLineSlow[HighBitDepth() ? 1 : 0][s];
    const HRESULT line = bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    Pl().CallExpoProcBoth();
    if (!d_.reportsFailures) return S_OK;
    return memory < 0 ? memory : line < 0 ? line : S_OK;
  }
  using PlBase::SetSpeed;

  // The cooled board: in trigger mode the gate opens for triggers from the
  // source the I/O part holds; in every mode the frame memory is flushed.
  HRESULT StartStep() override {  // 19
    if (d_.board != BoardKind::kCooled) return SonyBulkBoard::StartStep();
    if (triggerMode) {
      HRESULT hr = Gate(true);
      if (hr < 0 || (hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    }
    return DdrFlush();
  }

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  // The stream paused around the gate: the I/O-line board settles 10 ms on
  // either side and flushes before it goes on, the cooled board 50 ms.
  void SetTriggerMode() override {  // 22
    const bool cooled = d_.board == BoardKind::kCooled;
    Pause(true);
    if (!cooled) host::SleepMs(10);
    ApplyTriggerMode(
        *this, Io(), Pl(), [this](int on) { Gate(on != 0); }, [] {});
    if (cooled) {
      host::SleepMs(50);
      Pause(false);
      return;
    }
    DdrFlush();
    Pause(false);
    host::SleepMs(10);
  }

  // 0xFFFF lets the stream run free, 0 re-arms the gate, any other count
  // is a burst released at once by a software pulse when software
  // triggers count; a failed pulse is the result.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (d_.board == BoardKind::kCooled) return boardio::Trigger(*this, Io(), count, boardio::kFrameCounter, true);
    HRESULT hr;
    if (count == 0xFFFF) return (hr = Gate(false)) < 0 ? hr : S_OK;
    if (count == 0) return Rearm();
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) {
      const BulkRecord pulse[] = {Board(ioboard::kSoftwarePulse, 0), Board(ioboard::kSoftwarePulse, 1),
                                  Board(ioboard::kSoftwarePulse, 0)};
      if ((hr = SendBulk(*this, pulse, 3)) < 0) return hr;
    }
    return S_OK;
  }

  // The cooled board's heater, TEC and fan.
  HRESULT SetHeat(uint16_t level) override {  // 32
    if (!Cooled()) return SonyBulkBoardBase::SetHeat(level);
    const HRESULT hr = cooling_.SetHeat(*this, level);
    return level == kHeaterOff ? S_OK : hr;
  }
  HRESULT SetTEC(int32_t on) override {  // 33
    return Cooled() ? cooling_.SetTec(*this, on != 0) : SonyBulkBoardBase::SetTEC(on);
  }
  HRESULT SetTECTarget(int32_t t) override {  // 34
    return Cooled() ? cooling_.SetTecTarget(*this, t) : SonyBulkBoardBase::SetTECTarget(t);
  }
  HRESULT SetFan(int32_t level) override {  // 35
    return Cooled() ? cooling_.SetFan(*this, level) : SonyBulkBoardBase::SetFan(level);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(bulkreg::kGainMode, static_cast<uint16_t>(mode & 0xFF));
    return Pl().CallExpoProcGain();
  }

  // The cooler's thermometer, or the sensor's with the EEPROM's offset.
  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (Cooled()) return cooling_.Temperature(*this, temperature);
    if (!temperature) return E_POINTER;
    uint16_t high = 0, low = 0;
    const HRESULT readHigh = bReadReg(kThermometerHigh, &high);
    const HRESULT readLow = bReadReg(kThermometerLow, &low);
    // A failed read is no temperature (it would read near -287 degC).
    if (d_.reportsFailures && (readHigh < 0 || readLow < 0)) return readHigh < 0 ? readHigh : readLow;
    const uint16_t raw = static_cast<uint16_t>(high * 256 + (low & 0xFF));
    const float tenths = (raw * 0.3213f - 287.09f + temperatureOffset_) * 10.0f;
    *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0f, 32767.0f));
    return S_OK;
  }

  // The whole start-up again with the setting's image, then the region of
  // interest and the speed restored.
  HRESULT SetLowNoise(int32_t) override {  // 39
    const HRESULT hr =
        RestartKeepingRegion([this] { return InitSensor(); }, [this] { return SetDdrFrame(winW_, winH_); });
    return d_.reportsFailures ? hr : S_OK;
  }

  HRESULT DdrFlush() override {  // 49
    return Cooled() ? SonyBulkBoard::DdrFlush() : CUsb::DdrFlush();
  }

  uint32_t GetMaxFrameRate() override {  // 51
    if (Cooled()) return SonyBulkBoard::GetMaxFrameRate();
    const uint64_t clocks = uint64_t{kRateLines} * line_;
    return clocks ? static_cast<uint32_t>(kRateClock / clocks) : 0;
  }
  uint32_t GetMinFrameRate() override {  // 52
    return Cooled() ? SonyBulkBoard::GetMinFrameRate() : kRateClock / (kMinRateLines * 65529u) + 1;
  }

  HRESULT ResetTrigger() override {  // 57
    if (!Cooled()) return SonyBulkBoard::ResetTrigger();
    const HRESULT hr = bWriteReg(kTriggerReset, 0);
    return triggerMode ? bWriteReg(kTriggerReset, 1) : hr;
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = boardio::SetSequencerMode(*this, Pl(), on);
    return hr < 0 ? hr : S_OK;
  }
  // An entry's exposure: its ticks, its shutter and frame in a frame of the
  // window's rows + 30 lines (the live frame stays as it is).
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const sensor9701::FrameShutter f = sensor9701::FrameFor(ExposureLines(micros, d_.ioMHz, 0), rows_ + 30);
    return SendBulkRows(*this, sensor9701::SequencerExposureRows(index, Ticks(micros), f, line_));
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return SendBulkRows(*this, sensor9701::SequencerGainRows(index, GainPairOf(gain, Hdr())));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The window of w x h from (x, y): the board's crop, and the sensor's
  // rows (twice as many binned) from row 18 with 4 more; then the line
  // length and exposure again. The I/O-line board holds the sensor a
  // moment after the flush; the cooled board restarts the sensor and the
  // stream with the new frame.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const bool binned = Resolution() == 1;
    const sensor9701::Crop& crop = d_.crop[binned ? 1 : 0];
    rows_ = binned ? 2u * h : h;
    SendBulkRows(*this, sensor9701::WindowRows(binned, w, h, x, y, crop.left, crop.top));
    ReapplySpeed();
    if (!Cooled()) {
      DdrFlush();
      bWriteReg(Sensor(sensor9701::kControl, 0x12));
      return bWriteReg(Sensor(sensor9701::kControl, 0x10));
    }
    const RowList<15> restart(
        RegRow{bulkreg::kLineLength, 0}, RegRow{bulkreg::kFrameLengthHigh, 0}, RegRow{bulkreg::kFrameLengthLow, 0},
        Sensor(sensor9701::kControl, 0x12), RegRow{kOutputEnable, 0}, RegRow{bulkreg::kFrameCounter, 0},
        RegRow{bulkreg::kStream, 0}, vantrel::Pause(2), RegRow{bulkreg::kLineLength, LowWord(line_)},
        RegRow{bulkreg::kFrameLengthHigh, LowWord(frame_ >> 16)}, RegRow{bulkreg::kFrameLengthLow, LowWord(frame_)},
        Sensor(sensor9701::kControl, 0x10), RegRow{kOutputEnable, 1}, RegRow{bulkreg::kFrameCounter, 0xFFFF},
        RegRow{bulkreg::kStream, 1});
    SendBulkRows(*this, restart);
    return DdrFlush();
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(10);
    return hr;
  }

  // ICam 196: on the cooled board the still's resolution on the way in,
  // the preview's kept for the way back, with the sensor held and the
  // stream stopped around it.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t raw) override {
    if (!Cooled()) return SonyBulkBoard::StillSwitch(res, entering, raw);
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(Sensor(sensor9701::kControl, 0x12));
    bWriteReg(bulkreg::kFrameCounter, 0);
    ApplyResolution();
    host::SleepMs(50);
    bWriteReg(Sensor(sensor9701::kControl, 0x10));
    return bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  }

 private:
  HRESULT bWriteReg(uint16_t reg, uint16_t value) { return CUsb::bWriteReg(reg, value); }
  HRESULT bWriteReg(const RegRow& row) { return CUsb::bWriteReg(row.reg, row.value); }
  static uint16_t WordOf(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
  uint64_t Ticks(uint32_t micros) const { return static_cast<uint64_t>(micros * d_.ioMHz); }
  // The gain codes within the described register.
  sensor9701::GainPair GainPairOf(uint16_t gain, bool hdr) const {
    return sensor9701::GainPairOf(gain, hdr, d_.gainMost);
  }
  CIoUsb& Io() { return static_cast<ImplUsb<Sensor9701Camera>&>(*this); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }
  bool Cooled() const { return d_.board == BoardKind::kCooled; }

  // The board's trigger gate. The I/O-line board's: the frame counter stops
  // and the gate opens for triggers, or the counter runs free and the gate
  // closes. The cooled board's: open, the free-running frames stop and the
  // memory is flushed before triggers count; closed, flushed first.
  HRESULT Gate(bool open) {
    if (Cooled()) return boardio::SetBoardTrigger(*this, open ? 1 : 0);
    const HRESULT hr = bWriteReg(bulkreg::kFrameCounter, open ? 0 : 0xFFFF);
    return hr < 0 ? hr : bWriteReg(ioboard::kSensorTrigger, open ? 1 : 0);
  }

  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    return d_.rowPackets ? SetDdrFrameRowPackets(w, h) : SetDdrFrameSplit(w, h);
  }

  // The I/O-line board's trigger logic restarted: the stream halted, the
  // gate closed and opened again, the memory flushed, the stream resumed.
  // The first failure ends the steps; a board that reports failures
  // resumes the stream even then, and the first failure is the result.
  HRESULT Rearm() {
    HRESULT hr = Pause(true);
    if (hr >= 0) {
      host::SleepMs(10);
      hr = Gate(false);
    }
    if (hr >= 0) {
      host::SleepMs(1);
      hr = Gate(true);
    }
    if (hr >= 0) {
      host::SleepMs(1);
      hr = DdrFlush();
    }
    if (hr < 0 && !d_.reportsFailures) return hr;
    const HRESULT resumed = Pause(false);
    if (hr < 0) return hr;
    if (resumed < 0) return resumed;
    host::SleepMs(10);
    return S_OK;
  }

  HRESULT WriteSingles(const RowTable& rows) {
    return RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows),
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
  }

  // The sensor's image of the current low-noise setting in one list; the
  // registers not known here are not sent.
  HRESULT WriteImage(bool lowNoise) {
    const std::vector<BulkRecord> records = sensor9701::ImageRecords(d_.image, lowNoise);
    const HRESULT hr = SendBulk(*this, records.data(), records.size());
    return hr < 0 ? hr : S_OK;
  }

  // The whole window of the current resolution, then its readout mode.
  HRESULT ApplyResolution() {
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    const uint16_t pairs[] = {kReadoutPair, Resolution(), kReadoutPairEnd, 0};
    return bWriteRegBulk(sizeof pairs, pairs);
  }

  // The description's steps in order; those that end the start-up on a
  // failure return it.
  HRESULT InitSensor() {
    const bool lowNoise = Pl().GetLowNoise();
    HRESULT hr;
    for (uint8_t i = 0; i < d_.stepCount; ++i) {
      switch (d_.steps[i]) {
        case Step::kReadout:
          if ((hr = bWriteReg(bulkreg::kReadout, Resolution())) < 0) return hr;
          break;
        case Step::kImage:
          if ((hr = WriteImage(lowNoise)) < 0) return hr;
          break;
        case Step::kCalibration:
          if ((hr = WriteSingles(d_.calibration)) < 0) return hr;
          break;
        case Step::kDepth:
          bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
          break;
        case Step::kResolution:
          ApplyResolution();
          break;
        case Step::kModes:
          bWriteReg(bulkreg::kGainMode, ConversionGainMode());
          host::SleepMs(5);
          bWriteReg(kLowNoiseMode, lowNoise ? 1 : 0);
          break;
        case Step::kStream:
          if ((hr = WriteSingles(d_.stream)) < 0) return hr;
          break;
        case Step::kTriggerGate:
          if (triggerMode) {
            Gate(true);
            Io().SetTriggerSource(Io().triggerSource);
            host::SleepMs(5);
            DdrFlush();
          }
          break;
      }
    }
    return S_OK;
  }

  const sensor9701::Desc& d_;
  uint32_t rows_ = sensor9701::kRows;        // the window's sensor rows: its height, twice it binned
  uint32_t frame_ = sensor9701::kFullFrame;  // frame length in lines
  int16_t temperatureOffset_ = 0;            // the I/O-line board's, from the EEPROM
  BoardCooling cooling_;
  StillReturn still_;
};

}  // namespace

ICam* NewSensor9701Camera(const sensor9701::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor9701Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel

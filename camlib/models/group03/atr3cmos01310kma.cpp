// ATR3CMOS01310KMA: a cooled monochrome camera on the 1280 x 1024 sensor of
// large pixels (chip 0x9701) that MTR3CMOS01310KMA runs uncooled, read in
// full or binned 2 x 2, with samples up to 16 bits. The board times lines
// in ticks of its 48 MHz I/O clock and passes its registers from 0x1000 on
// to the sensor's 8-bit registers. Every start writes the sensor's whole
// register image (a low-noise one or the normal one), calibrates it and
// starts the stream; the frame length follows the window, the exposure
// stretches it. Conversion gain with HDR, an exposure sequencer, I/O lines
// with the mixed trigger, and the cooling of the board (TEC with target,
// fan, four-level heater). The sensor's two images are known only by
// their telling registers: the camera runs against the simulator only.
// A class of its own: every start writes a whole register image and calibrates
// it. What it sends of its sensor is shared with MTR3CMOS01310KMA
// (sensor_9701.h); that camera's I/O-line board starts, gates and triggers
// otherwise throughout, so no family camera reads both.
#include "models/group03/atr3cmos01310kma.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "models/common/board_io_trigger.h"
#include "models/common/register_program.h"
#include "models/common/sensor_9701.h"
#include "models/common/sensor_rules.h"
#include "models/group03/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using sensor9701::Sensor;

constexpr SonyBulkSensor kSensor = {kBoardTarget, 128, 32, false, false, true, 1600, 1024, 1};
constexpr BoardChipCheck kOpen = {0xFF00, 0x9701, 100, 0, false, 0xFE00, false};
constexpr double kIoMHz = 48.0;
constexpr uint16_t kLowNoiseMode = 0x0F00;  // 1: the board's low-noise readout
constexpr uint16_t kTriggerReset = 0xB400;  // 0 clears the trigger state, 1 arms it

// The sensor's register image: every register from 0x000 to 0x1FF once,
// in order. Known here: the telling registers (low-noise value, normal
// value) and the zeros from 0x1DA on.
struct ImageRow {
  uint16_t reg;
  uint8_t lowNoise, normal;
};
constexpr ImageRow kImageKnown[] = {
    {0x000, 0x10, 0x10}, {0x001, 0xB0, 0xB0}, {0x002, 0x0A, 0x0E}, {0x003, 0xFF, 0xFF},
    {0x004, 0x07, 0x07}, {0x005, 0x3A, 0x4C}, {0x009, 0x5F, 0x81}, {0x00A, 0x05, 0x04},
    {0x00B, 0x29, 0x11}, {0x00F, 0x50, 0x40}, {0x017, 0xA8, 0x08}, {0x02C, 0x33, 0x01},
    {0x02D, 0x66, 0x04}, {0x02E, 0x20, 0x41}, {0x02F, 0x0A, 0x2D}, {0x1C2, 0x8F, 0x9F},
};
constexpr uint16_t kImageRegisters = 0x200, kImageZerosFrom = 0x1DA;

// The sensor's calibration after the image, and the stream's start after
// the resolution: single board writes, pauses between.
constexpr RegRow kCalibration[] = {Sensor(0x1D5, 0xBF), Pause(100), Sensor(0x1D7, 0x20), Pause(100),
                                   Sensor(0x1D5, 0x9F), Pause(100), Sensor(0x1C2, 0x0F)};
constexpr RegRow kStreamStart[] = {
    Pause(3),   Sensor(sensor9701::kControl, 0x10), Pause(10), {0x1F04, 1}, {0x0100, 0xFFFF}, {0xEE00, 1}, {0x1C00, 0},
    {0x1B00, 1}};

// Line lengths in 48 MHz clocks by speed level 0, 1, 2 and above on the
// fast link or in the binned readout (USB 2.0 at full resolution: the
// sensor's).
constexpr uint16_t kLineFast[4] = {4550, 2270, 1790, 1480};
constexpr uint16_t kLineFastLowNoise = 1790;

// Heater off answers success whatever the write said.
constexpr uint16_t kHeaterOff = 0;

class Atr3cmos01310kma : public SonyBulkBoard<Atr3cmos01310kma> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x9701, 100.0);
  static constexpr double kIoClockScale = kIoMHz;

  Atr3cmos01310kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {
    winW_ = 1280;
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  uint32_t GetCaps() override { return boardio::Caps(*this); }  // 3

  // The frame first with no shutter, then the shutter; the board's
  // exposure in ticks, the shutter's clocks and the full frame's clocks.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const sensor9701::FrameShutter f =
        sensor9701::FrameFor(ExposureLines(micros, kIoMHz, 2), sensor9701::FrameOfRows(rows_));
    frame_ = f.frame;
    return SendBulkRows(*this, sensor9701::ExposureRows(f, Ticks(micros), line_));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendBulkRows(*this, sensor9701::GainRows(GainPairOf(gain, Hdr() && !Pl().GetLowNoise())));
  }

  // The frame memory for the window, then the level's line length; the
  // fast lengths on the fast link and in the binned readout.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    const unsigned s = std::min<unsigned>(level, 3);
    if (FastLink() || Resolution() != 0)
      line_ = s == 3 && Pl().GetLowNoise() ? kLineFastLowNoise : kLineFast[s];
    else
      line_ = sensor9701::kLineSlow[HighBitDepth() ? 1 : 0][s];
    bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    Pl().CallExpoProcBoth();
    return S_OK;
  }
  using PlBase::SetSpeed;

  // In trigger mode the gate opens for triggers from the source the I/O
  // part holds; in every mode the frame memory is flushed.
  HRESULT StartStep() override {  // 19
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

  void SetTriggerMode() override {  // 22
    Pause(true);
    if (triggerMode == 0) {
      Gate(false);
      bWriteReg(ioboard::kMixedTrigger, 0);
      if (bWriteReg(ioboard::kSequencer, 0) >= 0) Pl().CallExpoProcBoth();
    } else if (triggerMode == 1) {
      Gate(true);
      Io().SetTriggerSource(kSoftwareSource);
    } else if (triggerMode == 2) {
      Gate(true);
      bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    host::SleepMs(50);
    Pause(false);
  }

  // 0xFFFF lets the stream run free, 0 re-arms the gate, any other count
  // is a burst released at once by a software pulse when software
  // triggers count; a failed pulse is the result.
  HRESULT Trigger(uint16_t count) override {  // 23
    return boardio::Trigger(*this, Io(), count, boardio::kFrameCounter, true);
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    const HRESULT hr = cooling_.SetHeat(*this, level);
    return level == kHeaterOff ? S_OK : hr;
  }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }       // 33
  HRESULT SetTECTarget(int32_t t) override { return cooling_.SetTecTarget(*this, t); }  // 34
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }      // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(bulkreg::kGainMode, static_cast<uint16_t>(mode & 0xFF));
    return Pl().CallExpoProcGain();
  }

  HRESULT GetTemperature(int16_t* temperature) override { return cooling_.Temperature(*this, temperature); }  // 38

  // The whole start-up again with the setting's image, then the region of
  // interest and the speed restored.
  HRESULT SetLowNoise(int32_t) override {  // 39
    RestartKeepingRegion([this] { InitSensor(); }, [this] { SetDdrFrame(winW_, winH_); });
    return S_OK;
  }

  HRESULT ResetTrigger() override {  // 57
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
    const sensor9701::FrameShutter f = sensor9701::FrameFor(ExposureLines(micros, kIoMHz, 0), rows_ + 30);
    return SendBulkRows(*this, sensor9701::SequencerExposureRows(index, Ticks(micros), f, line_));
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return SendBulkRows(*this, sensor9701::SequencerGainRows(index, GainPairOf(gain, Hdr())));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The window of w x h from (x, y): the board's crop, and the sensor's
  // rows (twice as many binned) from row 18 with 4 more; then the line
  // length and exposure again, and the sensor restarted with the new frame.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const bool binned = Resolution() == 1;
    rows_ = binned ? 2u * h : h;
    SendBulkRows(*this, sensor9701::WindowRows(binned, w, h, x, y, binned ? 2 : 5, binned ? 6 : 10));
    ReapplySpeed();
    const RowList<15> restart(
        RegRow{0x0700, 0}, RegRow{0x0500, 0}, RegRow{0x0600, 0}, Sensor(sensor9701::kControl, 0x12), RegRow{0x1F04, 0},
        RegRow{0x0100, 0}, RegRow{0xEE00, 0}, vantrel::Pause(2), RegRow{0x0700, Word(line_)},
        RegRow{0x0500, Word(frame_ >> 16)}, RegRow{0x0600, Word(frame_)}, Sensor(sensor9701::kControl, 0x10),
        RegRow{0x1F04, 1}, RegRow{0x0100, 0xFFFF}, RegRow{0xEE00, 1});
    SendBulkRows(*this, restart);
    return DdrFlush();
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(10);
    return hr;
  }

  // ICam 196: the still's resolution on the way in, the preview's kept
  // for the way back, with the sensor held and the stream stopped around
  // it.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    const RegRow held = Sensor(sensor9701::kControl, 0x12), running = Sensor(sensor9701::kControl, 0x10);
    bWriteReg(held.reg, held.value);
    bWriteReg(bulkreg::kFrameCounter, 0);
    ApplyResolution();
    host::SleepMs(50);
    bWriteReg(running.reg, running.value);
    return bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  }

 private:
  static constexpr uint8_t kSoftwareSource = 5;
  static uint16_t Word(uint64_t v) { return sensor9701::Word(v); }
  static uint64_t Ticks(uint32_t micros) { return static_cast<uint64_t>(micros * kIoMHz); }
  static sensor9701::GainPair GainPairOf(uint16_t gain, bool hdr) { return sensor9701::GainPairOf(gain, hdr, 0xFFFF); }
  CIoUsb& Io() { return static_cast<ImplUsb<Atr3cmos01310kma>&>(*this); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }

  // The board's trigger gate: open, the free-running frames stop and the
  // memory is flushed before triggers count; closed, flushed first.
  HRESULT Gate(bool open) { return boardio::SetBoardTrigger(*this, open ? 1 : 0); }

  void SetDdrFrame(uint32_t w, uint32_t h) {
    atr3cmos01310kma::WriteDdrFrame(*this, w, h, HighBitDepth(), Pl().realtime, slots_);
  }

  HRESULT WriteSingles(const RegProgram& program) {
    return RunProgramWith(program,
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
  }

  // The sensor's image of the current low-noise setting in one list; the
  // registers not known here are not sent.
  HRESULT WriteImage(bool lowNoise) {
    std::vector<BulkRecord> records;
    records.reserve(kImageRegisters);
    const ImageRow* known = std::begin(kImageKnown);
    for (uint16_t reg = 0; reg < kImageRegisters; ++reg) {
      if (known != std::end(kImageKnown) && known->reg == reg) {
        records.push_back(Board(0x1000 + reg, lowNoise ? known->lowNoise : known->normal));
        ++known;
      } else {
        records.push_back(reg >= kImageZerosFrom ? Board(0x1000 + reg, 0) : BulkUnknown(1));
      }
    }
    const HRESULT hr = SendBulk(*this, records.data(), records.size());
    return hr < 0 ? hr : S_OK;
  }

  // The whole window of the current resolution, then its readout mode.
  HRESULT ApplyResolution() {
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    const uint16_t pairs[] = {0x0D00, Resolution(), 0x0E00, 0};
    return bWriteRegBulk(sizeof pairs, pairs);
  }

  HRESULT InitSensor() {
    const bool lowNoise = Pl().GetLowNoise();
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    bWriteReg(bulkreg::kGainMode, ConversionGainMode());
    host::SleepMs(5);
    bWriteReg(kLowNoiseMode, lowNoise ? 1 : 0);
    HRESULT hr;
    if ((hr = WriteImage(lowNoise)) < 0) return hr;
    if ((hr = WriteSingles(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kCalibration))) < 0) return hr;
    ApplyResolution();
    if ((hr = WriteSingles(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kStreamStart))) < 0) return hr;
    return S_OK;
  }

  uint32_t rows_ = sensor9701::kRows;        // the window's sensor rows: its height, twice it binned
  uint32_t frame_ = sensor9701::kFullFrame;  // frame length in lines
  BoardCooling cooling_;
  StillReturn still_;
};

}  // namespace

ICam* CreateAtr3cmos01310kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos01310kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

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
// it; MTR3CMOS01310KMA, on the same sensor, starts otherwise throughout.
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
#include "models/common/sensor_rules.h"
#include "models/group03/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

// A sensor register as the board reaches it (16-bit values as computed).
constexpr RegRow Sensor(uint16_t reg, uint16_t value) { return {static_cast<uint16_t>(0x1000 + reg), value}; }

constexpr SonyBulkSensor kSensor = {kBoardTarget, 128, 32, false, false, true, 1600, 1024, 1};
constexpr BoardChipCheck kOpen = {0xFF00, 0x9701, 100, 0, false, 0xFE00, false};
constexpr double kIoMHz = 48.0;
constexpr uint32_t kSensorRows = 1024;
constexpr uint32_t kFirstFrame = 1055;  // the full window's frame in lines

// The sensor's register image: every register from 0x000 to 0x1FF once,
// in order. Known here: the telling registers (low-noise value, normal
// value) and the zeros from 0x1DA on.
struct ImageRow {
  uint16_t reg;
  uint8_t lowNoise, normal;
};
constexpr ImageRow kImageKnown[] = {
    {0x000, 0x10, 0x10}, {0x001, 0xB0, 0xB0}, {0x002, 0x0A, 0x0E}, {0x003, 0xFF, 0xFF}, {0x004, 0x07, 0x07},
    {0x005, 0x3A, 0x4C}, {0x009, 0x5F, 0x81}, {0x00A, 0x05, 0x04}, {0x00B, 0x29, 0x11}, {0x00F, 0x50, 0x40},
    {0x017, 0xA8, 0x08}, {0x02C, 0x33, 0x01}, {0x02D, 0x66, 0x04}, {0x02E, 0x20, 0x41}, {0x02F, 0x0A, 0x2D},
    {0x1C2, 0x8F, 0x9F},
};
constexpr uint16_t kImageRegisters = 0x200, kImageZerosFrom = 0x1DA;

// The sensor's calibration after the image, and the stream's start after
// the resolution: single board writes, pauses between.
constexpr RegRow kCalibration[] = {Sensor(0x1D5, 0xBF), Pause(100), Sensor(0x1D7, 0x20), Pause(100),
                                   Sensor(0x1D5, 0x9F), Pause(100), Sensor(0x1C2, 0x0F)};
constexpr RegRow kStreamStart[] = {Pause(3),     Sensor(0x000, 0x10), Pause(10),   {0x1F04, 1},
                                   {0x0100, 0xFFFF}, {0xEE00, 1},      {0x1C00, 0}, {0x1B00, 1}};

// Line lengths in 48 MHz clocks by speed level 0, 1, 2 and above: the
// fast link or the binned readout; USB 2.0 at full resolution, 8-bit and
// deeper.
constexpr uint16_t kLineFast[4] = {4550, 2270, 1790, 1480};
constexpr uint16_t kLineFastLowNoise = 1790;
constexpr uint16_t kLineSlow[2][4] = {{7900, 3950, 2634, 1936}, {15800, 7900, 5268, 3872}};

// Heater off answers success whatever the write said.
constexpr uint16_t kHeaterOff = 0;

// The sensor's gain pair (0x11F, 0x120): 0.04 a percent above 50 %, the
// first at least 4, the second within 2 to 15; HDR takes the fixed pair.
struct GainPair {
  uint16_t a, b;
};
GainPair GainPairOf(uint16_t gain, bool hdr) {
  if (hdr) return {62, 4};
  const long k = std::max(0L, std::lround((int32_t{gain} - 50) * 0.04));
  const auto code = static_cast<uint16_t>(std::min(k, 0xFFFFL));
  return {std::max<uint16_t>(code, 4), std::clamp<uint16_t>(code, 2, 15)};
}

// A frame of `frame` lines holding `lines` of exposure: the sensor's
// shutter counts from the frame's end while the lines fit two short of
// it; longer exposures stretch the frame (28 bits at most) with no shutter.
struct FrameShutter {
  uint32_t frame, shutter;
};
constexpr FrameShutter FrameFor(uint32_t lines, uint32_t frame) {
  if (frame > 2 && lines < frame - 2) return {frame, frame - lines};
  return {lines >= 0xFFFFFFD ? 0xFFFFFFFu : lines + 2, 0};
}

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
    const uint32_t lines = ExposureLines(micros, kIoMHz, 2);
    frame_ = rows_ + (rows_ <= kSensorRows ? (kSensorRows - rows_) % 3 : 0) + 31;
    const FrameShutter f = FrameFor(lines, frame_);
    frame_ = f.frame;
    const uint32_t s = f.shutter;
    const auto ticks = static_cast<uint64_t>(micros * kIoMHz);
    const uint32_t shutterClocks = line_ * s;
    const uint64_t frameClocks = uint64_t{line_} * kFirstFrame;
    const RowList<19> rows(
        Sensor(0x00B, 0x1E), Sensor(0x00C, 0), Sensor(0x00D, 0), Sensor(0x00E, 0), RegRow{0x0500, Word(frame_ >> 16)},
        RegRow{0x0600, Word(frame_)}, vantrel::Pause(5), Sensor(0x00B, s & 0xFF), Sensor(0x00C, (s >> 8) & 0xFF),
        Sensor(0x00D, (s >> 16) & 0xFF), Sensor(0x00E, (s >> 24) & 0x0F), RegRow{0xEC05, Word(ticks >> 32)},
        RegRow{0xEC06, Word(ticks >> 16)}, RegRow{0xEC10, Word(ticks)}, RegRow{0xEC30, Word(shutterClocks >> 16)},
        RegRow{0xEC31, Word(shutterClocks)}, RegRow{0xEC24, Word(frameClocks >> 32)},
        RegRow{0xEC0C, Word(frameClocks >> 16)}, RegRow{0xEC25, Word(frameClocks)});
    return SendBulkRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const GainPair g = GainPairOf(gain, Hdr() && !Pl().GetLowNoise());
    return SendBulkRows(*this, RowList<2>(Sensor(0x11F, g.a), Sensor(0x120, g.b)));
  }

  // The frame memory for the window, then the level's line length; the
  // fast lengths on the fast link and in the binned readout.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    const unsigned s = std::min<unsigned>(level, 3);
    if (FastLink() || Resolution() != 0)
      line_ = s == 3 && Pl().GetLowNoise() ? kLineFastLowNoise : kLineFast[s];
    else
      line_ = kLineSlow[HighBitDepth() ? 1 : 0][s];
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
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }      // 33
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
    const HRESULT hr = bWriteReg(0xB400, 0);
    return triggerMode ? bWriteReg(0xB400, 1) : hr;
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = boardio::SetSequencerMode(*this, Pl(), on);
    return hr < 0 ? hr : S_OK;
  }
  // An entry's exposure: its ticks, its shutter and frame in a frame of the
  // window's rows + 30 lines (the live frame stays as it is).
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const FrameShutter f = FrameFor(ExposureLines(micros, kIoMHz, 0), rows_ + 30);
    const auto ticks = static_cast<uint64_t>(micros * kIoMHz);
    const uint32_t shutterClocks = line_ * f.shutter;
    const RowList<9> rows(RegRow{0xEC52, Word(index)}, RegRow{0xEC44, Word(ticks >> 16)}, RegRow{0xEC46, Word(ticks)},
                          RegRow{0xEC47, Word((f.shutter >> 16) & 1)}, RegRow{0xEC48, Word(f.shutter)},
                          RegRow{0xEC49, Word(f.frame >> 16)}, RegRow{0xEC4A, Word(f.frame)},
                          RegRow{0xEC40, Word(shutterClocks >> 16)}, RegRow{0xEC41, Word(shutterClocks)});
    return SendBulkRows(*this, rows);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const GainPair g = GainPairOf(gain, Hdr());
    return SendBulkRows(*this, RowList<2>(RegRow{0xEC52, Word(index)}, RegRow{0xEC43, Word((g.b << 8) + g.a)}));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The window of w x h from (x, y): the board's crop, and the sensor's
  // rows (twice as many binned) from row 18 with 4 more; then the line
  // length and exposure again, and the sensor restarted with the new frame.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const bool binned = Resolution() == 1;
    rows_ = binned ? 2u * h : h;
    const auto top = static_cast<uint16_t>((binned ? 2 * y : y) + 18);
    const auto rows = static_cast<uint16_t>((binned ? 2 * h : h) + 4);
    SendBulkRows(*this, RowList<7>(RegRow{0x0B00, static_cast<uint16_t>(binned ? 6 : 10)}, RegRow{0x0900, h},
                                   RegRow{0x0A00, static_cast<uint16_t>((x >> 2) + (binned ? 2 : 5))},
                                   RegRow{0x0800, static_cast<uint16_t>(w >> 2)}, Sensor(0x016, top),
                                   Sensor(0x017, static_cast<uint16_t>((top >> 8) + (rows << 3))),
                                   Sensor(0x018, static_cast<uint16_t>(rows >> 5))));
    ReapplySpeed();
    const RowList<15> restart(RegRow{0x0700, 0}, RegRow{0x0500, 0}, RegRow{0x0600, 0}, Sensor(0x000, 0x12),
                              RegRow{0x1F04, 0}, RegRow{0x0100, 0}, RegRow{0xEE00, 0}, vantrel::Pause(2),
                              RegRow{0x0700, Word(line_)}, RegRow{0x0500, Word(frame_ >> 16)},
                              RegRow{0x0600, Word(frame_)}, Sensor(0x000, 0x10), RegRow{0x1F04, 1},
                              RegRow{0x0100, 0xFFFF}, RegRow{0xEE00, 1});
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
    bWriteReg(0x1000, 0x12);
    bWriteReg(bulkreg::kFrameCounter, 0);
    ApplyResolution();
    host::SleepMs(50);
    bWriteReg(0x1000, 0x10);
    return bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  }

 private:
  static constexpr uint8_t kSoftwareSource = 5;
  static uint16_t Word(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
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
    bWriteReg(0x0F00, lowNoise ? 1 : 0);
    HRESULT hr;
    if ((hr = WriteImage(lowNoise)) < 0) return hr;
    if ((hr = WriteSingles(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kCalibration))) < 0) return hr;
    ApplyResolution();
    if ((hr = WriteSingles(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kStreamStart))) < 0) return hr;
    return S_OK;
  }

  uint32_t rows_ = kSensorRows;    // the window's sensor rows: its height, twice it binned
  uint32_t frame_ = kFirstFrame;   // frame length in lines
  BoardCooling cooling_;
  StillReturn still_;
};

}  // namespace

ICam* CreateAtr3cmos01310kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos01310kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

// MTR3CMOS01840KMA's camera on the Sony I/O-line board (mtr3cmos01840kma.h).
// A class of its own: its sensor over the I2C master with its own timing,
// gain, conversion-gain and black-level registers, the board's denoise
// coefficients, and a start-up that triggers two frames and waits for the
// board's readiness are no rule a description of the I/O-line boards
// holds, and no other model has this sensor.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_denoise.h"
#include "models/group04/mtr3cmos01840kma.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace m = group04::mtr3cmos01840kma;
namespace sr = m::sensor;
namespace br = m::board;

constexpr double kClockMHz = 10.0;  // the I/O clock, which also counts the sensor's lines
constexpr uint32_t kFastLine = 1800, kSlowLine = 3600;
// The line of long exposures (26 x 1800 clocks), which keeps a line count
// of up to 300 s within the 16-bit exposure and frame registers.
constexpr uint32_t kLongLine = 46800;
constexpr double kLongFrom = 117927000.0;  // 65515 lines of 1800 clocks
constexpr uint32_t kMostLines = 65515;     // the exposure register's, 20 lines short of the frame's
constexpr uint32_t kMinFrame = 363;
constexpr uint32_t kPreciseDefault = 145;  // a precise rate of 0 (none set) counts as 14.5 fps
constexpr uint32_t kReadyTimeoutMs = 2000;

constexpr const SonyIoSensor& kSensor = m::kSensor;

// Lines of `clocks` of lines of `line` clocks, rounded; 0 from 2^32 on.
uint64_t LinesOf(double clocks, uint32_t line) {
  const double lines = std::trunc(clocks / line + 0.5);
  return lines >= 4294967296.0 ? 0 : static_cast<uint64_t>(lines);
}

class Mtr3cmos01840kma : public SonyIoBoard<Mtr3cmos01840kma> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kClockMHz;

  Mtr3cmos01840kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kDenoise | devcap::kSeqFollowsRate, 0, 0, true});
  }

  // Exposures from 65515 lines of 1800 clocks on take the long line (or
  // the line base while that still counts them in 16 bits); the lines and
  // the frame are held within their 16-bit registers, never wrapped.
  HRESULT SetExpoTime(uint32_t t) override {  // 13
    const uint32_t precise = Precise();
    const double clocks = t * kClockMHz;
    if (clocks < kLongFrom)
      line_ = kFastLine;
    else
      line_ = LinesOf(clocks, lineBase_) <= kMostLines ? lineBase_ : kLongLine;
    const uint64_t lines = LinesOf(clocks, line_);
    const uint64_t limit = 100000000ull / (uint64_t{line_} * precise);
    uint32_t frame = 0xFFFF, exposure = kMostLines;
    if (limit < 0xFFFF) {
      exposure = static_cast<uint32_t>(std::min<uint64_t>(lines, kMostLines));
      frame = static_cast<uint32_t>(lines <= limit ? limit : std::min<uint64_t>(lines + 20, 0xFFFF));
    }
    const RegRow rows[] = {{sr::kFrameHigh, Hi8(frame)},
                           {sr::kFrameLow, Lo8(frame)},
                           {sr::kExposureHigh, Hi8(exposure)},
                           {sr::kExposureLow, Lo8(exposure)},
                           {sr::kLineHigh, Hi8(line_)},
                           {sr::kLineLow, Lo8(line_)},
                           {sr::kUpdate, 2}};
    HRESULT hr = WriteSensorTable(rows, std::size(rows));
    if (hr < 0) return hr;
    const uint32_t ticks = line_ * exposure;
    const RowList<2> io(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(ticks >> 16)},
                        RegRow{ioboard::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)});
    return SendPairRows(*this, io);
  }

  // Up to 4x in the analogue stage, the rest digital (512 = 1x, at most 8191).
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint32_t g = std::max<uint16_t>(gain, 1);
    bWriteSonyI2C(sr::kDigitalHigh, 2);
    bWriteSonyI2C(sr::kDigitalLow, 0);
    bWriteSonyI2C(sr::kGainMode, 5);
    const uint16_t analogue = static_cast<uint16_t>(g <= 400 ? 16000 / g - 1 : 39);
    const auto digital = static_cast<uint16_t>(g <= 400 ? 512 : std::min<double>(std::trunc(g / 400.0 * 512), 8191));
    const RegRow rows[] = {{sr::kAnalogue, analogue},
                           {sr::kDigitalHigh, static_cast<uint16_t>(digital >> 8)},
                           {sr::kDigitalLow, static_cast<uint16_t>(digital & 0xFF)},
                           {sr::kUpdate, 2}};
    return WriteSensorTable(rows, std::size(rows));
  }

  HRESULT StartStep() override {  // 19
    HRESULT hr = SetSensorTrigger(triggerMode ? 1 : 0);
    if (hr >= 0 && triggerMode) hr = Io().SetTriggerSource(Io().triggerSource);
    if (hr < 0) return hr;
    Pl().CallExpoProcBoth();
    DdrFlush();
    return bWriteReg(ioboard::kStream, 1);
  }

  // The sample width with the stream paused and the frame memory held.
  void SetHighBitDepth(bool high) override {  // 20
    Pause(true);
    bWriteReg(kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0);
    SetDdrFrame(winW_, winH_);
    ResetLine();
    Pl().SetPrecise(Pl().preciseRate);
    Pl().CallExpoProcGain();
    bWriteReg(kFlushStrobe, 0);
    Pause(false);
  }

  void SetTriggerMode() override {  // 22
    SwitchTriggerModePaused([] {}, [this] { DdrFlush(); });
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override { return TriggerPaused(count); }  // 23

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteSonyI2C(sr::kHighGain, mode == 0 ? 1 : 0);
    bWriteSonyI2C(sr::kUpdate, 2);
    return Pl().CallExpoProcGain();
  }

  // The level at 8 bits, in steps of 4, and its negative.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint32_t b = HighBitDepth() ? (level >> 8) & 0xFF : level;
    const uint32_t q = b >> 2;
    const RegRow rows[] = {{sr::kBlack, static_cast<uint16_t>((q * 255) >> 8)},
                           {sr::kBlackNegative, static_cast<uint16_t>((0u - q) & 0xFF)},
                           {sr::kUpdate, 1}};
    return WriteSensorTable(rows, std::size(rows));
  }

  uint32_t GetMaxFrameRate() override {  // 51
    return static_cast<uint32_t>(100000000ull / (uint64_t{kMinFrame} * (line_ ? line_ : 1)));
  }
  uint32_t GetMinFrameRate() override { return 1; }  // 52

  HRESULT SetBandwidth(uint32_t, bool apply) override {  // 54
    SetDdrFrame(winW_, winH_);
    ResetLine();
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return Pl().CallExpoProcGain();
  }

  HRESULT SetDenoise(int32_t strength) override {  // 56
    return SendBoardDenoise(*this, static_cast<uint8_t>(std::clamp<int32_t>(strength, 0, 100)), br::kDenoiseWeights,
                            br::kDenoise);
  }

  // An entry's exposure in lines of the current line length, within the
  // frame of the precise rate (at least the shortest frame), and its tail.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t t) override {  // 70
    const uint32_t line = line_ ? line_ : kFastLine;
    const double clocks = t * kClockMHz;
    const uint64_t lines = std::max<uint64_t>(LinesOf(clocks, line), 1);
    uint64_t frame = std::max<uint64_t>(240000000ull / (uint64_t{line} * Precise()), kMinFrame);
    uint64_t tail = 8;
    if (lines + 8 < frame)
      tail = frame - lines;
    else
      frame = lines >= 0xFFFF7 ? 0xFFFFF : lines + 8;
    const auto ticks = static_cast<uint64_t>(clocks);
    const uint64_t tailClocks = uint64_t{line} * tail;
    const uint16_t table[] = {ioboard::kSequencerIndex, static_cast<uint16_t>(index),
                              br::kSequencerTimeHigh,   W16(ticks >> 16),
                              br::kSequencerTimeLow,    W16(ticks),
                              br::kSequencerTail,       W16(tail),
                              br::kSequencerFrameHigh,  W16(frame >> 16),
                              br::kSequencerFrameLow,   W16(frame),
                              br::kSequencerLineHigh,   W16(tailClocks >> 16),
                              br::kSequencerLineLow,    W16(tailClocks)};
    return bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const HRESULT hr = bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    return bWriteReg(br::kSequencerGain, static_cast<uint16_t>(16000 / std::max<uint16_t>(gain, 1) - 1));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), then the line and the
  // frame rate again.
  HRESULT WriteRoi(const RECT* rect) override {
    const HRESULT hr =
        WriteRoiAs(rect, [this](uint32_t w, uint32_t h, uint32_t x, uint32_t y) { SetWindow(w, h, x, y); });
    if (hr < 0) return hr;
    SetDdrFrame(winW_, winH_);
    ResetLine();
    Pl().SetPrecise(Pl().preciseRate);
    Pl().CallExpoProcGain();
    return S_OK;
  }

  // The resolution's readout, the start-up table, the window and line, the
  // sensor in trigger mode for two software-triggered frames, then the
  // board's readiness.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    const uint16_t res = Resolution() < 2 ? Resolution() : 0;
    HRESULT hr = bWriteReg(br::kReadout, res);
    if (hr < 0) return hr;
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = WriteSensorTable(m::kStart, std::size(m::kStart))) < 0) return hr;
    if ((hr = bWriteReg(br::kReadout, res)) < 0) return hr;
    if ((hr = WriteSensorTable(m::kModeRows[res], std::size(m::kModeRows[res]))) < 0) return hr;
    if ((hr = bWriteReg(br::kReadout, res)) < 0) return hr;
    const RowList<2> period(RegRow{ioboard::kFramePeriodHigh, m::kFramePeriod[res][0]},
                            RegRow{ioboard::kFramePeriodLow, m::kFramePeriod[res][1]});
    if ((hr = SendPairRows(*this, period)) < 0) return hr;
    if ((hr = SetWindow(RowWidth(), RowHeight(), 0, 0)) < 0) return hr;
    const RegRow line[] = {{sr::kLineHigh, Hi8(lineBase_)}, {sr::kLineLow, Lo8(lineBase_)}};
    if ((hr = WriteSensorTable(line, std::size(line))) < 0) return hr;
    if ((hr = bWriteSonyI2C(sr::kTrigger, 0x22)) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, 1)) < 0 ||
        (hr = bWriteSonyI2C(sr::kUpdate, 1)) < 0 || (hr = DdrFlush()) < 0 || (hr = bWriteReg(br::kStartMode, 2)) < 0 ||
        (hr = SetExpoTime(180)) < 0 || (hr = Io().SetTriggerSource(5)) < 0)
      return hr;
    const RowList<4> twoFrames(RegRow{ioboard::kTriggerCount, 2}, RegRow{ioboard::kSoftwarePulse, 0},
                               RegRow{ioboard::kSoftwarePulse, 1}, RegRow{ioboard::kSoftwarePulse, 0});
    SendPairRows(*this, twoFrames);
    return AwaitReady();
  }

  HRESULT Standby() override {  // ICam 195
    bWriteSonyI2C(sr::kUpdate, 0);
    host::SleepMs(20);
    return S_OK;
  }

 protected:
  // The sensor's and the board's trigger mode with the frame memory
  // flushed between, each step after the one before succeeded.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if ((hr = bWriteSonyI2C(sr::kTrigger, on ? 0x22 : 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteSonyI2C(sr::kUpdate, 1)) < 0)
      return hr;
    return bWriteReg(ioboard::kSensorTrigger, on);
  }
  void AfterTriggerSwitch(bool) override {}

 private:
  static uint16_t Hi8(uint32_t v) { return static_cast<uint16_t>((v >> 8) & 0xFF); }
  static uint16_t Lo8(uint32_t v) { return static_cast<uint16_t>(v & 0xFF); }
  static uint16_t W16(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

  uint32_t Precise() {
    const uint32_t p = Pl().preciseRate;
    return p ? p : kPreciseDefault;
  }
  // The line base and length of the link: 1800 clocks on a fast one.
  void ResetLine() { lineBase_ = line_ = Link() ? kFastLine : kSlowLine; }

  // Sensor pairs over the I2C master, stopping at the first failure; rows
  // not known are never sent.
  HRESULT WriteSensorTable(const RegRow* rows, size_t count) {
    return RunProgramWith({ProgramTarget::kSensor, ProgramEnd::kStops, rows, static_cast<uint16_t>(count)},
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteSonyI2C(reg, value); });
  }

  // Every 100 ms the board's readiness, for up to 2000 ms; then the stream.
  HRESULT AwaitReady() {
    const uint32_t start = host::TickCountMs();
    for (;;) {
      host::SleepMs(100);
      uint16_t ready = 0;
      const HRESULT hr = bReadReg(br::kReady, &ready);
      if (hr < 0) return hr;
      if (ready) break;
      if (host::TickCountMs() - start > kReadyTimeoutMs) return kChipTimeout;
    }
    host::SleepMs(20);
    return bWriteReg(ioboard::kStream, 1);
  }

  // The board's crop of w x h from (x, y), then its frame memory.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    const RowList<4> crop(RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)},
                          RegRow{bulkreg::kCropHeight, static_cast<uint16_t>(h)},
                          RegRow{bulkreg::kCropLeft, static_cast<uint16_t>(x / 4)},
                          RegRow{bulkreg::kCropTop, static_cast<uint16_t>(y)});
    const HRESULT hr = SendPairRows(*this, crop);
    if (hr < 0) return hr;
    return SetDdrFrame(winW_, winH_);
  }

  // The frame memory for w x h frames and the frame's packet words.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const DdrLayout d = DdrLayoutOf(w, h, HighBitDepth());
    SendPairRows(*this, FrameMemory(d.slotBytes));
    bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((d.words % 64) << 8));
    bWriteReg(ioboard::kPackets, W16(d.words / 64));
    return bWriteReg(ioboard::kPacketsHigh, W16(d.words / 64 >> 16));
  }

  uint32_t line_ = kFastLine, lineBase_ = kFastLine;
  uint32_t winW_ = 1200, winH_ = 1536;
};

}  // namespace

ICam* CreateMtr3cmos01840kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos01840kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

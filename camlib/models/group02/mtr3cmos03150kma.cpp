// MTR3CMOS03150KMA: a monochrome 2048 x 1536 sensor (chip 0x900A) clocked at
// 74.25 MHz on the I/O-line board of MTR3CMOS02000KMA: full resolution or
// the sensor's own 2 x 2 binning, a line time that follows the bandwidth, a
// precise frame rate, an exposure sequencer and I/O lines. Its start-up
// starts the stream itself. Its first two programs are known only by their
// length and some rows: the camera runs against the simulator only.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "models/group01/io_board_74.h"
#include "models/group02/factories.h"

namespace vantrel {
namespace {

constexpr double kClockMHz = 74.25;
constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr uint16_t kFullWidth = 2048;

// A sensor register by its 16-bit address.
constexpr RegRow Sensor(uint16_t reg, uint8_t value) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), value);
}

// 45 records; the 35 between these are not known here.
constexpr RegRow kProgram1[] = {
    Sensor(0x0214, 0x2B), Sensor(0x0215, 0xD3), Sensor(0x0216, 0xB0), Sensor(0x0217, 0x02), Sensor(0x0218, 0x08),
    Sensor(0x0219, 0x01), Unknown(35),          Sensor(0x2BC2, 0x45), Sensor(0x2BC3, 0x02), Sensor(0x2BCC, 0x00),
    Pause(10),
};
// 314 records; the 306 between these are not known here.
constexpr RegRow kProgram2[] = {
    Sensor(0x0400, 0x11), Sensor(0x04B6, 0x3A), Sensor(0x0512, 0x39), Sensor(0x0630, 0x01), Unknown(306),
    Sensor(0x35CC, 0x00), Sensor(0x35D0, 0x00), Sensor(0x35D4, 0x00), Sensor(0x35DC, 0x00),
};
constexpr RegRow kProgram3[] = {
    Sensor(0x0206, 0x00), Sensor(0x02DC, 0x00), Sensor(0x0400, 0x11), Sensor(0x0404, 0x02),
    Sensor(0x043D, 0x00), Sensor(0x0600, 0x00), Sensor(0x0630, 0x01), Sensor(0x07B4, 0x80),
    Sensor(0x07B5, 0x00), Sensor(0x0B04, 0x02), Sensor(0x2572, 0x1F), Sensor(0x2613, 0x8F),
};
// The readout mode's sensor registers: value at full resolution, binned.
struct ModeRow {
  uint16_t reg;
  uint8_t full, binned;
};
constexpr ModeRow kModeRows[] = {
    {0x023C, 0x00, 0x08}, {0x02D0, 0x10, 0x08}, {0x02D1, 0x08, 0x04}, {0x02D2, 0x10, 0x08}, {0x02D3, 0x08, 0x04},
    {0x02E2, 0x0D, 0x11}, {0x02E3, 0x1D, 0x27}, {0x02E5, 0x01, 0x02}, {0x043C, 0x0F, 0x0B}, {0x043E, 0x1C, 0x14},
    {0x0721, 0x1A, 0x0E}, {0x0746, 0x06, 0x03}, {0x08A8, 0x0D, 0x11}, {0x08A9, 0x16, 0x1D}, {0x08E2, 0x09, 0x0C},
    {0x08E3, 0x12, 0x17},
};
// Out of standby; the stream starts with it.
constexpr RegRow kStartList[] = {Sensor(0x0200, 0x00), Pause(25), Sensor(0x0210, 0x00), {0xEC32, 1},
                                 {ioboard::kStream, 1}};

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s = board74::Sensor(0x900A);
  s.open.askBoardVersion = false;  // the version byte is never asked for
  s.bracket = 0xF8;
  s.roi = {16, 8, kAllResolutions, 0, 0, 256, 32, false};
  return s;
}();

constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true, kSensor, kFullWidth, 1536, 812, 51, 176, 944, 170, 978, {{812, 620}, {812, 620}},
                     {4244, 1928}, 0, 0, 0, 0, {{0, 0}, {0, 0}}, nullptr, 0};
  d.windowFromRight = true;
  d.switchOnEveryTrigger = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.rearmSleepMs = 50;
  d.pulseFailureReported = true;
  d.lineFailureReported = true;
  return d;
}();

class Mtr3cmos03150kma : public IoBoard74<kBoard> {
  using Base = IoBoard74<kBoard>;

 public:
  Mtr3cmos03150kma(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(model, cfg, path) {
    shutter_ = 51;
  }

  // The exposure counts from a fixed offset (2 us; in trigger mode the
  // sensor's own delay of c lines); the frame follows the precise rate, or
  // the exposure when that is longer.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const bool binned = Binned();
    readout_ = binned ? 978 : width_ + 170;
    const uint32_t offset = Below(triggerMode ? TriggerDelay(binned ? 17 : 13) : 2, time);
    const uint32_t t = time - offset;
    const uint32_t lines = board74::ExposureLines(t, line_, kClockMHz);
    const uint32_t loop = LoopTicks();
    frame_ = std::max(RateLines(), minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame_,
              Pl().preciseRate.load(), line_, loop);
    const uint32_t least = binned ? 51 : 48;  // the shortest shutter, in lines
    if (lines < frame_ - least) {
      shutter_ = frame_ - lines;
    } else {
      shutter_ = least;
      frame_ = lines >= board74::kLongestFrame - least ? board74::kLongestFrame : lines + least;
    }
    const uint32_t ticks = board74::Ticks(t);
    const uint32_t readout = board74::Ticks(double(line_) * readout_ / kClockMHz);
    const RowList<17> rows(
        Bracket(true), Sensor(0x0440, shutter_ & 0xFF), Sensor(0x0441, (shutter_ >> 8) & 0xFF),
        Sensor(0x0442, (shutter_ >> 16) & 0xFF), Sensor(0x02D4, frame_ & 0xFF), Sensor(0x02D5, (frame_ >> 8) & 0xFF),
        Sensor(0x02D6, (frame_ >> 16) & 0xFF), Bracket(false), RegRow{ioboard::kExposureHigh, High(ticks)},
        RegRow{ioboard::kExposureLow, Low(ticks)},
        RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(std::min<uint32_t>(board74::Ticks(offset), 0xFFFF))},
        RegRow{0xEC0C, High(readout)}, RegRow{ioboard::kFramePeriodLow, Low(readout)}, RegRow{0xEC35, High(loop)},
        RegRow{0xEC36, Low(loop)}, RegRow{0xEC30, High(shutter_)}, RegRow{0xEC31, Low(shutter_)});
    SendBulkRows(*this, rows);
    // The strobe delays the host set, sent again as they were set.
    const HRESULT hr = WriteDelay(0xEC1C, delay0Us_);
    return hr < 0 ? hr : WriteDelay(0xEC20, delay1Us_);
  }

  HRESULT StartStep() override { return CSonyCmos::StartStep(); }  // 19: the start-up started the stream

  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { Bandwidth(Pl().bandwidth, true); });
  }

  HRESULT SetCG(int32_t mode) override { return CSonyCmos::SetCG(mode); }  // 36: none

  // 38: the sensor's thermometer latched, its count read from the board.
  HRESULT GetTemperature(int16_t* temperature) override {
    const RegRow latch = Sensor(0x0796, 0x01);
    HRESULT hr = bWriteReg(latch.reg, latch.value);
    if (hr < 0) return hr;
    uint16_t raw = 0;
    if ((hr = bReadReg(0x1454, &raw)) < 0) return hr;
    const double tenths = std::trunc(raw / 0.12439 - 500);
    if (temperature) *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0, 32767.0));
    return S_OK;
  }

  uint32_t GetMaxFrameRate() override {  // 51
    if (!line_) return 0;
    if (triggerMode) return static_cast<uint32_t>(std::trunc(10000000.0 / (double(readout_) * line_ / kClockMHz + 1)));
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{minFrame_} * line_));
  }
  uint32_t GetMinFrameRate() override {  // 52
    if (triggerMode) return static_cast<uint32_t>(std::trunc(10000000.0 / (line_ * (65535 / kClockMHz) + 15000000.0)));
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_ ? baseLine_ : 1} * (board74::kLongestFrame - 1)) +
                                 1);
  }

  // The strobe's delays (the I/O part's pairs 0xEC1C and 0xEC20), written
  // as the host sets them and kept, so that every exposure write, which
  // sends both pairs again, keeps them.
  HRESULT SetStrobeDelay0(uint32_t us) {
    delay0Us_ = us;
    return WriteDelay(0xEC1C, us);
  }
  HRESULT SetStrobeDelay1(uint32_t us) {
    delay1Us_ = us;
    return WriteDelay(0xEC20, us);
  }

  // The sensor programmed, the readout mode and its window set, then the
  // stream started; in trigger mode the sensor then waits for triggers.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = StandbySensor(0);
    if (hr < 0 || (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = SendBulkRows(*this, kProgram1)) < 0 || (hr = SendBulkRows(*this, kProgram2)) < 0 ||
        (hr = SendBulkRows(*this, kProgram3)) < 0)
      return hr;
    const bool binned = Binned();
    RowList<std::size(kModeRows) + 1> mode;
    for (const ModeRow& r : kModeRows) mode.Add(Sensor(r.reg, binned ? r.binned : r.full));
    mode.Add(RegRow{0x0400, binned ? uint16_t{1} : uint16_t{0}});
    SendBulkRows(*this, mode);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    if ((hr = SendBulkRows(*this, kStartList)) < 0) return hr;
    if (triggerMode) {
      host::SleepMs(20);
      if ((hr = SetSensorTrigger(1)) < 0 || (hr = bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0)) < 0 ||
          (hr = Io().SetTriggerSource(Io().triggerSource)) < 0)
        return hr;
    }
    DdrFlush();
    return S_OK;
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<9> rows(Sensor(0x0200, 0x01), Sensor(0x0210, 0x01), Bracket(true), Sensor(0x0600, on ? 0x0A : 0x00),
                          Bracket(false), Sensor(0x0200, 0x00), RegRow{ioboard::kSensorTrigger, on}, vantrel::Pause(10),
                          Sensor(0x0210, 0x00));
    return SendBulkRows(*this, rows);
  }

  // The sequencer's exposures count from the trigger-mode offset in every
  // mode, at the full-resolution readout.
  uint32_t SequencerTicks(uint32_t time) override {
    readout_ = width_ + 170;
    return board74::Ticks(time - Below(TriggerDelay(Binned() ? 17 : 13), time));
  }

  // At full resolution the sensor crops (its column start from the other
  // edge); binned, the board crops what the sensor sends.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (Binned()) {
      const RowList<5> rows(Sensor(0x0304, 0x00), RegRow{0x0800, static_cast<uint16_t>(w / 4)}, RegRow{0x0900, h},
                            RegRow{0x0A00, static_cast<uint16_t>(x / 4 + 2)},
                            RegRow{0x0B00, static_cast<uint16_t>(y + 24)});
      SendBulkRows(*this, rows);
    } else {
      const uint32_t cw = w + 32u, ch = h + 16u;
      const RowList<15> rows(Bracket(true), Sensor(0x0304, 0x03), Sensor(0x0320, x & 0xFF),
                             Sensor(0x0321, (x >> 8) & 0x1F), Sensor(0x0322, y & 0xFF), Sensor(0x0323, (y >> 8) & 0x0F),
                             Sensor(0x0324, cw & 0xFF), Sensor(0x0325, (cw >> 8) & 0x1F), Sensor(0x0326, ch & 0xFF),
                             Sensor(0x0327, (ch >> 8) & 0x0F), Bracket(false),
                             RegRow{0x0800, static_cast<uint16_t>(w / 4)}, RegRow{0x0900, h}, RegRow{0x0A00, 4},
                             RegRow{0x0B00, 48});
      SendBulkRows(*this, rows);
    }
    SetDdrFrame(w, h);
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

 private:
  static uint16_t High(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
  static uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

  // The sensor's delay after a trigger: `c` lines plus 1.55 us.
  uint32_t TriggerDelay(uint32_t c) const {
    return static_cast<uint32_t>(std::trunc(line_ * (c / kClockMHz) + 1.55));
  }
  // An offset kept below the exposure it is taken from.
  static uint32_t Below(uint32_t offset, uint32_t time) { return offset < time ? offset : (time ? time - 1 : 0); }
  // The frame the precise rate asks for (none without a rate).
  uint32_t RateLines() {
    const uint64_t divisor = uint64_t{line_} * Pl().preciseRate;
    return divisor ? static_cast<uint32_t>(std::min<uint64_t>(kFrameClock10 / divisor, 0xFFFFFFFFu)) : 0;
  }
  HRESULT WriteDelay(uint16_t high, uint32_t us) {
    const uint32_t ticks = board74::Ticks(us);
    const HRESULT hr = bWriteReg(high, High(ticks));
    return hr < 0 ? hr : bWriteReg(static_cast<uint16_t>(high + 1), Low(ticks));
  }

  uint32_t readout_ = 1712;
};

}  // namespace

ICam* CreateMtr3cmos03150kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos03150kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

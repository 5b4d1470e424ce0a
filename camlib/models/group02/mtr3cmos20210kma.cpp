// MTR3CMOS20210KMA: a square monochrome 4496 x 4496 sensor (chip 0x541A)
// clocked at 74.25 MHz on MTR3CMOS03150KMA's I/O-line board: full
// resolution, 2 x 2 and 4 x 4, each reduced mode binned on the sensor or
// skipped; a line time that follows the bandwidth with the sensor's timing
// pair beside it; a precise frame rate, an exposure sequencer, I/O lines
// with strobe delays derived from each exposure, and still captures in
// another mode with the exposure scaled to keep the brightness. Its second
// program is known only by its length and some rows: the camera runs
// against the simulator only.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "models/group02/factories.h"
#include "models/group02/io_board_7425.h"

namespace vantrel {
namespace {

using board7425::Below;
using board7425::kClockMHz;
constexpr auto Sensor = board7425::SensorRow;
constexpr uint16_t kFullSize = 4496;

constexpr RegRow kProgram1[] = {
    Sensor(0x0214, 0xF0), Sensor(0x0215, 0xD2), Sensor(0x0216, 0x80), Sensor(0x0218, 0x17), Sensor(0x0219, 0x03),
    Sensor(0x021B, 0x2A), Sensor(0x041C, 0x80), Sensor(0x041D, 0x05), Sensor(0x041E, 0x34), Sensor(0x041F, 0x01),
    Sensor(0x0420, 0x80), Sensor(0x0421, 0x05), Sensor(0x0422, 0x34), Sensor(0x0423, 0x01), Sensor(0x0424, 0x80),
    Sensor(0x0425, 0x14), Sensor(0x0426, 0xB0), Sensor(0x0427, 0x90), Pause(10),
};
// 317 records; the 308 between these are not known here.
constexpr RegRow kProgram2[] = {
    Sensor(0x0204, 0xA8), Sensor(0x0205, 0x02), Sensor(0x023C, 0x01), Sensor(0x0433, 0x50), Sensor(0x04AC, 0x4B),
    Unknown(308),         Sensor(0x1AAC, 0x85), Sensor(0x1AB4, 0x83), Sensor(0x1AB8, 0x84), Sensor(0x1ABC, 0x85),
};
constexpr RegRow kProgram3[] = {
    Sensor(0x02DC, 0x00), Sensor(0x0400, 0x15), Sensor(0x0404, 0x02), Sensor(0x042B, 0x06), Sensor(0x043C, 0x19),
    Sensor(0x043D, 0x00), Sensor(0x0600, 0x00), Sensor(0x0630, 0x01), Sensor(0x063C, 0xC0), Sensor(0x0644, 0x01),
    Sensor(0x0702, 0x08), Sensor(0x07B4, 0x10), Sensor(0x07B5, 0x00), Sensor(0x080D, 0x04), Sensor(0x0B04, 0x00),
};
constexpr RegRow kStartList[] = {Sensor(0x0200, 0x00), Pause(10), Sensor(0x0210, 0x00), {0xEC32, 1},
                                 {ioboard::kStream, 1}};
constexpr board7425::StartUp kStartUp = {
    10, {board7425::Rows(kProgram1), board7425::Rows(kProgram2), board7425::Rows(kProgram3)},
    board7425::Rows(kStartList)};

// The readout mode's sensor registers after 0x023C: value at full
// resolution, in the reduced modes.
struct ModeRow {
  uint16_t reg;
  uint8_t full, reduced;
};
constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x15, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08},
    {0x02E2, 0x02, 0x04}, {0x02E3, 0x06, 0x0C}, {0x02E5, 0x02, 0x04}, {0x02E6, 0x08, 0x10},
    {0x043E, 0x33, 0x4B}, {0x0721, 0x91, 0xC9}, {0x0722, 0xB1, 0xB0}, {0x0746, 0x64, 0x32},
};

// The sensor's timing pair (sensor 08:4E/4F, 08:76/77, 08:9E/9F) for the
// line length: the first row whose bound the line reaches.
struct TimingPair {
  uint16_t line;
  uint8_t high, low;
};
constexpr TimingPair kFullPairs[] = {
    {2509, 0x0F, 0xFF}, {2148, 0x0D, 0x7C}, {1842, 0x0B, 0x18}, {1547, 0x08, 0xCA}, {1200, 0x06, 0x14},
    {954, 0x04, 0x28},  {818, 0x03, 0x18},  {689, 0x02, 0x16},  {576, 0x01, 0x34},  {570, 0x01, 0x29},
    {522, 0x00, 0xCB},
};
constexpr TimingPair kReducedPairs[] = {
    {3026, 0x0F, 0xFF}, {2446, 0x0B, 0x4F}, {2037, 0x08, 0xCE}, {1748, 0x07, 0x7B}, {1492, 0x06, 0x51},
    {1271, 0x05, 0x81}, {1110, 0x04, 0xBF}, {949, 0x04, 0x0D},  {843, 0x03, 0x6A},  {770, 0x03, 0x36},
    {689, 0x02, 0xD4},  {634, 0x02, 0x9F},  {529, 0x02, 0x40},
};
template <size_t N>
TimingPair PairFor(const TimingPair (&table)[N], uint32_t line) {
  for (const TimingPair& p : table)
    if (line >= p.line) return p;
  return {0, 0, 0};
}

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s = board74::Sensor(0x541A);
  s.open.askBoardVersion = false;  // the version byte is never asked for
  s.roi = {16, 8, kAllResolutions, 0, 0, 256, 32, false};
  return s;
}();

constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true, kSensor, kFullSize, kFullSize, 914, 10, 120, 2340, 165, 2350, {{914, 492}, {1828, 894}},
                     {10124, 4982}, 0, 0, 0, 0, {{0, 0}, {0, 0}}, nullptr, 0};
  d.binning = false;  // three modes of the model's own
  d.switchOnEveryTrigger = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.rearmMs = 50;
  d.pulseFailureReported = true;
  d.lineFailureReported = true;
  d.rowPackets = true;
  d.strobeClockMHz = kClockMHz;
  return d;
}();

class Mtr3cmos20210kma : public IoBoard7425<kBoard, kStartUp> {
  using Base = IoBoard7425<kBoard, kStartUp>;

 public:
  Mtr3cmos20210kma(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(model, cfg, path) {
    shutter_ = 10;
    readout_ = 4616;
    minFrame_ = 4616;
  }

  uint32_t GetCaps() override { return Base::GetCaps() | 0x80000; }  // 3

  // The exposure counts from a fixed offset (3 us; in trigger mode the
  // sensor's delay); the strobe delays follow from the shutter and frame.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint8_t mode = Mode();
    readout_ = mode ? 2350 : width_ + 165;
    const uint32_t offset = Offset(time);
    const uint32_t t = time - offset;
    FrameAndShutter(board74::ExposureLines(t, line_, kClockMHz), mode ? 14 : 10);
    RowList<21> rows = ExposureRows(board74::Ticks(t), board74::Ticks(offset), ioboard::kFramePeriodHigh);
    const uint32_t delay0 = StrobeDelay0Ticks(), delay1 = StrobeDelay1Ticks();
    rows.Add(RegRow{0xEC1C, High(delay0)});
    rows.Add(RegRow{0xEC1D, Low(delay0)});
    rows.Add(RegRow{0xEC20, High(delay1)});
    rows.Add(RegRow{0xEC21, Low(delay1)});
    return SendBulkRows(*this, rows);
  }

  // 31 (the new setting stored): the reduced mode's sensor and board rows,
  // then the region again.
  HRESULT SetBinSkipMode(int32_t) override {
    const uint8_t mode = Mode();
    const RegRow sensorMode = Sensor(0x023C, Skipping() ? 0x09 : 0x11);
    if (mode == 1) {
      SendBulkRows(*this, RowList<2>(RegRow{0x0D00, 0}, sensorMode));
    } else if (mode == 2) {
      const RegRow gate{0x0E00, Skipping() ? uint16_t{0} : uint16_t{4}};
      SendBulkRows(*this, RowList<3>(sensorMode, RegRow{0x0D00, 1}, gate));
    }
    RewriteRoi();
    return S_OK;
  }

  // 38: the sensor's thermometer latched and released, its count read from
  // the board: (raw - 51.784) x 160 / 21 tenths.
  HRESULT GetTemperature(int16_t* temperature) override {
    const RegRow latch = Sensor(0x0796, 0x01), release = Sensor(0x0796, 0x00);
    HRESULT hr = bWriteReg(latch.reg, latch.value);
    if (hr < 0 || (hr = bWriteReg(release.reg, release.value)) < 0) return hr;
    uint16_t raw = 0;
    if ((hr = bReadReg(0x1294, &raw)) < 0) return hr;
    const double tenths = std::trunc((raw - 51.784) * 7.619047619047619);
    if (temperature) *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0, 32767.0));
    return S_OK;
  }

  // 156: the rectangle (all zero: the whole mode); the sensor's column start
  // counts from the right edge wherever the sensor crops.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const int32_t x = Mode() && Skipping() ? r.left : static_cast<int32_t>(RowWidth()) - r.right;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // ICam 196: the camera object names the still resolution on the way in
  // and out. On the way in the exposure is scaled by the binned modes'
  // pixel counts, so the still keeps the preview's brightness; on the way
  // back the camera's own exposure is sent.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    uint32_t t = Pl().CurExpoTime();
    const uint8_t target = still_.Target(Resolution(), res, entering);
    if (entering) t = static_cast<uint32_t>(uint64_t{t} * BinFactor(Mode()) / BinFactor(target));
    Pl().resolution = target;
    StandbySensor(10);
    SendMode();
    Bandwidth(Pl().bandwidth, false);
    SetExpoTime(t);
    const RegRow run = Sensor(0x0200, 0x00), release = Sensor(0x0210, 0x00);
    bWriteReg(run.reg, run.value);
    host::SleepMs(10);
    bWriteReg(release.reg, release.value);
    return DdrFlush();
  }

 protected:
  void SendMode() override {
    const uint8_t mode = Mode();
    RowList<std::size(kModeRows) + 4> rows(Sensor(0x023C, mode == 0 ? 0x01 : Skipping() ? 0x09 : 0x11));
    for (const ModeRow& r : kModeRows) rows.Add(Sensor(r.reg, mode ? r.reduced : r.full));
    rows.Add(RegRow{0x0400, mode == 2 ? uint16_t{3} : uint16_t{mode}});
    rows.Add(RegRow{0x0D00, mode == 2 ? uint16_t{1} : uint16_t{0}});
    rows.Add(RegRow{0x0E00, mode == 2 && !Skipping() ? uint16_t{4} : uint16_t{0}});
    SendBulkRows(*this, rows);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<7> rows(Sensor(0x0200, 0x01), Sensor(0x0210, 0x01), Sensor(0x0600, on ? 0x0A : 0x00),
                          Sensor(0x0200, 0x00), vantrel::Pause(5), Sensor(0x0210, 0x00),
                          RegRow{ioboard::kSensorTrigger, on});
    return SendBulkRows(*this, rows);
  }

  uint32_t SequencerTicks(uint32_t time) override { return board74::Ticks(time - Offset(time)); }

  // At full resolution and binned the sensor crops (binned at twice the
  // mode's coordinates in 4 x 4, which the sensor reads as 2 x 2);
  // skipping, the board crops what the sensor sends.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const uint8_t mode = Mode();
    if (mode == 0) {
      SendBulkRows(*this, WindowRows<13>(x, y, w + 16u, h + 80u, w, h, {RegRow{0x0A00, 2}, RegRow{0x0B00, 91}}));
    } else if (!Skipping()) {
      const uint32_t g = mode == 2 ? 2 : 1;
      SendBulkRows(*this, WindowRows<11>(g * x, g * y, g * w + 16, g * h + 40, w, h, {}));
      bWriteReg(0x0A00, mode == 1 ? 2 : 0);
      bWriteReg(0x0B00, mode == 1 ? 46 : 20);
    } else {
      SendBulkRows(*this, RowList<4>(Sensor(0x0304, 0x00), Sensor(0x0305, 0x00),
                                     RegRow{0x0800, static_cast<uint16_t>(w / 4)}, RegRow{0x0900, h}));
      bWriteReg(0x0A00, static_cast<uint16_t>(x / 4 + (mode == 1 ? 2 : 0)));
      bWriteReg(0x0B00, static_cast<uint16_t>(y + (mode == 1 ? 46 : 20)));
    }
    SetDdrFrame(w, h);
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    const uint8_t mode = Mode();
    const bool high = HighBitDepth();
    minFrame_ = mode == 0 ? height_ + 120 : Skipping() ? 2340 : (mode == 2 ? 2 * height_ : height_) + 100;
    SetDdrFrame(width_, height_);
    const bool reduced = mode != 0;
    baseLine_ = Link() ? kBoard.linkLine[high][reduced] : kBoard.slowLine[reduced] * (high ? 2u : 1u);
    line_ = LineAtBandwidth(baseLine_, percent);
    const TimingPair p = reduced ? PairFor(kReducedPairs, line_) : PairFor(kFullPairs, line_);
    const RowList<13> rows(Bracket(true), Sensor(0x02D8, line_ & 0xFF), Sensor(0x02D9, (line_ >> 8) & 0xFF),
                           Bracket(false), Sensor(0x084C, 0x73), Sensor(0x084E, p.low), Sensor(0x084F, p.high),
                           Sensor(0x0874, 0x73), Sensor(0x0876, p.low), Sensor(0x0877, p.high),
                           Sensor(0x089C, 0x73), Sensor(0x089E, p.low), Sensor(0x089F, p.high));
    const HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

 private:
  uint8_t Mode() { return std::min<uint8_t>(Resolution(), 2); }
  bool Skipping() { return Pl().skip != 0; }
  // The pixels a binned mode adds into one.
  uint32_t BinFactor(uint8_t mode) { return Skipping() || mode == 0 ? 1 : mode == 1 ? 4 : 16; }

  // The exposure's offset, below the exposure: 3 us, or in trigger mode the
  // sensor's delay of 2 lines (4 in the reduced modes) plus 2.46 us.
  uint32_t Offset(uint32_t time) {
    const uint32_t lines = Mode() ? 4 : 2;
    return Below(triggerMode ? static_cast<uint32_t>(std::trunc(line_ * lines / kClockMHz + 2.46)) : 3, time);
  }

  // The sensor's crop rows from (x, y), `cw` x `ch` on the sensor, then the
  // board's w x h and `more`.
  template <size_t N>
  RowList<N> WindowRows(uint32_t x, uint32_t y, uint32_t cw, uint32_t ch, uint16_t w, uint16_t h,
                        std::initializer_list<RegRow> more) {
    RowList<N> rows(Sensor(0x0304, 0x03), Sensor(0x0320, x & 0xFF), Sensor(0x0321, (x >> 8) & 0x1F),
                    Sensor(0x0322, y & 0xFF), Sensor(0x0323, (y >> 8) & 0x1F), Sensor(0x0324, cw & 0xFF),
                    Sensor(0x0325, (cw >> 8) & 0x1F), Sensor(0x0326, ch & 0xFF), Sensor(0x0327, (ch >> 8) & 0x1F),
                    RegRow{0x0800, static_cast<uint16_t>(w / 4)}, RegRow{0x0900, h});
    for (const RegRow& r : more) rows.Add(r);
    return rows;
  }

  StillReturn still_;
};

}  // namespace

ICam* CreateMtr3cmos20210kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos20210kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

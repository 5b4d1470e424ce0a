// MTR3CMOS03150KMA: a monochrome 2048 x 1536 sensor (chip 0x900A) clocked at
// 74.25 MHz on the I/O-line board of MTR3CMOS02000KMA: full resolution or
// the sensor's own 2 x 2 binning, a line time that follows the bandwidth, a
// precise frame rate, an exposure sequencer and I/O lines. Its start-up
// starts the stream itself. Its first two programs are known only by their
// length and some rows: the camera runs against the simulator only.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "models/group02/factories.h"
#include "models/group02/io_board_7425.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {
namespace {

using board7425::Below;
constexpr auto Sensor = board7425::SensorRow;
constexpr uint16_t kFullWidth = 2048;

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
constexpr board7425::StartUp kStartUp = {
    0, {board7425::Rows(kProgram1), board7425::Rows(kProgram2), board7425::Rows(kProgram3)},
    board7425::Rows(kStartList)};

constexpr SonyIoSensor kSensor = board7425::Sensor(0x900A, 0xF8);

constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true, kSensor, kFullWidth, 1536, 812, 51, 176, 944, 170, 978, {{812, 620}, {812, 620}},
                     {4244, 1928}, 0, 0, 0, 0, {{0, 0}, {0, 0}}, nullptr, 0};
  d.windowFromRight = true;
  return board7425::Board(d);
}();

// A class of its own: its trigger-delay offset, thermometer and kept strobe delays are
// no rule the board description holds.
class Mtr3cmos03150kma : public IoBoard7425<kBoard, kStartUp> {
  using Base = IoBoard7425<kBoard, kStartUp>;

 public:
  Mtr3cmos03150kma(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(model, cfg, path) {
    shutter_ = 51;
    readout_ = 1712;
  }

  // The exposure counts from a fixed offset (2 us; in trigger mode the
  // sensor's own delay of c lines); the frame follows the precise rate, or
  // the exposure when that is longer.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const bool binned = Binned();
    readout_ = binned ? 978 : width_ + 170;
    const uint32_t offset = Below(triggerMode ? TriggerDelay(binned ? 17 : 13) : 2, time);
    const uint32_t t = time - offset;
    FrameAndShutter(board74::ExposureLines(t, line_, board7425::kClockMHz), binned ? 51 : 48);
    const RowList<21> rows = ExposureRows(board74::Ticks(t), board74::Ticks(offset), 0xEC0C);
    SendBulkRows(*this, rows);
    // The strobe delays the host set, sent again as they were set.
    const HRESULT hr = WriteDelay(0xEC1C, delay0Us_);
    return hr < 0 ? hr : WriteDelay(0xEC20, delay1Us_);
  }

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



 protected:
  void SendMode() override {
    const bool binned = Binned();
    RowList<std::size(kModeRows) + 1> mode;
    for (const ModeRow& r : kModeRows) mode.Add(Sensor(r.reg, binned ? r.binned : r.full));
    mode.Add(RegRow{ioboard::kBinning, binned ? uint16_t{1} : uint16_t{0}});
    SendBulkRows(*this, mode);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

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
      const RowList<5> rows(Sensor(0x0304, 0x00), RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)},
                            RegRow{bulkreg::kCropHeight, h},
                            RegRow{bulkreg::kCropLeft, static_cast<uint16_t>(x / 4 + 2)},
                            RegRow{bulkreg::kCropTop, static_cast<uint16_t>(y + 24)});
      SendBulkRows(*this, rows);
    } else {
      const uint32_t cw = w + 32u, ch = h + 16u;
      const RowList<15> rows(Bracket(true), Sensor(0x0304, 0x03), Sensor(0x0320, x & 0xFF),
                             Sensor(0x0321, (x >> 8) & 0x1F), Sensor(0x0322, y & 0xFF), Sensor(0x0323, (y >> 8) & 0x0F),
                             Sensor(0x0324, cw & 0xFF), Sensor(0x0325, (cw >> 8) & 0x1F), Sensor(0x0326, ch & 0xFF),
                             Sensor(0x0327, (ch >> 8) & 0x0F), Bracket(false),
                             RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{bulkreg::kCropHeight, h},
                             RegRow{bulkreg::kCropLeft, 4}, RegRow{bulkreg::kCropTop, 48});
      SendBulkRows(*this, rows);
    }
    SetDdrFrame(w, h);
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

 private:
  // The sensor's delay after a trigger: `c` lines plus 1.55 us.
  uint32_t TriggerDelay(uint32_t c) const {
    return static_cast<uint32_t>(std::trunc(line_ * (c / board7425::kClockMHz) + 1.55));
  }
  HRESULT WriteDelay(uint16_t high, uint32_t us) {
    const uint32_t ticks = board74::Ticks(us);
    const HRESULT hr = bWriteReg(high, High(ticks));
    return hr < 0 ? hr : bWriteReg(static_cast<uint16_t>(high + 1), Low(ticks));
  }

  uint32_t delay0Us_ = 0, delay1Us_ = 0;  // the strobe delays as the host set them
};

}  // namespace

ICam* CreateMtr3cmos03150kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos03150kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel

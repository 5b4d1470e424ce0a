// The square 4496 x 4496 sensor of MTR3CMOS20210KMA (chip 0x541A) on the
// 74.25 MHz I/O-line board, which its colour sibling MTR3CMOS20210KPA
// shares: the sensor's fixed programs and the list that starts the stream,
// the timing pair that follows the line length, the exposure counted from
// a fixed offset (in trigger mode the sensor's delay) with the strobe
// delays derived from it, the sensor's trigger switch and its thermometer.
// What the two readouts differ in (modes, window, line bases) is each
// model's.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "models/group02/io_board_7425.h"

namespace vantrel {
namespace sensor4496 {

using board7425::Below;
inline constexpr auto Sensor = board7425::SensorRow;
constexpr uint16_t kFullSize = 4496;

inline constexpr RegRow kProgram1[] = {
    Sensor(0x0214, 0xF0), Sensor(0x0215, 0xD2), Sensor(0x0216, 0x80), Sensor(0x0218, 0x17), Sensor(0x0219, 0x03),
    Sensor(0x021B, 0x2A), Sensor(0x041C, 0x80), Sensor(0x041D, 0x05), Sensor(0x041E, 0x34), Sensor(0x041F, 0x01),
    Sensor(0x0420, 0x80), Sensor(0x0421, 0x05), Sensor(0x0422, 0x34), Sensor(0x0423, 0x01), Sensor(0x0424, 0x80),
    Sensor(0x0425, 0x14), Sensor(0x0426, 0xB0), Sensor(0x0427, 0x90), Pause(10),
};
// 317 records; the 308 between these are not known here.
inline constexpr RegRow kProgram2[] = {
    Sensor(0x0204, 0xA8), Sensor(0x0205, 0x02), Sensor(0x023C, 0x01), Sensor(0x0433, 0x50), Sensor(0x04AC, 0x4B),
    Unknown(308),         Sensor(0x1AAC, 0x85), Sensor(0x1AB4, 0x83), Sensor(0x1AB8, 0x84), Sensor(0x1ABC, 0x85),
};
inline constexpr RegRow kProgram3[] = {
    Sensor(0x02DC, 0x00), Sensor(0x0400, 0x15), Sensor(0x0404, 0x02), Sensor(0x042B, 0x06), Sensor(0x043C, 0x19),
    Sensor(0x043D, 0x00), Sensor(0x0600, 0x00), Sensor(0x0630, 0x01), Sensor(0x063C, 0xC0), Sensor(0x0644, 0x01),
    Sensor(0x0702, 0x08), Sensor(0x07B4, 0x10), Sensor(0x07B5, 0x00), Sensor(0x080D, 0x04), Sensor(0x0B04, 0x00),
};
inline constexpr RegRow kStartList[] = {Sensor(0x0200, 0x00), Pause(10), Sensor(0x0210, 0x00), {0xEC32, 1},
                                        {ioboard::kStream, 1}};

// The readout mode's sensor registers after 0x023C: value at full
// resolution, in the reduced modes.
struct ModeRow {
  uint16_t reg;
  uint8_t full, reduced;
};

// The sensor's timing pair (sensor 08:4E/4F, 08:76/77, 08:9E/9F) for the
// line length: the first row whose bound the line reaches.
struct TimingPair {
  uint16_t line;
  uint8_t high, low;
};
inline constexpr TimingPair kFullPairs[] = {
    {2509, 0x0F, 0xFF}, {2148, 0x0D, 0x7C}, {1842, 0x0B, 0x18}, {1547, 0x08, 0xCA}, {1200, 0x06, 0x14},
    {954, 0x04, 0x28},  {818, 0x03, 0x18},  {689, 0x02, 0x16},  {576, 0x01, 0x34},  {570, 0x01, 0x29},
    {522, 0x00, 0xCB},
};
template <size_t N>
TimingPair PairFor(const TimingPair (&table)[N], uint32_t line) {
  for (const TimingPair& p : table)
    if (line >= p.line) return p;
  return {0, 0, 0};
}

inline constexpr SonyIoSensor kSensor = board7425::Sensor(0x541A, 0x34);

// The board: line bases at 100 % by link, depth and mode, the shortest
// frame the window's height + 120 lines (2340 reduced), three modes of the
// sensor's own; the frame memory's packets counted per row.
inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true, kSensor, kFullSize, kFullSize, 914, 10, 120, 2340, 165, 2350, {{914, 492}, {1828, 894}},
                     {10124, 4982}, 0, 0, 0, 0, {{0, 0}, {0, 0}}, nullptr, 0};
  d.binning = false;
  d.rowPackets = true;
  return board7425::Board(d);
}();

}  // namespace sensor4496

template <const IoBoard74Desc& kB, const board7425::StartUp& kS>
class Sensor4496Board : public IoBoard7425<kB, kS> {
  using Base = IoBoard7425<kB, kS>;

 public:
  Sensor4496Board(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(model, cfg, path) {
    this->shutter_ = 10;
    this->readout_ = 4616;
    this->minFrame_ = 4616;
  }

  uint32_t GetCaps() override { return Base::GetCaps() | devcap::kOemId; }  // 3

  // The exposure counts from a fixed offset (3 us; in trigger mode the
  // sensor's delay); the strobe delays follow from the shutter and frame.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint8_t mode = Mode();
    this->readout_ = mode ? 2350 : this->width_ + 165;
    const uint32_t offset = Offset(time);
    const uint32_t t = time - offset;
    this->FrameAndShutter(board74::ExposureLines(t, this->line_, board7425::kClockMHz), mode ? 14 : 10);
    RowList<21> rows = this->ExposureRows(board74::Ticks(t), board74::Ticks(offset), ioboard::kFramePeriodHigh);
    const uint32_t delay0 = this->StrobeDelay0Ticks(), delay1 = this->StrobeDelay1Ticks();
    rows.Add(RegRow{0xEC1C, this->High(delay0)});
    rows.Add(RegRow{0xEC1D, this->Low(delay0)});
    rows.Add(RegRow{0xEC20, this->High(delay1)});
    rows.Add(RegRow{0xEC21, this->Low(delay1)});
    return SendBulkRows(*this, rows);
  }

  // 38: the sensor's thermometer latched and released, its count read from
  // the board: (raw - 51.784) x 160 / 21 tenths.
  HRESULT GetTemperature(int16_t* temperature) override {
    const RegRow latch = sensor4496::Sensor(0x0796, 0x01), release = sensor4496::Sensor(0x0796, 0x00);
    HRESULT hr = this->bWriteReg(latch.reg, latch.value);
    if (hr < 0 || (hr = this->bWriteReg(release.reg, release.value)) < 0) return hr;
    uint16_t raw = 0;
    if ((hr = this->bReadReg(0x1294, &raw)) < 0) return hr;
    const double tenths = std::trunc((raw - 51.784) * 7.619047619047619);
    if (temperature) *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0, 32767.0));
    return S_OK;
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override {
    using sensor4496::Sensor;
    const RowList<7> rows(Sensor(0x0200, 0x01), Sensor(0x0210, 0x01), Sensor(0x0600, on ? 0x0A : 0x00),
                          Sensor(0x0200, 0x00), vantrel::Pause(5), Sensor(0x0210, 0x00),
                          RegRow{ioboard::kSensorTrigger, on});
    return SendBulkRows(*this, rows);
  }

  uint32_t SequencerTicks(uint32_t time) override { return board74::Ticks(time - Offset(time)); }

  uint8_t Mode() { return std::min<uint8_t>(this->Resolution(), 2); }

  // The readout mode's list: sensor 0x023C = `code`, the mode rows at the
  // current mode's values, `reducedExtra` in the reduced modes, the board's
  // mode (0x0400 = 0, 1 or 3; 0x0D00 and 0x0E00 = `gate` only in the
  // smallest); its result not looked at. Then the mode's whole window.
  template <size_t N>
  void SendModeRows(uint8_t code, const sensor4496::ModeRow (&rows)[N], std::initializer_list<RegRow> reducedExtra,
                    uint16_t gate) {
    const uint8_t mode = Mode();
    RowList<N + 8> list(sensor4496::Sensor(0x023C, code));
    for (const sensor4496::ModeRow& r : rows) list.Add(sensor4496::Sensor(r.reg, mode ? r.reduced : r.full));
    if (mode)
      for (const RegRow& r : reducedExtra) list.Add(r);
    list.Add(RegRow{0x0400, mode == 2 ? uint16_t{3} : uint16_t{mode}});
    list.Add(RegRow{0x0D00, mode == 2 ? uint16_t{1} : uint16_t{0}});
    list.Add(RegRow{0x0E00, mode == 2 ? gate : uint16_t{0}});
    SendBulkRows(*this, list);
    this->SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
  }

  // The sensor out of standby after a mode change: running, then released.
  void RunSensor() {
    const RegRow run = sensor4496::Sensor(0x0200, 0x00), release = sensor4496::Sensor(0x0210, 0x00);
    this->bWriteReg(run.reg, run.value);
    host::SleepMs(10);
    this->bWriteReg(release.reg, release.value);
  }

  // The line length at `percent` of the mode's full-speed line (its
  // 8-bit value doubled at high bit depth on USB 2.0), written held with
  // the sensor's timing pair from `pairs`; with `apply` the precise rate
  // is reached again.
  template <size_t N>
  HRESULT WriteLine(uint32_t percent, bool apply, bool reduced, const sensor4496::TimingPair (&pairs)[N]) {
    using sensor4496::Sensor;
    const bool high = this->HighBitDepth();
    this->SetDdrFrame(this->width_, this->height_);
    this->baseLine_ = this->Link() ? kB.linkLine[high][reduced] : kB.slowLine[reduced] * (high ? 2u : 1u);
    const uint32_t line = this->line_ = this->LineAtBandwidth(this->baseLine_, percent);
    const sensor4496::TimingPair p = sensor4496::PairFor(pairs, line);
    const RowList<13> rows(this->Bracket(true), Sensor(0x02D8, line & 0xFF), Sensor(0x02D9, (line >> 8) & 0xFF),
                           this->Bracket(false), Sensor(0x084C, 0x73), Sensor(0x084E, p.low), Sensor(0x084F, p.high),
                           Sensor(0x0874, 0x73), Sensor(0x0876, p.low), Sensor(0x0877, p.high),
                           Sensor(0x089C, 0x73), Sensor(0x089E, p.low), Sensor(0x089F, p.high));
    const HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

 private:
  // The exposure's offset, below the exposure: 3 us, or in trigger mode the
  // sensor's delay of 2 lines (4 in the reduced modes) plus 2.46 us.
  uint32_t Offset(uint32_t time) {
    const uint32_t lines = Mode() ? 4 : 2;
    return sensor4496::Below(
        this->triggerMode ? static_cast<uint32_t>(std::trunc(this->line_ * lines / board7425::kClockMHz + 2.46)) : 3,
        time);
  }
};

}  // namespace vantrel

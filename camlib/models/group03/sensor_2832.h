// The colour 2832 x 2832 sensor (binned 2 x 2 in the sensor to 1408 x 1408)
// on the 74 MHz I/O-line board with a 74.25 MHz sensor clock, as
// MTR3CMOS08020KPA and MTR3CMOS08020KPB carry it: a line time that follows
// the bandwidth, a precise frame rate, burst trigger with a strobe whose
// delays follow each exposure, and an exposure sequencer. The exposure's
// fixed part grows with the line time in trigger mode, and a start in
// trigger mode first takes one short frame by software trigger. The cameras
// differ in their chip identifier and in how much of the second start
// program is known (the description's main program).
#pragma once

#include <cmath>
#include <iterator>

#include "models/common/io_board_74.h"

namespace vantrel {
namespace sensor2832 {

// Sensor register `reg` (16-bit address) = `data` through the board's bridge.
constexpr RegRow Sen(uint16_t reg, uint8_t data) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), data);
}

constexpr RegRow kProgram1[] = {
    Sen(0x0214, 0xF0), Sen(0x0215, 0xD2), Sen(0x0216, 0x80), Sen(0x0218, 0x18), Sen(0x0219, 0x03),
    Sen(0x021B, 0x2A), Sen(0x041C, 0x80), Sen(0x041D, 0x05), Sen(0x041E, 0x34), Sen(0x041F, 0x01),
    Sen(0x0420, 0x80), Sen(0x0421, 0x05), Sen(0x0422, 0x34), Sen(0x0423, 0x01), Sen(0x0424, 0x80),
    Sen(0x0425, 0x14), Sen(0x0426, 0xB0), Sen(0x0427, 0x90), Pause(10)};
constexpr RegRow kProgram3[] = {
    Sen(0x02DC, 0x00), Sen(0x0300, 0x00), Sen(0x0404, 0x02), Sen(0x042B, 0x06), Sen(0x043D, 0x00),
    Sen(0x063C, 0xC0), Sen(0x0644, 0x01), Sen(0x0702, 0x08), Sen(0x07B4, 0x10), Sen(0x07B5, 0x00),
    Sen(0x0B04, 0x00)};
// Out of standby, the trigger readout released, the I/O unit's timing on.
constexpr RegRow kProgram4[] = {Sen(0x0200, 0x00), Pause(10), Sen(0x0210, 0x00), {0xEC32, 1}};

// The readout mode's rows: {register, full resolution, binned}.
constexpr uint16_t kModeRows[13][3] = {
    {0x023C, 0x02, 0x0A}, {0x02D0, 0x28, 0x94}, {0x02D1, 0x0B, 0x05}, {0x02D2, 0x28, 0x94}, {0x02D3, 0x0B, 0x05},
    {0x02E2, 0x04, 0x06}, {0x02E3, 0x18, 0x24}, {0x02E5, 0x02, 0x02}, {0x02E6, 0x0A, 0x10}, {0x043E, 0x33, 0x20},
    {0x0721, 0x7D, 0x41}, {0x0746, 0x1F, 0x10}, {0x043C, 0x19, 0x11}};

constexpr double kClockMHz = 74.25;
constexpr uint32_t kFirstFrame = 3018;  // lines of the full frame (and its readout) before the first bandwidth
constexpr uint32_t kFirstShutter = 10;

// The board's description for chip `chip` with its second start program.
template <size_t N>
constexpr IoBoard74Desc Board(uint16_t chip, const RegRow (&main)[N]) {
  IoBoard74Desc d = {true, board74::Sensor(chip), 2832, 2832, 546, 40, 170, 0, 170, 1631, {{600, 416}, {1092, 510}},
                     {6142, 2888}, 3, 42, 2, 67, {{0x04, 0x18}, {0x06, 0x24}}, main, static_cast<uint16_t>(N)};
  d.sensor.open.boardVersionAfter = true;
  d.switchOnEveryTrigger = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.clockMHz = kClockMHz;
  d.exposureHigh = 0xEC06;
  d.exposureLow = 0xEC10;
  d.longShutter[0] = 28;
  d.longShutter[1] = 40;
  d.startExposureUs = 50;
  d.rearmMs = 100;
  d.rearmSettles = false;
  d.windowFromTop = true;
  d.packetWordsHigh = true;
  return d;
}

}  // namespace sensor2832

template <const IoBoard74Desc& kB>
class Sensor2832 : public IoBoard74<kB> {
  using Base = IoBoard74<kB>;

 public:
  Sensor2832(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(model, cfg, path) {
    this->minFrame_ = sensor2832::kFirstFrame;
    this->shutter_ = sensor2832::kFirstShutter;
  }

  // Every exposure takes the readout of the window it is written for.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    readout_ = Base::PeriodLines();
    return Base::SetExpoTime(micros);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (!temperature) return E_POINTER;
    const RegRow latch = sensor2832::Sen(0x0796, 0x01), release = sensor2832::Sen(0x0796, 0x00);
    HRESULT hr = this->bWriteReg(latch.reg, latch.value);
    if (hr < 0 || (hr = this->bWriteReg(release.reg, release.value)) < 0) return hr;
    uint16_t raw = 0;
    if ((hr = this->bReadReg(0x1294, &raw)) < 0) return hr;
    *temperature = static_cast<int16_t>(static_cast<int32_t>(std::trunc((raw - 51.784) * 7.619047619047619)));
    return S_OK;
  }

  // Standby, the sample width, the three programs, the readout mode and its
  // full window, out of standby, then the board's processor.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    using namespace sensor2832;
    const RegRow standby = Sen(0x0200, 0x01);
    HRESULT hr = this->bWriteReg(standby.reg, standby.value);
    if (hr < 0 || (hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = SendBulkRows(*this, kProgram1)) < 0 || (hr = SendBulkRows(*this, kB.main, kB.mainCount)) < 0 ||
        (hr = SendBulkRows(*this, kProgram3)) < 0)
      return hr;
    WriteModeTable();
    if ((hr = SendBulkRows(*this, kProgram4)) < 0) return hr;
    return this->IspSetup(4, 1);
  }

 protected:
  // Out of video mode the sensor reads out on the trigger; it is switched
  // in standby with its trigger readout held.
  HRESULT SetSensorTrigger(uint8_t on) override {
    using sensor2832::Sen;
    const RowList<7> rows(Sen(0x0200, 0x01), Sen(0x0210, 0x01), Sen(0x0600, on ? 0x0A : 0x00), Sen(0x0200, 0x00),
                          vantrel::Pause(5), Sen(0x0210, 0x00), RegRow{0xEC00, on});
    return SendBulkRows(*this, rows);
  }

  // The readout lines of the last exposure.
  uint32_t PeriodLines() override { return readout_; }

  // 3 us in video mode; in trigger mode the readout's start, 4 lines (6
  // binned) and 2.53 us; never the whole exposure.
  uint32_t OffsetUs(uint32_t time) override {
    const uint32_t lines = this->Binned() ? 6 : 4;
    const uint32_t offset = this->triggerMode
                                ? static_cast<uint32_t>(std::trunc(lines * this->line_ / sensor2832::kClockMHz + 2.53))
                                : 3;
    return offset < time ? offset : (time ? time - 1 : 0);
  }

  // The full frame's window is the sensor's rows from `y` with the board
  // cropping the columns; binned, the board crops both.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    using sensor2832::Sen;
    if (this->Binned()) return Base::SetWindow(w, h, x, y);
    this->width_ = w;
    this->height_ = h;
    const uint32_t rows = (h + 120u + 7u) / 8u * 8u;
    const RowList<13> list(Sen(0x0304, 0x03), Sen(0x0320, 0x00), Sen(0x0321, 0x00), Sen(0x0322, y & 0xFF),
                           Sen(0x0323, (y >> 8) & 0x0F), Sen(0x0324, 0x30), Sen(0x0325, 0x0B), Sen(0x0326, rows & 0xFF),
                           Sen(0x0327, (rows >> 8) & 0x0F), RegRow{0x0800, static_cast<uint16_t>(w >> 2)},
                           RegRow{0x0900, h}, RegRow{0x0A00, static_cast<uint16_t>((x >> 2) + 2)}, RegRow{0x0B00, 67});
    SendBulkRows(*this, list);
    this->SetDdrFrame(w, h);
    this->DdrFlush();
  }

  void WriteModeTable() {
    const unsigned column = this->Binned() ? 2 : 1;
    RowList<14> rows;
    for (const auto& r : sensor2832::kModeRows) rows.Add(sensor2832::Sen(r[0], static_cast<uint8_t>(r[column])));
    rows.Add(RegRow{0x0400, static_cast<uint16_t>(this->Binned() ? 1 : 0)});
    SendBulkRows(*this, rows);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
  }

  uint32_t readout_ = sensor2832::kFirstFrame;
};

}  // namespace vantrel

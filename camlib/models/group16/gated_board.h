// The cooled cameras without I/O lines of the first chip-0x1291 board whose
// frames pass the board's gate 0x0A00 (ATR3CMOS25940KME/KPD of the 6224 x
// 4168 sensor, ATR3CMOS08980KPC of the 2992 x 3000 sensor): what the board
// does alike whatever sensor sits behind its bridge — the chip poll, the
// trailer, the line period taken from the camera's table beside the board's
// transfer value, the gate's release of n frames with the sensor's drive and
// sync set back (a single frame past 5 s in the sensor's long-exposure
// state), the cooling block behind 0x4700 (bridged_board_services.h), the
// heater at a level in 0x2700, the start, stop and still switch around the
// camera's mode program. GatedBoardDesc is what the cameras differ in; a
// camera adds its sensor's exposure, gain, window and mode tables.
#pragma once

#include <algorithm>
#include <cstdint>

#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/bridged_board_services.h"
#include "models/core/packet_layout.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group16/gated_board_desc.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/impl_usb.h"

namespace vantrel {

template <class CModel>
class GatedBoard : public CSonyCmos, public PlUsb<CModel> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(gatedboard::kChipId, 180.0);

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, b_.open); }  // PlBase 1
  // The frame's trailer counts in the board's own ticks.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {b_.caps}); }  // 3

  // (The packet layout,) the line period of the camera's table, the
  // board's transfer value, whose result is the slot's.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (b_.layoutBySpeed) WriteLayout(width_, height_);
    line_ = LineOf(std::min<uint16_t>(level, 2));
    bWriteReg(gatedboard::reg::kLine, static_cast<uint16_t>(line_));
    return bWriteReg(gatedboard::reg::kTransfer, b_.transfer[HighBitDepth() ? 1 : 0]);
  }

  // Mode 0's program for the width; the register; the packets; the speed
  // again. Nothing is reported.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(gatedboard::reg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteLayout(width_, height_);
    Pl().SetSpeed(Pl().speed, true);
  }

  // The gate free running in video mode, shut in a trigger mode; 20 ms, a
  // FIFO reset, 30 ms. Nothing is reported.
  void SetTriggerMode() override {  // 22
    Trigger(this->triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
  }

  // n frames (0xFFFF free running, 0 none): the sensor's drive and sync
  // normal, the gate shut, the flush, n; a single frame past 5 s armed in
  // the sensor's long-exposure state and released. The first failure.
  HRESULT Trigger(uint16_t n) override {  // 23
    namespace r = gatedboard::reg;
    using namespace gatedboard;  // NOLINT: the drive's and sync's values
    HRESULT hr;
    if (n == 1 && Pl().CurExpoTime() > kLongExposureUs) {
      const RegRow arm[] = {Sen(b_.drive, kDriveNormal), {r::kGate, 0},    {r::kGate, 1},
                            vantrel::Pause(10),          {r::kGate, 0},    Sen(b_.drive, kDriveLong),
                            {r::kLongState, 1},          vantrel::Pause(1)};
      RowList<6> release(vantrel::Pause(10), RegRow{r::kGate, 1}, vantrel::Pause(5), Sen(b_.sync, kSyncLong));
      if (b_.releasePause) release.Add(vantrel::Pause(100));
      release.Add(RegRow{r::kLongState, 1});
      if ((hr = WriteTable(arm)) < 0 || (hr = DdrFlush()) < 0) return hr;
      return WriteTable(release);
    }
    const RegRow release[] = {
        {r::kLongState, 0}, Sen(b_.drive, kDriveNormal), Sen(b_.sync, kSyncNormal), {r::kGate, 0}, vantrel::Pause(1)};
    if ((hr = WriteTable(release)) < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(r::kGate, n);
  }

  // Level 0 switches the heater off; 1 to 4 set 350, 250, 150 or 0 (350
  // past 4) and switch it on, that write's result.
  HRESULT SetHeat(uint16_t level) override {  // 32
    return poweredcooling::SetHeatAt(*this, level, gatedboard::reg::kHeaterLevel, gatedboard::reg::kHeater);
  }
  HRESULT SetTEC(int32_t on) override { return board_.SetTec(*this, on != 0); }  // 33
  HRESULT SetTECTarget(int32_t target) override {                                // 34
    host::SleepMs(20);
    return bWriteReg(gatedboard::reg::kTarget, static_cast<uint16_t>(target));
  }
  HRESULT SetFan(int32_t level) override { return board_.SetFan(*this, level & 0xFFFF); }  // 35
  HRESULT GetTemperature(int16_t* tenths) override {                                       // 38
    return board_.Temperature(*this, gatedboard::reg::kTemperature, tenths);
  }
  // The family's real-time switch.
  HRESULT SetRealtime(bool on) override { return board_.SetRealtime(*this, on, 0); }  // 50
  HRESULT GetTecVoltage(uint32_t* voltage) override {                                 // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, gatedboard::reg::kTecVoltage);
  }
  HRESULT GetFpgaVersion(uint16_t* version) override { return board_.FpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole mode).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  // The start table, the sample width, the mode's program with its window
  // and speed, the rows after it, (the ISP,) 10 ms, the gate open in video
  // mode, the start, whose result is the start's.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr;
    if ((hr = WriteTable(b_.start.rows, b_.start.count)) < 0) return hr;
    if ((hr = bWriteReg(gatedboard::reg::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    if ((hr = WriteTable(b_.afterModes.rows, b_.afterModes.count)) < 0) return hr;
    if (b_.isp && (hr = IspSetup(4, 4)) < 0) return hr;
    host::SleepMs(10);
    if (!this->triggerMode) bWriteReg(gatedboard::reg::kGate, 0xFFFF);
    return bWriteReg(gatedboard::reg::kStart, 1);
  }

  // The gate shut, the sensor in standby, the cooling block powered down.
  HRESULT Standby() override {
    bWriteReg(gatedboard::reg::kGate, 0);
    WriteSen(gatedboard::kStandby, 1);
    board_.SetFan(*this, 0);
    return S_OK;
  }

  // The new mode with the gate shut and the sensor in standby; the gain
  // again; running after 50 ms.
  HRESULT StillSwitch(uint32_t res, int32_t, int32_t) override {
    Pl().resolution = static_cast<uint8_t>(res);
    bWriteReg(gatedboard::reg::kGate, 0);
    if (b_.stillPause) host::SleepMs(10);
    WriteSen(gatedboard::kStandby, 1);
    WriteModeTable();
    Pl().CallExpoProcGain();
    const RegRow run[] = {Sen(gatedboard::kStandby, 0), vantrel::Pause(50), {gatedboard::reg::kGate, 0xFFFF}};
    WriteTable(run);
    return S_OK;
  }

 protected:
  GatedBoard(const CamModel* model, Implcfg* cfg, const char16_t* path, const GatedBoardDesc& board, uint32_t line,
             uint32_t width, uint32_t height)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<CModel>(model, cfg),
        b_(board),
        line_(line),
        width_(width),
        height_(height) {
    usb_.tickMHz = board.tickMHz;
  }

  // The camera's mode program (the board's mode, the sensor's table, the
  // whole window), its window and its line period of speed 0 to 2.
  virtual void WriteModeTable() = 0;
  virtual HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) = 0;
  virtual uint32_t LineOf(uint16_t level) = 0;

  PlBase& Pl() { return *this; }
  uint8_t Resolution() { return Pl().resolution; }
  bool HighBitDepth() { return Pl().IsHighBitDepth(); }
  bool LowNoise() { return Pl().GetLowNoise(); }
  bool FastLink() const { return Cam::model && (Cam::model->flag & gatedboard::kFastLink); }
  // The mode's whole frame (none: 0 x 0).
  ResolutionRow ModeRow() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
    return row ? *row : ResolutionRow{};
  }
  uint32_t FullWidth() { return ModeRow().width; }
  uint32_t FullHeight() { return ModeRow().height; }
  HRESULT WriteSen(uint16_t address, uint8_t value) {
    const RegRow r = Sen(address, value);
    return bWriteReg(r.reg, r.value);
  }
  // Rows one write at a time with their pauses, the rows not known left out;
  // the first failure ends them.
  HRESULT WriteTable(const RegRow* rows, uint32_t count) {
    return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, static_cast<uint16_t>(count)},
                          [this](ProgramTarget, uint16_t r, uint16_t v) { return bWriteReg(r, v); });
  }
  template <size_t N>
  HRESULT WriteTable(const RegRow (&rows)[N]) {
    return WriteTable(rows, static_cast<uint32_t>(N));
  }
  template <size_t N>
  HRESULT WriteTable(const RowList<N>& rows) {
    return WriteTable(rows.data(), rows.size());
  }
  // The row packets of a w x h window; the last word's result.
  HRESULT WriteLayout(uint32_t w, uint32_t h) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, HighBitDepth() ? 2 : 1);
    return WritePackets(*this, p.tail, p.packets);
  }
  // The window's size, for the exposure and the packets.
  void StoreWindow(uint32_t w, uint32_t h) {
    width_ = w;
    height_ = h;
  }

  const GatedBoardDesc& b_;
  uint32_t line_;  // ticks of 1/72 us a line
  uint32_t width_, height_;

 private:
  BridgedBoardServices board_{false};
  UsbModelConsts usb_ = kUsb;
};

}  // namespace vantrel

// The I/O-line boards of the colour 2448 x 2048 Sony sensor (chip 0x304A):
// every sensor register is reached through the board's bridge inside bulk
// records, between the sensor's hold register 0x0208 = 1 and 0x0208 = 0.
// The sensor runs its lines on 74.25 MHz, the board's I/O part counts 50
// ticks a microsecond and times the trigger, the strobe (whose delays follow
// each exposure, counted against 74.0371 MHz) and a sequencer. The line
// length follows the bandwidth and the pixel format; the frame length
// follows the precise frame rate. Board2448 holds what the boards share;
// a later board says where it differs through the hooks below.
#pragma once

#include <cstdint>

#include "models/common/strobe_delays.h"
#include "models/group03/board_2448_desc.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"
#include "usb/io_usb.h"

namespace vantrel {

// The open: chip 0x304A polled every 100 ms, then the version byte and word.
constexpr BoardChipCheck kBoard2448Open = {0xFF00, 0x304A, 100, 0, true, 0xFE00, false, true};

class Board2448 : public SonyBulkBoardBase, public strobe::KeptDelays<Board2448> {
 public:
  // The strobe counts the line clock as 74.0371 MHz.
  static constexpr strobe::Clocks kStrobeClocks = {74.0371, 50.0};
  uint32_t GetCaps() override;                                           // 3
  HRESULT SetExpoTime(uint32_t micros) override;                         // 13
  HRESULT SetExpoGain(uint16_t gain) override;                           // 14
  HRESULT StartStep() override;                                          // 19
  void SetPixelFormat(uint8_t previous) override;                        // 21
  void SetTriggerMode() override;                                        // 22
  HRESULT Trigger(uint16_t count) override;                              // 23
  HRESULT GetTemperature(int16_t* temperature) override;                 // 38
  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }               // 49
  HRESULT SetRealtime(bool on) override;                                 // 50
  uint32_t GetMaxFrameRate() override;                                   // 51
  uint32_t GetMinFrameRate() override;                                   // 52
  HRESULT SetBandwidth(uint32_t percent, bool apply) override;           // 54
  HRESULT SetSequencerMode(int32_t mode) override;                       // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override;  // 70
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override;      // 71
  HRESULT GetFpgaVersion(uint16_t* version) override;                    // 146
  HRESULT WriteRoi(const RECT* rect) override;                           // 156
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;
  // The stop: the sensor in standby.
  HRESULT StandbySensor();

  // What the strobe delays derive from: the last exposure's frame.
  strobe::FrameLines StrobeFrame() const { return {triggerMode != 0, shs_, vmax_, line_}; }

  // The sensor in (1) or out of (0) trigger mode.
  virtual HRESULT SetSensorTrigger(uint8_t mode);

  // After the open: the board's generation from its version word.
  void NoteGeneration() { newBoard_ = desc_.generations && (fpgaVersion & 0xFF) >= 100; }

  uint32_t Shutter() const { return shs_; }
  uint32_t FrameLines() const { return vmax_; }

 protected:
  Board2448(const Board2448Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path);

  virtual CIoUsb& Io() = 0;
  virtual HRESULT InitSensor();
  // The readout-mode rows of the resolution, then its whole window.
  virtual void WriteModeTable();
  // The line length at full bandwidth for the resolution and pixel format.
  virtual uint32_t LineBase();
  // The binned resolution, and the one whose frame holds two readouts.
  virtual bool Binned() { return Resolution() == 1; }
  virtual bool Stacked() { return false; }
  // Frames whose length and rate count twice the lines.
  virtual bool Double() { return false; }
  // The board's sensor-trigger register follows the sensor's switch.
  virtual bool SwitchWritesGate() { return true; }

  // The start-up's first steps: standby, the sensor program, the clock set-up.
  HRESULT LoadProgram();
  // The set-up list: the depth flag, the sensor's modes, 0x020E = `mode0E`.
  HRESULT SendSetup(bool deep, uint8_t mode0E);
  // The three mode rows in one list, then the window of the resolution.
  void SendModeRows(uint16_t board0400, uint8_t sensor0500, uint8_t sensor020D);
  bool Format(uint8_t code);

  static constexpr uint16_t kFlushHold = bulkboard::kFlushStrobe;  // the frame memory held while 1
  // The software pulse releasing the burst.
  HRESULT SoftwarePulse();

  const Board2448Desc& desc_;
  uint32_t minFrame_ = 2124;     // VMAX minimum
  uint32_t baseLine_ = 498;      // line length at full bandwidth
  uint32_t shs_ = 12;            // shutter lines last written
  uint32_t vmax_ = 0;            // frame length last written
  uint32_t periodLines_ = 1200;  // frame lines in trigger mode
  bool newBoard_ = false;
};

// A model on `Base` (Board2448 or a later board's bodies) joined to its
// pipeline side and I/O part: the chip poll, the 68-byte trailer with its
// 100 MHz stamps, the board's white balance and matrix.
template <class CModel, class Base>
class Board2448Model : public Base, public PlUsb<CModel> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x304A, 100.0);
  static constexpr double kIoClockScale = 50.0;

  HRESULT OpenUSB() override {  // PlBase 1
    const HRESULT hr = OpenWithChipCheck(*this, kBoard2448Open);
    if (hr < 0) return hr;
    this->NoteGeneration();
    return S_OK;
  }
  HRESULT SensorInit(uint32_t) override { return this->InitSensor(); }  // ICam 194
  HRESULT Standby() override { return this->StandbySensor(); }          // ICam 195

 protected:
  Board2448Model(const Board2448Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Base(desc, model, cfg, path), PlUsb<CModel>(model, cfg) {}
  PlBase& Pl() override { return *this; }
  CIoUsb& Io() override { return static_cast<ImplUsb<CModel>&>(*this); }
};

}  // namespace vantrel

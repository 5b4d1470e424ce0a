// The monochrome 3840 x 2160 Sony sensor (bulk target 0x0134) that several
// boards read in full or binned 2 x 2, with samples up to 12 bits: its
// start-up programs, readout records, window writer, gain and black level.
// The board crops a binned frame itself; in full resolution the sensor's
// window does. A model adds its exposure and line times.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/common/sensor_3840_desc.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

class Sensor3840MonoBoard : public SonyBulkBoardBase {
 public:
  HRESULT SetExpoGain(uint16_t gain) override;     // 14
  void SetHighBitDepth(bool) override;             // 20
  HRESULT SetBlackLevel(uint16_t level) override;  // 37

  // The window writer, then the speed applied again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;

 protected:
  using SonyBulkBoardBase::SonyBulkBoardBase;

  // The window's records alone.
  void WriteWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y);
  // The speed applied again after a window or depth change; a model whose
  // line time follows the bandwidth recomputes it first.
  virtual HRESULT Respeed() { return ReapplySpeed(); }
  // The readout records of the current mode, then its full window.
  void WriteModeTable();
  // The sensor's bring-up: standby, depth, programs A, B and C (`programC`
  // of `count` records), the readout, the sensor operating, the frame
  // counter and the stream; the depth write and program A end it on a
  // failure.
  HRESULT StartUp(const BulkRecord* programC, size_t count);
  template <size_t N>
  HRESULT StartUp(const BulkRecord (&programC)[N]) {
    return StartUp(programC, N);
  }
  // The boards that time frames from the window alone: lines of 24.0079 MHz,
  // the frame the window's height + 90 lines (2250 binned) unless the
  // exposure stretches it; the line time by speed level (nine times longer
  // on USB 2.0).
  HRESULT WriteWindowFrameExposure(uint32_t micros);
  HRESULT WriteSpeedLine(uint16_t level);
};

// A camera that is this sensor on a board timing frames from the window
// alone, from its description: compiled once (sensor_3840_mono.cpp).
class Sensor3840MonoCamera : public SonyBulkBoard<Sensor3840MonoCamera, Sensor3840MonoBoard> {
  using Board = SonyBulkBoard<Sensor3840MonoCamera, Sensor3840MonoBoard>;

 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x715C, 180.0);

  Sensor3840MonoCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor3840Desc& desc)
      : Board(desc.sensor, model, cfg, path), desc_(desc) {}

  HRESULT SetExpoTime(uint32_t micros) override { return this->WriteWindowFrameExposure(micros); }  // 13
  HRESULT SetSpeed(uint16_t level) override { return this->WriteSpeedLine(level); }                 // 16
  using PlBase::SetSpeed;
  void SetTriggerMode() override { this->SwitchGate(); }  // 22

  HRESULT SensorInit(uint32_t) override { return this->StartUp(desc_.programC, desc_.programCount); }  // ICam 194

 private:
  const Sensor3840Desc& desc_;
};

}  // namespace vantrel

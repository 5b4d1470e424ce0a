// The monochrome 3840 x 2160 Sony sensor (bulk target 0x0134) that several
// boards read in full or binned 2 x 2, with samples up to 12 bits: its
// start-up programs, readout records, window writer, gain and black level.
// The board crops a binned frame itself; in full resolution the sensor's
// window does. A model adds its exposure and line times.
#pragma once

#include <cstdint>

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
  // The sensor's bring-up: standby, depth, programs A, B and C, the readout,
  // the sensor operating, the frame counter and the stream; the depth write
  // and program A end it on a failure.
  HRESULT StartUp();
};

}  // namespace vantrel

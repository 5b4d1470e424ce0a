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

// The sensor's records, which its cameras' bodies send: each added to
// `list` (the sensor's target), the list returned.
namespace sensor3840mono {
// The gain in 0.3 dB steps in 0x3090/0x3091, held by 0x3001.
BulkList GainRecords(BulkList list, uint16_t gain);
BulkList BlackLevelRecords(BulkList list, uint16_t level, bool highBitDepth);
// The window: the board's crop of a binned frame, else the sensor's window.
BulkList WindowRecords(BulkList list, bool binned, uint16_t w, uint16_t h, uint16_t x, uint16_t y);
// The readout records of the full (or binned) mode.
BulkList ModeRecords(BulkList list, bool binned);
// An exposure of `lines` in the frame of the window's `height` (binned: a
// fixed frame): the held shutter and the board's frame length.
BulkList ExposureRecords(BulkList list, uint32_t lines, bool binned, uint32_t height);
// The line time of a speed level on a fast link.
uint16_t LineTime(uint16_t level, bool binned, bool highBitDepth);
}  // namespace sensor3840mono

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

}  // namespace vantrel

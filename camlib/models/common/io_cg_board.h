// The Sony conversion-gain sensors (bulk target 0x0134) on the I/O-line
// board that keeps the frame length in board registers 0x0500/0x0600 and
// the line length in 0x0700, with a line time that follows the bandwidth, a
// precise frame rate, the board's trigger gate and burst counts, an
// exposure sequencer and a still capture that switches the sensor's
// readout. The sensor receives only its shutter, window, gain and black
// level. IoCgBoardDesc names what the models differ in; a model adds its
// start-up, readout rows and gain code.
#pragma once

#include <cstdint>

#include "host/clock.h"
#include "models/common/board_io_trigger.h"
#include "models/common/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {

struct IoCgBoardDesc {
  boardio::Clocks clocks;
  // Line length at full bandwidth by readout (0 full, 1 binned): on a fast
  // link {8 bits, high bit depth}; on USB 2.0 one value, doubled at high
  // bit depth.
  uint16_t fastLine[2][2];
  uint16_t slowLine[2];
  // The shortest frame: the window's height times `frameRows` plus
  // `frameMargin` lines, by readout.
  uint8_t frameRows[2];
  uint16_t frameMargin[2];
  // The board's crop origin by readout; binned, the sensor counts twice the
  // window, both with `sensorPad` more rows and columns.
  uint16_t cropX[2], cropY[2];
  uint16_t sensorPad;
  // The sample-width switch also stops the frame counter and lets it run
  // again after.
  bool depthStopsCounter = true;
};

class IoCgBoardBase : public SonyBulkBoardBase {
 public:
  uint32_t GetCaps() override { return boardio::Caps(*this); }  // 3
  HRESULT SetExpoTime(uint32_t micros) override;                 // 13
  HRESULT StartStep() override;                                  // 19
  void SetHighBitDepth(bool high) override;                      // 20
  void SetTriggerMode() override;                                // 22
  HRESULT Trigger(uint16_t count) override;                      // 23
  HRESULT SetCG(int32_t mode) override { return boardio::SetConversionGain(*this, mode); }  // 36
  HRESULT SetBlackLevel(uint16_t level) override;                // 37
  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }       // 49
  uint32_t GetMaxFrameRate() override;                           // 51
  uint32_t GetMinFrameRate() override;                           // 52
  HRESULT SetBandwidth(uint32_t percent, bool apply) override;   // 54
  HRESULT SetSequencerMode(int32_t mode) override;               // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override;  // 70
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override;      // 71
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The window's sensor and board records, then the frame memory and the
  // line time again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;

 protected:
  using SonyBulkBoardBase::SonyBulkBoardBase;

  virtual const IoCgBoardDesc& Desc() const = 0;

  // The model's readout rows for the current resolution, then its full
  // window.
  virtual void WriteModeTable() = 0;
  // The sensor's gain code of `gain` percent.
  virtual uint16_t GainCode(uint16_t gain) = 0;

  CIoUsb& Io();
  bool Binned() { return Resolution() != 0; }
  boardio::Timing TimingOf(uint32_t micros);
  // The black level as the sensor takes it, 0x30DC/0x30DD.
  HRESULT WriteBlackLevel(uint16_t value);
  // A still at resolution `res`: the readout switched with the sensor in
  // standby (ICam 196).
  HRESULT SwitchStill(uint32_t res, int32_t entering);

  uint32_t minFrame_ = 2250;
  uint32_t baseLine_ = 500;
  StillReturn still_;
};

// A model on this board joined to its pipeline side, described by
// `CModel::kDesc` (kUsb and kIoClockScale its own too): the open polls chip
// `CModel::kChipId` every 100 ms, then asks for the board's version byte
// and reads its FPGA version word; the stop puts the sensor in standby.
template <class CModel>
class IoCgBoard : public SonyBulkBoard<CModel, IoCgBoardBase> {
  using Joined = SonyBulkBoard<CModel, IoCgBoardBase>;

 public:
  HRESULT OpenUSB() override {  // PlBase 1
    constexpr BoardChipCheck kOpen = {0xFF00, CModel::kChipId, 100, 0, true, 0xFE00, false, true};
    return OpenWithChipCheck(*this, kOpen);
  }
  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = this->bWriteSonyI2C(0x3000, 1);
    host::SleepMs(20);
    return hr;
  }
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    return this->SwitchStill(res, entering);
  }

 protected:
  using Joined::Joined;
  const IoCgBoardDesc& Desc() const override { return CModel::kDesc; }
};

}  // namespace vantrel

// The Sony bulk-list sensors on the I/O-line boards that generate the frame
// timing themselves: the sensor takes only its shutter, the board the frame
// length, the exposure in ticks of its I/O clock and the shutter's and the
// shortest frame's clocks. What these cameras do alike is here once: the
// exposure, the trigger gate, counts and modes, the start step, the
// conversion-gain switch, the sequencer's mode and timing, the frame-rate
// limits from the shortest frame and the line length of full bandwidth,
// and the FPGA version the open kept. A model adds its sensor (programs,
// window, gain), its line lengths and its clocks.
#pragma once

#include <cstdint>

#include "models/common/board_io_trigger.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {

// clang-format off
template <class CModel, class Base = SonyBulkBoardBase>
class BoardTimedCamera : public SonyBulkBoard<CModel, Base> {
  using Board = SonyBulkBoard<CModel, Base>;

 public:
  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, open_); }  // PlBase 1

  uint32_t GetCaps() override { return boardio::Caps(*this); }  // 3

  // The shutter held on the sensor, the rest on the board.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    return boardio::SendShutterAndTiming(*this, this->List(), TimingOf(micros));
  }

  HRESULT StartStep() override { return boardio::StartStep(*this, Io()); }  // 19

  void SetTriggerMode() override { boardio::SwitchTriggerMode(*this, Io(), this->Pl()); }  // 22

  HRESULT Trigger(uint16_t count) override { return boardio::Trigger(*this, Io(), count); }  // 23

  HRESULT SetCG(int32_t mode) override { return boardio::SetConversionGain(*this, mode); }  // 36

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49

  uint32_t GetMaxFrameRate() override { return boardio::MaxFrameRate(minFrame_, this->line_, clocks_); }  // 51
  uint32_t GetMinFrameRate() override { return boardio::MinFrameRate(baseLine_, clocks_); }            // 52

  HRESULT SetSequencerMode(int32_t mode) override {  // 68
    return boardio::SetSequencerMode(*this, this->Pl(), mode);
  }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    return boardio::SetSequencerTiming(*this, index, TimingOf(time));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

 protected:
  BoardTimedCamera(const SonyBulkSensor& sensor, const boardio::Clocks& clocks, const BoardChipCheck& open,
                   uint32_t minFrame, uint32_t baseLine, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Board(sensor, model, cfg, path), clocks_(clocks), open_(open), minFrame_(minFrame), baseLine_(baseLine) {}

  // The camera's I/O lines (the same object).
  CIoUsb& Io() { return static_cast<ImplUsb<CModel>&>(*this); }
  boardio::Timing TimingOf(uint32_t micros) {
    return boardio::TimingOf(micros, this->line_, minFrame_, this->Pl().preciseRate, clocks_);
  }
  // The bandwidth's work on these boards: the shortest frame and the line
  // length of full bandwidth kept, the frame memory laid out for the
  // window, the line length at `percent` (even, 2 to 0xFFFE) on the board;
  // with `apply` the precise rate applied again within the new limits.
  HRESULT ApplyBandwidth(uint32_t minFrame, uint32_t baseLine, uint32_t percent, bool apply) {
    minFrame_ = minFrame;
    WriteFrameMemory();
    baseLine_ = baseLine;
    this->line_ = LineAtBandwidth(baseLine, percent);
    this->bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(this->line_));
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }
  // The frame memory laid out for the window; a board that tells it its
  // packets in another form writes its own.
  virtual void WriteFrameMemory() { this->SetDdrFrame(this->winW_, this->winH_); }
  // The still's resolution on the way in, the preview's on the way out,
  // switched by `writeMode` with the sensor in standby.
  template <typename WriteMode>
  HRESULT SwitchStill(uint32_t res, int32_t entering, WriteMode&& writeMode) {
    this->Pl().resolution = still_.Target(this->Resolution(), res, entering);
    this->InStandby(writeMode);
    return S_OK;
  }

  const boardio::Clocks& clocks_;
  const BoardChipCheck& open_;
  uint32_t minFrame_;  // the shortest frame in lines
  uint32_t baseLine_;  // the line length at full bandwidth
  StillReturn still_;
};
// clang-format on

}  // namespace vantrel

// What the cameras of the 0x464A sensor's I/O-line boards (board_464a.cpp,
// board_464a_gated.cpp) do alike around the sensor's writes
// (sensor_464a.h): the gain, the sample width, the conversion gain, the
// board's temperature, the frame-rate limits, the window with the board's
// crop, the bandwidth's line length, the region hook, the start-up, the
// stop and the trigger switch of sensor and board. A board's camera adds
// its registers, its frame layout (memory or packets), its exposure
// records and its own slots.
#pragma once

#include <cstdint>

#include "device/pl_base.h"
#include "models/common/board_464a_desc.h"
#include "models/common/cg_3019.h"
#include "models/common/sensor_464a.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {

// A board's registers beyond the sensor's: the start-up's clear and the
// gate (sensor464a::BoardRegs), the line length, the crop (width / 4,
// height and the description's two fixed values).
struct Board464aRegs {
  sensor464a::BoardRegs start;
  uint16_t line;
  uint16_t crop[4];
};

template <class CModel>
class Sensor464aCamera : public SonyIoBoard<CModel> {
  using Base = SonyIoBoard<CModel>;

 public:
  HRESULT SetExpoGain(uint16_t gain) override { return sensor464a::WriteGain(*this, gain); }  // 14

  // The sample width of the current pixel format to the board and, with the
  // sensor stopped, to the sensor; then the line and frame again.
  void SetHighBitDepth(bool) override {  // 20
    sensor464a::WriteSampleWidth(*this, this->HighBitDepth());
    SetBandwidth(this->Pl().bandwidth, true);
  }

  HRESULT SetCG(int32_t mode) override { return SetCG3019(*this, mode); }                                 // 36
  HRESULT GetTemperature(int16_t* tenths) override { return ReadFamilyBoardTemperature(*this, tenths); }  // 38

  uint32_t GetMaxFrameRate() override { return sensor464a::MaxFrameRate(minFrame_, line_); }  // 51
  uint32_t GetMinFrameRate() override { return sensor464a::MinFrameRate(baseLine_); }         // 52

  // The shortest frame of the window, its frames laid out, the line at
  // `percent` of the link's and sample width's full-bandwidth line, the
  // board's word beside it; with `apply` the precise rate applied again
  // within the new limits.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const int link = this->Link() ? 0 : 1, wide = this->HighBitDepth() ? 1 : 0;
    minFrame_ = height_ + d_.frameMargin;
    LayFrames();
    baseLine_ = d_.baseLine[link][wide];
    line_ = LineAtBandwidth(baseLine_, percent);
    this->bWriteReg(regs_.line, static_cast<uint16_t>(line_));
    WriteLinePace(link, wide);
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), its columns counted
  // from the sensor's other edge; then the line and frame again.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, this->RowWidth(), this->RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(d_.fullWidth - r.right), static_cast<uint16_t>(r.top));
    return SetBandwidth(this->Pl().bandwidth, true);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    const HRESULT hr = sensor464a::StartSensor(*this, d_, regs_.start, this->HighBitDepth(), [this] {
      SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
    });
    if (hr < 0) return hr;
    this->ArmStoredTrigger();
    return S_OK;
  }

  HRESULT Standby() override {  // ICam 195
    sensor464a::Standby(*this, regs_.start);
    return S_OK;
  }

 protected:
  Sensor464aCamera(const Board464aDesc& d, const Board464aRegs& regs, const CamModel* model, Implcfg* cfg,
                   const char16_t* path)
      : Base(d.io, model, cfg, path),
        d_(d),
        regs_(regs),
        line_(d.firstLine),
        width_(d.fullWidth),
        height_(d.fullHeight),
        minFrame_(d.firstMinFrame),
        baseLine_(d.firstLine) {}

  // The sensor stopped while the board's gate changes, then the board's
  // trigger mode; the first failure ends it.
  HRESULT SetSensorTrigger(uint8_t on) override { return sensor464a::SwitchTrigger(*this, regs_.start, on); }
  void AfterTriggerSwitch(bool) override { this->DdrFlush(); }

  // The frames of the current window laid out on the board (its frame
  // memory or its packets); the last write's result.
  virtual HRESULT LayFrames() = 0;
  // The board's word written beside the line length, where it has one.
  virtual void WriteLinePace(int /*link*/, int /*wide*/) {}

  sensor464a::Exposure Timing(uint32_t time) {
    return sensor464a::ExposureOf(time, line_, this->Pl().preciseRate, minFrame_);
  }

  const Board464aDesc& d_;
  const Board464aRegs& regs_;
  uint32_t line_;
  uint32_t width_, height_;
  uint32_t minFrame_;
  uint32_t baseLine_;

 private:
  // The window w x h at column x (from the sensor's other edge), row y: the
  // sensor's registers, the board's crop, the frames laid out; nothing
  // reported.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    sensor464a::WriteWindow(*this, d_, w, h, x, y);
    this->bWriteReg(regs_.crop[0], w >> 2);
    this->bWriteReg(regs_.crop[1], h);
    this->bWriteReg(regs_.crop[2], d_.boardWindow[0]);
    this->bWriteReg(regs_.crop[3], d_.boardWindow[1]);
    LayFrames();
  }
};

}  // namespace vantrel

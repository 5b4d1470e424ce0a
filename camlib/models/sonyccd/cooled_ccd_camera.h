// The camera of the Sony CCD board of 32-bit registers that times its
// sensor from a line offset, a stretched line and a frame
// (cooled_ccd_board.h): the board's and the sensor's identifiers, the link's
// set-up and the readout timing at every start, full or binned 2 x 2,
// exposure in lines of the frame, gain, trigger modes and the family's
// cooling. The uncooled cameras of the same board (uncooled_ccd_board.cpp)
// take its exposure, gain, trigger, sample width, link, timing and frame
// read and change its start, speed, trigger modes and stop. Only the two
// family cameras' files include it.
#pragma once

#include <algorithm>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/sonyccd/cooled_ccd_board.h"
#include "models/sonyccd/sony_ccd.h"
#include "usb/impl_usb.h"

namespace vantrel {

// The links counted as USB 3 in the catalogue flags.
inline constexpr uint64_t kCcdBoardUsb3Links = 0x0C00000000000040ull;

constexpr UsbModelConsts CcdBoardConsts() {
  UsbModelConsts c;
  c.trailerBytes = 4;  // read after each frame, not kept
  c.trailerRecorded = false;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  return c;
}

class CooledCcdBoardCamera : public CSonyCcd, public PlUsb<CooledCcdBoardCamera> {
 public:
  static constexpr UsbModelConsts kUsb = CcdBoardConsts();

  // `firstLine`: the line length before the first speed.
  CooledCcdBoardCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const CooledCcdBoardDesc& d,
                       uint32_t firstLine = ccdboard::kFirstLine)
      : CSonyCcd(nullptr, 1, model, cfg, path, 4, 0), PlUsb(model, cfg), d_(d), line_(firstLine) {}

  HRESULT OpenUSB() override {  // PlBase 1
    return OpenSonyCcd(*this, ccdboard::kBoardId, ccdboard::kPollPauseMs, true);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    return WriteSonyCcdExposure(*this, SonyCcdExposureLines(micros, Clock(), line_), frame_);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return bWriteFPGA32(d_.gainRegister, SonyCcdGainCode(gain, d_.gainFactor));
  }

  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const uint32_t b = CooledCcdBoardStretch(d_, speed, UsbThree(), IsHighBitDepth());
    line_ = b + lineBase_;
    uint32_t table[36] = {
        ccdboard::reg::kSpeedOffset,      b + d_.lineOffset, ccdboard::reg::kSpeedLine,  b + d_.lineBase,
        ccdboard::reg::kSpeedFrameOffset, d_.frameOffset,    ccdboard::reg::kSpeedFrame, d_.frame};
    const uint32_t n = 8 + SonyCcdLineRows(table + 8, b + lineOffset_, line_, b, {d_.a0, d_.c0, d_.d0});
    return bWriteFPGA32Table(table, n);
  }
  using PlBase::SetSpeed;

  // The board told the sample width, then the speed again: the line's
  // stretch follows the width on a USB 2.0 link.
  void SetHighBitDepth(bool high) override {  // 20
    bWriteFPGA32(ccdboard::reg::kHighBitDepth, high ? 1 : 0);
    PlBase::SetSpeed(speed, true);
  }

  void SetTriggerMode() override { SwitchSonyCcdTrigger(*this); }  // 22

  HRESULT Trigger(uint16_t count) override {  // 23
    const HRESULT hr = bWriteFPGA32(ccdboard::reg::kRun, 0);
    if (hr < 0) return hr;
    if (d_.triggerMs) host::SleepMs(d_.triggerMs);
    return bWriteFPGA32(ccdboard::reg::kRun, count);
  }

  HRESULT GetTemperature(int16_t* temperature) override { return SonyCcdTemperature(*this, temperature); }  // 38

  // The logic version is the low half of 0xFFF0, whatever it reads.
  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return ReadSonyCcdFpgaVersion(*this, version, true);
  }

  HRESULT SensorInit(uint32_t res) override {  // ICam 194, after the pipeline's first step
    const uint32_t start = host::TickCountMs();
    HRESULT hr = bWriteFPGA32(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    // The poll pauses before each read and gives up once more than 3 s
    // have passed: at 3001 ms in whole milliseconds.
    host::SleepMs(ccdboard::kPollPauseMs);
    hr = PollChipId32(*this,
                      {d_.sensorIdRegister, ccdboard::kSensorAnswer | d_.sensorId, ccdboard::kSensorLimitMs + 1,
                       ccdboard::kPollPauseMs, false, 0},
                      start, "InitSensor");
    if (hr < 0) return hr;
    if ((hr = SetUpLink()) < 0) return hr;
    WriteTiming();
    uint32_t frameTable[kFrameWords];
    bWriteFPGA32Table(frameTable, StoreFrame(frameTable));
    if (res == 0) {
      bWriteFPGA32(ccdboard::reg::kBinning, 0);
    } else {
      bWriteFPGA32(ccdboard::reg::kBinning, 1);
      bWriteFPGA32(ccdboard::reg::kBinningB, 0);
    }
    PlBase::SetSpeed(speed, true);
    SetExpoTime(10000);
    if ((hr = Trigger(0xFFFF)) < 0) return hr;
    host::SleepMs(d_.runMs);
    if ((hr = Trigger(0)) < 0) return hr;
    if (triggerMode == 0 && (hr = Trigger(0xFFFF)) < 0) return hr;
    return S_OK;
  }

  HRESULT Standby() override {  // ICam 195
    host::SleepMs(10);
    return Trigger(0);
  }

 protected:
  bool UsbThree() const { return Cam::model && (Cam::model->flag & kCcdBoardUsb3Links); }
  double Clock() const { return d_.clockMHz[UsbThree() ? 0 : 1]; }

  // The model's line and frame kept from the start on, and the frame table
  // that tells the board them and the sensor's size: its 12 words into
  // `table`, the count returned.
  static constexpr uint32_t kFrameWords = 12;
  uint32_t StoreFrame(uint32_t* table) { return StoreFrame(table, d_.frameOffset, d_.frame, d_.width, d_.height); }
  // The same for a resolution's own frame and size.
  uint32_t StoreFrame(uint32_t* table, uint32_t frameOffset, uint32_t frame, uint32_t width, uint32_t height) {
    lineOffset_ = d_.lineOffset;
    lineBase_ = d_.lineBase;
    frameOffset_ = frameOffset;
    frame_ = frame;
    const uint32_t rows[kFrameWords] = {ccdboard::reg::kLineOffset,  lineOffset_,  ccdboard::reg::kLine,   lineBase_,
                                        ccdboard::reg::kFrameOffset, frameOffset_, sonyccdreg::kFrame,     frame_,
                                        ccdboard::reg::kWidth,       width,        ccdboard::reg::kHeight, height};
    std::copy(rows, rows + kFrameWords, table);
    return kFrameWords;
  }

  // The link's set-up of the row, then the reset and the sample width.
  HRESULT SetUpLink() {
    const ccdboard::Rows& link = d_.link[UsbThree() ? 0 : 1];
    if (UsbThree() && d_.usb3Unchecked) {
      bWriteFPGA32(static_cast<uint16_t>(link.rows[0]), link.rows[1]);
    } else {
      const HRESULT hr = bWriteFPGA32Table(link.rows, link.count);
      if (hr < 0) return hr;
    }
    uint32_t table[12];  // up to four rows before the reset and the width's two
    uint32_t n = 0;
    for (uint32_t i = 0; i < d_.beforeReset.count && n < 8; ++i) table[n++] = d_.beforeReset.rows[i];
    const uint32_t tail[] = {ccdboard::reg::kReset, ccdboard::kResetValue, ccdboard::reg::kHighBitDepth,
                             IsHighBitDepth() ? 1u : 0u};
    for (uint32_t v : tail) table[n++] = v;
    if (d_.resetChecked) return bWriteFPGA32Table(table, n);
    for (uint32_t i = 0; i < n; i += 2) bWriteFPGA32(static_cast<uint16_t>(table[i]), table[i + 1]);
    return S_OK;
  }

  // The readout's timing, 0x560 to 0x56F (a failed write ends the table,
  // not the start).
  void WriteTiming() {
    const uint32_t values[] = {
        1,      0x100000, d_.lineBase, d_.timing563, 0x3FFFFFF, 0x3FFFFFF, 0x3FFFFFF, d_.timing567,
        0x2001, 0,        0x1FFF,      0x1FFF,       0x1FFF,    0x1FFF,    0x1FFF,    0x1FFF};
    uint32_t table[2 * std::size(values)];
    for (uint32_t i = 0; i < std::size(values); ++i) {
      table[2 * i] = ccdboard::reg::kTiming0 + i;
      table[2 * i + 1] = values[i];
    }
    bWriteFPGA32Table(table, static_cast<uint32_t>(std::size(table)));
  }

  const CooledCcdBoardDesc& d_;
  uint32_t line_;  // the line of the speed, in pixel clocks
  // The stored timing: zero until the start-up sets the model's.
  uint32_t lineOffset_ = 0, lineBase_ = 0, frameOffset_ = 0, frame_ = 0;
};

}  // namespace vantrel

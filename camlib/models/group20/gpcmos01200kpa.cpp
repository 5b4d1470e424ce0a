// GPCMOS01200KPA's camera. A class of its own: its readout byte (0x3009)
// carries the wide samples of the whole readout and of the binned one
// beside the conversion gain, its black level follows the ADC mode it reads
// back from the sensor, its bin/skip switch re-runs the binned readout with
// the stream pulsed between the legacy steps, and its USB 2.0 whole-readout
// line follows the window's width; what the cameras of the sensors held at
// 0x3001 share is theirs (models/common/sony_3001_board.h).
#include "models/group20/gpcmos01200kpa.h"

#include <algorithm>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_1280x960_desc.h"
#include "models/common/sony_3001_board.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/tagged_frame.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group20::gpcmos01200kpa {
namespace {

namespace h3 = hold3001;

inline constexpr SonyBoardSensor kBoard = {kOpen, 0, kFrameTagBytes, static_cast<int32_t>(kStartLine)};

class Camera : public Hold3001Board<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c;
    c.chipId = kOpen.id;
    c.ispStages = ispstage::kWb | ispstage::kMatrix;
    c.trailerBytes = kFrameTagBytes;
    c.trailerRecorded = false;
    c.trailerParsed = false;
    return c;
  }();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : Hold3001Board<Camera>(kBoard, model, cfg, path) {}

  // While the tag byte is on, the frame between two equal tags.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return ReadTaggedFrame(*this, expoMax, boardVersion >= 1, frame, width, height, abort);
  }

  // Lines on the readout's clock, rounded half up (past 32 bits none, then
  // at least one); the frame's base is the window's height + 40 at the whole
  // readout, 550 at the reduced one. A failing held write is the result.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const double lines = time * Clock() / line_ + 0.5;
    const uint32_t n = lines >= 0 && lines < 4294967296.0 ? static_cast<uint32_t>(lines) : 0;
    const uint32_t base = Resolution() == 0 ? windowHeight_ + kFrameMargin : kReducedFrame;
    const FrameShutter f = ApplyShutterRule(n, base, kShutterRule);
    return h3::WriteShutterReleased(*this, f.shutter, f.frameLength, 0x01);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return h3::WriteGainTenths(*this, gain); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    line_ = LineOf(level);
    return bWriteReg(sonyreg::kLineLength, LowWord(line_));
  }

  // The stream stopped and let go again around 20 ms pauses, the whole
  // start-up, the line and exposure, the gain, the FIFO emptied.
  void SetHighBitDepth(bool) override {  // 20
    bLegacyInit(0);
    bLegacyFini();
    host::SleepMs(20);
    bLegacyInit(3);
    host::SleepMs(20);
    InitSensor();
    ReapplySpeed();
    Pl().CallExpoProcGain();
    bFifoReset();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    NormalizeRoiRule(rect, kRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  // The pipeline has stored the choice; the reduced readout takes it
  // between the legacy steps, a binned one settling for 25 ms twice, then
  // the stream pulsed open for 100 ms and the line and exposure again. Only
  // the last legacy step's result is looked at.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    bLegacyInit(0);
    if (Resolution() == 1) {
      if (Skipping()) {
        bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
        SkipRows();
      } else {
        BinRows();
        SetExpoTime(kStartExposureUs);
        host::SleepMs(25);
        bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(HighGain(), true));
        host::SleepMs(25);
      }
    }
    SetExpoTime(kStartExposureUs);
    Trigger(0xFFFF);
    host::SleepMs(100);
    Trigger(0);
    bFifoReset();
    if (!triggerMode) Trigger(0xFFFF);
    ReapplySpeed();
    return bLegacyInit(3);
  }

  HRESULT SetFan(int32_t level) override { return sensor1200::SwitchFan(*this, level); }  // 35

  // 36: the readout byte with the new mode; nothing is reported.
  HRESULT SetCG(int32_t mode) override {
    bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(static_cast<uint8_t>(mode) != 0, WideReadout()));
    return S_OK;
  }

  // 37: the level at the output's depth, scaled to the ADC's mode as the
  // sensor reports it (a failed read: the narrow mode).
  HRESULT SetBlackLevel(uint16_t level) override {
    const bool wideAdc = (ReadSensorI2cByte(*this, reg::kAdc) & 1) != 0;
    uint16_t v = 0;
    if (HighBitDepth()) {
      v = wideAdc ? level : LowWord(level >> 2);
    } else {
      v = LowWord(wideAdc ? level << 4 : level << 2);
    }
    return h3::WriteHeld(*this, h3::reg::kBlack, LowWord(v & 0xFF), LowWord((v >> 8) & 0x01));
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

  // The gate shut, the fan off, the sensor to standby.
  HRESULT Standby() override {  // ICam 195
    Trigger(0);
    bWriteReg(sonyreg::kFan, 0);
    bWriteSonyI2C(h3::reg::kStandby, 1);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  // The readout byte's bit 0: the wide samples of the whole readout, and
  // always while binned.
  bool WideReadout() override { return Resolution() == 0 ? HighBitDepth() : !Skipping(); }
  bool HighGain() { return Pl().GetCG() != 0; }
  bool Skipping() { return Pl().skip != 0; }

  double Clock() {
    const int wide = HighBitDepth() ? 1 : 0;
    if (Resolution() == 0) return kWholeClock[wide];
    return Skipping() ? kSkipClock[wide] : kBinClock;
  }

  // Only the set-up and release programs fail the start-up; then a 1 ms
  // exposure, the gate pulsed open for 100 ms (the binned readout's byte
  // settled again), left as the trigger mode wants; the fan's write is the
  // result.
  HRESULT InitSensor() {
    bWriteSonyI2C(h3::reg::kStandby, 1);
    host::SleepMs(10);
    HRESULT hr = WriteSensorRowsSingly(*this, sensor1280x960::kSetUp<0x2C>);
    if (hr < 0) return hr;
    if ((hr = WriteSensorRowsSingly(*this, kRelease)) < 0) return hr;
    WriteModeTable();
    ReapplySpeed();
    bWriteSonyI2C(h3::reg::kStart, 0);
    host::SleepMs(25);
    SetExpoTime(kStartExposureUs);
    Trigger(0xFFFF);
    host::SleepMs(100);
    if (Resolution() == 1 && !Skipping()) bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(HighGain(), true));
    host::SleepMs(25);
    Trigger(0);
    if (!triggerMode) Trigger(0xFFFF);
    return SetFan(Pl().fan);
  }

  // The readout of the resolution after the board's mode cleared and 10 ms
  // (every result ignored), then its whole window.
  void WriteModeTable() {
    bWriteReg(kReadoutMode, 0);
    host::SleepMs(10);
    const bool wide = HighBitDepth();
    if (Resolution() == 0) {
      bWriteSonyI2C(reg::kSkipRows, 0);
      bWriteSonyI2C(reg::kReadoutToo, kWholeReadoutToo);
      bWriteReg(sonyreg::kHighBitDepth, wide ? 1 : 0);
      bWriteSonyI2C(reg::kWide, wide ? 1 : 0);
      bWriteSonyI2C(reg::kAdc, LowWord(kAdcNarrow + (wide ? 1u : 0u)));
      bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(HighGain(), wide));
    } else if (Skipping()) {
      bWriteReg(sonyreg::kHighBitDepth, wide ? 1 : 0);
      bWriteReg(kReadoutMode, 0);
      SkipRows();
    } else {
      bWriteReg(kReadoutMode, 0);
      BinRows();
    }
    SetWindow(LowWord(RowWidth()), LowWord(RowHeight()), 0, 0);
  }

  // The skipped readout's sensor rows, results ignored.
  void SkipRows() {
    const bool wide = HighBitDepth();
    bWriteSonyI2C(reg::kReadoutToo, 0);
    bWriteSonyI2C(reg::kWide, wide ? 1 : 0);
    bWriteSonyI2C(reg::kAdc, LowWord(kAdcNarrow + (wide ? 1u : 0u)));
    bWriteSonyI2C(reg::kSkipRows, kSkipRowsOf[1]);
    bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(HighGain(), false));
  }

  // The binned readout's program (ending at its first failing write), its
  // readout byte and the board's sample width; results ignored.
  void BinRows() {
    const RegRow rows[] = {
        {reg::kReadoutToo, 0x00}, {reg::kWide, 0x00}, {reg::kAdc, kAdcNarrow + 1}, {reg::kSkipRows, kSkipRowsOf[0]}};
    WriteSensorRowsSingly(*this, rows);
    bWriteSonyI2C(h3::reg::kReadout, LowWord(h3::ReadoutByte(HighGain(), false) | kBinnedReadoutBit));
    bWriteReg(sonyreg::kHighBitDepth, kBinnedWidth[HighBitDepth() ? 1 : 0]);
  }

  // The whole readout windows the sensor and crops the board from fixed
  // offsets; the reduced one crops the board alone. Then the line and
  // exposure that follow from it, whose result is the writer's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (Resolution() == 0) {
      const uint32_t rows = h + kWindowMargin, cols = w + kWindowMargin;
      const RegRow sensor[] = {{reg::kTop, LowWord(y & 0xFF)},       {reg::kTop + 1, LowWord((y >> 8) & 0x03)},
                               {reg::kHeight, LowWord(rows & 0xFF)}, {reg::kHeight + 1, LowWord((rows >> 8) & 0x03)},
                               {reg::kLeft, LowWord(x & 0xFF)},      {reg::kLeft + 1, LowWord((x >> 8) & 0x07)},
                               {reg::kWidth, LowWord(cols & 0xFF)},  {reg::kWidth + 1, LowWord((cols >> 8) & 0x07)}};
      WriteSensorRowsSingly(*this, sensor);
      Crop(w, h, kCropLeft, kCropTop);
      windowWidth_ = w;
      windowHeight_ = h;
    } else {
      Crop(w, h, LowWord(x + kCropLeft), LowWord(y + kReducedCropTop));
    }
    return ReapplySpeed();
  }

  void Crop(uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
    bWriteReg(sonyreg::kCropWidth, w);
    bWriteReg(sonyreg::kCropHeight, h);
    bWriteReg(sonyreg::kCropLeft, left);
    bWriteReg(sonyreg::kCropTop, top);
  }

  uint32_t LineOf(uint16_t level) {
    const SpeedLines& s = kLines[std::min<size_t>(level, std::size(kLines) - 1)];
    const bool wide = HighBitDepth();
    if (Resolution() != 0 && !Skipping()) return s.bin;
    if (Resolution() != 0) return Link() ? s.skip[wide ? 1 : 0] : s.slowSkip[wide ? 1 : 0];
    if (Link()) return s.whole[wide ? 1 : 0];
    const uint16_t fours = LowWord(uint32_t{s.slowNum} * windowWidth_ / s.slowDen) & 0xFFFC;
    return wide ? fours : LowWord(fours / 6u * 6u);
  }

  uint32_t line_ = kStartLine;
  uint16_t windowWidth_ = 1280, windowHeight_ = 960;
};

}  // namespace

ICam* NewGpcmos01200kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::gpcmos01200kpa

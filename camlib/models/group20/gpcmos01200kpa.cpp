// GPCMOS01200KPA's camera: the generic USB camera holding the
// first-generation Sony board (the frame between two equal tags while the
// tag byte is on, the family's board thermometer, the fan) and a sensor of
// its own. Its readout byte (0x3009) carries the wide samples of the whole
// readout and of the binned one beside the conversion gain, its black level
// follows the ADC mode it reads back from the sensor, its bin/skip switch
// re-runs the binned readout with the stream pulsed between the legacy
// steps, and its USB 2.0 whole-readout line follows the window's width; what
// the sensors held at 0x3001 share is theirs
// (models/common/sony_3001_sensor.h).
#include "models/group20/gpcmos01200kpa.h"

#include <algorithm>
#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/sensor_1280x960_desc.h"
#include "models/common/sony_3001_sensor.h"
#include "models/common/usb_camera.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/tagged_frame.h"
#include "usb/reg_table.h"

namespace vantrel::group20::gpcmos01200kpa {
namespace {

namespace h3 = hold3001;

inline constexpr SonyBoardSensor kBoard = {kOpen, 0, kFrameTagBytes, static_cast<int32_t>(kStartLine)};

uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// A black level following the ADC mode read back from the sensor, and a
// bin/skip switch with the stream pulsed between legacy steps: no rows hold it.
class Sensor01200kpa : public Hold3001Sensor {
 public:
  Sensor01200kpa() : Hold3001Sensor(kStartLine) {}

  // The stream stopped and let go again around 20 ms pauses, the whole
  // start-up, the line and exposure, the gain, the FIFO emptied.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    CSonyCmos& cam = first.Cam();
    cam.bLegacyInit(0);
    cam.bLegacyFini();
    host::SleepMs(20);
    cam.bLegacyInit(3);
    host::SleepMs(20);
    InitSensor(board, s);
    first.Camera().ReapplySpeed();
    first.Camera().GainAgain();
    cam.bFifoReset();
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    if (rect) NormalizeRoiRule(rect, kRoi, Res(s), s.rowWidth, s.rowHeight);
    return true;
  }

  // The pipeline has stored the choice; the reduced readout takes it
  // between the legacy steps, a binned one settling for 25 ms twice, then
  // the stream pulsed open for 100 ms and the line and exposure again. Only
  // the last legacy step's result is looked at.
  bool BinSkip(Board& board, int32_t, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    SonyFirstBoard& first = First(board);
    CSonyCmos& cam = first.Cam();
    cam.bLegacyInit(0);
    if (Res(s) == 1) {
      if (s.skip != 0) {
        board.Write(sonyreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
        SkipRows(cam, s);
      } else {
        BinRows(board, s);
        Expose(board, kStartExposureUs, s);
        host::SleepMs(25);
        cam.bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(s.conversionGain != 0, true));
        host::SleepMs(25);
      }
    }
    Expose(board, kStartExposureUs, s);
    board.Trigger(0xFFFF);
    host::SleepMs(100);
    board.Trigger(0);
    cam.bFifoReset();
    if (!s.triggerMode) board.Trigger(0xFFFF);
    speed();
    *hr = cam.bLegacyInit(3);
    return true;
  }

  // The readout byte with the new mode; nothing is reported.
  bool WriteConversionGain(Board& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    Hold3001Sensor::WriteConversionGain(board, mode, s, hr);
    *hr = S_OK;
    return true;
  }

  // The level at the output's depth, scaled to the ADC's mode as the sensor
  // reports it (a failed read: the narrow mode).
  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& cam = First(board).Cam();
    const bool wideAdc = (ReadSensorI2cByte(cam, reg::kAdc) & 1) != 0;
    uint16_t v = 0;
    if (s.highBitDepth) {
      v = wideAdc ? level : LowWord(level >> 2);
    } else {
      v = LowWord(wideAdc ? level << 4 : level << 2);
    }
    *hr = h3::WriteHeld(cam, h3::reg::kBlack, LowWord(v & 0xFF), LowWord((v >> 8) & 0x01));
    return true;
  }

  // The gate shut, the fan off, the sensor to standby.
  HRESULT Stop(Board& board) override {
    board.Trigger(0);
    board.Write(sonyreg::kFan, 0);
    board.WriteAlone(kSensorRow | h3::reg::kStandby, 1);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  // The readout byte's bit 0: the wide samples of the whole readout, and
  // always while binned.
  bool WideReadout(const SensorState& s) override { return Res(s) == 0 ? s.highBitDepth : s.skip == 0; }

  static double Clock(const SensorState& s) {
    const int wide = s.highBitDepth ? 1 : 0;
    if (Res(s) == 0) return kWholeClock[wide];
    return s.skip != 0 ? kSkipClock[wide] : kBinClock;
  }

  // Lines on the readout's clock, rounded half up (past 32 bits none, then
  // at least one); the frame's base is the window's height + 40 at the whole
  // readout, 550 at the reduced one. A failing held write is the result.
  HRESULT Expose(Board& board, uint32_t time, const SensorState& s) override {
    const double lines = time * Clock(s) / line_ + 0.5;
    const uint32_t n = lines >= 0 && lines < 4294967296.0 ? static_cast<uint32_t>(lines) : 0;
    const uint32_t base = Res(s) == 0 ? windowHeight_ + kFrameMargin : kReducedFrame;
    const FrameShutter f = ApplyShutterRule(n, base, kShutterRule);
    return h3::WriteShutterReleased(First(board).Cam(), f.shutter, f.frameLength, 0x01);
  }

  // Only the set-up and release programs fail the start-up; then a 1 ms
  // exposure, the gate pulsed open for 100 ms (the binned readout's byte
  // settled again), left as the trigger mode wants; the fan's write is the
  // result.
  HRESULT InitSensor(Board& board, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    CSonyCmos& cam = first.Cam();
    cam.bWriteSonyI2C(h3::reg::kStandby, 1);
    host::SleepMs(10);
    HRESULT hr = WriteSensorRowsSingly(cam, sensor1280x960::kSetUp<0x2C>);
    if (hr < 0) return hr;
    if ((hr = WriteSensorRowsSingly(cam, kRelease)) < 0) return hr;
    WriteModeTable(board, s);
    first.Camera().ReapplySpeed();
    cam.bWriteSonyI2C(h3::reg::kStart, 0);
    host::SleepMs(25);
    Expose(board, kStartExposureUs, s);
    board.Trigger(0xFFFF);
    host::SleepMs(100);
    if (Res(s) == 1 && s.skip == 0) cam.bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(s.conversionGain != 0, true));
    host::SleepMs(25);
    board.Trigger(0);
    if (!s.triggerMode) board.Trigger(0xFFFF);
    return board.SetFan(first.Camera().Fan());
  }

  // The readout of the resolution after the board's mode cleared and 10 ms
  // (every result ignored), then its whole window.
  void WriteModeTable(Board& board, const SensorState& s) {
    CSonyCmos& cam = First(board).Cam();
    board.Write(kReadoutMode, 0);
    host::SleepMs(10);
    const bool wide = s.highBitDepth;
    if (Res(s) == 0) {
      cam.bWriteSonyI2C(reg::kSkipRows, 0);
      cam.bWriteSonyI2C(reg::kReadoutToo, kWholeReadoutToo);
      board.Write(sonyreg::kHighBitDepth, wide ? 1 : 0);
      cam.bWriteSonyI2C(reg::kWide, wide ? 1 : 0);
      cam.bWriteSonyI2C(reg::kAdc, LowWord(kAdcNarrow + (wide ? 1u : 0u)));
      cam.bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(s.conversionGain != 0, wide));
    } else if (s.skip != 0) {
      board.Write(sonyreg::kHighBitDepth, wide ? 1 : 0);
      board.Write(kReadoutMode, 0);
      SkipRows(cam, s);
    } else {
      board.Write(kReadoutMode, 0);
      BinRows(board, s);
    }
    Window(board, LowWord(s.rowWidth), LowWord(s.rowHeight), 0, 0, s,
           [&board] { return First(board).Camera().ReapplySpeed(); });
  }

  // The skipped readout's sensor rows, results ignored.
  static void SkipRows(CSonyCmos& cam, const SensorState& s) {
    const bool wide = s.highBitDepth;
    cam.bWriteSonyI2C(reg::kReadoutToo, 0);
    cam.bWriteSonyI2C(reg::kWide, wide ? 1 : 0);
    cam.bWriteSonyI2C(reg::kAdc, LowWord(kAdcNarrow + (wide ? 1u : 0u)));
    cam.bWriteSonyI2C(reg::kSkipRows, kSkipRowsOf[1]);
    cam.bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(s.conversionGain != 0, false));
  }

  // The binned readout's program (ending at its first failing write), its
  // readout byte and the board's sample width; results ignored.
  static void BinRows(Board& board, const SensorState& s) {
    CSonyCmos& cam = First(board).Cam();
    const RegRow rows[] = {
        {reg::kReadoutToo, 0x00}, {reg::kWide, 0x00}, {reg::kAdc, kAdcNarrow + 1}, {reg::kSkipRows, kSkipRowsOf[0]}};
    WriteSensorRowsSingly(cam, rows);
    cam.bWriteSonyI2C(h3::reg::kReadout, LowWord(h3::ReadoutByte(s.conversionGain != 0, false) | kBinnedReadoutBit));
    board.Write(sonyreg::kHighBitDepth, kBinnedWidth[s.highBitDepth ? 1 : 0]);
  }

  // The whole readout windows the sensor and crops the board from fixed
  // offsets; the reduced one crops the board alone. Then the line and
  // exposure that follow from it, whose result is the writer's.
  HRESULT Window(Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s,
                 const SpeedAgain& speed) override {
    if (Res(s) == 0) {
      const uint32_t rows = h + kWindowMargin, cols = w + kWindowMargin;
      const RegRow sensor[] = {{reg::kTop, LowWord(y & 0xFF)},       {reg::kTop + 1, LowWord((y >> 8) & 0x03)},
                               {reg::kHeight, LowWord(rows & 0xFF)}, {reg::kHeight + 1, LowWord((rows >> 8) & 0x03)},
                               {reg::kLeft, LowWord(x & 0xFF)},      {reg::kLeft + 1, LowWord((x >> 8) & 0x07)},
                               {reg::kWidth, LowWord(cols & 0xFF)},  {reg::kWidth + 1, LowWord((cols >> 8) & 0x07)}};
      WriteSensorRowsSingly(First(board).Cam(), sensor);
      Crop(board, w, h, kCropLeft, kCropTop);
      windowWidth_ = w;
      windowHeight_ = h;
    } else {
      Crop(board, w, h, LowWord(x + kCropLeft), LowWord(y + kReducedCropTop));
    }
    return speed();
  }

  static void Crop(Board& board, uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
    board.Write(sonyreg::kCropWidth, w);
    board.Write(sonyreg::kCropHeight, h);
    board.Write(sonyreg::kCropLeft, left);
    board.Write(sonyreg::kCropTop, top);
  }

  uint32_t LineOf(uint16_t level, const SensorState& st) override {
    const SpeedLines& s = kLines[std::min<size_t>(level, std::size(kLines) - 1)];
    const bool wide = st.highBitDepth;
    if (Res(st) != 0 && st.skip == 0) return s.bin;
    if (Res(st) != 0) return st.usb3 ? s.skip[wide ? 1 : 0] : s.slowSkip[wide ? 1 : 0];
    if (st.usb3) return s.whole[wide ? 1 : 0];
    const uint16_t fours = LowWord(uint32_t{s.slowNum} * windowWidth_ / s.slowDen) & 0xFFFC;
    return wide ? fours : LowWord(fours / 6u * 6u);
  }

  uint16_t windowWidth_ = 1280, windowHeight_ = 960;
};

}  // namespace

ICam* NewGpcmos01200kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.frameMarkers = true;
  form.boardThermometer = true;
  form.fan = true;
  form.fanByLowWord = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); },
                       [] { return std::make_unique<Sensor01200kpa>(); }});
}

}  // namespace vantrel::group20::gpcmos01200kpa

// E3CMOS01230KPB's camera: the generic USB camera holding the
// first-generation Sony board (the 4 bytes after a frame read with it and
// not kept, the family's board thermometer) and a sensor of its own. The
// family camera's conversion-gain rows carry the mode alone, while this
// sensor's readout byte (0x3009) carries the wide samples of the whole
// readout beside it in every writer (the switch, the readout modes, the
// bin/skip switch), and its reduced readout's mode rows, board mode and line
// lengths follow the pipeline's bin/skip choice together; what the sensors
// held at 0x3001 share is theirs (models/common/sony_3001_sensor.h).
#include "models/group14/e3cmos01230kpb.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/sony_3001_sensor.h"
#include "models/common/usb_camera.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/reg_table.h"

namespace vantrel::group14::e3cmos01230kpb {
namespace {

namespace h3 = hold3001;

static_assert(kIo.form == FrameForm::kPlain, "the bytes after a frame read with it, not kept");
constexpr SonyBoardSensor kBoard = BoardOf(kIo, static_cast<int32_t>(kStartLine));
constexpr FrameRead kFrames = {};

uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// Its readout byte 0x3009 carries the wide samples in every writer, and
// the reduced readout follows the bin/skip choice: no family rows hold it.
class Sensor01230kpb : public Hold3001Sensor {
 public:
  Sensor01230kpb() : Hold3001Sensor(kStartLine) {}

  // The sensor restarted in the new width between the legacy steps, then
  // its exposure and gain, the FIFO emptied.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    CameraSide& camera = First(board).Camera();
    RestartForDepth(First(board).Cam(), [&] {
      InitSensor(board, s);
      camera.ExposeAgain();
      camera.GainAgain();
    });
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    if (rect) NormalizeRoiRule(rect, kRoi, Res(s), s.rowWidth, s.rowHeight);
    return true;
  }

  // The pipeline has stored the choice; the reduced readout takes it with
  // the sensor held in standby, then its line and exposure.
  bool BinSkip(Board& board, int32_t, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    SonyFirstBoard& first = First(board);
    first.LegacyStep(0);
    first.WriteSensor(h3::reg::kStart, 1);
    if (Res(s) == 1) ReducedMode(board, s);
    first.WriteSensor(h3::reg::kStart, 0);
    host::SleepMs(50);
    speed();
    *hr = first.LegacyStep(3);
    return true;
  }

 private:
  // Only the whole readout carries wide samples in the readout byte.
  bool WideReadout(const SensorState& s) override { return Res(s) == 0 && s.highBitDepth; }

  // Lines on the 27 MHz clock, rounded half up; the frame's base is the
  // window's height + 40 at the whole readout, 550 at the reduced one.
  HRESULT Expose(Board& board, uint32_t time, const SensorState& s) override {
    const uint32_t base = Res(s) == 0 ? windowHeight_ + kFrameMargin : kReducedFrame;
    const FrameShutter f =
        ApplyShutterRule(LinesHalfUp(time, kClockMHz, static_cast<int32_t>(line_)), base, h3::kShutterRule);
    return h3::WriteShutter(First(board).Cam(), f.shutter, f.frameLength, 0x01);
  }

  // Only the tuning and the release programs fail the start-up; then a 1 ms
  // exposure, the gate pulsed open for 100 ms and left as the trigger mode
  // wants.
  HRESULT InitSensor(Board& board, const SensorState& s) override {
    CSonyCmos& cam = First(board).Cam();
    host::SleepMs(50);
    cam.bWriteSonyI2C(h3::reg::kStandby, 1);
    host::SleepMs(10);
    HRESULT hr = WriteSensorRowsSingly(cam, kTuning);
    if (hr < 0) return hr;
    WriteModeTable(board, s);
    if ((hr = WriteSensorRowsSingly(cam, kRelease)) < 0) return hr;
    Expose(board, kStartExposureUs, s);
    board.Trigger(0xFFFF);
    host::SleepMs(100);
    board.Trigger(0);
    if (!s.triggerMode) board.Trigger(0xFFFF);
    return S_OK;
  }

  // The readout of the resolution (every result ignored), then its whole
  // window.
  void WriteModeTable(Board& board, const SensorState& s) {
    if (Res(s) == 0) {
      CSonyCmos& cam = First(board).Cam();
      const bool wide = s.highBitDepth;
      cam.bWriteSonyI2C(reg::kSkipRows, 0);
      cam.bWriteSonyI2C(reg::kReadoutToo, kWholeReadoutToo);
      board.Write(sonyreg::kHighBitDepth, wide ? 1 : 0);
      cam.bWriteSonyI2C(reg::kWide, wide ? 1 : 0);
      cam.bWriteSonyI2C(reg::kAdc, wide ? kAdcWide : kAdcNarrow);
      cam.bWriteSonyI2C(h3::reg::kReadout, h3::ReadoutByte(s.conversionGain != 0, WideReadout(s)));
    } else {
      ReducedMode(board, s);
    }
    Window(board, LowWord(s.rowWidth), LowWord(s.rowHeight), 0, 0, s,
           [&board] { return First(board).Camera().ReapplySpeed(); });
  }

  // The binned or skipped readout (the program ends at its first failing
  // write), then the board's mode; results ignored.
  static void ReducedMode(Board& board, const SensorState& s) {
    const bool skip = s.skip != 0;
    const RegRow rows[] = {{reg::kWide, 0},
                           {reg::kSkipRows, kSkipRowsOf[skip ? 1 : 0]},
                           {reg::kReadoutToo, 0},
                           {h3::reg::kReadout, h3::ReadoutByte(s.conversionGain != 0, false)},
                           {reg::kAdc, skip ? kAdcNarrow : kAdcWide}};
    WriteSensorRowsSingly(First(board).Cam(), rows);
    board.Write(sonyreg::kHighBitDepth, LowWord((skip ? kSkippedMode : kBinnedMode) + (s.highBitDepth ? 1u : 0u)));
  }

  // The whole readout windows the sensor and crops the board from fixed
  // offsets; the reduced one crops the board alone. Then the line and
  // exposure that follow from it.
  HRESULT Window(Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s,
                 const SpeedAgain& speed) override {
    if (Res(s) == 0) {
      const uint32_t top = y + kWindowTop, rows = h + kWindowRows, cols = w + kWindowColumns;
      const RegRow sensor[] = {{reg::kWindowOn, kWindowOnValue},
                               {reg::kTop, LowWord(top & 0xFF)},
                               {reg::kTop + 1, LowWord((top >> 8) & 0x03)},
                               {reg::kHeight, LowWord(rows & 0xFF)},
                               {reg::kHeight + 1, LowWord((rows >> 8) & 0x03)},
                               {reg::kLeft, LowWord(x & 0xFF)},
                               {reg::kLeft + 1, LowWord((x >> 8) & 0x07)},
                               {reg::kWidth, LowWord(cols & 0xFF)},
                               {reg::kWidth + 1, LowWord((cols >> 8) & 0x07)}};
      WriteSensorRowsSingly(First(board).Cam(), sensor);
      Crop(board, w, h, kCropLeft, kCropTop);
      windowHeight_ = h;
    } else {
      Crop(board, w, h, LowWord((x >> kCropUnitShift) + kCropLeft), LowWord(y + kReducedCropTop));
    }
    return speed();
  }

  static void Crop(Board& board, uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
    board.Write(sonyreg::kCropWidth, LowWord(w >> kCropUnitShift));
    board.Write(sonyreg::kCropHeight, h);
    board.Write(sonyreg::kCropLeft, left);
    board.Write(sonyreg::kCropTop, top);
  }

  uint32_t LineOf(uint16_t level, const SensorState& s) override {
    if (level >= std::size(kLines)) return kOtherLine;
    const SpeedLines& l = kLines[level];
    const int wide = s.highBitDepth ? 1 : 0;
    if (Res(s) == 0) return s.usb3 ? l.whole[wide] : l.slowWhole[wide];
    return s.usb3 ? l.reduced[s.skip != 0 ? 1 : 0] : l.slowReduced[wide];
  }

  uint32_t windowHeight_ = 960;
};

}  // namespace

ICam* NewE3cmos01230kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &kFrames;
  form.boardThermometer = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); },
                       [] { return std::make_unique<Sensor01230kpb>(); }});
}

}  // namespace vantrel::group14::e3cmos01230kpb

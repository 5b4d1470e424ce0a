// The 1920 x 1080 cameras' camera: the generic USB camera holding the
// first-generation Sony board (the 4 bytes after a frame read with it and
// not kept, the family's board thermometer) and a sensor of its own. The
// family camera's conversion-gain rows carry the mode alone, while these
// sensors' readout byte (0x3009) carries the wide samples beside it, in the
// start-up and in the switch alike; what the sensors held at 0x3001 share
// is theirs (models/common/sony_3001_sensor.h).
#include "models/group14/e3cmos02070kpa_kpb.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/sony_3001_sensor.h"
#include "models/common/usb_camera.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/reg_table.h"

namespace vantrel::group14 {
namespace {

namespace h3 = hold3001;
using namespace full1080;  // NOLINT: the cameras' tables

constexpr const DeviceIo& kIo = DeviceIoFor(0x115E);
static_assert(DeviceIoFor(0x117A).form == kIo.form && DeviceIoFor(0x117A).extraBytes == kIo.extraBytes,
              "both sensors' cameras read their frames alike");
static_assert(kIo.form == FrameForm::kPlain, "the bytes after a frame read with it, not kept");

// The board's side of each sensor's cameras: each model's open checks its
// own chip (Full1080Hold::io); the bytes after a frame are read with it and
// not kept.
constexpr SonyBoardSensor kBoards[] = {BoardOf(kIo, static_cast<int32_t>(kStartLine)),
                                       BoardOf(DeviceIoFor(0x117A), static_cast<int32_t>(kStartLine))};
constexpr FrameRead k02070Frames = {};

const SonyBoardSensor& BoardFor(const Full1080Hold& desc) {
  return desc.io == &DeviceIoFor(0x117A) ? kBoards[1] : kBoards[0];
}

// The readout byte 0x3009 carries the wide samples beside the conversion
// gain in start-up and switch, which the family's rows leave out.
class Full1080Sensor : public Hold3001Sensor {
 public:
  explicit Full1080Sensor(const Full1080Hold& desc) : Hold3001Sensor(kStartLine), desc_(desc) {}

  // The sensor restarted in the new width between the legacy steps, then
  // its gain and exposure, the FIFO emptied.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    CameraSide& camera = First(board).Camera();
    RestartForDepth(First(board).Cam(), [&] {
      InitSensor(board, s);
      camera.GainAgain();
      camera.ExposeAgain();
    });
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    if (rect) NormalizeRoiRule(rect, desc_.roi, static_cast<uint8_t>(s.resolution), kFullWidth, kFullHeight);
    return true;
  }

 private:
  // Lines on the 36.923 MHz clock, rounded; the frame's base is the
  // window's height + 40.
  HRESULT Expose(Board& board, uint32_t time, const SensorState&) override {
    const FrameShutter f = ApplyShutterRule(ExposureLines(time, kClockMHz, static_cast<int32_t>(line_)),
                                            windowHeight_ + kFrameMargin, h3::kShutterRule);
    return h3::WriteShutter(First(board).Cam(), f.shutter, f.frameLength, 0x03);
  }

  // Tenths of a dB inside the hold, or 0.3 dB steps in one byte alone.
  HRESULT Gain(Board& board, uint16_t gain) override {
    return desc_.tenthsGain ? Hold3001Sensor::Gain(board, gain)
                            : board.WriteAlone(kSensorRow | h3::reg::kGain, GainCode(gain, 200.0 / 3.0));
  }

  uint32_t LineOf(uint16_t level, const SensorState& s) override {
    const uint16_t line = level < std::size(kLines) ? kLines[level][s.highBitDepth ? 1 : 0] : kOtherLine;
    return s.usb3 ? line : LowWord(uint32_t{line} * kSlowLinkTimes);
  }

  // The programs end the start-up at their first failing write; the
  // readout's do not. In video mode the gate opened last, its failure the
  // start-up's.
  HRESULT InitSensor(Board& board, const SensorState& s) override {
    CSonyCmos& cam = First(board).Cam();
    host::SleepMs(100);
    cam.bWriteSonyI2C(h3::reg::kStandby, 1);
    host::SleepMs(10);
    const bool wide = s.highBitDepth;
    HRESULT hr = S_OK;
    if (desc_.shortStart) {
      if ((hr = cam.bWriteSonyI2C(reg::kTuningFirst, kPbTuningFirst[wide ? 1 : 0])) < 0) return hr;
      if ((hr = WriteSensorRowsSingly(cam, kPbTuning)) < 0) return hr;
      cam.bWriteSonyI2C(reg::kReadoutToo, kReadoutTooValue);
      cam.bWriteSonyI2C(reg::kWide, wide ? 1 : 0);
      cam.bWriteSonyI2C(reg::kAdc, kPbAdc[wide ? 1 : 0]);
      WriteReadoutByteAndWindow(board, s);
    } else {
      if ((hr = WriteSensorRowsSingly(cam, sensor1080::kClockSetup)) < 0) return hr;
      if ((hr = WriteSensorRowsSingly(cam, sensor1080::kSetup)) < 0) return hr;
      cam.bWriteSonyI2C(reg::kReadoutToo, kReadoutTooValue);
      if (wide) {
        WriteSensorRowsSingly(cam, kPaReadoutWide);
      } else {
        WriteSensorRowsSingly(cam, kPaReadout8);
      }
      WriteReadoutByteAndWindow(board, s);
    }
    if ((hr = WriteSensorRowsSingly(cam, kRelease)) < 0) return hr;
    if (!s.triggerMode && (hr = board.Trigger(0xFFFF)) < 0) return hr;
    return S_OK;
  }

  // The readout byte, the board's sample width and the whole window
  // (results ignored).
  void WriteReadoutByteAndWindow(Board& board, const SensorState& s) {
    const bool wide = s.highBitDepth;
    board.WriteAlone(kSensorRow | h3::reg::kReadout, h3::ReadoutByte(s.conversionGain != 0, wide));
    board.Write(sonyreg::kHighBitDepth, wide ? 1 : 0);
    Window(board, kFullWidth, kFullHeight, 0, 0, s, [&board] { return First(board).Camera().ReapplySpeed(); });
  }

  // The sensor's window and the board's crop (results ignored), then the
  // line and exposure that follow from it.
  HRESULT Window(Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState&,
                 const SpeedAgain& speed) override {
    windowHeight_ = h;
    const uint16_t r = desc_.windowRegister;
    const uint32_t top = y + kWindowTop, rows = h + kWindowRows, cols = w + kWindowColumns;
    const RegRow sensor[] = {{r, LowWord(top & 0xFF)},
                             {LowWord(r + 1u), LowWord((top >> 8) & 0x07)},
                             {LowWord(r + 2u), LowWord(rows & 0xFF)},
                             {LowWord(r + 3u), LowWord((rows >> 8) & 0x07)},
                             {LowWord(r + 4u), LowWord(x & 0xFF)},
                             {LowWord(r + 5u), LowWord((x >> 8) & 0x07)},
                             {LowWord(r + 6u), LowWord(cols & 0xFF)},
                             {LowWord(r + 7u), LowWord((cols >> 8) & 0x07)}};
    WriteSensorRowsSingly(First(board).Cam(), sensor);
    board.Write(sonyreg::kCropWidth, LowWord(w >> kCropUnitShift));
    board.Write(sonyreg::kCropHeight, h);
    board.Write(sonyreg::kCropLeft, kCropLeft);
    board.Write(sonyreg::kCropTop, desc_.cropTop);
    return speed();
  }

  const Full1080Hold& desc_;
  uint32_t windowHeight_ = kFullHeight;
};

}  // namespace

ICam* NewFull1080Camera(const Full1080Hold& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &k02070Frames;
  form.boardThermometer = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form, &board = BoardFor(desc)](CUsb& usb) { return NewSonyFirstBoard(usb, board, form); },
                       [&desc] { return std::make_unique<Full1080Sensor>(desc); }});
}

}  // namespace vantrel::group14

// E3CMOS16270KMA's and E3CMOS16270KPA's camera: the generic USB camera
// holding the first-generation Sony board (the sensor's shot flag before its
// gate, the 4 bytes after a frame read with it and not kept, its fan) and a
// sensor of its own. The first board of the fan-cooled 4640 x 3506 camera
// takes its line time in tens (twelves at full depth) of a 588.929 MHz clock
// over a double-precision division, line lengths from a table that the
// USB 2.0 rows double at high depth and a warm-up run in its start-up and
// depth change; no SonySensor field holds these. The scheme's shared parts
// (gain, black level, shutter rule, fan and stop) are the 0x1200 sensor's
// rules (sensor_1200_rules.h), which the later boards run as well; the
// exposure and wake-up are those of the first fan-cooled boards
// (fan_1200_first.h), which it runs on the board's transport.
#include "models/group14/e3cmos16270kma_kpa.h"

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/fan_1200_first.h"
#include "models/common/fan_1200_first_sensor.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sensor_1200_rows.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel::group14 {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers

constexpr int32_t kStartLine = 6440;
constexpr uint32_t kWarmUpMs = 600;

// Both rows of both models open and send their frames alike.
constexpr const DeviceIo& kIo = DeviceIoFor(0x1104);
static_assert(SameDeviceIo(DeviceIoFor(0x1102), kIo), "the colour camera opens and reads as the mono one");
static_assert(kIo.form == FrameForm::kPlain && kIo.extraBytes == 4, "4 bytes after a frame, not kept");

constexpr SonyBoardSensor kBoard = BoardOf(kIo, kStartLine);
constexpr FrameRead kFrames = {};  // the 4 bytes after the image, read with it, not kept

SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }
uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// Line time in tens (twelves at full depth) of a 588.929 MHz clock and a
// warm-up run in start-up and depth change: no SonySensor field holds these.
class Fan4640FirstSensor : public FirstFanSensor {
 public:
  explicit Fan4640FirstSensor(const Fan4640First& desc) : FirstFanSensor(kStartLine), desc_(desc) {}

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    line_ = FirstBoardLine(kFirstBoardLines, s.usb3, level, Res(s), s.highBitDepth);
    SensorRows rows;
    rows.Row(kLineLengthFirst, static_cast<uint16_t>(line_));
    return rows;
  }

  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = sensor1200::WriteBlackLevel(First(board).Cam(), level, Res(s), s.highBitDepth);
    return true;
  }

  // The wake (one program on the boards that say so) ends the start-up on
  // a failure, the set-up too where the description says so; the fan's
  // write is its result.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override {
    HRESULT hr = S_OK;
    if (desc_.wakeAsOneProgram) {
      if ((hr = SensorList16(board, kWakeProgram)) < 0) return hr;
    } else {
      if ((hr = board.WriteAlone(kSensor16Row | kWake, kWakeBegin)) < 0) return hr;
      host::SleepMs(100);
      board.WriteAlone(kSensor16Row | kWake, kWakeEnd);
    }
    const uint8_t res = Res(s);
    board.Write(kBinMode, res);
    board.Write(kSensorMode, ModeValue(res, s.highBitDepth));
    host::SleepMs(50);
    hr = SensorList16(board, kSetUp);
    if (hr < 0 && desc_.setUpEnds) return hr;
    board.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
    host::SleepMs(20);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    host::SleepMs(20);
    first.Camera().Expose(1000);
    WarmUp(first);
    if (!s.triggerMode) first.Gate(0xFFFF);
    return board.SetFan(first.Camera().Fan());
  }

  HRESULT Stop(Board& board) override { return StopWithFan(First(board).Cam()); }

 private:
  // A 1 ms exposure, the warm-up run, the FIFO emptied, the gate open in
  // video mode.
  void RunAfterDepth(SonyFirstBoard& board, const SensorState& s) override {
    board.Camera().Expose(1000);
    WarmUp(board);
    board.Cam().bFifoReset();
    if (!s.triggerMode) board.Trigger(0xFFFF);
  }

  // The sensor run for a while with the gate open, then stopped.
  static void WarmUp(SonyFirstBoard& board) {
    board.Gate(0xFFFF);
    host::SleepMs(kWarmUpMs);
    board.Gate(0);
  }

  const Fan4640First& desc_;
};

}  // namespace

ICam* NewFan4640FirstCamera(const Fan4640First& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &kFrames;
  form.shotBeforeGate = true;
  form.fan = true;
  form.fanByLowWord = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); },
                       [&desc] { return std::make_unique<Fan4640FirstSensor>(desc); }});
}

}  // namespace vantrel::group14

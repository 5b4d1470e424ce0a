// MTR3CMOS16270KPA's camera: the generic USB camera holding the
// first-generation Sony board (no trigger of its own, its still grab
// keeping the second frame, its fan) and a sensor of its own. Its board is
// the first fan-cooled board of the 4640 x 3506 sensor that E3CMOS16270KMA
// runs on (the same exposure, gain, fan and stop), but its line table reads
// the binned-by-2 readout by depth, its start and depth change run the
// frames without a warm-up run or an exposure of their own, a still switch
// powers the sensor down and up again in the new mode, and it has no
// window: the sensor's frames always run. No description of that board
// holds these; the exposure is the first fan-cooled boards' body
// (fan_1200_first.h), which it runs on the board's transport.
#include "models/group18/mtr3cmos16270kpa.h"

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/fan_1200_first.h"
#include "models/common/fan_1200_first_sensor.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sensor_1200_rows.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::group18::mtr3cmos16270kpa {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers

constexpr int32_t kStartLine = 6440;

// Chip 0x1200 in 0xFFFF, read at once and 30 ms after each miss, for 2 s.
constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 0, 30, false, 0, false, false, 2000};
constexpr SonyBoardSensor kBoard = {kOpen, 0, 4, kStartLine};

// Line lengths by [USB 3][speed][resolution 0 at 8 bits, at high depth,
// resolution 1 at 8 bits, at high depth, resolution 2]; other speeds 6440.
// The USB 2.0 row doubles each at high depth.
constexpr uint16_t kLines[2][3][5] = {
    {{25950, 22200, 14460, 14460, 4800}, {12960, 11100, 7200, 7200, 3840}, {9720, 8340, 4800, 4800, 3120}},
    {{5160, 4400, 3600, 4800, 1920}, {3600, 3000, 2400, 3000, 1440}, {2580, 2200, 1800, 2400, 960}}};

// The sensor to standby, 30 ms, woken again.
constexpr uint16_t kRestart[] = {kStandby, 0, kPauseRegister, 30, 0x0011, 0x3C40, kPauseRegister, 100, 0x0011, 0x3C43};

SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }
uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// Its line table by depth for the binned readout, no warm-up run, a still
// switch that powers the sensor down and up: no description of the board.
class Sensor16270kpa : public FirstFanSensor {
 public:
  Sensor16270kpa() : FirstFanSensor(kStartLine) {}

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    const uint8_t res = Res(s);
    const bool wide = s.highBitDepth, fast = s.usb3;
    int32_t line = kStartLine;
    if (level < 3) line = kLines[fast][level][res == 0 ? (wide ? 1 : 0) : res == 1 ? (wide ? 3 : 2) : 4];
    if (!fast && wide) line *= 2;
    line_ = line;
    SensorRows rows;
    rows.Row(kLineLengthFirst, static_cast<uint16_t>(line));
    return rows;
  }

  // A window writes nothing.
  bool WriteWindow(Board&, const RECT&, const SensorState&, const SpeedAgain&, HRESULT* hr) override {
    *hr = S_OK;
    return true;
  }

  // Only the wake and the set-up end the start on a failure; the fan's
  // write is its result.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override {
    HRESULT hr = SensorList16(board, kWakeProgram);
    if (hr < 0) return hr;
    WriteModes(board, s);
    if ((hr = SensorList16(board, kSetUp)) < 0) return hr;
    Depth(board, s);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState&) override {
    host::SleepMs(20);
    RunFrames(board);
    return board.SetFan(First(board).Camera().Fan());
  }

  // The fan off, the gate closed, the sensor stopped; the last write's
  // result.
  HRESULT Stop(Board& board) override {
    board.Write(kFan, 0);
    board.Write(kGate, 0);
    return board.WriteAlone(kSensor16Row | kStandby, 0);
  }

  // The sensor programmed again in the still's mode (or the preview's on the
  // way back); the last gate write's result.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    CameraSide& camera = First(board).Camera();
    board.Write(kGate, 0);
    SensorList16(board, kRestart);
    WriteModes(board, s);
    camera.GainAgain();
    SensorList16(board, kSetUp);
    Depth(board, s);
    camera.ReapplySpeed();
    host::SleepMs(20);
    return RunFrames(board);
  }

 private:
  // The FIFO emptied and the frames run, without a warm-up.
  void RunAfterDepth(SonyFirstBoard& board, const SensorState&) override {
    board.Cam().bFifoReset();
    RunFrames(board);
  }

  // The bin mode and the sensor mode of the resolution, then 50 ms.
  static void WriteModes(Board& board, const SensorState& s) {
    const uint8_t res = Res(s);
    if (res < 3) {
      board.Write(kBinMode, res);
      board.Write(kSensorMode, ModeValue(res, s.highBitDepth));
    }
    host::SleepMs(50);
  }

  // The depth and 20 ms; the speed forced with the exposure and 20 ms more
  // follow.
  static void Depth(Board& board, const SensorState& s) {
    board.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
    host::SleepMs(20);
  }

  // The shot flag, the gate closed, then open without limit: each written
  // whatever the one before returned; the last write's result.
  static HRESULT RunFrames(Board& board) {
    board.WriteAlone(kSensor16Row | kShot, 1);
    board.Write(kGate, 0);
    return board.Write(kGate, 0xFFFF);
  }
};

}  // namespace

ICam* NewMtr3cmos16270kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.noGate = true;
  form.stillSecondFrame = true;
  form.fan = true;
  form.fanByLowWord = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); },
                       [] { return std::make_unique<Sensor16270kpa>(); }});
}

}  // namespace vantrel::group18::mtr3cmos16270kpa

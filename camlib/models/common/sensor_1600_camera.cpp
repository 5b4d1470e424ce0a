// The camera of the 1600 x 1200 sensor of 8-bit registers and of the 2048 x
// 1536 one of the same register set (cmos/sensor_1600_camera.h): the generic
// camera on the CMOS transport, holding the USB 2.0 CMOS board that only
// carries the frames and a sensor of its own, because its speed writes the
// blanking and the clock divider at once, its exposure's line follows the
// speed and resolution from a table, its every start and still write the
// whole area and the read mode (or the offset window of its crop), which no
// description of the CMOS board's sensor holds.
#include "models/cmos/sensor_1600_camera.h"

#include <algorithm>

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

namespace sensor1600 {

// Sensor registers.
inline constexpr uint16_t kHorizontalBlank = 0x05, kVerticalBlank = 0x06, kLines = 0x09, kClock = 0x0A, kRestart = 0x0B,
                          kRowMode = 0x22, kColumnMode = 0x23;
inline constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
inline constexpr uint32_t kClocksPerUs = 48;
inline constexpr uint32_t kSpeeds = 6;
// The whole area: rows from 188, columns from 256, 1200 x 1600.
inline constexpr RegRow kArea[] = {{0x01, 188}, {0x02, 256}, {0x03, 1199}, {0x04, 1599}};
// The crop: its resolution, the farthest offset and the window's last row
// and column.
inline constexpr uint32_t kCropResolution = 1;
inline constexpr int32_t kCropMaxX = 800, kCropMaxY = 600;
inline constexpr uint16_t kCropRows = 599, kCropColumns = 799, kCropRowStart = 188, kCropColumnStart = 256;

}  // namespace sensor1600

using namespace sensor1600;

// Its speed writes blanking and clock divider at once and its line follows
// a speed-by-resolution table; no CMOS sensor description holds these.
class Sensor1600Rules : public CmosStillWrites {
 public:
  Sensor1600Rules(CmosLogicBoard& board, const Sensor1600& sensor) : CmosStillWrites(board), d_(sensor) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.speed, s);
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    const uint16_t value = sensor2048x8::GainValue(percent);
    const RegRow rows[] = {{kGains[0], value}, {kGains[1], value}, {kGains[2], value}, {kGains[3], value}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The blanking at the resolutions of the table, then the divider; a
  // speed past the table writes nothing. The writes' results are not
  // checked.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    WriteSpeedRows(level, s);
    *hr = S_OK;
    return true;
  }

  // The crop is kept until changed, across stops and starts; it reaches the
  // sensor whenever resolution 1 is written.
  bool WriteOffsetCrop(Board&, int32_t enable, int32_t x, int32_t y, HRESULT* hr) override {
    if (!d_.crop) return false;
    crop_ = {enable != 0, std::clamp(x, 0, kCropMaxX), std::clamp(y, 0, kCropMaxY)};
    *hr = S_OK;
    return true;
  }
  bool ReadOffsetCrop(int32_t* enable, int32_t* x, int32_t* y, HRESULT* hr) override {
    if (!d_.crop) return false;
    if (enable) *enable = crop_.on ? 1 : 0;
    if (x) *x = crop_.x;
    if (y) *y = crop_.y;
    *hr = S_OK;
    return true;
  }

  // The start's rows (the first failure ends the start), the mode, the
  // speed with its exposure.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    if ((*hr = board_.Run(Program(T::kSensor, E::kStops, d_.start))) < 0) return true;
    WriteModeTable(s);
    board_.Camera()->ReapplySpeed();
    *hr = S_OK;
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override { return sensor2048x8::Standby(static_cast<CCmos&>(board_.Usb())); }

  // Entering: speed 0's timing and the exposure at it; leaving: the
  // preview's speed again with its exposure. Then the mode and the restart.
  StillResolution StillTakes() const override {
    return d_.stillTakesNamedResolution ? StillResolution::kHanded : StillResolution::kStillThenPreview;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    if (entering_) {
      WriteSpeedRows(0, s);
      host::SleepMs(5);
      uint32_t time = 0;
      if (board_.Camera()->Pipeline8Exposure(&time)) WriteExpoLines(time, 0, s);
    } else {
      board_.Camera()->ReapplySpeed();
    }
    WriteModeTable(s);
    board_.WriteSensorWord(kRestart, 1);
    host::SleepMs(5);
    return S_OK;
  }

 private:
  bool Cropped(const SensorState& s) const { return d_.crop && crop_.on && s.resolution == kCropResolution; }

  void WriteSpeedRows(uint16_t level, const SensorState& s) {
    if (level >= kSpeeds) return;
    const Sensor1600Speed& speed = d_.speeds[level];
    const uint32_t res = s.resolution;
    if (res < d_.resolutions) {
      board_.WriteSensorWord(kHorizontalBlank, speed.blanking[res]);
      board_.WriteSensorWord(kVerticalBlank, d_.verticalBlanking[res]);
    }
    board_.WriteSensorWord(kClock, speed.divider);
  }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed, const SensorState& s) {
    const uint32_t res = s.resolution;
    uint16_t line = speed < kSpeeds && res < d_.resolutions ? d_.speeds[speed].line[res] : d_.otherLine;
    if (Cropped(s) && speed < kSpeeds) line = d_.speeds[speed].cropLine;
    return board_.WriteSensorWord(kLines, HeldLines(time, kClocksPerUs, line));
  }

  // The whole area, then the resolution's read mode.
  void WriteModeTable(const SensorState& s) {
    const RowTable area = d_.area.count ? d_.area : Rows(kArea);
    const HRESULT hr = board_.Run(Program(T::kSensor, E::kStops, area));
    if (hr < 0 && d_.areaFailureEndsMode) return;
    if (Cropped(s)) {
      // The unbinned window at the offset.
      const RegRow rows[] = {{kRowMode, 0},
                             {kColumnMode, 0},
                             {0x01, static_cast<uint16_t>(kCropRowStart + crop_.y)},
                             {0x02, static_cast<uint16_t>(kCropColumnStart + crop_.x)},
                             {0x03, kCropRows},
                             {0x04, kCropColumns}};
      board_.Run(Program(T::kSensor, E::kQuiet, rows));
      return;
    }
    const uint32_t res = s.resolution;
    const uint16_t read = d_.readModes[res < 3 ? res : 2];
    board_.WriteSensorWord(kRowMode, read);
    board_.WriteSensorWord(kColumnMode, read);
  }

  struct Crop {
    bool on;
    int32_t x, y;
  } crop_ = {false, 0, 0};
  const Sensor1600& d_;
};

}  // namespace

ICam* NewSensor1600Camera(const Sensor1600& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewCmosBoardCamera(
      sensor.board ? *sensor.board : boards::kCmosLegacyNoRealtime,
      [&sensor](CmosLogicBoard& board) { return std::make_unique<Sensor1600Rules>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel

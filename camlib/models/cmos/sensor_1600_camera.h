// The colour 1600 x 1200 CMOS sensor of 8-bit registers on the USB 2.0 CMOS
// board: the speed writes the blanking and the clock divider at once, the
// exposure's line length follows the speed and resolution from a table, and
// the sensor always reads its whole area, 1:1, 2:1 or 4:1. The 2048 x 1536
// sensor of the same register set is the same camera with an area of its
// own. A camera is a description: its lines and blankings, its start rows,
// its read modes, its area, its open and its still's way back.
#pragma once

#include <algorithm>
#include <cstdint>

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/plain_open.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

// By speed: the line length the exposure counts, the horizontal blanking
// (register 5) by resolution, and the clock divider.
struct Sensor1600Speed {
  uint16_t line[3];
  uint16_t blanking[3];
  uint16_t divider;
  // The line of the cropped 2:1 resolution (an unbinned window of its size).
  uint16_t cropLine = 0;
};

struct Sensor1600 {
  // Six speeds; a speed past them writes nothing and counts `otherLine`.
  const Sensor1600Speed* speeds;
  // The resolutions the table holds; beyond them a speed writes only its
  // divider and the exposure counts `otherLine`.
  uint32_t resolutions;
  uint16_t otherLine;
  // The vertical blanking (register 6) by resolution.
  uint16_t verticalBlanking[3];
  // The start's rows after which the mode and the speed follow; the first
  // failure ends the start.
  RowTable start;
  // Registers 0x22 and 0x23 by resolution.
  uint16_t readModes[3] = {0, 0x11, 3};
  // A failed area row leaves out the read modes; else they go out anyway.
  bool areaFailureEndsMode = true;
  // The open selects the board's interface.
  bool interfaceSelect = false;
  // The still switch takes the resolution the camera object names both
  // ways; else leaving returns to the preview's the switch kept.
  bool stillTakesNamedResolution = false;
  // The whole area's rows (none: the 1600 x 1200 sensor's); a failure stops
  // them.
  RowTable area{};
  // Resolution 1 may be read as an unbinned 800 x 600 window of the whole
  // area at an offset of up to 800 x 600 (the crop), in place of the area
  // read 2:1.
  bool crop = false;
};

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

template <const Sensor1600& D>
class Sensor1600Camera : public CCmos, public PlUsb<Sensor1600Camera<D>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor1600Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Sensor1600Camera<D>>(model, cfg) {}

  HRESULT OpenUSB() override { return D.interfaceSelect ? bOpenUSB(true, true) : LegacyStepsOpen(*this); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    using namespace sensor1600;
    const uint16_t value = sensor2048x8::GainValue(gain);
    const RegRow rows[] = {{kGains[0], value}, {kGains[1], value}, {kGains[2], value}, {kGains[3], value}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The blanking at the resolutions of the table, then the divider; a
  // speed past the table writes nothing. The writes' results are not
  // checked.
  using PlUsb<Sensor1600Camera<D>>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    using namespace sensor1600;
    if (level >= kSpeeds) return S_OK;
    const Sensor1600Speed& s = D.speeds[level];
    const uint32_t res = Pl().resolution;
    if (res < D.resolutions) {
      bWriteSensor(kHorizontalBlank, s.blanking[res]);
      bWriteSensor(kVerticalBlank, D.verticalBlanking[res]);
    }
    bWriteSensor(kClock, s.divider);
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The crop is kept until changed, across stops and starts; it reaches the
  // sensor whenever resolution 1 is written.
  HRESULT SetCrop(int32_t enable, int32_t x, int32_t y) override {  // 122
    if (!D.crop) return CCmos::SetCrop(enable, x, y);
    crop_ = {enable != 0, std::clamp(x, 0, sensor1600::kCropMaxX), std::clamp(y, 0, sensor1600::kCropMaxY)};
    return S_OK;
  }
  HRESULT GetCrop(int32_t* enable, int32_t* x, int32_t* y) override {  // 123
    if (!D.crop) return CCmos::GetCrop(enable, x, y);
    if (enable) *enable = crop_.on ? 1 : 0;
    if (x) *x = crop_.x;
    if (y) *y = crop_.y;
    return S_OK;
  }

  // The start's rows, the mode, the speed with its exposure.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, D.start));
    if (hr < 0) return hr;
    WriteModeTable();
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override { return sensor2048x8::Standby(*this); }

  // Entering: speed 0's timing and the exposure at it; leaving: the
  // preview's speed again with its exposure. Then the mode and the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution =
        D.stillTakesNamedResolution ? static_cast<uint8_t>(res) : still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (entering) {
      SetSpeed(0);
      host::SleepMs(5);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteExpoLines(time, 0);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    WriteModeTable();
    bWriteSensor(sensor1600::kRestart, 1);
    host::SleepMs(5);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }

  bool Cropped() { return D.crop && crop_.on && Pl().resolution == sensor1600::kCropResolution; }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t res = Pl().resolution;
    uint16_t line = speed < sensor1600::kSpeeds && res < D.resolutions ? D.speeds[speed].line[res] : D.otherLine;
    if (Cropped() && speed < sensor1600::kSpeeds) line = D.speeds[speed].cropLine;
    return bWriteSensor(sensor1600::kLines, HeldLines(time, sensor1600::kClocksPerUs, line));
  }

  // The whole area, then the resolution's read mode.
  void WriteModeTable() {
    using namespace sensor1600;
    const RowTable area = D.area.count ? D.area : Rows(kArea);
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, area));
    if (hr < 0 && D.areaFailureEndsMode) return;
    if (Cropped()) {
      // The unbinned window at the offset.
      const RegRow rows[] = {{kRowMode, 0},
                             {kColumnMode, 0},
                             {0x01, static_cast<uint16_t>(kCropRowStart + crop_.y)},
                             {0x02, static_cast<uint16_t>(kCropColumnStart + crop_.x)},
                             {0x03, kCropRows},
                             {0x04, kCropColumns}};
      RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, rows));
      return;
    }
    const uint32_t res = Pl().resolution;
    const uint16_t read = D.readModes[res < 3 ? res : 2];
    bWriteSensor(kRowMode, read);
    bWriteSensor(kColumnMode, read);
  }

  StillReturn still_;
  struct Crop {
    bool on;
    int32_t x, y;
  } crop_ = {false, 0, 0};
};

}  // namespace vantrel

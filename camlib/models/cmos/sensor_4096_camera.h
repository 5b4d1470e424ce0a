// The cameras of the 4096 x 3288 colour sensor with 16-bit register numbers
// on a CMOS board that only carries its frames, the bodies they share: the
// start that waits for the sensor to answer 0x2E in the first byte of its
// register 0, runs the model's sensor start-up, sets the speed again and
// restarts the stream; the gains of four colours in four bands; the stop's
// software reset. The line length the exposure divides by is the one the
// model's speed last set. UCMOS00920KPA derives from Sensor4096Camera<itself>
// and gives InitSensor, its speed, modes and exposure; the two-board cameras
// (common/sensor_4096_two_board_camera.cpp) run the sensor's identification
// and modes on the generic camera.
#pragma once

#include <cstdint>

#include "device/cam_types.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

namespace sensor4096 {

// Sensor registers.
inline constexpr uint16_t kStream = 0x0100, kStreamOn = 0x0100, kReset = 0x0103, kHold = 0x0104;
inline constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
inline constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
inline constexpr uint16_t kReadMode = 0x3040, kRowMode = 0x3016;
inline constexpr uint16_t kLineLength = 0x300C, kFrameLength = 0x300A, kLines = 0x3012;
inline constexpr uint16_t kRestart = 0x301A;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
// The line length before the first speed.
inline constexpr uint32_t kStartLine = 4500;
// The sensor answers 0x2E in the first byte of register 0; a read every
// 50 ms, the start failed after 3 s (0xFFFF traced for a read that failed).
inline constexpr SensorByteWait kSensorWait = {0x2E, 0, 50, 3000, 0xFFFF, 0};

// The gain code of b = percent x 105 / 100 in four bands, 0x007F beyond.
uint16_t GainCode(uint32_t percent);

// The variant board's analogue rows with the stream off and 30 ms.
inline constexpr RegRow kVariantAnalogue[] = {{kStream, 0},     {0x31C6, 0x8006}, {0x0112, 0x0C0C}, {0x31C0, 0},
                                              {0x3140, 0x2214}, {0x304A, 0x0010}, Pause(30)};
// Its clock's dividers, before the multiplier.
inline constexpr RegRow kVariantDividers[] = {{0x0300, 4}, {0x0302, 2}, {0x0308, 12}, {0x030A, 2}, {0x0304, 8}};
inline constexpr uint16_t kMultiplier = 0x0306, kVariantRestart = 0x001E;

// The rows of a mode: the stream off, the hold, the window's corners.
struct Corners {
  uint16_t xStart, xEnd, yStart, yEnd;
};
// The mode's second rows: the output size and frame length, the hold off.
struct Output {
  uint16_t width, height, frame;
};

// The sensor identified, then its software reset and 100 ms.
HRESULT IdentifyAndReset(CCmos& cam);

// A mode's rows: the stream off, the hold, the corners, the read mode rows
// `read` (one or two), the output and frame length, the hold off. As one
// program (`whole`: the first failure ends it and is returned), or as the
// corners' program, the read mode's single writes and the output's
// program, whose result is returned.
HRESULT WriteMode(CCmos& cam, const Corners& c, const RegRow* read, uint32_t readRows, const Output& o, bool whole);

}  // namespace sensor4096

template <class Self>
class Sensor4096Camera : public CCmos, public PlUsb<Self> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint32_t g = gain;
    const RegRow rows[] = {{sensor4096::kHold, 0x0100},
                           {sensor4096::kGains[0], sensor4096::GainCode(g)},
                           {sensor4096::kGains[1], sensor4096::GainCode(g * 1515u / 1000u)},
                           {sensor4096::kGains[2], sensor4096::GainCode(g * 156u / 100u)},
                           {sensor4096::kGains[3], sensor4096::GainCode(g)},
                           {sensor4096::kHold, 0}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The model's sensor start-up, the speed again with its exposure, the
  // stream off and on.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = static_cast<Self&>(*this).InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(10);
    if ((hr = bWriteSensor(sensor4096::kStream, 0)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = bWriteSensor(sensor4096::kStream, sensor4096::kStreamOn)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  HRESULT Standby() override {
    bWriteSensor(sensor4096::kReset, 0x0100);
    host::SleepMs(100);
    return S_OK;
  }

 protected:
  // Frames on endpoint 2 unless the board says otherwise.
  Sensor4096Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, uint8_t endpoint = 2)
      : CCmos(nullptr, endpoint, model, cfg, path, 4, 0), PlUsb<Self>(model, cfg) {}

  PlBase& Pl() { return *this; }

  HRESULT IdentifyAndReset() { return sensor4096::IdentifyAndReset(*this); }
  HRESULT WriteMode(const sensor4096::Corners& c, const RegRow* read, uint32_t readRows, const sensor4096::Output& o,
                    bool whole) {
    return sensor4096::WriteMode(*this, c, read, readRows, o, whole);
  }

  uint32_t lineLength_ = sensor4096::kStartLine;
};

}  // namespace vantrel

// The monochrome 1280 x 1024 CMOS sensor with 8-bit registers on the USB 2.0
// boards whose firmware takes its registers under request numbers of its own
// (0x12 read, 0x13 write) and its speed as a request of its own. The sensor
// is reset, its set-up and whole window written, and the speed with its
// exposure; the exposure is counted in fixed lines of the speed's clock. A
// camera is a description: its set-up rows, the clock, line, speed request
// index and blanking of each speed, its gain code and whether the board's
// legacy step 3 decides the start.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/clock.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/own_request_cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/plain_open.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel {

struct Mono1280Speed {
  uint32_t clocksPerUs;
  uint32_t line;
  uint16_t requestIndex;
  // The blanking 0x05 the speed writes after its request; 0 writes none.
  uint16_t blanking = 0;
};

struct Mono1280 {
  // The rows after the reset; the first failure ends the start.
  RowTable setup;
  // By speed; a speed past the table takes the last row.
  const Mono1280Speed* speedOf;
  size_t speeds;
  uint16_t (*gainCode)(uint16_t percent);
  // The start's result is the board's legacy step 3's; else S_OK.
  bool legacyDecides = true;
};

template <const Mono1280& D>
class Mono1280Camera : public Cmos1280Requests, public PlUsb<Mono1280Camera<D>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();
  // Sensor registers.
  static constexpr uint16_t kStandby = 0x00, kBlanking = 0x05, kLines = 0x09, kReset = 0x0D, kGain = 0x35;
  static constexpr uint8_t kSpeedRequest = 0x0A;

  Mono1280Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Cmos1280Requests(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Mono1280Camera<D>>(model, cfg) {}

  HRESULT OpenUSB() override { return LegacyStepsOpen(*this); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Mono1280Speed& s = Of(Pl().speed);
    return bWriteSensor(kLines, HeldLines(time, s.clocksPerUs, s.line));
  }

  HRESULT SetExpoGain(uint16_t gain) override { return bWriteSensor(kGain, D.gainCode(gain)); }  // 14

  using PlUsb<Mono1280Camera<D>>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const Mono1280Speed& s = Of(level);
    const HRESULT hr = VenReq({kOut, kSpeedRequest, 0, s.requestIndex}, nullptr, 0, nullptr, true);
    return s.blanking ? bWriteSensor(kBlanking, s.blanking) : hr;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The sensor's reset, 300 ms, the set-up rows; the speed with its
  // exposure; 50 ms and the board's legacy step 3.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = bWriteSensor(kReset, 1);
    if (hr < 0) return hr;
    host::SleepMs(300);
    if ((hr = bWriteSensor(kReset, 0)) < 0) return hr;
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, D.setup))) < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(50);
    hr = bLegacyInit(3);
    return D.legacyDecides ? hr : S_OK;
  }

  HRESULT Standby() override { return bWriteSensor(kStandby, 3); }

 private:
  PlBase& Pl() { return *this; }
  static const Mono1280Speed& Of(uint32_t level) { return D.speedOf[level < D.speeds ? level : D.speeds - 1]; }
};

}  // namespace vantrel

// The monochrome 1280 x 1024 sensor's camera, compiled once: a model is its
// description (mono_1280_camera.h).
#include "models/cmos/mono_1280_camera.h"

#include "host/clock.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/own_request_cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

// Register traffic goes out under the request numbers of Cmos1280Requests, while the current speed
// lives in the PlUsb side. The exposure's line count depends on that speed's clock and line, so a
// change of speed needs the exposure written again.
class Mono1280Camera : public Cmos1280Requests, public PlUsb<Mono1280Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();
  // Sensor registers.
  static constexpr uint16_t kStandby = 0x00, kBlanking = 0x05, kLines = 0x09, kReset = 0x0D, kGain = 0x35;
  static constexpr uint8_t kSpeedRequest = 0x0A;

  Mono1280Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Mono1280& sensor)
      : Cmos1280Requests(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Mono1280Camera>(model, cfg), d_(sensor) {}

  HRESULT OpenUSB() override { return LegacyStepsOpen(*this); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    // The row comes from the stored speed, so that speed must be up to date before this is called.
    const Mono1280Speed& s = Of(Pl().speed);
    return bWriteSensor(kLines, HeldLines(time, s.clocksPerUs, s.line));
  }

  HRESULT SetExpoGain(uint16_t gain) override { return bWriteSensor(kGain, d_.gainCode(gain)); }  // 14

  using PlUsb<Mono1280Camera>::SetSpeed;
  // The request's index alone tells the board which speed to take. Where the row has a blanking,
  // the sensor write's result replaces the request's, so a failed request goes unreported there.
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
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.setup))) < 0) return hr;
    // The stored speed is sent again because the sensor has just been reset; its result does not
    // affect the start.
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(50);
    hr = bLegacyInit(3);
    // With legacyDecides false a failed step 3 still gives S_OK, but a failed reset or set-up row
    // has already returned its error.
    return d_.legacyDecides ? hr : S_OK;
  }

  HRESULT Standby() override { return bWriteSensor(kStandby, 3); }

 private:
  PlBase& Pl() { return *this; }
  // With three speeds, level 5 takes row 2. The table needs at least one row, since speeds - 1
  // would wrap at zero.
  const Mono1280Speed& Of(uint32_t level) const { return d_.speedOf[level < d_.speeds ? level : d_.speeds - 1]; }

  // Held by reference, so the description must outlive the camera.
  const Mono1280& d_;
};

}  // namespace

ICam* NewMono1280Camera(const Mono1280& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mono1280Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel

// The paged 1280 x 1024 sensor's camera, compiled once: a model is its
// description (paged_1280_camera.h).
#include "models/cmos/paged_1280_camera.h"

#include "host/clock.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/own_request_cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

namespace paged1280 {

// Sensor registers; 0xF0 selects the page of the others.
inline constexpr uint16_t kPage = 0xF0, kOrigin = 0x01, kRows = 0x03, kColumns = 0x04, kLines = 0x09, kReset = 0x0D,
                          kReadMode = 0x20, kBlanking = 0x05;
inline constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
inline constexpr uint16_t kGainFactors[4] = {100, 141, 138, 100};  // percent of the gain each colour takes
inline constexpr uint32_t kClocksPerUs = 24;
inline constexpr uint8_t kSpeedRequest = 0x0A;

// The sensor's reset steps and its page-1 rows; the first failure ends the
// start and is returned.
inline constexpr RegRow kReset3[] = {{kPage, 0},       {kReset, 0x0009}, Pause(50),      {kReset, 0x0029}, Pause(50),
                                     {kReset, 0x0008}, Pause(100),       {0x30, 0x0400}, {0x5F, 0},        {kPage, 1},
                                     {0x06, 0x0010},   {0x3A, 0x0600},   {0x9B, 0x1602}, {0x4C, 1},        {0x4D, 1},
                                     {kPage, 0},       {0xC8, 0x9F0B}};
// By resolution: the reduced readout and the blanking; the window stays the
// whole sensor.
inline constexpr uint16_t kReadModes[3] = {0, 12, 48}, kBlankings[3] = {388, 1028, 1348};

}  // namespace paged1280

class Paged1280Camera : public Cmos1280Requests, public PlUsb<Paged1280Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Paged1280Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Paged1280& sensor)
      : Cmos1280Requests(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Paged1280Camera>(model, cfg), d_(sensor) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    bWriteSensor(paged1280::kPage, 0);
    return bWriteSensor(paged1280::kLines, HeldLines(time, paged1280::kClocksPerUs, d_.lineOf[Row()]));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[5] = {{paged1280::kPage, 0}, {}, {}, {}, {}};
    for (int i = 0; i < 4; ++i) {
      const auto share = static_cast<uint16_t>(uint32_t{gain} * paged1280::kGainFactors[i] / 100u);
      rows[i + 1] = {paged1280::kGains[i], Paged1280GainCode(share)};
    }
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlUsb<Paged1280Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const size_t row = level < d_.speeds ? level : d_.speeds - 1;
    return VenReq({kOut, paged1280::kSpeedRequest, 0, d_.speedIndexOf[row]}, nullptr, 0, nullptr, true);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The reset steps and page-1 rows, the window, the resolution's read
  // mode and blanking; the speed with its exposure, 400 ms and the board's
  // legacy step 3.
  HRESULT SensorInit(uint32_t) override {
    using namespace paged1280;
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kReset3));
    if (hr < 0) return hr;
    const uint32_t res = Pl().resolution;
    if (d_.windowFailureEnds) {
      bWriteSensor(kPage, 0);
      bWriteSensor(kOrigin, 8);
      const RegRow window[] = {{kRows, 0x0400},
                               {kColumns, 0x0500},
                               {kReadMode, kReadModes[res <= 2 ? res : 0]},
                               {kBlanking, kBlankings[res <= 2 ? res : 0]}};
      const HRESULT window_hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, window));
      if (window_hr < 0) return window_hr;
    } else {
      // The window's origin and size stop at a failure; the read mode and
      // blanking go out whatever they return.
      static constexpr RegRow kWindow[] = {{kPage, 0}, {kOrigin, 8}, {kRows, 0x0400}, {kColumns, 0x0500}};
      RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kWindow));
      if (res <= 2) {
        bWriteSensor(kReadMode, kReadModes[res]);
        bWriteSensor(kBlanking, kBlankings[res]);
      }
    }
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(400);
    return bLegacyInit(3);
  }

  HRESULT Standby() override {
    bWriteSensor(paged1280::kPage, 0);
    return bWriteSensor(paged1280::kReset, 1);
  }

 private:
  PlBase& Pl() { return *this; }
  size_t Row() {
    const uint32_t speed = Pl().speed;
    return speed < d_.speeds ? speed : d_.speeds - 1;
  }

  const Paged1280& d_;
};

}  // namespace

ICam* NewPaged1280Camera(const Paged1280& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Paged1280Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel

// UCMOS01300KPA's camera. A class of its own on the CMOS family: its firmware
// takes the sensor's registers and its speed under request numbers of its
// own, the sensor's registers are paged, and the exposure is counted in
// fixed lines of the speed, so no description of the family's boards holds
// it.
#include "models/group20/ucmos01300kpa.h"

#include "host/clock.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/own_request_cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/register_program.h"
#include "models/common/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel::group20::ucmos01300kpa {

uint16_t GainCode(uint16_t percent) {
  const uint32_t q = percent * 44u / 100u;
  if (q >= 1 && q <= 127) return static_cast<uint16_t>(q);
  if (q >= 128 && q <= 255) return static_cast<uint16_t>(128 + q / 2);
  if (q >= 256 && q <= 511) return static_cast<uint16_t>(384 + q / 4);
  return 44;
}

namespace {

// Sensor registers; 0xF0 selects the page of the others.
constexpr uint16_t kPage = 0xF0, kLines = 0x09, kReset = 0x0D, kReadMode = 0x20, kBlanking = 0x05;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
constexpr uint16_t kGainFactors[4] = {100, 141, 138, 100};  // percent of the gain each colour takes
// The exposure counts lines of these clocks at 24 a microsecond by speed.
constexpr uint32_t kClocksPerUs = 24;
constexpr uint32_t kLineOf[3] = {6704, 3352, 1676};
// The speed request: index 1, 2 or 3 for speeds 0, 1 and 2 or beyond.
constexpr uint8_t kSpeedRequest = 0x0A;

// The sensor's reset steps and its page-1 rows; the first failure ends the
// start and is returned.
constexpr RegRow kReset3[] = {{kPage, 0},       {kReset, 0x0009}, Pause(50),      {kReset, 0x0029}, Pause(50),
                              {kReset, 0x0008}, Pause(100),       {0x30, 0x0400}, {0x5F, 0},        {kPage, 1},
                              {0x06, 0x0010},   {0x3A, 0x0600},   {0x9B, 0x1602}, {0x4C, 1},        {0x4D, 1},
                              {kPage, 0},       {0xC8, 0x9F0B}};
// The window's origin and size; a failure ends them, the start goes on.
constexpr RegRow kWindow[] = {{kPage, 0}, {0x01, 8}, {0x03, 0x0400}, {0x04, 0x0500}};
// By resolution: the read mode and the blanking.
constexpr uint16_t kReadModes[3] = {0, 12, 48}, kBlankings[3] = {388, 1028, 1348};

class Camera : public Cmos1280Requests, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Cmos1280Requests(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    bWriteSensor(kPage, 0);
    const uint32_t speed = Pl().speed;
    const uint32_t line = kLineOf[speed <= 2 ? speed : 0];
    return bWriteSensor(kLines, HeldLines(time, kClocksPerUs, line));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[5] = {{kPage, 0}, {}, {}, {}, {}};
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {kGains[i], GainCode(static_cast<uint16_t>(uint32_t{gain} * kGainFactors[i] / 100u))};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlUsb<Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t index = level == 0 ? 1 : level == 1 ? 2 : 3;
    return VenReq({kOut, kSpeedRequest, 0, index}, nullptr, 0, nullptr, true);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The reset steps and page-1 rows, the window, the resolution's read
  // mode and blanking; the speed with its exposure, 400 ms and the board's
  // legacy step 3.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kReset3));
    if (hr < 0) return hr;
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kWindow));
    const uint32_t res = Pl().resolution;
    if (res <= 2) {
      bWriteSensor(kReadMode, kReadModes[res]);
      bWriteSensor(kBlanking, kBlankings[res]);
    }
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(400);
    return bLegacyInit(3);
  }

  HRESULT Standby() override {
    bWriteSensor(kPage, 0);
    return bWriteSensor(kReset, 1);
  }

 private:
  PlBase& Pl() { return *this; }
};

}  // namespace

ICam* NewUcmos01300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos01300kpa

#include "models/common/usb_camera.h"

#include <algorithm>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "device/pl_pipeline.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/common/default_lut.h"
#include "models/core/sensor_modes.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

// The endpoint each transport's boards send their frames on (a board may
// name another at its construction).
template <class Transport>
constexpr uint8_t kFrameEndpoint = 1;
template <>
constexpr uint8_t kFrameEndpoint<CCmos> = 2;

// The camera stands on its family's transport: CSonyCmos, the one the Sony
// boards' bodies speak (sensor rows over the board's I2C, bulk lists, the
// latched and power registers), or CCmos, the CMOS boards' (board registers
// with request 0x0D, sensor registers with the family's write request); a
// board without them uses the plain requests beneath. Where a board or a
// sensor has no service of its own, the transport's answers.
template <class Transport>
class UsbCamera : public Transport, public PlUsb<UsbCamera<Transport>>, public CameraSide, public SensorCamera {
  using Pl = PlUsb<UsbCamera<Transport>>;
  // The pipeline's settings and steps the operations read, from a base
  // that depends on the transport.
  using Pl::ApplyBlackLevel, Pl::CallExpoProcBoth, Pl::CallExpoProcGain, Pl::CallExpoProcTime, Pl::CurExpoTime,
      Pl::CurrentSettings, Pl::ExpoProcTime, Pl::GetCG, Pl::GetLowNoise, Pl::IsHighBitDepth, Pl::SetDefHdr,
      Pl::SetPrecise, Pl::UseExposureByResolution;
  using Pl::bandwidth, Pl::blackLevel, Pl::expoMax, Pl::fan, Pl::globalReset, Pl::hdrB, Pl::hdrK, Pl::hdrThreshold,
      Pl::highFullwell, Pl::lastExpoTime, Pl::lowPower, Pl::lowPowerTime, Pl::overclock, Pl::pixelFormat, Pl::precise,
      Pl::preciseRate, Pl::realtime, Pl::resolution, Pl::skip, Pl::speed, Pl::triggerCancelMode, Pl::voltageBias;
  using Transport::triggerMode, Transport::triggerParam;

 public:
  // The shared bodies read the board's constants instead (ReadFrame,
  // IspEnable and the open are the camera's own).
  static constexpr UsbModelConsts kUsb = {};

  UsbCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const UsbCameraParts& parts)
      : Transport(nullptr, kFrameEndpoint<Transport>, model, cfg, path, 4, 0),
        Pl(model, cfg),
        boardPart_(parts.board(*this)),
        sensorPart_(parts.sensor()),
        board_(*boardPart_),
        sensor_(*sensorPart_) {
    board_.Attach(*this);
    HandPipeline(parts);
  }

  HRESULT OpenUSB() override { return board_.Open(); }  // PlBase 1
  void CloseUSB() override {
    Transport::CloseUSB();
    board_.Closed();
  }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    int got = 0;
    if (board_.ReadFrame(expoMax, frame, width, height, abort, &got)) return got;
    if (board_.StillSecondFrame())
      return UsbReadFrameStillSecond(*this, *this, board_.Consts(), frame, width, height, abort);
    return UsbReadFrame(*this, *this, board_.Consts(), frame, width, height, abort);
  }
  void IspEnable() override {
    if (!board_.EnableIsp()) UsbIspEnable(*this, board_.Consts());
  }

  uint32_t GetCaps() override { return board_.Caps(Transport::GetCaps()); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    HRESULT hr;
    if (sensor_.WriteExposure(board_, micros, State(), &hr)) return hr;
    return board_.WriteRows(sensor_.ExposureRows(micros, State()));
  }
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    HRESULT hr;
    if (sensor_.WriteGain(board_, gain, State(), &hr)) return hr;
    return board_.WriteRows(sensor_.GainRows(gain, State()));
  }
  HRESULT SetSpeed(uint16_t level) override {  // 16
    HRESULT hr;
    if (sensor_.WriteSpeed(board_, level, State(), &hr)) return hr;
    return board_.WriteRows(sensor_.SpeedRows(level, State()));
  }
  using PlBase::SetSpeed;

  // The board told the sample width, then the speed again: the line follows
  // the width. A sensor with rows of its own for the width has the gain and
  // the exposure applied again before the speed.
  void SetHighBitDepth(bool high) override {  // 20
    SensorState asked = State();
    asked.askedHighBitDepth = high;
    if (sensor_.SwitchDepth(board_, asked)) return;
    board_.SetHighBitDepth(high);
    const uint8_t again = sensor_.WriteDepth(board_, State());
    if (again & Sensor::kReapplyGain) CallExpoProcGain();
    if (again & Sensor::kReapplyExposure) ExpoProcTime(true);
    PlBase::SetSpeed(speed, true);
  }

  HRESULT StartStep() override {  // 19
    HRESULT hr = S_OK;
    return sensor_.StartStream(board_, State(), &hr) ? hr : Transport::StartStep();
  }
  void SetPixelFormat(uint8_t previous) override {  // 21
    if (!sensor_.SwitchOutput(board_, previous, State())) Transport::SetPixelFormat(previous);
  }

  // The sensor's trigger switch and counts where the trigger rewrites its
  // mode; the board's otherwise.
  void SetTriggerMode() override {  // 22
    if (!sensor_.SwitchTriggerMode(board_, State())) board_.SwitchTrigger(triggerMode);
  }
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr = S_OK;
    return sensor_.WriteTrigger(board_, count, State(), &hr) ? hr : board_.Trigger(count);
  }
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    // No rectangle is an error whatever rule the sensor or the board keeps.
    if (!rect) return E_POINTER;
    const SensorState s = State();
    if (sensor_.NormalizeRoi(rect, s)) return S_OK;
    board_.FrameIs(s.resolution, s.rowWidth, s.rowHeight);
    board_.NormalizeRoi(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }
  HRESULT SetRoiN(const RECT* rects, uint32_t count) override {  // 24
    HRESULT hr = S_OK;
    return sensor_.Regions(board_, rects, count, State(), &hr) ? hr : Transport::SetRoiN(rects, count);
  }
  HRESULT SetTEC(int32_t on) override { return board_.SetTEC(on); }                      // 33
  HRESULT SetTECTarget(int32_t target) override { return board_.SetTECTarget(target); }  // 34
  HRESULT SetFan(int32_t level) override { return board_.SetFan(level); }                // 35
  HRESULT SetBlackLevel(uint16_t level) override {                                       // 37
    HRESULT hr;
    if (sensor_.WriteBlackLevel(board_, level, State(), &hr)) return hr;
    SensorRows rows;
    if (!sensor_.BlackLevelRows(level, State(), &rows)) return Transport::SetBlackLevel(level);
    return board_.WriteRows(rows);
  }
  HRESULT GetTemperature(int16_t* tenths) override { return board_.GetTemperature(tenths); }  // 38
  HRESULT SetRealtime(bool on) override { return board_.SetRealtime(on); }                    // 50
  uint32_t GetMaxFrameRate() override {                                                       // 51
    uint32_t rate = 0;
    return sensor_.MaxFrameRate(State(), &rate) ? rate : Transport::GetMaxFrameRate();
  }
  uint32_t GetMinFrameRate() override {  // 52
    uint32_t rate = 0;
    return sensor_.MinFrameRate(State(), &rate) ? rate : Transport::GetMinFrameRate();
  }
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    HRESULT hr = S_OK;
    return sensor_.Bandwidth(board_, percent, apply, State(), &hr) ? hr : Transport::SetBandwidth(percent, apply);
  }
  // A sensor's board whose filters' registers are its own first.
  HRESULT SetSharpen(int32_t value) override {  // 55
    HRESULT hr = S_OK;
    if (sensor_.WriteSharpen(board_, value, &hr)) return hr;
    return board_.SetSharpen(value, &hr) ? hr : Transport::SetSharpen(value);
  }
  HRESULT SetDenoise(int32_t value) override {  // 56
    HRESULT hr = S_OK;
    if (sensor_.WriteDenoise(board_, value, &hr)) return hr;
    return board_.SetDenoise(value, &hr) ? hr : Transport::SetDenoise(value);
  }
  // A guide pulse the board counts itself; the transport's otherwise.
  HRESULT ST4PlusGuide(uint32_t direction, uint32_t ms) override {  // 91
    HRESULT hr = S_OK;
    return board_.GuidePulse(direction, ms, &hr) ? hr : Transport::ST4PlusGuide(direction, ms);
  }
  HRESULT SetSequencerMode(int32_t on) override {  // 68
    HRESULT hr = S_OK;
    return board_.SetSequencerMode(on, &hr) ? hr : Transport::SetSequencerMode(on);
  }
  // A sensor's own sequencer entries before the board's.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    HRESULT hr = S_OK;
    if (sensor_.SequencerExpoTime(board_, index, time, State(), &hr)) return hr;
    return board_.SetSequencerExpoTime(index, time, &hr) ? hr : Transport::SetSequencerExpoTime(index, time);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    HRESULT hr = S_OK;
    if (sensor_.SequencerGain(board_, index, gain, State(), &hr)) return hr;
    return board_.SetSequencerGain(index, gain, &hr) ? hr : Transport::SetSequencerGain(index, gain);
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override { return board_.GetTecVoltage(voltage); }  // 83
  // The board's light source, focus drive and tone curve, the sensor's
  // low-noise switch, reset and global reset; the transport's where they
  // have none.
  HRESULT SetLightSource(int32_t level) override {  // 85
    HRESULT hr = S_OK;
    return board_.SetLightSource(level, &hr) ? hr : Transport::SetLightSource(level);
  }
  HRESULT SetFocusPos(int32_t position) override {  // 93
    HRESULT hr = S_OK;
    return board_.SetFocusPos(position, &hr) ? hr : Transport::SetFocusPos(position);
  }
  HRESULT GetFocusPos(int32_t* position) override {  // 94
    HRESULT hr = S_OK;
    return board_.GetFocusPos(position, &hr) ? hr : Transport::GetFocusPos(position);
  }
  HRESULT SetMotorNumber(uint32_t number) override {  // 111
    HRESULT hr = S_OK;
    return board_.SetMotorNumber(number, &hr) ? hr : Transport::SetMotorNumber(number);
  }
  HRESULT SetMotorPos(uint32_t index, int32_t position) override {  // 112
    HRESULT hr = S_OK;
    return board_.SetMotorPos(index, position, &hr) ? hr : Transport::SetMotorPos(index, position);
  }
  WordList GetWordList() override {  // 64
    WordList list{};
    return board_.GetWordList(&list) ? list : Transport::GetWordList();
  }
  // The board's sequencer timestamp mode where it keeps one; the transport's otherwise.
  HRESULT SetModeSeqTimestamp(uint32_t mode) override {  // 105
    HRESULT hr = S_OK;
    return board_.SetModeSeqTimestamp(mode, &hr) ? hr : Transport::SetModeSeqTimestamp(mode);
  }
  void QueryStartRecord(uint8_t record[28]) override {  // PlBase 9
    PlBase::QueryStartRecord(record);
    board_.StartRecord(record);
  }
  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override {  // 47
    HRESULT hr = S_OK;
    return board_.SetGamma(table, bits, &hr) ? hr : Transport::IspSetGamma(table, bits);
  }
  HRESULT SetLowNoise(int32_t on) override {  // 39
    HRESULT hr = S_OK;
    return sensor_.WriteLowNoise(board_, on, State(), &hr) ? hr : Transport::SetLowNoise(on);
  }
  HRESULT ResetSensor() override {  // 107
    HRESULT hr = S_OK;
    return sensor_.Reset(board_, &hr) ? hr : Transport::ResetSensor();
  }
  HRESULT SetGlobalReset(int32_t on) override {  // 66
    HRESULT hr = S_OK;
    return sensor_.GlobalReset(board_, on, &hr) ? hr : Transport::SetGlobalReset(on);
  }
  HRESULT GetFpgaVersion(uint16_t* version) override { return board_.GetFpgaVersion(version); }  // 146
  // The board's AD-offset trim; the transport's where it has none.
  HRESULT AdOffsetHook(uint16_t offset) override {  // 101
    HRESULT hr = S_OK;
    return board_.SetAdOffset(offset, &hr) ? hr : Transport::AdOffsetHook(offset);
  }
  // The sensor's board's trigger reset; the transport's where it has none.
  HRESULT ResetTrigger() override {  // 57
    HRESULT hr = S_OK;
    return sensor_.WriteTriggerReset(board_, State(), &hr) ? hr : Transport::ResetTrigger();
  }
  // The sensor's clock switch, mechanical shutter and anti-shutter; the
  // transport's where it has none.
  HRESULT SetOverClock(uint32_t flag) override {  // 103
    HRESULT hr = S_OK;
    return sensor_.WriteOverClock(board_, flag, State(), &hr) ? hr : Transport::SetOverClock(flag);
  }
  uint32_t GetOverClockMax() override {  // 106
    uint32_t max = 0;
    return sensor_.OverClockMax(board_, &max) ? max : Transport::GetOverClockMax();
  }
  HRESULT SetMechanicalShutter(int32_t value) override {  // 130
    HRESULT hr = S_OK;
    return sensor_.WriteShutter(board_, value, &hr) ? hr : Transport::SetMechanicalShutter(value);
  }
  HRESULT SetAntiShutter(int32_t on) override {  // 59
    HRESULT hr = S_OK;
    return sensor_.WriteAntiShutter(board_, on, State(), &hr) ? hr : Transport::SetAntiShutter(on);
  }

  // A sensor's conversion gain and a board's flush of its frame memory;
  // the transport's where they have none.
  HRESULT SetCG(int32_t mode) override {  // 36
    HRESULT hr;
    if (sensor_.WriteConversionGain(board_, mode, State(), &hr)) return hr;
    return Transport::SetCG(mode);
  }
  // The sensor's high-full-well switch; the transport's where it has none.
  HRESULT SetHighFullwell(int32_t on) override {  // 40
    HRESULT hr = S_OK;
    return sensor_.WriteHighFullwell(board_, on, State(), &hr) ? hr : Transport::SetHighFullwell(on);
  }
  HRESULT DdrFlush() override {  // 49
    HRESULT hr;
    if (board_.FlushFrameMemory(&hr)) return hr;
    return Transport::DdrFlush();
  }
  HRESULT WriteRoiN(const RECT* rects, uint32_t count, const RECT* bounding) override {  // 155
    HRESULT hr = S_OK;
    return sensor_.WriteRegions(board_, rects, count, bounding, State(), &hr)
               ? hr
               : Transport::WriteRoiN(rects, count, bounding);
  }

  // The board's lights and heater, the sensor's HDR K and B and its line
  // query; the transport's where they have none.
  HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) override {  // 26
    HRESULT hr = S_OK;
    return board_.SetLight(led, state, &hr) ? hr : Transport::SetLEDState(led, state, period);
  }
  HRESULT SetHeat(uint16_t level) override {  // 32
    HRESULT hr = S_OK;
    return board_.SetHeat(level, &hr) ? hr : Transport::SetHeat(level);
  }
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override {  // 98
    HRESULT hr = S_OK;
    return sensor_.WriteHdrKb(board_, k, b, &hr) ? hr : Transport::SetHdrKb(k, b);
  }
  // The board's pause where it holds its frames to pause, and its HDR
  // threshold; the transport's where it has none.
  HRESULT Pause(bool pause) override {  // 48
    HRESULT hr = S_OK;
    return board_.Pause(pause, &hr) ? hr : Transport::Pause(pause);
  }
  HRESULT SetHdrThreshold(uint32_t threshold) override {  // 99
    HRESULT hr = S_OK;
    return board_.SetHdrThreshold(threshold, &hr) ? hr : Transport::SetHdrThreshold(threshold);
  }
  HRESULT SetTailLight(int32_t on) override {  // 121
    HRESULT hr = S_OK;
    return board_.SetTailLight(on, &hr) ? hr : Transport::SetTailLight(on);
  }
  uint32_t DeviceQuery() override {  // 131
    uint32_t line = 0;
    return sensor_.LineQuery(board_, &line) ? line : Transport::DeviceQuery();
  }
  // The sensor's HDR gains, its board's further formats and the exposure
  // its lines give; the transport's where it has none.
  HRESULT SetHdrGain(uint32_t gains) override {  // 100
    HRESULT hr = S_OK;
    return sensor_.WriteHdrGain(board_, gains, &hr) ? hr : Transport::SetHdrGain(gains);
  }
  ByteList GetDeviceList() override {  // 110
    ByteList list{};
    return sensor_.DeviceList(&list) ? list : Transport::GetDeviceList();
  }
  uint32_t GetActualExposureTime(uint32_t time) override {  // 133
    uint32_t actual = 0;
    return sensor_.ActualExposure(time, &actual) ? actual : Transport::GetActualExposureTime(time);
  }
  // The board's bit range where its register keeps it; the transport's
  // where it has none.
  HRESULT SetBitRange(uint32_t value) override {  // 104
    HRESULT hr = S_OK;
    return board_.SetBitRange(value, &hr) ? hr : Transport::SetBitRange(value);
  }

  // The cooled boards' own slots where the sensor's board keeps them; the
  // transport's (or the pipeline's) where it has none.
  HRESULT SetExpoBoth(uint32_t time, uint16_t gain) override {  // 15
    HRESULT hr = S_OK;
    return sensor_.WriteExposureGain(board_, time, gain, State(), &hr) ? hr : Transport::SetExpoBoth(time, gain);
  }
  HRESULT SetHwPercent(int32_t percent) override {  // 58
    HRESULT hr = S_OK;
    return sensor_.WriteHwPercent(board_, percent, &hr) ? hr : Transport::SetHwPercent(percent);
  }
  HRESULT SetExposurePostDelay(uint32_t us) override {  // 60
    HRESULT hr = S_OK;
    return sensor_.WriteDelay(board_, Sensor::kDelayExposureAfter, us, &hr) ? hr : Transport::SetExposurePostDelay(us);
  }
  HRESULT SetExposurePreDelay(uint32_t us) override {  // 61
    HRESULT hr = S_OK;
    return sensor_.WriteDelay(board_, Sensor::kDelayExposureBefore, us, &hr) ? hr : Transport::SetExposurePreDelay(us);
  }
  HRESULT SetLinePostDelay(uint32_t us) override {  // 62
    HRESULT hr = S_OK;
    return sensor_.WriteDelay(board_, Sensor::kDelayLineAfter, us, &hr) ? hr : Transport::SetLinePostDelay(us);
  }
  HRESULT SetLinePreDelay(uint32_t us) override {  // 63
    HRESULT hr = S_OK;
    return sensor_.WriteDelay(board_, Sensor::kDelayLineBefore, us, &hr) ? hr : Transport::SetLinePreDelay(us);
  }
  HRESULT GetChamberHT(int16_t* humidity, int16_t* temperature) override {  // 81
    HRESULT hr = S_OK;
    return sensor_.ReadClimate(board_, true, humidity, temperature, &hr)
               ? hr
               : Transport::GetChamberHT(humidity, temperature);
  }
  HRESULT GetEnvHT(int16_t* humidity, int16_t* temperature) override {  // 82
    HRESULT hr = S_OK;
    return sensor_.ReadClimate(board_, false, humidity, temperature, &hr) ? hr
                                                                          : Transport::GetEnvHT(humidity, temperature);
  }
  HRESULT SetTecVoltage(uint32_t voltage) override {  // 84
    HRESULT hr = S_OK;
    return sensor_.WriteTecVoltage(board_, voltage, &hr) ? hr : Transport::SetTecVoltage(voltage);
  }
  HRESULT GetDigitalGain(int32_t* gain) override {  // 96
    HRESULT hr = S_OK;
    return sensor_.ReadDigitalGain(board_, gain, &hr) ? hr : Transport::GetDigitalGain(gain);
  }
  HRESULT SetDigitalGain(int32_t gain) override {  // 97
    HRESULT hr = S_OK;
    return sensor_.WriteDigitalGain(board_, gain, &hr) ? hr : Transport::SetDigitalGain(gain);
  }
  HRESULT GetPower(uint32_t* power) override {  // 65
    HRESULT hr = S_OK;
    return sensor_.ReadPower(board_, power, &hr) ? hr : Transport::GetPower(power);
  }
  HRESULT GetUptime(uint64_t* uptime) override {  // 132
    HRESULT hr = S_OK;
    return sensor_.ReadUptime(board_, uptime, &hr) ? hr : Transport::GetUptime(uptime);
  }
  HRESULT GetTECTarget(int32_t* target) override {  // 147
    HRESULT hr = S_OK;
    return sensor_.ReadTecTarget(board_, target, &hr) ? hr : Transport::GetTECTarget(target);
  }
  void GetLevelRangeCounts(const RECT& metered, uint32_t* first, uint32_t* second) override {
    if (!sensor_.LevelRangeCounts(metered, first, second)) Transport::GetLevelRangeCounts(metered, first, second);
  }
  void OnDefectData(const uint8_t* data, uint32_t length) override {  // PlBase 8
    if (!sensor_.DefectData(board_, data, length)) Pl::OnDefectData(data, length);
  }
  // The board's options and timed triggers; the transport's where it has none.
  HRESULT OptionHook(uint32_t option, int32_t value) override {  // 137
    HRESULT hr = S_OK;
    return board_.Option(option, value, &hr) ? hr : Transport::OptionHook(option, value);
  }
  HRESULT SetTimedTrigger(uint32_t index, const DateTime* date) override {  // 138
    HRESULT hr = S_OK;
    return board_.SetTimedTrigger(index, date, &hr) ? hr : Transport::SetTimedTrigger(index, date);
  }
  // A board's own frame form: its grab's blocks and the formats it leaves
  // out; the transport's where it has none.
  bool OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context) override {  // 148
    bool kept = false;
    return board_.GrabPacket(plan, slot, context, &kept) ? kept : Transport::OnGrabPacket(plan, slot, context);
  }
  // A board's own legacy steps and finish; the transport's where it has
  // none.
  HRESULT bLegacyInit(uint8_t step) override {  // 143
    HRESULT hr = S_OK;
    return board_.OwnLegacyStep(step, &hr) ? hr : Transport::bLegacyInit(step);
  }
  void bLegacyFini() override {  // 151
    if (!board_.OwnLegacyFinish()) Transport::bLegacyFini();
  }
  ByteList GetPixelFormats(uint32_t res) override {  // 109
    ByteList formats{};
    return board_.PixelFormats(res, &formats) ? formats : Transport::GetPixelFormats(res);
  }
  // The board's own corrections, detector bias and flash zones; the
  // transport's where it has none.
  HRESULT SetHwDefect(int32_t on) override {  // 119
    HRESULT hr = S_OK;
    return board_.SetHwDefect(on, &hr) ? hr : Transport::SetHwDefect(on);
  }
  HRESULT SetFpncHw(int32_t code) override {  // 124
    HRESULT hr = S_OK;
    return board_.SetFpncHw(code, &hr) ? hr : Transport::SetFpncHw(code);
  }
  HRESULT SetCDS(int32_t level) override {  // 127
    HRESULT hr = S_OK;
    return board_.SetCds(level, &hr) ? hr : Transport::SetCDS(level);
  }
  HRESULT SetVoltageBias(uint32_t bias) override {  // 141
    HRESULT hr = S_OK;
    return board_.SetVoltageBias(bias, &hr) ? hr : Transport::SetVoltageBias(bias);
  }
  uint32_t FlashZoneSize(uint32_t zone) override {  // 159
    uint32_t size = 0;
    return board_.FlashZoneSize(zone, &size) ? size : Transport::FlashZoneSize(zone);
  }
  int64_t FlashDeviceAddress(uint32_t zone, uint32_t address) override {  // 160
    int64_t at = -1;
    return board_.FlashDeviceAddress(zone, address, &at) ? at : Transport::FlashDeviceAddress(zone, address);
  }

  // The board's own I/O controls; the I/O part's for every other.
  bool ModelIoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out, HRESULT* hr) {
    return board_.IoControl(line, code, value, out, hr);
  }
  // The I/O part's switch where the sensor's board keeps it; the I/O
  // part's own register otherwise.
  bool ModelIoSwitch(uint32_t line, bool flag, HRESULT* hr) { return sensor_.WriteIoSwitch(board_, line, flag, hr); }
  // The sensor's side of a new trigger source where its trigger follows it.
  bool ModelTriggerSource(uint8_t source, HRESULT* hr) {
    return sensor_.WriteTriggerSource(board_, source, State(), hr);
  }
  // The frames per trigger where the sensor's writes carry them, and the
  // strobe delays where the sensor derives them from each exposure.
  bool ModelBurstCount(uint16_t frames, HRESULT* hr) { return sensor_.WriteBurstCount(board_, frames, State(), hr); }
  bool ModelStrobeDelay(uint8_t which, uint32_t micros, HRESULT* hr) {
    return sensor_.WriteStrobeDelay(board_, which, micros, State(), hr);
  }

  // A resolution the sensor has no mode for is refused before the sensor
  // writes anything: the start, and a still switch to it.
  HRESULT SensorInit(uint32_t res) override {  // ICam 194, after the pipeline's first step
    if (!sensormodes::HasMode(sensor_.Modes(), res)) return NoMode(res);
    HRESULT own = S_OK;
    if (sensor_.Start(board_, res, State(), &own)) return own;
    const HRESULT hr = sensor_.StartBeforeSpeed(board_, res, State());
    if (hr < 0) return hr;
    PlBase::SetSpeed(speed, true);
    return sensor_.StartAfterSpeed(board_, res, State());
  }

  HRESULT Standby() override {  // ICam 195
    HRESULT hr = S_OK;
    return sensor_.StopWith(board_, State(), &hr) ? hr : sensor_.Stop(board_);
  }

  // The sensor's own still switch, the resolution switched first.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t still) override {  // ICam 196
    if (!sensormodes::HasMode(sensor_.Modes(), res)) return NoMode(res);
    SensorState begins = State();
    begins.stillRequest = entering ? still : 0;
    begins.stillResolution = res;
    if (sensor_.StillBegins(board_, entering != 0, begins)) {
      const Sensor::StillResolution takes = sensor_.StillTakes();
      if (takes == Sensor::StillResolution::kHanded)
        resolution = static_cast<uint8_t>(res);
      else if (takes == Sensor::StillResolution::kStillThenPreview)
        resolution = still_.Target(static_cast<uint8_t>(resolution), res, entering);
      return sensor_.StillSteps(board_, State());
    }
    if (!sensor_.SwitchesStill()) return Pl::StillSwitch(res, entering, still);
    resolution = still_.Target(static_cast<uint8_t>(resolution), res, entering);
    const HRESULT hr = sensor_.StillBeforeSpeed(board_, entering != 0, State());
    if (hr < 0) return hr;
    PlBase::SetSpeed(speed, true);
    return sensor_.StillAfterSpeed(board_, entering != 0, State());
  }

  const Sensor& CameraSensor() const override { return sensor_; }

  // The lead the sensor's board needs before a still (none on most).
  uint32_t StillLeadMs() const { return sensor_.StillLeadMs(speed); }

  // The sensor's own bin/skip switch.
  HRESULT SetBinSkipMode(int32_t skipping) override {  // 31
    HRESULT hr = S_OK;
    if (sensor_.BinSkip(board_, skipping, State(), SpeedStep(), &hr)) return hr;
    return Transport::SetBinSkipMode(skipping);
  }

  // 156: the rectangle (all zero: the resolution's whole frame) to the
  // sensor's window.
  HRESULT WriteRoi(const RECT* rect) override {
    HRESULT hr = S_OK;
    if (sensor_.WriteWindow(board_, rect ? *rect : RECT{}, State(), SpeedStep(), &hr)) return hr;
    return Transport::WriteRoi(rect);
  }
  // The sensor's self trigger and low-power mode; the transport's where it
  // has none.
  HRESULT SetSelfTrigger(const SelfTriggerRecord* record) override {  // 113
    HRESULT hr = S_OK;
    return sensor_.WriteSelfTrigger(board_, record, State(), &hr) ? hr : Transport::SetSelfTrigger(record);
  }
  HRESULT SetLowPower(int32_t on) override {  // 116
    HRESULT hr = S_OK;
    return sensor_.WriteLowPower(board_, on, State(), &hr) ? hr : Transport::SetLowPower(on);
  }
  // The sensor's own crop; the transport's where it has none.
  HRESULT SetCrop(int32_t enable, int32_t x, int32_t y) override {  // 122
    HRESULT hr = S_OK;
    return sensor_.WriteOffsetCrop(board_, enable, x, y, &hr) ? hr : Transport::SetCrop(enable, x, y);
  }
  HRESULT GetCrop(int32_t* enable, int32_t* x, int32_t* y) override {  // 123
    HRESULT hr = S_OK;
    return sensor_.ReadOffsetCrop(enable, x, y, &hr) ? hr : Transport::GetCrop(enable, x, y);
  }
  // The pipeline's light frequency, then the sensor's own flicker rows where
  // it has them: a failure of theirs is the setting's result, else the
  // pipeline's.
  HRESULT SetLightFrequency(int32_t value) override {  // 7
    const HRESULT set = PlBase::SetLightFrequency(value);
    HRESULT hr = S_OK;
    if (set < 0 || !sensor_.WriteLightFrequency(board_, value, State(), &hr)) return set;
    return hr < 0 ? hr : set;
  }
  // The board's EEPROM requests where its firmware has its own.
  uint8_t EepromReadRequest() override { return board_.EepromRequest(false, Transport::EepromReadRequest()); }
  uint8_t EepromWriteRequest() override { return board_.EepromRequest(true, Transport::EepromWriteRequest()); }
  void UseOwnColorMatrix(const double* matrix) override {
    std::copy(matrix, matrix + 9, Pl::colorMatrix);
    Pl::ApplyColorMatrix();
    if (Pl::initWbEnabled) {
      Pl::initWbEnabled = 0;
      Pl::ApplyInitWBGain();
    }
  }

  // The camera's steps inside the board's and the sensor's sequences.
  HRESULT ResendExposure() override { return CallExpoProcBoth(); }
  void ApplyPreciseRate() override { SetPrecise(preciseRate); }
  void ApplySpeed() override { PlBase::SetSpeed(speed, true); }
  HRESULT SensorTrigger(uint8_t on) override { return sensor_.SetTrigger(board_, on); }
  HRESULT Expose(uint32_t micros) override { return SetExpoTime(micros); }
  HRESULT ExposeAgain() override { return CallExpoProcTime(); }
  HRESULT GainAgain() override { return CallExpoProcGain(); }
  HRESULT BlackLevelAgain() override { return ApplyBlackLevel(); }
  HRESULT ReapplySpeed() override { return PlBase::SetSpeed(speed, true); }
  HRESULT ExposureAgain() override { return ExpoProcTime(true); }
  uint8_t ConversionGain() override { return GetCG(); }
  bool LowNoise() override { return GetLowNoise(); }
  uint32_t ExposureTime() override { return CurExpoTime(); }
  uint16_t Fan() override { return fan; }
  bool HighBitDepth() override { return IsHighBitDepth(); }
  uint32_t LastExposureTime() override { return lastExpoTime; }
  HRESULT HdrKbAgain() override { return Transport::SetHdrKb(hdrK, hdrB); }
  bool GlobalResetOn() override { return globalReset != 0; }
  bool LowPowerOn() override { return lowPower != 0; }
  uint32_t LowPowerTime() override { return lowPowerTime; }
  bool TriggerCancelMode() override { return triggerCancelMode != 0; }
  void HdrDefaults(uint16_t k, uint16_t b, uint16_t threshold) override { SetDefHdr(k, b, threshold); }
  uint8_t CurrentPixelFormat() override { return pixelFormat; }
  HRESULT HdrThresholdAgain() override { return Transport::SetHdrThreshold(hdrThreshold); }
  bool HighFullwellOn() override { return highFullwell != 0; }
  void HdrMergeFactors(uint16_t* k, uint16_t* b, uint16_t* threshold) override {
    *k = hdrK;
    *b = hdrB;
    *threshold = hdrThreshold;
  }
  void VoltageBiasIs(uint16_t bias) override { voltageBias = bias; }
  uint16_t PipelineGainOr(uint16_t fallback) override {
    uint16_t gain = fallback;
    WithPipeline(*this, [&](const auto* p) { gain = p->settings.ExposureAGain; });
    return gain;
  }
  void ApplyRateKept(uint32_t rate) override {
    const uint32_t stored = preciseRate;
    SetPrecise(rate);
    preciseRate = stored;
  }
  uint32_t CurrentResolution(uint32_t* rowWidth, uint32_t* rowHeight) override {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, resolution);
    *rowWidth = row ? row->width : 0;
    *rowHeight = row ? row->height : 0;
    return resolution;
  }
  int ReadFrameWith(const UsbModelConsts& consts, FrontBuffer* frame, uint32_t width, uint32_t height,
                    Event* abort) override {
    if (board_.StillSecondFrame()) return UsbReadFrameStillSecond(*this, *this, consts, frame, width, height, abort);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }
  bool Pipeline8Exposure(uint32_t* micros) override { return sensor2048x8::Pipeline8ExpoTime(*this, micros); }
  void MarkWindowPending() override { Transport::roiChanged = 1; }
  void StoreSpeed(uint16_t level) override { speed = level; }
  uint16_t LastGain() override { return Pl::lastGain.load(); }
  void UseMosaic(uint8_t mosaic) override {
    if (Pl::bayerPattern == mosaic) return;
    Pl::bayerPattern = mosaic;
    Pl::PlbInit(pixelFormat, false);
  }
  // A board whose sensor takes a new speed with the next frame's window: the
  // speed stored and the window marked, nothing written and no exposure again.
  // A sensor whose speed programs its timing takes the speed whole.
  HRESULT SetSpeed(uint16_t level, bool force) override {
    HRESULT own = S_OK;
    if (sensor_.ProgramSpeed(board_, level, force, State(), &own)) return own;
    HRESULT same = S_OK;
    if (!board_.SpeedWithWindow(&same)) return PlBase::SetSpeed(level, force);
    if (!force && level == speed) return same;
    speed = level;
    Transport::roiChanged = 1;
    return S_OK;
  }

 private:
  // The stored speed applied again, inside a sensor's window or bin/skip.
  SpeedAgain SpeedStep() {
    return [this] { return PlBase::SetSpeed(speed, true); };
  }

  HRESULT NoMode(uint32_t res) const {
    LOG_ERROR("%s: resolution %u, the sensor has %u modes", "SensorMode", res, sensor_.Modes());
    return E_INVALIDARG;
  }

  SensorState State() {
    SensorState s;
    s.resolution = resolution;
    s.speed = speed;
    s.usb3 = Cam::model && board_.Usb3(Cam::model->flag);
    s.highBitDepth = IsHighBitDepth();
    s.triggerMode = triggerMode;
    const ResolutionRow* row = ResolutionRowOf(Cam::model, static_cast<uint8_t>(resolution));
    s.rowWidth = row ? row->width : 0;
    s.rowHeight = row ? row->height : 0;
    s.skip = skip;
    s.realtime = realtime != 0;
    s.preciseRate = preciseRate;
    s.bandwidth = bandwidth;
    s.rgb = pixelFormat == pl::kRgb888;
    s.blackLevel = blackLevel;
    s.triggerParam = triggerParam;
    s.precise = precise != 0;
    s.conversionGain = GetCG();
    s.overclock = overclock;
    s.pixelFormat = pixelFormat;
    const pl::PipelineSettings settings = CurrentSettings();
    s.antiShutter = settings.AntiShutterEffect != 0;
    s.gain = settings.ExposureAGain;
    s.highFullwell = highFullwell != 0;
    s.hdrK = hdrK;
    s.hdrB = hdrB;
    return s;
  }

  // The model's exposure ranges by resolution and its starting tone table.
  void HandPipeline(const UsbCameraParts& parts) {
    if (parts.exposure) {
      const uint8_t count = std::min<uint8_t>(parts.exposureCount, std::size(exposureRanges_));
      for (uint8_t r = 0; r < count; ++r) {
        exposureRanges_[r][0] = parts.exposure[r].min;
        exposureRanges_[r][1] = parts.exposure[r].max;
        exposureRanges_[r][2] = parts.exposure[r].def;
      }
      UseExposureByResolution(exposureRanges_, count);
    }
    if (parts.defaultLut) InstallDefaultLut(*this, parts.defaultLut);
  }

  StillReturn still_;  // the preview's resolution while a still is read
  uint32_t exposureRanges_[8][3] = {};
  std::unique_ptr<Board> boardPart_;
  std::unique_ptr<Sensor> sensorPart_;
  Board& board_;
  Sensor& sensor_;
};

}  // namespace

// The camera's I/O part: the board's I/O controls first (ModelControlIo),
// the I/O switch where the sensor's board keeps it, a new trigger source to
// the sensor first where its trigger follows it, and the frames per
// trigger and the strobe delays to a sensor whose writes carry them.
template <class Transport>
class UsbCameraIo : public ModelControlIo<UsbCamera<Transport>> {
 public:
  UsbCameraIo(CUsb* owner, double scale)
      : ModelControlIo<UsbCamera<Transport>>(owner, scale), camera_(static_cast<UsbCamera<Transport>*>(owner)) {}
  HRESULT SetIoReg70(uint32_t line, bool flag) override {
    HRESULT hr = S_OK;
    return camera_->ModelIoSwitch(line, flag, &hr) ? hr : CIoUsb::SetIoReg70(line, flag);
  }
  HRESULT WriteTriggerSource(uint8_t source) override {
    HRESULT hr = S_OK;
    if (camera_->ModelTriggerSource(source, &hr) && hr < 0) return hr;
    return CIoUsb::WriteTriggerSource(source);
  }
  HRESULT SetIoReg03(uint16_t frames) override {
    HRESULT hr = S_OK;
    return camera_->ModelBurstCount(frames, &hr) ? hr : CIoUsb::SetIoReg03(frames);
  }
  HRESULT SetDelayPair1C(uint32_t micros) override {
    HRESULT hr = S_OK;
    return camera_->ModelStrobeDelay(0, micros, &hr) ? hr : CIoUsb::SetDelayPair1C(micros);
  }
  HRESULT SetDelayPair20(uint32_t micros) override {
    HRESULT hr = S_OK;
    return camera_->ModelStrobeDelay(1, micros, &hr) ? hr : CIoUsb::SetDelayPair20(micros);
  }

 protected:
  ~UsbCameraIo() = default;

 private:
  UsbCamera<Transport>* camera_;
};
template <class Transport>
struct IoPartOf<UsbCamera<Transport>> {
  using type = UsbCameraIo<Transport>;
};

ICam* NewUsbCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model,
                   const UsbCameraParts& parts) {
  return MakeUsbCamera<ImplUsb<UsbCamera<CSonyCmos>>>(path, std::move(cfg), model, parts);
}

ICam* NewCmosUsbCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model,
                       const UsbCameraParts& parts) {
  return MakeUsbCamera<ImplUsb<UsbCamera<CCmos>>>(path, std::move(cfg), model, parts);
}

}  // namespace vantrel

// The 1280 x 960 sensor's camera of 12-bit exposures, compiled once: a model
// is its description (sensor_1280_12bit_camera.h).
#include "models/cmos/sensor_1280_12bit_camera.h"

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/core/plain_open.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {
namespace {

// Keeps two line lengths: the one the speed sets, in which exposures are counted, and the one last
// sent to the sensor, which a long exposure may have stretched. SetSpeed makes them equal again;
// SetExpoTime moves only the second.
class Sensor1280x12Camera : public CCmos, public PlUsb<Sensor1280x12Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor1280x12Camera(const CamModel* model, Implcfg* cfg, const char16_t* path,
                      const sensor1280x12::Description& sensor)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0),
        PlUsb<Sensor1280x12Camera>(model, cfg),
        d_(sensor),
        lineLength_(sensor.startLine),
        writtenLine_(sensor.startLine) {}

  // The exposure's lines and frame; a line other than the one the sensor
  // holds is written first.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    using namespace sensor1280x12;
    // Counted from the speed's line and not from the last one written, so a stretched line doesn't
    // carry over into the next exposure.
    const Shutter s = d_.shutter(time, lineLength_);
    if (s.line != writtenLine_) {
      // The line goes out high byte first: 6000 is 0x1770, sent as 0x17 and 0x70.
      bWriteSensor(kLineHigh, static_cast<uint16_t>(s.line >> 8 & 0xFF));
      bWriteSensor(kLineLow, static_cast<uint16_t>(s.line & 0xFF));
      writtenLine_ = s.line;
    }
    // 1000 lines (0x3E8) go out as 0x3E and 0x80, the low four bits in the upper half of their
    // register. Bits above the twelfth are masked off, so the description's shutter function has
    // to keep the count within kMostLines.
    const RegRow rows[] = {{kExposureHigh, static_cast<uint16_t>((s.lines >> 4) & 0xFF)},
                           {kExposureLow, static_cast<uint16_t>((s.lines & 0x0F) << 4)},
                           {kFrameHigh, static_cast<uint16_t>(s.frame >> 8 & 0xFF)},
                           {kFrameLow, static_cast<uint16_t>(s.frame & 0xFF)}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The gain's two registers, the second's result; the first's failure ends
  // the gain where the description says so.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    using namespace sensor1280x12;
    const GainWords g = d_.gain(gain);
    if (!d_.gainFailureStops) {
      bWriteSensor(kGainHigh, g.high);
      return bWriteSensor(kGainLow, g.low);
    }
    const RegRow rows[] = {{kGainHigh, g.high}, {kGainLow, g.low}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    // Level 0 and levels past 2 take the longest line. At 48 clocks a microsecond the lines last
    // 125, 87.5 and 62.5 microseconds for levels 0, 1 and 2.
    lineLength_ = level == 1 ? 4200 : level == 2 ? 3000 : 6000;
    // Both registers are written just below, so the next exposure sends the line only if it needs
    // a different one.
    writtenLine_ = lineLength_;
    bWriteSensor(sensor1280x12::kLineHigh, static_cast<uint16_t>(lineLength_ >> 8));
    return bWriteSensor(sensor1280x12::kLineLow, static_cast<uint16_t>(lineLength_ & 0xFF));
  }

  // The family's: an even window, the real-time switch in its register.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override { return d_.legacyStepsOpen ? LegacyStepsOpen(*this) : PlainOpen(*this); }

  HRESULT SensorInit(uint32_t) override {
    // The reset comes before every other write, with 10 ms for the sensor to settle before the
    // table.
    bWriteSensor(sensor1280x12::kReset, 1);
    host::SleepMs(10);
    HRESULT hr = RunProgram(*this, d_.table);
    if (hr < 0 ||
        (hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, sensor1280x12::kSettings))) < 0)
      return hr;
    WriteOutputSize();
    // Comes after the reset and the tables, which may change the line registers: setting the speed
    // writes them again and brings writtenLine_ back in step before an exposure relies on it.
    Pl().SetSpeed(Pl().speed, true);
    return bWriteSensor(sensor1280x12::kFinalSetting, 0);
  }

  HRESULT Standby() override {
    // The line members are left as they were; the speed set in SensorInit renews them at the next
    // start.
    bWriteSensor(sensor1280x12::kReset, 1);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }

  // The size of the resolution's row, offsets 3 and 3; not checked.
  void WriteOutputSize() {
    using namespace sensor1280x12;
    // Without a row for the resolution the size is 0 x 0. Each dimension is split into two 8-bit
    // registers: 1280 goes out as 0x05 and 0x00, 960 as 0x03 and 0xC0.
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    const RegRow rows[] = {{kOutputWidth, static_cast<uint16_t>(w >> 8 & 0xFF)},
                           {kOutputWidth + 1, static_cast<uint16_t>(w & 0xFF)},
                           {kOutputHeight, static_cast<uint16_t>(h >> 8 & 0xFF)},
                           {kOutputHeight + 1, static_cast<uint16_t>(h & 0xFF)},
                           {0x3210, 0x00},
                           {0x3211, 0x03},
                           {0x3212, 0x00},
                           {0x3213, 0x03}};
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, rows));
  }

  // A reference, so the description has to outlive the camera.
  const sensor1280x12::Description& d_;
  // Both begin at the description's start line, so an exposure set before the first speed is
  // counted in it and sends a line only when the shutter function picks another.
  uint32_t lineLength_, writtenLine_;
};

}  // namespace

// Takes over the configuration; the description is passed on by reference.
ICam* NewSensor1280x12Camera(const sensor1280x12::Description& sensor, const char16_t* path,
                             std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1280x12Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel

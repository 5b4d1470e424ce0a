// The cameras of the 1280 x 960 sensor that keeps its line, frame, output
// size and a 12-bit exposure in its own 8-bit registers, written one by one
// with the family's sensor request; the board neither crops nor gates. The
// sensor's start-up steps, its line by speed, its exposure and frame rows and
// its output size are the same on every such camera. A camera is a
// description: its start-up table, its open, its gain, how it counts an
// exposure in lines (and whether a long one takes a longer line), its line
// before the first speed. The camera reads it as
// Sensor1280x12Camera<description>.
#pragma once

#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/core/register_program.h"
#include "usb/pl_usb.h"

namespace vantrel {

namespace sensor1280x12 {

// Sensor registers.
inline constexpr uint16_t kReset = 0x0103;
inline constexpr uint16_t kExposureHigh = 0x3E01, kExposureLow = 0x3E02;  // 12 bits of lines: 11-4, 3-0 << 4
inline constexpr uint16_t kGainHigh = 0x3E08, kGainLow = 0x3E09;
inline constexpr uint16_t kLineHigh = 0x320C, kLineLow = 0x320D;    // clocks a line
inline constexpr uint16_t kFrameHigh = 0x320E, kFrameLow = 0x320F;  // lines a frame
inline constexpr uint16_t kOutputWidth = 0x3208, kOutputHeight = 0x320A;
inline constexpr uint16_t kFinalSetting = 0x3228;

inline constexpr uint32_t kClocksPerUs = 48;
inline constexpr uint32_t kShortestFrame = 1000;
inline constexpr uint32_t kFewestLines = 6, kFrameBeyondExposure = 6;
// The exposure registers take 12 bits of the line count.
inline constexpr uint32_t kMostLines = 0x0FFF;

// The clock and the analogue rows after the start-up table.
inline constexpr RegRow kSettings[] = {{0x3039, 0x45}, {0x303A, 0x60}, Pause(10),      {0x3D01, 0x01}, {0x3D08, 0x03},
                                       {0x3640, 0x00}, {0x3641, 0x00}, {0x3E03, 0x03}, {0x3221, 0x00}, {0x3900, 0xD5},
                                       {0x3902, 0x45}, {0x3907, 0x00}, {0x3908, 0x00}};

// Lines of the exposure, the frame that holds them and the line they are
// counted in.
struct Shutter {
  uint32_t lines, frame, line;
};

struct Description {
  RegProgram table;                            // the start-up table after the reset
  HRESULT (*open)(CUsb& usb);                  // the open
  HRESULT (*gain)(CCmos& cam, uint16_t gain);  // the gain's rows
  Shutter (*shutter)(uint32_t us, uint32_t line);
  uint32_t startLine;  // the line before the first speed
};

}  // namespace sensor1280x12

template <const sensor1280x12::Description& D>
class Sensor1280x12Camera : public CCmos, public PlUsb<Sensor1280x12Camera<D>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor1280x12Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Sensor1280x12Camera<D>>(model, cfg) {}

  // The exposure's lines and frame; a line other than the one the sensor
  // holds is written first.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    using namespace sensor1280x12;
    const Shutter s = D.shutter(time, lineLength_);
    if (s.line != writtenLine_) {
      bWriteSensor(kLineHigh, static_cast<uint16_t>(s.line >> 8 & 0xFF));
      bWriteSensor(kLineLow, static_cast<uint16_t>(s.line & 0xFF));
      writtenLine_ = s.line;
    }
    const RegRow rows[] = {{kExposureHigh, static_cast<uint16_t>((s.lines >> 4) & 0xFF)},
                           {kExposureLow, static_cast<uint16_t>((s.lines & 0x0F) << 4)},
                           {kFrameHigh, static_cast<uint16_t>(s.frame >> 8 & 0xFF)},
                           {kFrameLow, static_cast<uint16_t>(s.frame & 0xFF)}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override { return D.gain(*this, gain); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = level == 1 ? 4200 : level == 2 ? 3000 : 6000;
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

  HRESULT OpenUSB() override { return D.open(*this); }

  HRESULT SensorInit(uint32_t) override {
    bWriteSensor(sensor1280x12::kReset, 1);
    host::SleepMs(10);
    HRESULT hr = RunProgram(*this, D.table);
    if (hr < 0 ||
        (hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, sensor1280x12::kSettings))) < 0)
      return hr;
    WriteOutputSize();
    Pl().SetSpeed(Pl().speed, true);
    return bWriteSensor(sensor1280x12::kFinalSetting, 0);
  }

  HRESULT Standby() override {
    bWriteSensor(sensor1280x12::kReset, 1);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }

  // The size of the resolution's row, offsets 3 and 3; not checked.
  void WriteOutputSize() {
    using namespace sensor1280x12;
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

  uint32_t lineLength_ = D.startLine, writtenLine_ = D.startLine;
};

}  // namespace vantrel

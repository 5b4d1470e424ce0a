// The colour 2048 x 1536 Sony sensor that the boards reach over their I2C
// master and that names itself in two registers (0x23 in 0x3484, 0x01 in
// 0x3485): read in full or as its 1920 x 1080 window (the board's mode
// register), it times lines and frames itself (the frame length also as
// its copy less one) and takes its settings inside the register hold
// 0x3001. What the cameras on it share; each names its exposure clocks,
// line lengths and start-up. Description data only.
#pragma once

#include "models/common/sony_i2c_rows.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sensor3484 {

// The readout on the board (the 1920 x 1080 window is mode 1) and 10 ms.
inline constexpr RegRow kFullMode[] = {{sonyreg::kBinMode, 0}, Pause(10)};
inline constexpr RegRow kWindowMode[] = {{sonyreg::kBinMode, 1}, Pause(10)};
// The sensor's reset and 10 ms, also the stop.
inline constexpr RegRow kReset[] = {{0x3003, 0x01}, Pause(10)};
// Out of standby.
inline constexpr RegRow kRun[] = {{0x3000, 0x00}, Pause(25), {0x3044, 0xF6}, Pause(3),
                                  {0x3044, 0xB6}, Pause(3),  {0x3002, 0x00}};

// The frame length less one (0x3103 to 0x3105), the frame length (0x3018
// to 0x301A) and the shutter (0x301E to 0x3020), 17 bits each, held.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    sonyi2c::kHeld,
    OnSensor(Field({0x3103, 0}, SonyField::kFrameLength, 0, 0xFF, -1)),
    OnSensor(Field({0x3104, 0}, SonyField::kFrameLength, 8, 0xFF, -1)),
    OnSensor(Field({0x3105, 0}, SonyField::kFrameLength, 16, 0x01, -1)),
    OnSensor(Field({0x3018, 0}, SonyField::kFrameLength, 0, 0xFF)),
    OnSensor(Field({0x3019, 0}, SonyField::kFrameLength, 8, 0xFF)),
    OnSensor(Field({0x301A, 0}, SonyField::kFrameLength, 16, 0x01)),
    OnSensor(Field({0x301E, 0}, SonyField::kShutter, 0, 0xFF)),
    OnSensor(Field({0x301F, 0}, SonyField::kShutter, 8, 0xFF)),
    OnSensor(Field({0x3020, 0}, SonyField::kShutter, 16, 0x01)),
    sonyi2c::kReleased,
};
// The gain code in 0x3014/0x3015, held.
inline constexpr FieldRow kGainRows[] = {
    sonyi2c::kHeld,
    OnSensor(Field({0x3014, 0}, SonyField::kValue, 0, 0xFF)),
    OnSensor(Field({0x3015, 0}, SonyField::kValue, 8, 0xFF)),
    sonyi2c::kReleased};
// clang-format on

// The shortest frame by readout; the line's clocks per exposure clock.
inline constexpr uint32_t kFrameLines[] = {1920, 1780};
constexpr double kLineDivisor = 2.46;

inline constexpr SonyStepRow kStop[] = {
    RunStep(Program(ProgramTarget::kSensor, ProgramEnd::kEach, kReset), StepEnd::kResult)};

inline constexpr SensorIdWait kIdWait = TwoSensorIds(0x3484, 0x23, 0x3485, 0x01);

// The sensor with the exposure clocks `clocks` by readout: lines of
// trunc(t x clock / (line / 2.46) + 0.5), none taken as one, the frame at
// least the readout's shortest and 10 lines beyond the exposure, at most
// 0x1FFFF; the 200 log10 gain code; the line in 0x301B/0x301C; 3360 clocks
// before the first speed.
constexpr SonySensor Sensor(const ByIndex<double>& clocks) {
  SonySensor s;
  s.board.initialLine = 3360;
  s.exposure.rule = SonyLineRule::kScaledLine;
  s.exposure.clocks = clocks;
  s.exposure.lineDivisor = kLineDivisor;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.frameAtMost = 0x1FFFF;
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kSteps01dB;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows);
  s.lineWrite = FieldWrite(ProgramEnd::kStops, sonyi2c::kLineRows<0x301B>);
  s.fullWidth = 2048;
  s.fullHeight = 1536;
  s.idWait = &kIdWait;
  s.stopSteps = kStop;
  return s;
}

}  // namespace vantrel::sensor3484

// The 5440 x 3648 sensor on the Sony boards that gate their stream in
// 0x0A00: its shutter and gain as setting rows (page 0 through the bridge),
// its restart and the gate's programs. Description data only.
#pragma once

#include "models/common/sensor_5440.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sensor5440 {

// Shutter in two bytes, then the board's frame length.
inline constexpr FieldRow kExposureRows[] = {
    Field(Page(0, kShutterLow, 0), SonyField::kShutter, 0, 0xFF),
    Field(Page(0, kShutterHigh, 0), SonyField::kShutter, 8, 0xFF),
    kFrameLengthRows[0],
    kFrameLengthRows[1],
};
// The 11-bit gain code; the first write's result is not the gain's.
inline constexpr FieldRow kGainRows[] = {Field(Page(0, kGainLow, 0), SonyField::kValue, 0, 0xFF),
                                         Field(Page(0, kGainHigh, 0), SonyField::kValue, 8, 0x07)};

// The gate closed (10 ms after), opened, closed once more.
inline constexpr RegRow kGateClosed[] = {{sonyreg::kGate, 0}, Pause(10)};
inline constexpr RegRow kGateOpen[] = {{sonyreg::kGate, 0xFFFF}};
inline constexpr RegRow kGateClosedAgain[] = {{sonyreg::kGate, 0}};

// The stop: the gate closed twice, the second write's result the stop's.
inline constexpr SonyStepRow kStop[] = {
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kEach, kGateClosed)),
    RunStep(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kGateClosedAgain), StepEnd::kResult),
};

}  // namespace vantrel::sensor5440

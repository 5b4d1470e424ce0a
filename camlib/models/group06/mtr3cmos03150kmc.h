// MTR3CMOS03150KMC: the monochrome 2048 x 1536 Sony sensor (chip 0x264A or
// 0x264B in board register 0xFFFF) behind the bridge of a board that takes
// one register write per request and times the frame, read in full or
// binned 2 x 2 at 8 or 12 bits. Two board generations, told apart by the
// version word (0xFEFF) the open reads: from 0x0500 to 0x0FFF the board
// switches register 0x2000 with the mode, ends each frame in 60 bytes and
// keeps the sensor's temperature at 0x121E; the earlier ones end in 4 and
// keep it at 0x321E. The full frame's window counts its rows from the
// bottom of the sensor; the binned frame is cut by the board alone. The
// sensor's start-up list is known only in part.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3cmos03150kmc_map.h"
#include "models/common/bridged_hold08_rows.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::mtr3cmos03150kmc {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;
using F = SonyField;

// The 30 ms start, the sensor's clock rows.
inline constexpr RegRow kClock[] = {Pause(30), Page(2, 0x89, 0x16), Page(2, 0x8A, 0x00), Page(2, 0x8B, 0x16),
                                    Page(2, 0x8C, 0x00)};
// The sensor's list of 200 rows by page (2, 3, 4, 7, 9, 0x0A, 0x0B, 0x0F,
// 0x10, 0x11, 0x12), of which only the first and last are known.
inline constexpr RegRow kSensorList[] = {
    Page(2, 0x01, 0xD0),
    Page(2, 0x02, 0xAA),
    Page(2, 0x10, 0x28),
    Page(2, 0x11, 0x06),
    Unknown(8),
    Unknown(10),
    Unknown(1),
    Unknown(2),
    Unknown(10),
    Unknown(4),
    Unknown(4),
    Unknown(116),
    Unknown(9),
    Unknown(4),
    Unknown(24),
    Page(0x12, 0x98, 0x7F),
    Page(0x12, 0x9A, 0xB3),
    Page(0x12, 0x9C, 0x29),
    Page(0x12, 0x9E, 0x64),
};
inline constexpr RegRow kSetup[] = {Page(2, 0x0E, 0x01), Page(2, 0x19, 0x00), Page(2, 0x9E, 0x08),
                                    Page(2, 0xA0, 0x04), Page(4, 0x54, 0x00), Page(4, 0x55, 0x00),
                                    Page(4, 0x12, 0x09), Page(2, 0x36, 0xF0), Page(2, 0xAF, 0x0E)};
// The sensor running, then the gate closed 10 ms before it opens; only
// the opening's result counts.
inline constexpr RegRow kRunning[] = {Page(2, 0x00, 0x00), Pause(25), {sonyreg::kGate, 0}, Pause(10)};
inline constexpr RegRow kGateOpen[] = {{sonyreg::kGate, 0xFFFF}};
// The gate closed twice 10 ms apart.
inline constexpr RegRow kGateHeld[] = {{sonyreg::kGate, 0}, Pause(10), {sonyreg::kGate, 0}};
inline constexpr RegRow kStandby[] = {Page(2, 0x00, 0x01)};
inline constexpr RegRow kGateClosed[] = {{sonyreg::kGate, 0}};

// The mode rows: the newer board's mode register, the sensor's readout.
inline constexpr RegRow kFullNew[] = {{sonyreg::kBinMode, 0}, Page(2, 0x0D, 0x00), Page(5, 0x00, 0x03)};
inline constexpr RegRow kBinnedNew[] = {{sonyreg::kBinMode, 1}, Page(2, 0x0D, 0x11), Page(5, 0x00, 0x00)};
// The earlier board's are the sensor's alone.
inline constexpr RegProgram kFull = Program(T::kBoard, E::kEach, kFullNew);
inline constexpr RegProgram kBinned = Program(T::kBoard, E::kEach, kBinnedNew);
constexpr RegProgram WithoutModeRegister(RegProgram p) {
  ++p.rows;
  --p.count;
  return p;
}
template <const RegProgram& kMode>
inline constexpr SonyStepRow kReadout[] = {RunStep(kMode)};
inline constexpr RegProgram kFullOld = WithoutModeRegister(kFull), kBinnedOld = WithoutModeRegister(kBinned);
inline constexpr SonySteps kNewReadouts[] = {SonySteps(kReadout<kFull>), SonySteps(kReadout<kBinned>)};
inline constexpr SonySteps kOldReadouts[] = {SonySteps(kReadout<kFullOld>), SonySteps(kReadout<kBinnedOld>)};

// The clock rows, the sensor list, the sample width, the set-up, the mode
// and its whole window, the sensor running and the gate opened, whose
// opening's result is the start-up's.
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kStops, kClock), End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kSensorList), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, kSetup), End::kStops),
    DoStep(S::kMode),
    DoStep(S::kWindow),
    RunStep(Program(T::kBoard, E::kEach, kRunning)),
    RunStep(Program(T::kBoard, E::kStops, kGateOpen), End::kResult),
};
// The gate closed, the sensor in standby, the new mode and its window, the
// sensor running, the gate opened.
// clang-format off
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(T::kBoard, E::kEach, kGateHeld)),
    RunStep(Program(T::kBoard, E::kEach, kStandby)),
    DoStep(S::kMode),
    DoStep(S::kWindow),
    RunStep(Program(T::kBoard, E::kEach, kRunning)),
    RunStep(Program(T::kBoard, E::kStops, kGateOpen), End::kResult),
};
// clang-format on
inline constexpr SonyStepRow kStop[] = {
    RunStep(Program(T::kBoard, E::kEach, kGateClosed)),
    RunStep(Program(T::kBoard, E::kStops, kStandby), End::kResult),
};

// The full frame's window is the sensor's with the board's crop
// (bridged_hold08_rows.h); the binned frame's the board's crop alone.
// clang-format off
inline constexpr FieldRow kBinnedWindow[] = {
    Field({sonyreg::kCropWidth, 0}, F::kWidth, 2, 0xFFFF), Field({sonyreg::kCropHeight, 0}, F::kHeight, 0, 0xFFFF),
    Field({sonyreg::kCropLeft, 0}, F::kLeft, 2, 0xFFFF, 4), Field({sonyreg::kCropTop, 0}, F::kTop, 0, 0xFFFF, 12),
};
// clang-format on
inline constexpr FieldWrite kWindows[] = {FieldWrite(E::kQuiet, bridged08::kWindowRows),
                                          FieldWrite(E::kEach, kBinnedWindow)};
// At least 272 x 64 in the full frame; the binned one only aligned.
inline constexpr RoiRule kRoi = {8, 4, 1u << 0, 2048, 1536, 272, 64, false};

// The binned frame's 814 lines; the full frame's follow the window.
inline constexpr uint32_t kFrameLines[] = {0, 814};

// Line lengths by speed level, full and binned: USB 2.0 doubled at high
// bit depth, a fast link the same at either.
inline constexpr SpeedLines kLines[] = {
    {{6000, 3000}, {12000, 6000}, {1160, 1400}, {1160, 1400}},
    {{4000, 2000}, {8000, 4000}, {840, 900}, {840, 900}},
    {{3200, 1600}, {6400, 3200}, {580, 700}, {580, 700}},
};
inline constexpr SpeedLines kOtherLines = {{660, 660}, {1320, 1320}, {660, 660}, {660, 660}};

// The sensor's temperature latch (2:0x1D set and cleared) and the bytes it
// is read from on each board generation.
inline constexpr uint16_t kNewTemperature[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x121E, 0x121F};
inline constexpr uint16_t kOldTemperature[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x321E, 0x321F};

inline constexpr FrameRead kFrames = {FrameForm::kExtraByVersion, kNewFrom, kNewTo, 100.0};

constexpr SonySensor Describe(const SonySteps (&readouts)[2], const uint16_t (&temperature)[6]) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x264A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion, 0x264B);
  s.board.initialLine = 736;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 49.078;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 46;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(E::kStops, bridged08::kExposureRows);
  s.gain = FieldWrite(E::kStops, bridged08::kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = kRoi;
  s.windows = kWindows;
  s.rowsOppositeAt = 1u << 0;
  s.fullWidth = 2048;
  s.fullHeight = 1536;
  s.initialHeight = 2048;
  s.temperature = temperature;
  s.readouts = readouts;
  s.readoutCount = 2;
  s.start = kStart;
  s.still = kStill;
  s.stopSteps = kStop;
  s.frameRead = &kFrames;
  s.versionFromOpen = true;
  return s;
}
inline constexpr SonySensor kNewSensor = Describe(kNewReadouts, kNewTemperature);
inline constexpr SonySensor kSensor = WithNewer(Describe(kOldReadouts, kOldTemperature), kNewSensor, kNewFrom, kNewTo);

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 53, 1, 1}, {1024, 768, 85, 2, 1}};

inline constexpr Model kEntry = Model(u"MTR3CMOS03150KMC", "mtr3cmos03150kmc")
                                    .Usb3(0x1174, 0x1175, u"MTR3CMOS03150KMC(USB2.0)")
                                    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature |
                                           f::kRaw12 | f::kDdrAny | f::kRaw8 | f::kVariantAny)
                                    .Speed(2, 2)
                                    .Resolutions(kResolutions)
                                    .Stills(2)
                                    .PixelSize(3.45f)
                                    .Mosaic(kMono)
                                    .MaxGain(5000)
                                    .Exposure(20, 60000000, 10000)
                                    .SimulatorOnly()
                                    .Factory(SonyFactory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{340, kEntry}};

constexpr uint16_t k2048x1536Modes[4][2] = {{2048, 1536}, {1024, 768}, {0, 0}, {0, 0}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS03150KMC: from its description (chip 0x264A, 0x264B accepted too), on the newer board
    // generation (version word 0x0500: the frame size by the mode in 0x2000, 60 bytes after each
    // frame, else 4; the sensor's temperature count 728, 25.0 degrees, at 0x121E/0x121F), the crop
    // at 0xA200 (units of 4)/0xA400.
    SonyProfile<kSensor, kEntry>()
        .Versions(1, 0).VersionWord(0xFEFF, 0x0500)
        .TrailerByVersion(kNewFrom, kNewTo,
                          60, 4)
        .Modes(0x2000, k2048x1536Modes).Crop(0xA200, 0xA400, 4).Preset({0x121E, 0x121F}, {0xD8, 0x02}),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos03150kmc

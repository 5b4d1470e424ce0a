// MTR3ISPM19850KPB: the colour 5440 x 3648 sensor of MTR3CMOS19850KPA
// (chip 0x183A in board register 0xFFFF, every register bridged; its set-up,
// readouts, exposure and gain) on an ISP board with frame memory. Its speed
// is a share of the bandwidth: the line at full bandwidth by link, mode and
// sample width (three times in RGB888) stretched by the share, the frame
// stretched by the precise frame rate (held to the fastest the mode's frame
// allows), the frame memory laid out for the mode (its slots from FPGA
// version 0x0700, row packets below). RGB888 from the board on the second
// variant, hardware sharpening (the plain strength from 0x0700) and denoise,
// offered from 0x0600 except on 0x0606. Frames end in the 68-byte trailer,
// ticks of 107 MHz.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm19850kpb_map.h"
#include "models/common/mtr3cmos19850kpa_design.h"
#include "models/common/sony_isp_board.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3ispm19850kpb {

namespace f = modelflag;
namespace reg = sonyreg;
namespace s5440 = sensor5440;
namespace design = mtr3cmos19850kpa_design;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;
using design::ReadoutRow;

constexpr ProgramTarget kBoard = ProgramTarget::kBoard;

// Each mode's ten pairs: the readout, the board's fixed window (in units of
// 4 columns) and mode.
constexpr const uint8_t (&kFull)[5] = s5440::kFullReadout;
constexpr const uint8_t (&kBin2)[5] = design::kBin2Readout;
constexpr const uint8_t (&kBin3)[5] = design::kBin3Readout;
inline constexpr RegRow kMode0[] = {
    ReadoutRow(kFull, 0),    ReadoutRow(kFull, 1),      ReadoutRow(kFull, 2),       ReadoutRow(kFull, 3),
    ReadoutRow(kFull, 4),    {reg::kCropWidth, 0x0550}, {reg::kCropHeight, 0x0E40}, {reg::kCropLeft, 0x0017},
    {reg::kCropTop, 0x0029}, {reg::kBinMode, 0},
};
inline constexpr RegRow kMode1[] = {
    ReadoutRow(kBin2, 0),    ReadoutRow(kBin2, 1),      ReadoutRow(kBin2, 2),       ReadoutRow(kBin2, 3),
    ReadoutRow(kBin2, 4),    {reg::kCropWidth, 0x02AC}, {reg::kCropHeight, 0x0720}, {reg::kCropLeft, 0x000C},
    {reg::kCropTop, 0x000F}, {reg::kBinMode, 1},
};
inline constexpr RegRow kMode2[] = {
    ReadoutRow(kBin3, 0),    ReadoutRow(kBin3, 1),      ReadoutRow(kBin3, 2),       ReadoutRow(kBin3, 3),
    ReadoutRow(kBin3, 4),    {reg::kCropWidth, 0x01C8}, {reg::kCropHeight, 0x04C0}, {reg::kCropLeft, 0x0008},
    {reg::kCropTop, 0x000F}, {reg::kBinMode, 2},
};
// The pairs (the first failure ends them), the mode's size kept as the
// window, the bandwidth without the precise rate, then the exposure and the
// gain, whose result is the mode's.
template <const RegRow (&pairs)[10]>
inline constexpr SonyStepRow kModeSteps[] = {
    RunStep(Program(kBoard, E::kStops, pairs)),
    DoStep(S::kWindowSize),
    DoStep(S::kBandwidth, End::kGoesOn, 1),
    DoStep(S::kExpoBoth, End::kResult),
};
inline constexpr SonySteps kReadouts[] = {
    SonySteps(kModeSteps<kMode0>),
    SonySteps(kModeSteps<kMode1>),
    SonySteps(kModeSteps<kMode2>),
};

inline constexpr RegRow kPause30[] = {Pause(30)};
// The board's processor: Bayer phase 4, demosaic method 4.
constexpr uint32_t kIsp = 4u << 8 | 4u;

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(kBoard, E::kEach, kPause30)),
    RunStep(Program(kBoard, E::kStops, s5440::kSetup), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(kBoard, E::kEach, design::kOutput)),
    DoStep(S::kMode),
    RunStep(Program(kBoard, E::kStops, s5440::kLevels), End::kStops),
    RunStep(Program(kBoard, E::kStops, design::kRestart), End::kStops),
    DoStep(S::kRgbOutput),
    RunStep(Program(kBoard, E::kEach, s5440::kGateClosed)),
    RunStep(Program(kBoard, E::kStops, s5440::kGateOpen), End::kStops),
    DoStep(S::kIspSetup, End::kStops, kIsp),
    RunStep(Program(kBoard, E::kStops, sonyisp::kBe00), End::kStops),
    RunStep(Program(kBoard, E::kStops, sonyisp::kEe00), End::kResult),
};

// A change of the bit depth or of the pixel format: the depth (and the RGB
// output), then the bandwidth with the precise rate again.
inline constexpr SonyStepRow kDepth[] = {DoStep(S::kBitDepth), DoStep(S::kBandwidth)};
inline constexpr SonyStepRow kFormat[] = {DoStep(S::kBitDepth), DoStep(S::kRgbOutput), DoStep(S::kBandwidth)};

// The line at full bandwidth by mode: the slow link's (doubled at high bit
// depth), the fast link's at 8 bits and at high bit depth; 0xEC28 by link;
// lines of 48 MHz, the slowest frame 65520 lines; below 0x0700 the frame
// in 1024-byte row packets (0x5C00, 0x5E00).
inline constexpr uint16_t kSlowLines[] = {7358, 1848, 816};
inline constexpr uint16_t kFastLines[] = {640, 254, 210};
inline constexpr uint16_t kFastLinesHigh[] = {1280, 500, 260};
inline constexpr SonyBandwidth kBandwidth = [] {
  SonyBandwidth b{0, kSlowLines, 480000000, 65520, 0x1F01, 0, kSlotsFrom};
  b.fastLines = kFastLines;
  b.fastLinesHigh = kFastLinesHigh;
  b.fastLinkRow = {0xEC28, 3000};
  b.slowLinkRow = {0xEC28, 30000};
  b.modeFrames = true;
  return b;
}();
inline constexpr SonyPackets kPackets = {PacketRule::kRowPackets, 0x5C00, 0x5E00};

inline constexpr SonySharpen kSharpen = {0xBC00, 0xBD00, 3, kSlotsFrom};
inline constexpr devcap::CapsRule kCaps = {0, devcap::kHwUsm | devcap::kDenoise, sonyisp::kHwUsmFrom, true, 0x0606};
inline constexpr FrameRead kFrames = {FrameForm::kTrailer68, 0x0200, 0x0FFF, 107.0};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = design::kSensor;
  s.board.open = ChipOpen(0xFFFF, 0x183A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.readouts = kReadouts;
  s.start = kStart;
  s.depthSteps = kDepth;
  s.formatSteps = kFormat;
  s.bandwidth = &kBandwidth;
  s.packets = &kPackets;
  s.caps = &kCaps;
  s.sharpen = &kSharpen;
  s.denoise = &sonyfilters::kDenoise;
  s.frameRead = &kFrames;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 18, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};
inline constexpr ColourData kColour = {
    {502, 256, 436}, {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079, -0.578624, 1.510545}};

// Two rows of each link: the second variant offers RGB888 from the board.
// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM19850KPB", "mtr3ispm19850kpb")
    .Usb3(0x1328, 0x1329, u"MTR3ISPM19850KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(264, 15000000, 10000)
    .Factory(SonyFactory<kSensor>);
inline constexpr Model kEntryRgb = Model(u"MTR3ISPM19850KPB", "mtr3ispm19850kpb")
    .Usb3(0x15D7, 0x15D8, u"MTR3ISPM19850KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate |
           f::kRgb888)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(264, 15000000, 10000).HardwareVariant(2)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}, {170, kEntryRgb}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM19850KPB (four rows, two of the RGB888 variant): chip 0x183A in board register 0xFFFF, FPGA
    // version word 0x0700 in 0xFEFF (the frame memory's slots), the colour sensor behind the bridge, the
    // board's windows at 0xA200 (units of 4)/0xA400, 68-byte trailer, lines of 48 MHz, RGB888 from its
    // processor while 0x1F01 is 1.
    SonyBoardProfile(0x1328, 0x1329).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0700)
        .Sensor(5440, 3648, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor))
        .RgbAt(0x1F01),
    SonyBoardProfile(0x15D7, 0x15D8).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0700)
        .Sensor(5440, 3648, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor))
        .RgbAt(0x1F01),
};
// clang-format on

}  // namespace vantrel::group08::mtr3ispm19850kpb

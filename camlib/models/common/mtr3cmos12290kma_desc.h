// MTR3CMOS12290KMA: a monochrome 4096 x 3000 sensor of 3.45 um pixels (chip
// 0x250A in board register 0xFFFF), every sensor register a bridged board
// register (0x1000 + page, register << 8 | data), read in full or 2 x 2
// binned. The exposure and gain writes are held by page-2 register 0x08. In
// the full frame the region is the sensor's window, whose rows run opposite
// to the image's; binned, the board's crop alone follows it. Boards from
// FPGA version 0x0500 to 0x0FFF switch the readout on board register 0x2000,
// count the crop in units of 4 columns and end each frame in 60 bytes; the
// others count 8 columns and end in 4.
#pragma once

#include <iterator>

#include "models/common/board_timed_bridge.h"
#include "models/core/entry_names.h"

namespace vantrel::mtr3cmos12290kma_desc {

using namespace entrynames;

using namespace boardtimed;

namespace f = modelflag;
namespace reg = sonyreg;

constexpr uint16_t kPage2 = 0x1002, kPage3 = 0x1003, kPage4 = 0x1004, kPage5 = 0x1005, kPage7 = 0x1007;
constexpr uint16_t kPage15 = 0x100F, kPage18 = 0x1012;
constexpr uint16_t kNewFrom = 0x0500, kNewTo = 0x0FFF;
constexpr uint16_t kFullHeight = 3000;

// A bridged sensor register: register r of `page` takes data d as r << 8 | d.
constexpr RegRow P(uint16_t page, uint8_t r, uint8_t d) { return {page, static_cast<uint16_t>(r << 8 | d)}; }

// Binned, the board's crop alone, `left` columns and `top` rows on; the
// thermometer latched into page 0x12's 0x1E/0x1F (the names the later
// sensors on this board take them by).
template <uint8_t shift, int16_t left = 8, int16_t top = 12>
inline constexpr const FieldRow (&kBinnedWindow)[4] = kReducedWindow<shift, left, top>;
inline constexpr const uint16_t (&kTemperature)[6] = kTemperature121;

// The full frame's sensor window, its crop from `left` (in units of
// 1 << `shift`) and row 12; binned, the crop alone.
template <uint8_t shift, uint16_t left>
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kEach, kFullWindow<shift, left, 12>),
    FieldWrite(ProgramEnd::kEach, kBinnedWindow<shift>),
};

// Line lengths by speed: USB 2.0 and USB 3.0 links, each at 8 bits and at
// high bit depth, full frame then binned.
inline constexpr SpeedLines kLines[] = {
    {{12480, 6000}, {24960, 12000}, {1368, 1368}, {2520, 1368}},
    {{8112, 3900}, {16224, 7800}, {900, 900}, {1650, 900}},
    {{6240, 3000}, {12480, 6000}, {684, 684}, {1260, 684}},
};
inline constexpr SpeedLines kOtherLines = {{684, 684}, {1368, 1368}, {684, 684}, {684, 684}};

inline constexpr RegRow kPll[] = {P(kPage2, 0x89, 0x16), P(kPage2, 0x8A, 0x00), P(kPage2, 0x8B, 0x16),
                                  P(kPage2, 0x8C, 0x00)};
inline constexpr RegRow kSetup[] = {
    P(kPage2, 0x01, 0xD0),  P(kPage2, 0x02, 0xAA),  P(kPage2, 0x0C, 0x01),  P(kPage2, 0x10, 0xE2),
    P(kPage2, 0x16, 0x01),  P(kPage2, 0x18, 0x01),  P(kPage2, 0x79, 0x80),  P(kPage2, 0x90, 0x0A),
    P(kPage2, 0x94, 0x0A),  P(kPage2, 0x98, 0x0A),  P(kPage2, 0x9E, 0x08),  P(kPage2, 0xA0, 0x06),
    P(kPage2, 0xAF, 0x0C),  P(kPage3, 0x65, 0x40),  P(kPage3, 0x66, 0x00),  P(kPage4, 0x26, 0x03),
    P(kPage7, 0x18, 0x78),  P(kPage7, 0x19, 0x0C),  P(kPage15, 0x70, 0x1E), P(kPage15, 0x71, 0x00),
    P(kPage15, 0x72, 0x67), P(kPage15, 0x73, 0x01), P(kPage15, 0x74, 0x1E), P(kPage15, 0x75, 0x00),
    P(kPage15, 0x76, 0x67), P(kPage15, 0x77, 0x01), P(kPage18, 0x02, 0x20), P(kPage18, 0x03, 0x55),
    P(kPage18, 0x17, 0x03), P(kPage18, 0x1E, 0x03), P(kPage18, 0x3D, 0x24), P(kPage18, 0x40, 0x09),
    P(kPage18, 0x41, 0x6A), P(kPage18, 0x4A, 0xC0), P(kPage18, 0x56, 0x18), P(kPage18, 0x94, 0x06),
};
inline constexpr RegRow kOutput[] = {P(kPage2, 0x05, 0x10), P(kPage2, 0x0E, 0x01), P(kPage2, 0x1C, 0x10),
                                     P(kPage4, 0x54, 0x00), P(kPage4, 0x55, 0x00), P(kPage4, 0x12, 0x09),
                                     P(kPage2, 0x36, 0xF0)};

// The readout modes, then the mode's whole window; the later boards switch
// the readout on board register 0x2000 first.
inline constexpr RegRow kFullMode[] = {P(kPage2, 0x0D, 0x00), P(kPage5, 0x00, 0x03)};
inline constexpr RegRow kBinnedMode[] = {P(kPage2, 0x0D, 0x11), P(kPage5, 0x00, 0x00)};
inline constexpr RegRow kNewFullMode[] = {{reg::kBinMode, 0}, P(kPage2, 0x0D, 0x00), P(kPage5, 0x00, 0x03)};
inline constexpr RegRow kNewBinnedMode[] = {{reg::kBinMode, 1}, P(kPage2, 0x0D, 0x11), P(kPage5, 0x00, 0x00)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullMode, 2>), SonySteps(kMode<kBinnedMode, 2>)};
inline constexpr SonySteps kNewReadouts[] = {SonySteps(kMode<kNewFullMode, 3>), SonySteps(kMode<kNewBinnedMode, 3>)};

inline constexpr FrameRead kFrames = {FrameForm::kExtraByVersion, kNewFrom, kNewTo, 100.0};
inline constexpr uint32_t kFrameLines[] = {0, 1554};

constexpr SonySensor Describe(bool newBoard, const SonySteps (&readouts)[2]) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x250A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.board.gatePauseMs = 10;
  s.board.initialLine = 736;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 49.4;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 54;
  s.exposure.shutter = {20, 0, 20, 20};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kSteps01dB;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {8, 4, 1u, 4096, kFullHeight, 320, 16, false};
  s.windows = newBoard ? ByIndex<FieldWrite>(kWindows<2, 2>) : ByIndex<FieldWrite>(kWindows<3, 1>);
  s.fullWidth = 4096;
  s.fullHeight = kFullHeight;
  s.initialHeight = 4096;
  s.temperature = kTemperature;
  s.readouts = readouts;
  s.readoutCount = 2;
  s.start = kBridgeStart<true, kPll, 4, kSetup, std::size(kSetup), kOutput, std::size(kOutput)>;
  s.stopSteps = kStop;
  s.still = kStillUnscaled;
  s.frameRead = &kFrames;
  s.rowsOppositeAt = 1u;
  return s;
}

inline constexpr SonySensor kNewSensor = Describe(true, kNewReadouts);
inline constexpr SonySensor kSensor = WithNewer(Describe(false, kReadouts), kNewSensor, kNewFrom, kNewTo);

inline constexpr ResolutionRow kResolutions[] = {{4096, 3000, 24, 1, 1}, {2048, 1500, 47, 2, 1}};

}  // namespace vantrel::mtr3cmos12290kma_desc

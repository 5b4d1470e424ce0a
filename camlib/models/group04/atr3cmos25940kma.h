// ATR3CMOS25940KMA: the cooled monochrome 6224 x 4168 sensor (chip 0x1291,
// sensor6224) with a motorised lens, read in full, binned 2 or binned 3 on
// the I/O-line board of chip 0x1291, at a precise frame rate, with a
// low-noise full readout, an FPGA-timed long exposure in trigger mode from
// 5 s, a sequencer, a TEC, fan and heater. Every frame ends in the short
// focus trailer. Its mode programs are known only by their telling rows:
// the camera runs against the simulator only. Its camera is a class of its
// own (atr3cmos25940kma.cpp).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/sensor_6224.h"
#include "models/core/sim_boards.h"
#include "models/group04/af_board_1291_desc.h"
#include "models/group04/model_names.h"

namespace vantrel {
ICam* CreateAtr3cmos25940kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group04::atr3cmos25940kma {

using sensor6224::Sen;

// The board's registers the camera writes by name besides the design's
// (af_board_1291_desc.h): the long exposure and the binned 3 program's lead.
inline constexpr uint16_t kLongTimed = afboard::kLongTimed, kBinned3Lead = sonyboard::kReadoutMode;
inline constexpr uint16_t kBurstHigh = afboard::kBurstHigh, kGlobalReset = afboard::kGlobalReset;
// The sensor's own registers the camera writes singly: its mode and its
// sync.
inline constexpr uint16_t kSensorMode = sensor6224::kDrive, kSensorSync = sensor6224::kSync;
// The start-up's sensor rows (the sensor's own start rows in another
// order) and the trigger unit's frames.
// clang-format off
inline constexpr RegRow kStartRows[] = {
    Sen(0x0042, 0x00), Sen(0x0043, 0x00), Sen(0x0044, 0x00), Sen(0x0045, 0x00), Sen(0x01EE, 0x01), Sen(0x0000, 0x04),
    Sen(0x0003, 0x10), Sen(0x0007, 0x01), Sen(0x0051, 0x08), Sen(0x0113, 0x00), {afboard::kTriggerFrames, 0x00EE}};
// clang-format on

// The mode programs, 125 sensor rows through the bridge each, in the same
// register order: 26 rows of page 0x00, 2 of 0x01, 1 of 0x02, 8 of 0x04, 42
// of 0x05, 31 of 0x06, 1 of 0x07 and 14 of 0x0A. Known: the readout mode
// (0x0001), the full readout's first sample-width row (0x0002), the
// readout's 0x002A and the low-noise lists' 0x02D3; where in page 0x00 the
// rows between 0x0002 and 0x002A fall is not known.
template <uint8_t kMode, uint8_t kWidth, uint8_t k2A, bool kLowNoise>
inline constexpr RegRow kModeRows[] = {
    Sen(0x0001, kMode), kWidth ? Sen(0x0002, kWidth) : Unknown(1),  Sen(0x002A, k2A), Unknown(23),
    Unknown(2),         kLowNoise ? Sen(0x02D3, 0x01) : Unknown(1), Unknown(96)};
// Full readout by sample width (8 bits 0x54, more 0x80) and low noise.
inline constexpr const RegRow (&kFull8)[7] = kModeRows<0x00, 0x54, 0x0A, false>;
inline constexpr const RegRow (&kFull8LowNoise)[7] = kModeRows<0x01, 0x54, 0x0A, true>;
inline constexpr const RegRow (&kFullHigh)[7] = kModeRows<0x00, 0x80, 0x0A, false>;
inline constexpr const RegRow (&kFullHighLowNoise)[7] = kModeRows<0x01, 0x80, 0x0A, true>;
inline constexpr const RegRow (&kBinned2)[7] = kModeRows<0x05, 0, 0x04, false>;
inline constexpr const RegRow (&kBinned3)[7] = kModeRows<0x07, 0, 0x04, false>;

// The sensor in the design: its shutter at 0x0018, gains at 0x0030 and
// 0x0032 with the range (carrying the conversion gain) at 0x002F and the
// readout setting at 0x004F, black levels from 0x0042; the frame 56 lines
// past the window (1442 binned 3), its delay at every index; 100 ms before
// its start rows; the heater's powers 350, 250, 150 and 0; the cooler at
// once; the frame memory in two lists.
inline constexpr AfSensorDesc kSensor = {
    0x0018,
    0x0030,
    0x0032,
    0x002F,
    0x004F,
    true,
    0x0042,
    56,
    1442,
    false,
    100,
    Rows(kStartRows),
    {{Rows(kFull8), Rows(kFull8LowNoise)}, {Rows(kFullHigh), Rows(kFullHighLowNoise)}},
    Rows(kBinned2),
    Rows(kBinned3),
    kBinned3Lead,
    {350, 250, 150, 0},
    0,
    false,
    false};

inline constexpr ResolutionRow kResolutions[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

inline constexpr Model kEntry =
    Model(u"ATR3CMOS25940KMA", "atr3cmos25940kma")
        .Usb3(0x1529, 0x152A, u"ATR3CMOS25940KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan | f::kTecOnOff |
               f::kBlackLevel | f::kAutoFocus | f::kCg | f::kPreciseFrameRate | f::kHeat | f::kLowNoise)
        .Speed(9, 9)
        .Resolutions(kResolutions)
        .Stills(3)
        .Fan(1)
        .IoLines(4)
        .PixelSize(3.76f)
        .Mosaic(kMono)
        .Tec(true, 61)
        .Heat(4, 2)
        .ConversionGain(1)
        .BlackLevel(1)
        .MaxGain(10000)
        .Exposure(100, 3600000000, 10000)
        .Factory(CreateAtr3cmos25940kma)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS25940KMA: chip 0x1291 in board register 0xFF00, the monochrome 6224 x 4168 sensor behind
    // the bridge, crop at 0x0800 (units of 4)/0x0900, lines of 72 MHz clocks (0x0700, frame length
    // 0x0500/0x0600), I/O ticks at 50 MHz, the short focus trailer with the lens's focus value.
    SonyBoardProfile(0x1529, 0x152A).Chip(simchip::kBoard, 0xFF00, 0x1291).Sensor(6224, 4168, true, 12)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).FocusShort(0x2540BE400ull, 1800)
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x05})
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos25940kma

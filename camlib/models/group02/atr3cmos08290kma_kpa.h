// ATR3CMOS08290KMA and ATR3CMOS08290KPA: a cooled 3840 x 2160 Sony sensor
// (bulk target 0x0134; monochrome, or colour on the KPA), read in full or
// 2 x 2 binned, with three conversion-gain modes (HDR with the board's
// combination), on the cooled bulk-list board with a TEC, fan, heater and
// tail light, and a GPS unit that some boards carry: with it every frame
// ends in the long trailer. The two differ in their line times and exposure
// clock, one start-up value, where they read their temperature and whether
// a linear conversion gain sets the black level again. Their common program
// is known only in part (on the KPA only its length): the cameras run
// against the simulator only.
#pragma once

#include <iterator>

#include "models/common/cooled_3840_desc.h"
#include "models/group02/model_names.h"
#include "models/sonycmos/cg_bulk_sensor.h"

namespace vantrel::group02::atr3cmos08290 {

using namespace cooled3840;  // NOLINT: the board, lists and shared values of the sensor

// 217 records from 0x3460 to 0x5226: on the KMA the first three and the
// last are known, on the KPA none.
inline constexpr BulkRecord kKmaProgram[] = {{kTarget, 0x3460, 0x21},
                                             {kTarget, 0x3478, 0xA1},
                                             {kTarget, 0x347C, 0x01},
                                             BulkUnknown(213),
                                             {kTarget, 0x5226, 0x82}};
inline constexpr BulkRecord kKpaProgram[] = {BulkUnknown(217)};

inline constexpr CgRow kKpaSingles[] = {S(0x3014, 4), S(0x3015, 2)};

// The KMA: lines of 50 MHz (50.3226 MHz before FPGA version 0x428), the
// cooler's thermometer, the black level set again on every switch.
inline constexpr CgBulkSensor kKma = At50MHz(kKmaProgram);

// The KPA: lines of 24 MHz, the board's thermometer, the black level left
// alone by a linear switch.
inline constexpr CgBulkSensor kKpa = [] {
  CgBulkSensor s = kShared;
  s.lineClockMHz = 24;
  s.lineTimes = {{{{1270, 635}, {870, 435}, {470, 235}, {235, 235}}, {{540, 540}, {340, 340}, {140, 140}, {235, 235}}},
                 {}};
  s.singles = Rows(kKpaSingles);
  s.program = kKpaProgram;
  s.programCount = std::size(kKpaProgram);
  s.thermometer = CgThermometer::kScaled;
  s.thermometerRegister = 0x1F09;
  s.blackOnLinearSwitch = false;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 45, 1, 1}, {1920, 1080, 60, 2, 1}};

inline constexpr Model kEntryKma =
    Model(u"ATR3CMOS08290KMA", "ATR3CMOS08290KMA")
        .Usb3(0x157C, 0x157D, u"ATR3CMOS08290KMA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
               f::kTecOnOff | f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg |
               f::kRaw8 | f::kCgHdr | f::kHeat | f::kLensPorts)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .Fan(1)
        .PixelSize(2.9f)
        .Mosaic(kMono)
        .Tec(true, 61)
        .Heat(4, 2)
        .ConversionGain(1)
        .BlackLevel(1)
        .MaxGain(15000)
        .Exposure(100, 3600000000, 10000)
        .Factory(CgBulkFactory<kKma>)
        .SimulatorOnly();
inline constexpr Model kEntryKpa =
    Model(u"ATR3CMOS08290KPA", "ATR3CMOS08290KPA")
        .Usb3(0x15DB, 0x15DC, u"ATR3CMOS08290KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
               f::kTecOnOff | f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg |
               f::kRaw8 | f::kCgHdr | f::kHeat | f::kLensPorts)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .Fan(1)
        .PixelSize(2.9f)
        .Mosaic(kRGGB)
        .Tec(true, 61)
        .Heat(4, 2)
        .ConversionGain(1)
        .Colour(kNeutral)
        .MaxGain(15000)
        .Exposure(100, 3600000000, 10000)
        .Factory(CgBulkFactory<kKpa>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntryKma}, {90, kEntryKpa}};

}  // namespace vantrel::group02::atr3cmos08290

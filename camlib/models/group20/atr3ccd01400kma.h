// ATR3CCD01400KMA (atr3ccd01400kma): the 1360 x 1024 cooled Sony CCD sensor;
// monochrome, 6.45 um pixels, read whole at two speeds. Its description is
// read by the uncooled CCD board's camera (sonyccd/uncooled_ccd_board.cpp).
#pragma once

#include <cstdint>

#include "models/group20/model_names.h"
#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group20::atr3ccd01400kma {

// The timing tables of the sensor's two answers: 0x99280285, then
// 0x99281285 (the sensor's other variant).
// clang-format off
inline constexpr uint32_t kFirstAnswer[] = {
    0x001C, 0xFF8000, 0x0138, 0xA2A03, 0x04C0, 0x3, 0x04C3, 0x0, 0x04C4, 0x6FE, 0x04C5, 0x0,
    0x04C6, 0xB68009, 0x04C7, 0x0, 0x04C8, 0x0, 0x04C9, 0x0, 0x04CA, 0xDFC000, 0x04CB, 0x2001,
    0x04CC, 0x2001, 0x04CD, 0x1FFF, 0x04CE, 0x0, 0x04CF, 0x1FFF, 0x04D0, 0x0, 0x04D1, 0x1FFF,
    0x04D2, 0x0, 0x04D3, 0x3FFFFFF, 0x04D4, 0x3FFFFFF, 0x04D5, 0x3FFFFFF, 0x04D6, 0x3FFFFFF,
    0x04D9, 0x3FFFFFF, 0x04DA, 0x3FFFFFF, 0x04DB, 0x3FFFFFF, 0x04DC, 0x3FFFFFF, 0x04DD, 0x3FFFFFF,
    0x04DE, 0x3FFFFFF, 0x04DF, 0x0, 0x04E0, 0x0, 0x04E1, 0x0, 0x04E2, 0x5000F, 0x050A, 0x5000F,
    0x04E3, 0x33C010, 0x04E4, 0x0, 0x04E5, 0x0, 0x04E6, 0x0, 0x04E7, 0x0, 0x0560, 0x20,
    0x0561, 0x0, 0x0562, 0x6FE, 0x0563, 0xA000, 0x0564, 0x3FFE006, 0x0565, 0x3FFFFFF,
    0x0566, 0x3FFFFFF, 0x0567, 0x83DFFF, 0x0568, 0xA005, 0x0569, 0xF9FFFF, 0x056A, 0x1FFF,
    0x056B, 0x1FFF, 0x056C, 0x1FFF, 0x056D, 0x1FFF, 0x056E, 0x1FFF, 0x056F, 0x1FFF};
inline constexpr uint32_t kSecondAnswer[] = {
    0x04E2, 0x5000F, 0x050A, 0x5000F, 0x04E3, 0x33C010, 0x0560, 0x401, 0x0561, 0x0, 0x0562, 0x6FE,
    0x0563, 0xE001, 0x0564, 0x8, 0x0565, 0x3FFFFFF, 0x0566, 0x3FFFFFF, 0x0567, 0x83E000,
    0x0568, 0x2007, 0x0569, 0x0, 0x056A, 0x1FFF, 0x056B, 0x1FFF, 0x056C, 0x1FFF, 0x056D, 0x1FFF,
    0x056E, 0x1FFF, 0x056F, 0x1FFF};
// clang-format on

// The sensor selected by 0xFFFA = 0x285; a 30 MHz pixel clock on both
// links; speed 0 stretches the line by 900, speed 1 only on the USB 2.0 row
// with samples wider than 8 bits; the line is 1790 clocks until the first
// speed; the sensor runs 800 ms before it stops, and a failed trigger of
// that run ends the start; no pause inside a trigger.
// clang-format off
inline constexpr UncooledCcdBoardDesc kSensor = {
    {{30.0, 30.0}, 0x0105, 0.024, 0xFFFA, 0x285, 430, 1790, 30, 1055, 1360, 1024,
     {{900, 0, 0}, {900, 900, 0}, {900, 0, 0}}, 0x312038, 0x1402151, 0, 0, 0,
     {{nullptr, 0}, {nullptr, 0}}, false, {nullptr, 0}, false, 800, 0},
    1790, UncooledCcdStart::kAnswerTable, {0, 0}, false, true, false, false, 0, true, false,
    {{kFirstAnswer, 110}, {kSecondAnswer, 38}}, true};
// clang-format on

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD01400KMA", "atr3ccd01400kma")
    .Usb3(0x101A, 0x102E, u"ATR3CCD01400KMA(USB2.0)")
    .Flags(f::kVariant1 | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff
        | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At15)
    .Fan(4).IoLines(4).PixelSize(6.45f).PixelFormat(3).Mosaic(kMono).Tec(true, 106).MaxGain(4700)
    .Exposure(60, 3600000000u, 100000).Factory(UncooledCcdBoardFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group20::atr3ccd01400kma

// The simulator's profiles of the boards and sensors that several models
// share (device/sim_profile.h): each builds a model's profile from its
// description and catalogue entry, or from the board's values. Data only.
#pragma once

#include <algorithm>
#include <cstdint>

#include "device/sim_profile.h"
#include "models/core/catalogue_model.h"

namespace vantrel {

// Sony-sensor boards: the sensor behind the board's bridge registers, whose
// pages the simulator keeps from 0x7000 on (page p, register a at
// 0x7000 + p x 0x100 + a), the stream on endpoint 1, the board's high-bit-depth
// switch at 0x0200, line length 0x8000 and frame length 0x4000/0x5000, the
// stream gate at 0x0A00 (0x0100 on the later board). The board's stream
// stops at legacy step 0 and starts again at step 3, the steps most of its
// models frame each re-arm and mode change with (a board that pauses
// instead says so in its profile).
constexpr uint16_t kBridgePages = 0x7000;

// Crop units of the boards whose full resolution counts 8 pixels a unit and
// the binned ones 6, by bin mode.
constexpr uint8_t kUnits866[4] = {8, 6, 6, 0};

// UCMOS01200KPE's read modes in its sensor's 0x3032 and their frames.
constexpr uint16_t kCodes1200[2] = {0, 2};

constexpr uint16_t kSizes1200[2][2] = {{1280, 960}, {640, 480}};

// UCMOS01300KPA's read modes in its sensor's 0x20 and their frames.
constexpr uint16_t kCodes1300[3] = {0, 12, 48};

constexpr uint16_t kSizes1300[3][2] = {{1280, 1024}, {640, 512}, {320, 256}};

constexpr SimProfile SonyBoardProfile(uint16_t product, uint16_t second) {
  return SimProfile(product, second)
      .Endpoint(1)
      .Bridge(kBridgePages)
      .WideSamplesAt(0x0200)
      .Gate(0x0A00)
      .LegacyStepsHoldFrames();
}

// The I/O board of the first bridged sensors, whose start (0xEE00) takes the
// gate the model wrote for it: opened in video mode, left shut in a trigger
// mode.
constexpr SimProfile FirstBridgedBoardProfile(uint16_t product, uint16_t second) {
  return SonyBoardProfile(product, second).GateStart(0xEE00);
}

// The colour cameras of the 8176 x 5616 sensor on its second board: chip
// 0x294A in board register 0xFFFF, feature byte 56, version word 0x0600 in
// 0xFEFF, the 12-bit sensor's lists by request 0xDB, the crop at 0xA200
// (units of 4)/0xA400, 68-byte trailer; lines of 54 MHz in the sensor
// (0x3084, the frame from 0x30A9, in thousands of lines while 0x300E/0x300F
// hold the long-exposure count); the colour processing switched by 0xF200.
constexpr SimProfile Colour8176BoardProfile(uint16_t product, uint16_t second) {
  return SimProfile(product, second)
      .Endpoint(1)
      .Chip(simchip::kBoard, 0xFFFF, 0x294A)
      .Versions(56, 0)
      .VersionWord(0xFEFF, 0x0600)
      .Sensor(8176, 5616, false, 12)
      .WideSamplesAt(0x0200)
      .Crop(0xA200, 0xA400, 4)
      .Trailer(68)
      .SensorLines(54.0, 0x3084, 0x30A9)
      .ThousandsPair(0x300E)
      .BoardIsp(0xF200);
}

// The first board of the fan-cooled 4640 x 3506 camera: chip 0x1200 in
// board register 0xFFFF, the sensor behind the bridge, each resolution's
// whole frame by the resolution in 0x2000, 4 bytes after each frame, lines
// of 58.893 MHz clocks (tens of 588.929 MHz; 0x8000, frame length
// 0x4000/0x5000).
template <const vantrel::modelrows::Model& kEntry>
constexpr SimProfile Fan4640FirstProfile() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, 0xFFFF, 0x1200)
      .Sensor(4640, 3506, (kRow.model.flag & vantrel::modelflag::kMono) != 0, 12)
      .ModesOfRow(0x2000, kRow)
      .Trailer(4)
      .Timing(58893, 0x8000, 0x4000, 0x5000);
}

// The second board of the fan-cooled 5440 x 3648 camera: chip 0x183A in
// board register 0xFFFF, the readout mode in 0x2000, the crop at
// 0xA200/0xA400 in tenths of the row at the full resolution and the
// 4080-column crop, sixths binned by 2, quarters binned by 3, 4 bytes after
// each frame, lines of 48 MHz clocks (0x8000, frame length 0x4000/0x5000).
constexpr uint8_t kUnits10_10_6_4[4] = {10, 10, 6, 4};

template <const vantrel::modelrows::Model& kEntry>
constexpr SimProfile Fan5440SecondProfile() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, 0xFFFF, 0x183A)
      .Sensor(5440, 3648, (kRow.model.flag & vantrel::modelflag::kMono) != 0, 12)
      .ModesOfRow(0x2000, kRow)
      .Crop(0xA200, 0xA400, 10)
      .CropUnitsByMode(0x2000, kUnits10_10_6_4)
      .Trailer(4)
      .Timing(48000, 0x8000, 0x4000, 0x5000);
}

// Its third board: chip 0x183C in board register 0xFFFF, the crop in
// fours at every resolution, 20 bytes after each frame, lines of 41 MHz
// clocks on the mono camera and of 48 MHz on the colour one.
template <const vantrel::modelrows::Model& kEntry>
constexpr SimProfile Fan5440ThirdProfile() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, 0xFFFF, 0x183C)
      .Sensor(5440, 3648, kMono, 12)
      .ModesOfRow(0x2000, kRow)
      .Crop(0xA200, 0xA400, 4)
      .Trailer(20)
      .Timing(kMono ? 41000 : 48000, 0x8000, 0x4000, 0x5000);
}

// The output-line mode of the I/O unit that pulses the strobe with each frame.
constexpr uint8_t kStrobeOutput = 2;

// The first cooled board of the 1600 x 1100 sensor (ATR3CMOS01760KMA and
// the cameras of its design): chip 0x432A in board register 0xFFFF, FPGA
// version word 0x0102 in 0xFEFF, the sensor behind the bridge, crop at
// 0xA200 (units of 4)/0xA400, lines and frames at 20 MHz, 68-byte trailer,
// the first board's cooling.
constexpr SimProfile First1760BoardProfile(uint16_t product, uint16_t second, bool mono) {
  return FirstBridgedBoardProfile(product, second)
      .Chip(simchip::kBoard, 0xFFFF, 0x432A)
      .VersionWord(0xFEFF, 0x0102)
      .Sensor(1600, 1100, mono, 12)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .Timing(20000, 0x8000, 0x4000, 0x5000)
      .Cooled(Cooling::kFirstBoard);
}

// The cooled board of the 1920 x 1200 sensor of chip 0x2110 (ATR3CMOS02300KMB,
// ATR3CMOS02300KPB and their later builds): the chip in board register
// 0xFF00, the version word in 0xFE00, the sensor written through the
// board's I2C master (records of target 0x0160, stored and recorded as sensor writes)
// beside board records, the crop at 0x0800 (units of 4)/0x0900 out of the
// mode's whole frame, 16-bit samples while 0x0200 = 1, no gate (the
// sensor's stream switch 0x0100 would land on the board's run switch), I/O
// ticks at 27 MHz, the pause holding the frames, the cooled I/O-line
// board's TEC, fan and heater.
constexpr SimProfile Board2110Profile(uint16_t product, uint16_t second, bool mono, uint8_t bits) {
  return SimProfile(product, second)
      .Endpoint(1)
      .Chip(simchip::kBoard, 0xFF00, 0x2110)
      .Versions(0, 0x0100)
      .Sensor(1920, 1200, mono, bits)
      .WideSamplesAt(0x0200)
      .Trailer(68)
      .Crop(0x0800, 0x0900, 4)
      .BulkTarget(0x02BA)
      .SensorTarget(0x0160)
      .IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
      .PauseHoldsFrames()
      .Cooled(Cooling::kIoBoard);
}

constexpr uint16_t kNoModes[4][2] = {};

// Columns a unit of the crop width by mode: full, binned by 2, by 3.
constexpr uint8_t kUnits1064[4] = {10, 6, 4, 4};

constexpr uint8_t kBinnedAtMode1[4] = {1, 2, 1, 1};

constexpr uint8_t kHalvedAtMode3[4] = {1, 1, 1, 2};

// The 8176 x 5616 sensor's line on the first board revision: the sensor
// over I2C (request 0x26) and pair lists (0xDA) in its own registers, the
// board's window at 0xA200 (units of 8)/0xA400, 14-bit samples in 16 bits
// while 0x0200 = 1; lines of 60 MHz (0x3084, the frame from 0x30A9), the
// frame in thousands of lines while 0x300E/0x300F hold the long pair. The
// board's stream halts at legacy step 0 and goes on at step 3, and the
// sensor sends nothing from power-up or a stop until its start-up takes it
// out of standby (0x3000 = 0), nor while its master stop (0x3033 = 0x30)
// that the camera's stop writes holds it: a start in software-trigger mode
// programs no sensor, and each trigger's start-up lets the frame the read
// then stops.
constexpr SimProfile Sensor294aProfile(uint16_t product, uint16_t second, uint16_t version, bool mono) {
  return SimProfile(product, second)
      .Endpoint(1)
      .Chip(simchip::kBoard, 0xFFFF, 0x294A)
      .VersionWord(0xFEFF, version)
      .Sensor(mono ? 8176 : 4128, mono ? 5616 : 2808, mono, 14)
      .WideSamplesAt(0x0200)
      .Crop(0xA200, 0xA400, 8)
      .SensorLines(60.0, 0x3084, 0x30A9)
      .ThousandsPair(0x300E)
      .PauseHoldsFrames()
      .StreamRestartsOnStartUp(0x3000)
      .SensorStopsAt(0x3033, 0x30);
}

constexpr uint16_t k5440Modes[4][2] = {{5440, 3648}, {2736, 1824}, {1824, 1216}, {0, 0}};

constexpr uint16_t k1920Modes[4][2] = {{1920, 1200}, {960, 600}, {0, 0}, {0, 0}};

constexpr uint16_t k3072Modes[4][2] = {{3072, 2048}, {1536, 1024}, {0, 0}, {0, 0}};

// CMOS boards: board registers by request 0x0D, the sensor's by 0x0B, its
// identifier read with the 3-byte form of request 0x0A, frames on endpoint 2,
// 8-bit samples, the crop at 0x8200 (units of 4) and 0x8400.
constexpr SimProfile CmosBoardProfile(uint16_t product, uint16_t second = 0) {
  return SimProfile(product, second).Endpoint(2).Crop(0x8200, 0x8400, 4);
}

// The I/O-line board of the 1440 x 1080 sensor of chip 0x273A, monochrome or
// colour.
constexpr SimProfile Board1440Profile(uint16_t product, uint16_t second, bool mono) {
  return SonyBoardProfile(product, second)
      .Chip(simchip::kBoard, 0xFFFF, 0x273A)
      .Sensor(1440, 1080, mono, 12)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0)
      .SensorLines(74.25, 0x0214, 0x0210)
      .Preset({0x301E, 0x301F}, {0xD8, 0x02});
}

// The I/O-line board of the 5120 x 5120 sensor of chip 0x0505, whose 8-bit
// registers are board registers 0x1000 + n (line and frame length among
// them, low byte first, the line in tenths of a microsecond).
constexpr SimProfile Board0505Profile(uint16_t product, uint16_t second, bool mono) {
  return SimProfile(product, second)
      .Endpoint(1)
      .Chip(simchip::kBoard, 0xFF00, 0x0505)
      .Versions(1, 0x0100)
      .Sensor(5120, 5120, mono, 12)
      .WideSamplesAt(0x0200)
      .Trailer(68)
      .Ticks(100000)
      .Crop(0x0800, 0x0900, 4)
      .BulkTarget(0x02BA)
      .SensorTiming(10000, 0x10A0, 2, 0x100E, 2)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0x0100)
      .PauseHoldsFrames();
}

}  // namespace vantrel

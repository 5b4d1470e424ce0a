// The exposure writes of the 24 MHz board of the 3840 x 2160 sensor, read
// from its documentation, for the board revisions' transcripts: under the
// hold 0x3001 the shutter SHS (three bytes, the top one 4 bits), then the
// frame VMAX (high, low), the exposure's clocks C (high, low), the
// shutter's LL x SHS (high, low) and the period P (bits 32-47, 16-31,
// 0-15). A board row reads as `board`; the sensor's rows end with
// `sensorEnd` where they go as a list of their own, the board's with `end`.
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::board384024 {

struct ListForm {
  char board;
  bool sensorListOfItsOwn;
  Row end;
};

inline Rows ExposureOf3840At24(const ListForm& form, uint32_t shs, uint32_t vmax, uint32_t clocks,
                               uint32_t shutterClocks, uint64_t p) {
  auto s = [](uint16_t reg, uint32_t v) { return Row{'S', reg, static_cast<uint16_t>(v & 0xFFFF)}; };
  auto b = [&](uint16_t reg, uint64_t v) { return Row{form.board, reg, static_cast<uint16_t>(v & 0xFFFF)}; };
  Rows rows = {s(0x3001, 1), s(0x3050, shs & 0xFF), s(0x3051, (shs >> 8) & 0xFF), s(0x3052, (shs >> 16) & 0x0F),
               s(0x3001, 0)};
  if (form.sensorListOfItsOwn) rows.push_back(form.end);
  rows.insert(rows.end(), {b(0x0500, vmax >> 16), b(0x0600, vmax), b(0xEC06, clocks >> 16), b(0xEC10, clocks),
                           b(0xEC30, shutterClocks >> 16), b(0xEC31, shutterClocks), b(0xEC24, p >> 32),
                           b(0xEC0C, p >> 16), b(0xEC25, p), form.end});
  return rows;
}

}  // namespace vantrel::test::cases::board384024

// Transcript rows of the cameras of the 8176 x 5616 sensor on its second
// board version (MTR3CMOS46370KMA's and the colour cameras after it):
// sensor registers one request each or in Sony I2C lists ('S', 'L' at each
// list's end), the board's own 'B', board pair lists 'D', pauses 'P' and
// the frame-memory request 'R'. Table data for the model runner.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "host/types.h"
#include "models_group7/list_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases::sensor8176 {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row L() { return {'L', 0, 0}; }
constexpr Row R() { return {'R', 0, 0}; }

using lists::Exposure;
using lists::Packets;

// One list: the gain code trunc((1 - 100 / g) x 2048), low byte and 3 bits.
inline Rows Gain(uint16_t code) {
  return {S(0x302B, 1), S(0x300A, code & 0xFF), S(0x300B, code >> 8 & 7), S(0x302B, 0), L()};
}
// One list of the line three times inside the hold.
inline Rows LineList(uint16_t hmax) {
  return {S(0x302B, 1),           S(0x3084, hmax & 0xFF), S(0x3085, hmax >> 8),
          S(0x3086, hmax & 0xFF), S(0x3087, hmax >> 8),   S(0x30AC, hmax & 0xFF),
          S(0x30AD, hmax >> 8),   S(0x302B, 0),           L()};
}
// The line list, then the board's line and 9000.
inline Rows BoardLine(uint16_t hmax) { return Join<Row>({LineList(hmax), {B(0x8000, hmax), B(0x1E00, 9000)}}); }
// The colour cameras' gain as one list: analogue code c, digital stage s,
// black-level offset o and conversion gain k inside the hold.
inline Rows StagedGain(uint16_t c, uint16_t s, uint16_t o, uint16_t k) {
  return {S(0x302B, 1), S(0x300A, c & 0xFF), S(0x300B, c >> 8), S(0x3012, s),
          S(0x3042, o), S(0x3092, k),        S(0x302B, 0),      L()};
}
// The template's white balance and colour matrix on, ahead of a colour
// camera's start.
inline const Rows kIspHook = {B(0xFC00, 1), B(0xF800, 1)};

// The sensor's window list of modes 0 to 5: columns from a to b (counted
// from the right edge), the first row c, the rows left out d, the row
// constant k, the row ends e and f; then the board's w / 4, h and set-up.
struct WindowValues {
  uint32_t a, b, c, d, k, e, f;
  uint16_t w, h, setUp0, setUp1;
};
inline Rows Window(const WindowValues& v) {
  return {S(0x3034, 0),
          S(0x3035, 1),
          S(0x3036, v.a & 0xFF),
          S(0x3037, v.a >> 8 & 0x3F),
          S(0x3038, v.b & 0xFF),
          S(0x3039, v.b >> 8 & 0x3F),
          S(0x30DD, 1),
          S(0x30E0, v.c & 0xFF),
          S(0x30E1, v.c >> 8),
          S(0x30DE, v.d & 0xFF),
          S(0x30DF, v.d >> 8 & 0x3F),
          S(0x30E2, 0),
          S(0x312F, v.k),
          S(0x3130, v.e & 0xFF),
          S(0x3131, v.e >> 8 & 0x1F),
          S(0x3132, v.f & 0xFF),
          S(0x3133, v.f >> 8 & 0x1F),
          L(),
          B(0xA200, v.w / 4),
          B(0xA400, v.h),
          B(0xA600, v.setUp0),
          B(0xA800, v.setUp1)};
}
// The board's crop of modes 6 and 7: w / 4, h, and its set-up pair.
inline Rows Crop(uint16_t w, uint16_t h, uint16_t a, uint16_t b) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, a), B(0xA800, b)};
}

// The mode lists' known rows, then the list's end.
inline const Rows kMode0List = {S(0x3004, 0x1C), S(0x3005, 0x06),
                                S(0x3006, 0x00), S(0x3007, 0xA7),
                                S(0x3081, 0x00), S(0x3084, 0x00),
                                S(0x3085, 0x00), S(0x3086, 0x00),
                                S(0x3087, 0x00), S(0x3581, 0x08),
                                S(0x3583, 0x72), S(0x3ED0, 0xF0),
                                S(0x3ED1, 0x20), L()};
inline const Rows kMode1List = {S(0x3004, 0x00), S(0x3005, 0x06), S(0x3006, 0x00), S(0x3007, 0xA0), S(0x3030, 0x77),
                                S(0x3068, 0x1A), S(0x3069, 0x00), S(0x3080, 0x01), S(0x3081, 0x01), S(0x30A8, 0x02),
                                S(0x357F, 0x0C), S(0x3580, 0x0A), S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x7D),
                                S(0x3601, 0x00), S(0x3846, 0x00), S(0x3847, 0x00), S(0x384A, 0x00), S(0x384B, 0x00),
                                S(0x3E7E, 0x00), S(0x3E7F, 0x08), S(0x3ED0, 0x60), S(0x3ED1, 0x10), L()};
inline const Rows kMode6List = {S(0x3004, 0x0A), S(0x3005, 0x26),
                                S(0x3006, 0x00), S(0x3007, 0xA1),
                                S(0x3030, 0x33), S(0x3034, 0x00),
                                S(0x3035, 0x01), S(0x3036, 0x30),
                                S(0x3037, 0x00), S(0x3038, 0x80),
                                S(0x3039, 0x10), S(0x30DD, 0x00),
                                S(0x30E2, 0x03), S(0x312F, 0x04),
                                S(0x3130, 0x4C), S(0x3131, 0x04),
                                S(0x3132, 0x48), S(0x3133, 0x04),
                                S(0x3068, 0x1A), S(0x3080, 0x00),
                                S(0x3081, 0x00), S(0x30A8, 0x02),
                                S(0x3581, 0x08), S(0x3583, 0x72),
                                S(0x3600, 0x90), L()};

// The start's first steps: the mode (after 50 ms) and depth (after 10 ms);
// after 50 ms the sensor's standby, levels, master and clock select singly
// (and `more` after them); the clock list; its wake; the fixed
// configuration (its known rows).
inline Rows StartHead(uint16_t mode, uint16_t depth, const Rows& more = {}) {
  return Join<Row>(
      {{B(0x2000, mode), P(10), B(0x0200, depth), P(50), S(0x3000, 0x13), S(0x3008, 0), S(0x3019, 0), S(0x3033, 0x30),
        S(0x303C, 1)},
       more,
       {S(0x31E8, 0x20), S(0x31E9, 0x01), S(0x3122, 0x02), S(0x3129, 0x90), S(0x312A, 0x02), S(0x311F, 0x00),
        S(0x3123, 0x00), S(0x3124, 0x00), S(0x3125, 0x01), S(0x3127, 0x02), S(0x312D, 0x02), L()},
       {P(10), S(0x3000, 0x12), S(0x3A43, 0), S(0x310B, 0)},
       {S(0x3047, 0x01), S(0x304E, 0x0B), S(0x304F, 0x2A), S(0x3C00, 0x01), S(0x3C01, 0x01), L()}});
}
// The sensor's start after 20 ms, its master and output after 10 more.
inline const Rows kSensorRun = {P(20),        S(0x3000, 2), S(0x35E5, 0x92), S(0x35E5, 0x9A),
                                S(0x3000, 0), P(10),        S(0x3033, 0x20), S(0x3017, 0xA8)};
// A colour camera's start of `mode` at 8 bits: its first steps (`more`
// after the standby rows), the mode's list and whole window, the sensor's
// run, then `ending` (its colour processing and the start bit).
inline Rows ColourStart(uint16_t mode, const Rows& list, const Rows& window, const Rows& ending,
                        const Rows& more = {}) {
  return Join<Row>({StartHead(mode, 0, more), list, window, kSensorRun, ending});
}

// The board's colour processing at a start: on (or off), its gamma, the
// Bayer phase and the demosaic method.
inline Rows IspRows(uint16_t on, uint16_t bayer, uint16_t demosaic) {
  return {B(0xF200, on), B(0xFA00, 1), B(0xF400, bayer), B(0xF600, demosaic)};
}

// A camera of `product` read as Sony lists, its setup, then its checks.
inline Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks,
                 Reader reader = Reader::SonyLists) {
  return {product, std::move(setup), std::move(checks), reader};
}
// The start at `res`: its writes from the first expected one on.
inline Camera StartCamera(uint16_t product, int64_t res, Rows rows) {
  return On(product, {Open(), Size(res)}, {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}});
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
inline std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// A window on a camera started at `res`: the writes from its first row on.
inline Camera WindowAt(uint16_t product, int64_t res, std::initializer_list<int64_t> rect, Rows rows) {
  const int64_t* r = rect.begin();
  return On(product, Started(res), {{"window", {WriteRoi(r[0], r[1], r[2], r[3])}, std::move(rows), Match::Within}});
}

// The board's frame-memory flush.
inline const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0)};
// The flush, real time and stop of a started camera.
inline std::vector<Check> BoardChecks() {
  return {{"flush", {DdrFlush()}, kFlush},
          {"real time", {Realtime(1)}, {B(0xB600, 1)}},
          {"stop", {Stop()}, {S(0x3033, 0x30)}}};
}

// Strength 50: widths 6 and 2; K[i] = trunc(exp(-i^2 / 72) x 15), M[5j +
// k] = trunc(exp(-(j^2 + k^2) / 8) x 15), then the strength.
inline const Rows kDenoise50 = {D(0x3000, 15), D(0x9100, 14), D(0x9200, 14), D(0x9300, 13), D(0x9400, 12),
                                D(0x9500, 10), D(0x9600, 9),  D(0x9700, 7),  D(0x9800, 6),  D(0x9900, 4),
                                D(0x9A00, 3),  D(0x9B00, 1),  D(0x9C00, 0),  D(0x9D00, 0),  D(0x9E00, 0),
                                D(0x9F00, 0),  D(0xC300, 0),  D(0xC100, 0),  D(0xC200, 0),  D(0xB300, 0),
                                D(0xC400, 0),  D(0xB500, 0),  D(0xC600, 15), D(0xB700, 13), D(0xB800, 11),
                                D(0xB900, 9),  D(0xBA00, 8),  D(0xBB00, 5),  D(0xC500, 50), L()};

// The board's filters on a started camera: a third of the strength in
// both sharpening registers; the denoise tables of strength 50.
inline std::vector<Camera> FilterCameras(uint16_t product) {
  return {On(product, Started(), {{"sharpen 500", {Sharpen(500)}, {B(0xBC00, 166), B(0xBD00, 166)}}}),
          On(product, Started(), {{"denoise 50", {Denoise(50)}, kDenoise50}}, Reader::SonyListsAndPairs)};
}
// The colour cameras leave the conversion gain and black level to the
// family: not implemented, nothing written.
inline Camera FamilyDefaults(uint16_t product) {
  return On(product, Started(),
            {{"conversion gain", {Returns(E_NOTIMPL, ConversionGain(1))}, {}},
             {"black level", {Returns(E_NOTIMPL, BlackLevel(16))}, {}}});
}

}  // namespace vantrel::test::cases::sensor8176

// What the tests of the two lens cameras with the 6224 x 4168 sensor share:
// their writes read back in the documentation's notation ('B' a board
// register, written alone or as a pair of a list, 'K' the end of a pair
// list, 'L' a legacy start-up step, 'R' a FIFO reset, 'P' a pause), a
// camera opened at a resolution and pixel format, and the rows of their
// exposure.
#pragma once

#include <string>
#include <vector>

#include "models_group3/af_board_rows.h"
#include "models_group3/bridge_rows.h"
#include "models_group3/io_line_camera.h"

namespace vantrel::test {

inline std::vector<StampedRow> AfWrites(const CmosCamera& cam) { return PairListWrites(cam); }

// The value last written to board register `reg`, 0 for none.
inline uint16_t LastWrite(const CmosCamera& cam, uint16_t reg) {
  uint16_t value = 0;
  for (const StampedRow& r : AfWrites(cam))
    if (r.row.kind == 'B' && r.row.reg == reg) value = r.row.value;
  return value;
}

// A legacy start-up step.
constexpr sony::Row Legacy(uint16_t step) { return {'L', 0, step}; }

// Opened at resolution `res` with pixel format `format`, then started with
// the line time of full bandwidth, as a stream starts.
inline void StartedAt(CmosCamera& cam, uint32_t res, int32_t format = NX_PIXELFORMAT_RAW8) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, format));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
  cam.Clear();
}

// The writes of a start at resolution `res` with pixel format `format`
// from the first row of `expected` on (more may follow).
inline void ExpectAfStartUp(uint16_t product, uint32_t res, int32_t format, const sony::Rows& expected) {
  SCOPED_TRACE(testing::Message() << "res " << res << ", format " << format);
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, format));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  ExpectFromFirst(AfWrites(cam), expected, false);
}

// An exposure's one list: shutter, frame length, exposure and offset
// clocks and the burst's clocks.
inline sony::Rows AfExposureRows(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t o, uint64_t t) {
  return AfExposureList(0x0018, shs, vmax, e, o, t);
}

// An exposure of `micros` on a camera started at resolution `res` at 14.0
// frames a second (one frame per trigger): its writes are `rows`.
inline void ExpectAfExposure(uint16_t product, uint32_t res, uint32_t micros, const sony::Rows& rows) {
  SCOPED_TRACE(testing::Message() << "res " << res << ", " << micros << " us");
  CmosCamera cam(product);
  StartedAt(cam, res);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 140));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(micros));
  ExpectRows(AfWrites(cam), rows);
}

// The sensor woken and set up at every start.
inline const sony::Rows kAfWake = {Brd(0x0300, 2),    {'P', 0, 100},     Sen(0x0042, 0x00), Sen(0x0043, 0x00),
                                   Sen(0x0044, 0x00), Sen(0x0045, 0x00), Sen(0x01EE, 0x01), Sen(0x0000, 0x04),
                                   Sen(0x0003, 0x10), Sen(0x0051, 0x08), Sen(0x0113, 0x00), Sen(0x0007, 0x01)};

}  // namespace vantrel::test

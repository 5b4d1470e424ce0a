// What the group 2 camera tests share: a camera started at a resolution with
// its transcript cleared; the writes of a start-up, a stop, an option, a
// trigger-mode change or a camera operation compared with a transcript; and
// a rectangle compared edge by edge.
#pragma once

#include <functional>
#include <vector>

#include "support/board_rows.h"
#include "support/sony_bulk_camera.h"

namespace vantrel::test {

inline void Started(CmosCamera& cam, uint32_t res = 0) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  cam.Clear();
}

// The writes of a start at resolution `res` (the bring-up alone).
inline std::vector<StampedRow> StartWrites(uint16_t product, uint32_t res) {
  CmosCamera cam(product);
  EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StartCamera(res));
  return SonyWrites(cam);
}

// One operation of the camera and the writes it must make, alone.
struct WriteCase {
  const char* name;
  std::function<HRESULT(Cam&)> call;
  sony::Rows rows;
};
inline void ExpectWrites(CmosCamera& cam, const std::vector<WriteCase>& cases) {
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// The rows from the first one of `expected` on: with `whole` to the last,
// else `expected` may be followed by more.
inline void ExpectFromFirst(const std::vector<StampedRow>& rows, const sony::Rows& expected, bool whole = true) {
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == expected[0])) ++at;
  ASSERT_LT(at, rows.size()) << "no row " << expected[0];
  if (whole) {
    ExpectRows(std::vector<StampedRow>(rows.begin() + static_cast<long>(at), rows.end()), expected);
  } else {
    ExpectRows(rows, expected, &at);
  }
}

// A setting's writes from a camera in a given state: started at `res`, the
// options set in order, the speed level set; then only the call's writes
// are compared.
struct OptionValue {
  int32_t option, value;
};
struct SettingCase {
  const char* name;
  uint32_t res;
  std::vector<OptionValue> options;
  uint16_t speed;
  std::function<HRESULT(Cam&)> call;
  sony::Rows rows;
};
inline void ExpectSettingWrites(uint16_t product, const std::vector<SettingCase>& cases) {
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(product);
    Started(cam, c.res);
    for (const OptionValue& o : c.options) ASSERT_LE(0, Nerilux_put_Option(cam.handle, o.option, o.value));
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, c.speed));
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// The last rows of `rows` are `expected`.
inline void ExpectEndsWith(const std::vector<StampedRow>& rows, const sony::Rows& expected) {
  ASSERT_GE(rows.size(), expected.size());
  ExpectRows(std::vector<StampedRow>(rows.end() - static_cast<long>(expected.size()), rows.end()), expected);
}

// Opens the camera (when it is not yet), starts it at resolution `res` and
// compares the start's writes from the first row of `expected` on: with
// `whole` to the last.
inline void ExpectStartUp(CmosCamera& cam, const sony::Rows& expected, uint32_t res = 0, bool whole = true) {
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  ExpectFromFirst(SonyWrites(cam), expected, whole);
}

// The writes of a stop, all of them.
inline void ExpectStop(CmosCamera& cam, const sony::Rows& expected) {
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectRows(SonyWrites(cam), expected);
}

// One value of an option set through the export and the writes it makes.
struct OptionCase {
  int32_t value;
  sony::Rows rows;
};
inline void ExpectOptionWrites(CmosCamera& cam, uint32_t option, const std::vector<OptionCase>& cases) {
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "option 0x" << std::hex << option << " = " << std::dec << c.value);
    cam.Clear();
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, option, c.value));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// The line time (board register 0x0700) written last, 0 for none.
inline uint16_t LastLineTime(const CmosCamera& cam) {
  uint16_t line = 0;
  for (const StampedRow& r : SonyWrites(cam))
    if (r.row.kind == 'B' && r.row.reg == 0x0700) line = r.row.value;
  return line;
}

// A speed level on a row at a resolution and pixel format, and the line
// time (board register 0x0700) it writes last.
struct LineTimeCase {
  uint16_t product;
  uint32_t res;
  uint8_t format;
  uint16_t speed;
  uint16_t line;
};
// Each case on a started camera of its own: `apply` sets the speed level;
// `more`, when given, checks what else follows for case i.
inline void ExpectLineTimes(const std::vector<LineTimeCase>& cases,
                            const std::function<void(CmosCamera&, uint16_t)>& apply,
                            const std::function<void(CmosCamera&, size_t)>& more = nullptr) {
  for (size_t i = 0; i < cases.size(); ++i) {
    const LineTimeCase& c = cases[i];
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " res " << c.res << " speed " << c.speed);
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    apply(cam, c.speed);
    EXPECT_EQ(c.line, LastLineTime(cam));
    if (more) more(cam, i);
  }
}

// The model's writes for a trigger-mode change to `mode`, which the camera
// object stores before it calls the model.
inline void ExpectTriggerModeWrites(CmosCamera& cam, uint8_t mode, const sony::Rows& expected) {
  SCOPED_TRACE(testing::Message() << "trigger mode " << int{mode});
  cam.Clear();
  cam.Dev().triggerMode = mode;
  cam.Dev().SetTriggerMode();
  ExpectRows(SonyWrites(cam), expected);
}

// The camera's window rule applied to `in` at resolution `res`.
inline void ExpectNormalized(uint16_t product, uint32_t res, const RECT& in, const RECT& out) {
  SCOPED_TRACE(testing::Message() << "res " << res << ": " << in.left << ", " << in.top << ", " << in.right << ", "
                                  << in.bottom);
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  RECT r = in;
  EXPECT_EQ(S_OK, cam.Dev().NormalizeRoi(&r));
  EXPECT_EQ(out.left, r.left);
  EXPECT_EQ(out.top, r.top);
  EXPECT_EQ(out.right, r.right);
  EXPECT_EQ(out.bottom, r.bottom);
}

// Opened (not started) at resolution `res` with pixel format `format`.
inline void OpenedAt(CmosCamera& cam, uint32_t res, int32_t format) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, format));  // S_FALSE: already so
}

// The window `rect` written on a camera started at resolution `res` (with
// pixel format `format` when it is not negative): the writes begin with
// `rows`.
inline void ExpectWindowWrites(uint16_t product, uint32_t res, const RECT& rect, const sony::Rows& rows,
                               int32_t format = -1) {
  SCOPED_TRACE(testing::Message() << "res " << res << ": " << rect.left << ", " << rect.top << ", " << rect.right
                                  << ", " << rect.bottom);
  CmosCamera cam(product);
  if (format >= 0) OpenedAt(cam, res, format);
  Started(cam, res);
  cam.Dev().WriteRoi(&rect);
  ExpectFromFirst(SonyWrites(cam), rows, false);
}

// A speed level on a row of the catalogue at a resolution and pixel format,
// and the line length it sets.
struct LineCase {
  uint16_t product;
  uint32_t res;
  int32_t format;
  uint16_t level, line;
};
// Each case on a camera of its own, the speed's writes as `rows` lists them
// for the line length.
inline void ExpectLineLengths(const std::vector<LineCase>& cases, const std::function<sony::Rows(uint16_t)>& rows) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << ", res " << c.res << ", format " << c.format
                                    << ", level " << c.level);
    CmosCamera cam(c.product);
    OpenedAt(cam, c.res, c.format);
    ExpectWrites(cam, {{"speed", [&c](Cam& d) { return d.SetSpeed(c.level); }, rows(c.line)}});
  }
}

// The open read the chip register first and the FPGA version register
// last, and the camera reports the version it kept.
inline void ExpectOpenReads(const CmosCamera& cam, uint16_t chipRegister, uint16_t versionRegister, uint16_t version) {
  const std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(chipRegister, reads.front());
  EXPECT_EQ(versionRegister, reads.back());
  uint16_t kept = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&kept));
  EXPECT_EQ(version, kept);
}

// A camera of `product` opened: the open read the chip register and the
// version word (whose value it keeps as the FPGA version), and its
// capabilities are `caps` beside the two the board's version and the
// catalogue add (0x30000).
inline void ExpectOpenedWithCaps(uint16_t product, uint16_t chipRegister, uint16_t versionRegister, uint32_t caps) {
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  uint16_t word = 0;
  ASSERT_EQ(S_OK, cam.Dev().bReadReg(versionRegister, &word));
  ExpectOpenReads(cam, chipRegister, versionRegister, word);
  EXPECT_EQ(caps, cam.Dev().GetCaps() & ~0x30000u);
}

// A trigger count on a started camera of the I/O-line boards, after the
// trigger option (1 software, 2 external, 3 external with software) and,
// when `source` is not negative, the trigger source;
// `writes` reads the writes back.
struct TriggerCountCase {
  const char* name;
  int32_t mode;
  int32_t source;
  uint16_t count;
  sony::Rows rows;
};
inline void ExpectTriggerCounts(uint16_t product, const std::vector<TriggerCountCase>& cases,
                                const std::function<std::vector<StampedRow>(const CmosCamera&)>& writes = SonyWrites) {
  constexpr uint32_t kTriggerSourceCode = 14;  // I/O-control code of the trigger source
  for (const TriggerCountCase& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(product);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, c.mode));
    int32_t out = 0;
    if (c.source >= 0) {
      ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kTriggerSourceCode, c.source, &out));
    }
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().Trigger(c.count));
    ExpectRows(writes(cam), c.rows);
  }
}

// An exposure on a started camera at full readout, at the speed level
// `speed` when it is not negative and the precise frame rate `rate` (0.1
// frames a second) when it is not 0, and the writes it makes.
struct ExposureCase {
  const char* name;
  uint32_t rate;
  uint32_t micros;
  sony::Rows rows;
};
inline void ExpectExposureWrites(uint16_t product, int32_t speed, const std::vector<ExposureCase>& cases) {
  for (const ExposureCase& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(product);
    Started(cam, 0);
    if (speed >= 0) {
      ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, static_cast<uint16_t>(speed)));
    }
    if (c.rate) {
      ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, c.rate));
    }
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

}  // namespace vantrel::test

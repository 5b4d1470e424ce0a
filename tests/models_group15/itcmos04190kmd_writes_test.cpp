// ITCMOS04190KMD's writes read from its documentation, apart from the
// model's code: the monochrome 2048 x 2048 sensor (chip 0x1200 at board
// register 0xFF00) on the uncooled board whose converters train at every
// start and at each switch between the 11-bit formats (RAW8, RAW11,
// HDR11HL) and the 12-bit ones; lines of 330 (11-bit) or 560 ticks of 50
// MHz and the speed's extra; hardware bulk records ('K' ends a request),
// single writes, pair lists ('L'), the stream's pause ('Z'). On a started
// camera of the USB 3 row at speed 3 (a line extra of 4) unless a case says
// otherwise; the simulated EEPROM holds the calibration block (0x30 to
// 0x3F) and the temperature record (slope 3600, offset 3000).
#include <algorithm>

#include "base/trace.h"
#include "models_group13/converter_training_rows.h"
#include "models_group15/trained_io_rows.h"
#include "support/debug_capture.h"
#include "support/sony_bulk_camera.h"

namespace vantrel::test::cases {
namespace itcmos04190kmd_writes_test {
using namespace convertertraining;  // NOLINT: the shared rows

using namespace trainedio;

constexpr uint16_t kUsb3 = 0x149F;
const char kSuite[] = "Itcmos04190kmdWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k11 = NX_PIXELFORMAT_RAW11, k12 = NX_PIXELFORMAT_RAW12;
constexpr int64_t kNoReading = int64_t{1} << 32 | 0x8007001Fu;  // the temperature's refused read
constexpr Row kPause = {'Z', 0, 1};

// t us of 50 ticks at a line of L ticks: lines t 50 / L + 0.5 (at least 1),
// the rest P = L (2060 - lines) (one line from 2060 on) twice.
Rows Exposure(uint32_t t, uint32_t line) {
  const uint64_t ticks = uint64_t{t} * 50;
  uint32_t lines = static_cast<uint32_t>(double(ticks) / line + 0.5);
  if (!lines) lines = 1;
  const uint32_t p = line * (lines < 2060 ? 2060 - lines : 1);
  return {B(0x1F05, Hi(lines)),
          B(0x1F06, Lo(lines)),
          B(0xEC05, static_cast<uint16_t>(ticks >> 32)),
          B(0xEC06, Lo(ticks >> 16)),
          B(0xEC10, Lo(ticks)),
          B(0xEC24, 0),
          B(0xEC0C, Hi(p)),
          B(0xEC25, Lo(p)),
          B(0xEC30, Hi(p)),
          B(0xEC31, Lo(p)),
          kBulk};
}

std::vector<Step> Started(int64_t format = k8) { return trainedio::Started(0, format); }

const bool kAdded = AddCases({
    // The calibration block one byte a register, the sample width, the
    // 11-bit group's set-up and its training.
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"8 bits",
              {Start(0)},
              Join<Row>({{B(0x1F30, 0x30), B(0x1F31, 0x31), B(0x1F32, 0x32), B(0x1F33, 0x33), B(0x1F34, 0x34),
                          B(0x1F35, 0x35), B(0x1F36, 0x36), B(0x1F37, 0x37), B(0x1F38, 0x38), B(0x1F39, 0x39),
                          B(0x1F3A, 0x3A), B(0x1F3B, 0x3B), B(0x1F3C, 0x3C), B(0x1F3D, 0x3D), B(0x1F3E, 0x3E),
                          B(0x1F3F, 0x3F), B(0x0200, 0)},
                         Training(kEleven)}),
              Match::Within}})}},
    {kSuite,
     "Exposure",
     // 10 us = 500 ticks on a line of 330 + 4: one line, the rest 334 x
     // 2059 = 687,706; at 12 bits 10 ms on 560 + 4: 887 lines.
     {Lists(kUsb3, Started(), {{"11-bit group", {ExpoTime(10)}, Exposure(10, 334)}}),
      Lists(kUsb3, Started(k12), {{"12-bit group", {ExpoTime(10000)}, Exposure(10000, 564)}})}},
    // A change across the groups trains the converters again with the
    // other group's words; within a group it does not.
    {kSuite,
     "ReadoutGroups",
     {Lists(kUsb3, Started(),
            {{"RAW8 to RAW12",
              {PixelFormat(k12)},
              Join<Row>({{kPause}, Training(kTwelve), {B(0xEC69, 0), B(0x1002, 0x29E6), B(0x1000, 0x7503), kBulk}}),
              Match::Within},
             {"RAW12 to RAW8",
              {PixelFormat(k8)},
              Join<Row>({{kPause, B(0x0C00, 0), B(0x0F00, 0), B(0xEC69, 0), kBulk}, Training(kEleven)}),
              Match::Within},
             {"RAW8 to RAW11", {PixelFormat(k11)}, {kPause, B(0x0C00, 0)}, Match::Leading}})}},
    {kSuite,
     "Controls",
     {Lists(kUsb3, Started(),
            {
                // K x 1.28; in the 11-bit group B x 3.33.
                {"HDR factors", {HdrKb(1000, 100)}, {B(0x1F0C, 1280), B(0x1F0D, 333), kList}},
                {"capabilities", {Caps(0x3000442B)}, {}},
            }),
      Lists(kUsb3, Started(k12),
            {{"HDR factors, 12 bits", {HdrKb(1000, 100)}, {B(0x1F0C, 1280), B(0x1F0D, 100), kList}}})}},
    // 3600 x 1000 / 1000 - 3000 = 600 from the record at 92; a refused read
    // is reported.
    {kSuite,
     "Temperature",
     {Lists(kUsb3, Started(),
            {{"60.0", {SetRegister(0x1110, 1000), Clear(), Temperature(600)}, {Q(0x1110), Q(0x1110)}},
             {"refused", {FailWrites(0x1110, 2), Temperature(kNoReading)}, {Q(0x1110), Q(0x1110)}}})}},
});

// Columns to 16, rows to 4, at least 128 x 16.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                    {kUsb3, 0, {10, 10, 20, 20}, {0, 8, 128, 24}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

// A link that trains at the start but never at a switch across the groups:
// the switch stops at the failed training (no window after it), traces its
// 0x8007001F, and still lets the stream go on.
TEST(Itcmos04190kmdTraining, AFailedSwitchIsTracedAndTheStreamGoesOn) {
  CmosCamera cam(kUsb3);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  // Every state read of the ten trainings refused (each transfer tried
  // twice).
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0x1F01, 40));
  cam.Clear();
  DebugCapture capture;
  UpdateLogFlags(0, kLogError);
  PlBase& pl = *cam.Impl()->pl;
  const uint8_t previous = pl.pixelFormat;
  pl.pixelFormat = NX_PIXELFORMAT_RAW12;
  cam.Dev().SetPixelFormat(previous);
  UpdateLogFlags(kLogError, 0);
  const std::vector<std::string> messages = capture.messages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), "InitAdcTrainingState: train state timeout, 0"),
            messages.end());
  EXPECT_NE(std::find(messages.begin(), messages.end(), "SetPixelFormat: 0x8007001f"), messages.end());
  bool window = false, resumed = false;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && r.index == 0x0800) window = true;
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x89) resumed = r.value == 0;
  }
  EXPECT_FALSE(window);
  EXPECT_TRUE(resumed);
  cam.Api()->StopCamera();
}

}  // namespace itcmos04190kmd_writes_test
}  // namespace vantrel::test::cases

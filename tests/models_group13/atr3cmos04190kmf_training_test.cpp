// ATR3CMOS04190KMF's converter training, at a start and at a switch from an
// 11-bit to a 12-bit format, on boards whose converters train at once,
// after answering busy, at the third training, or never: each training a
// strobe of 0x1F02, 10 ms and the state read from 0x1F01 (two transfers);
// the sensor's 0x1001 = 0x3B32 and 2 ms once the state answers; from the
// second failed training on the retry strobe 0x1F0A, 2 ms and a strobe;
// trained, 0x1F03 = 1. After ten trainings the start fails with 0x8007001F
// before the window or the stream, and the switch leaves the window alone
// but still sets the sample width and lets the stream go on.
#include <algorithm>

#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos04190kmf_training_test {

constexpr uint16_t kUsb3 = 0x14A5;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

// The training's own writes and state reads (single writes; the set-up
// words travel as bulk records and are left out), the window's width, the
// stream's start, the sample width and the stream's pause ('Z').
std::vector<StampedRow> TrainingRows(const CmosCamera& cam) {
  constexpr uint16_t kRegs[] = {0x1F02, 0x1F0A, 0x1001, 0x1F03, 0x0800, 0xEE00, 0x0200};
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && std::find(std::begin(kRegs), std::end(kRegs), r.index) != std::end(kRegs))
      out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && (r.requestType & 0x80) && r.index == 0x1F01)
      out.push_back({{'Q', 0x1F01, 0}, r.timeUs});
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x89) out.push_back({{'Z', 0, r.value}, r.timeUs});
  }
  return out;
}
bool Wrote(const std::vector<StampedRow>& rows, uint16_t reg) {
  return std::any_of(rows.begin(), rows.end(),
                     [reg](const StampedRow& r) { return r.row.kind == 'B' && r.row.reg == reg; });
}

TEST(Atr3cmos04190kmfTraining, AtStartAndAtEachAdcModeChange) {
  const sony::Row read = {'Q', 0x1F01, 0};
  const sony::Rows train = {{'B', 0x1F02, 1}, {'P', 0, 10}, read, read};
  const sony::Rows retry = {{'B', 0x1F0A, 1}, {'P', 0, 2}, {'B', 0x1F02, 1}};
  const sony::Rows trained = {{'B', 0x1001, 0x3B32}, {'P', 0, 2}, {'B', 0x1F03, 1}};
  sony::Rows never = train;
  for (int attempt = 2; attempt <= 10; ++attempt) never = Join({never, attempt > 2 ? retry : sony::Rows{}, train});
  const struct {
    const char* name;
    uint8_t attempts, busyReads;
    HRESULT result;
    sony::Rows rows;
  } cases[] = {
      {"at once", 1, 0, S_OK, Join({train, trained})},
      // Busy (1) to both transfers of the first read: 0x1001 written, then
      // trained (3) at the second read.
      {"busy, then trained", 1, 2, S_OK,
       Join({train, {{'B', 0x1001, 0x3B32}, {'P', 0, 2}, read, read, {'B', 0x1F03, 1}}})},
      {"at the third training", 3, 0, S_OK, Join({train, train, retry, train, trained})},
      {"never", VSIM_TRAIN_NEVER, 0, kTimeout, never},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint8_t attempts, busy;
    attempts = c.attempts;
    busy = c.busyReads;
    const auto configure = [](VsimConfig& v) {
      v.trainAttempts = attempts;
      v.trainBusyReads = busy;
    };
    {
      SCOPED_TRACE("start");
      CmosCamera cam(kUsb3, configure);
      ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
      ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
      cam.Clear();
      EXPECT_EQ(c.result, cam.Api()->StartCamera(0));
      const std::vector<StampedRow> rows = TrainingRows(cam);
      ExpectFromFirst(rows, c.rows, false);
      // A failed training starts nothing: no window, no stream.
      EXPECT_EQ(c.result == S_OK, Wrote(rows, 0x0800));
      EXPECT_EQ(c.result == S_OK, Wrote(rows, 0xEE00));
      cam.Api()->StopCamera();
    }
    {
      SCOPED_TRACE("RAW8 to RAW12");
      CmosCamera cam(kUsb3, configure);
      ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
      cam.Impl()->pl->pixelFormat = NX_PIXELFORMAT_RAW12;
      cam.Clear();
      cam.Dev().SetPixelFormat(NX_PIXELFORMAT_RAW8);
      const std::vector<StampedRow> rows = TrainingRows(cam);
      ExpectFromFirst(rows, c.rows, false);
      EXPECT_EQ(c.result == S_OK, Wrote(rows, 0x0800));
      // The switch goes on: the sample width, the stream going again.
      EXPECT_TRUE(Wrote(rows, 0x0200));
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ('Z', rows.back().row.kind);
      EXPECT_EQ(0, rows.back().row.value);
    }
  }
}

}  // namespace atr3cmos04190kmf_training_test
}  // namespace vantrel::test

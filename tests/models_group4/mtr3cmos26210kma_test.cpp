// MTR3CMOS26210KMA on a simulated board: the link training of every start
// (one request, then up to ten reads of its state) trained at once, after
// busy reads, and never; and the sensor's 16-bit registers the simulator
// takes from the board's window.
#include <algorithm>

#include "models_group3/bridge_rows.h"
#include "usb/io_usb.h"

namespace vantrel::test {
namespace mtr3cmos26210kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x151C;
constexpr uint16_t kTrainState = 0x1F12;

// The board's writes, and each transfer that reads the training state ('Q').
std::vector<StampedRow> Writes(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0x22))
      out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && (r.requestType & 0x80) && r.index == kTrainState)
      out.push_back({{'Q', kTrainState, 0}, r.timeUs});
  }
  return out;
}

size_t StateReads(const std::vector<StampedRow>& rows) {
  return static_cast<size_t>(
      std::count_if(rows.begin(), rows.end(), [](const StampedRow& r) { return r.row.kind == 'Q'; }));
}

HRESULT StartOnce(CmosCamera& cam) {
  EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  return cam.Api()->StartCamera(0);
}

// The open reads the version byte (56 here: the board's share of the
// capabilities) and keeps the version word of 0xFE00 as the FPGA version.
TEST(Mtr3cmos26210kma, CapabilitiesAndVersion) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(0x30020003u, cam.Dev().GetCaps());
  uint16_t version = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  EXPECT_EQ(0x0100, version);
}

// Trained at once, busy (reading 0) for two reads, and never: the start
// fails with 0x8007001F after ten reads, before the training is ended or
// the window written. Every start trains anew.
TEST(Mtr3cmos26210kma, LinkTrainingAtEveryStart) {
  size_t perRead = 0;
  {
    CmosCamera cam(kUsb3Row);
    ASSERT_EQ(S_OK, StartOnce(cam));
    perRead = StateReads(Writes(cam));
    ASSERT_GT(perRead, 0u);
    cam.Api()->StopCamera();
  }
  const struct {
    const char* name;
    uint8_t attempts;
    uint8_t busyTransfers;
    HRESULT result;
    size_t reads;
  } cases[] = {
      {"busy for two reads", 1, static_cast<uint8_t>(2 * perRead), S_OK, 3},
      {"never", VSIM_TRAIN_NEVER, 0, static_cast<HRESULT>(0x8007001F), 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint8_t attempts, busy;
    attempts = c.attempts;
    busy = c.busyTransfers;
    CmosCamera cam(kUsb3Row, [](VsimConfig& v) {
      v.trainAttempts = attempts;
      v.trainBusyReads = busy;
    });
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start);
      EXPECT_EQ(c.result, StartOnce(cam));
      const std::vector<StampedRow> rows = Writes(cam);
      EXPECT_EQ(c.reads * perRead, StateReads(rows));
      const bool ended = std::any_of(rows.begin(), rows.end(), [](const StampedRow& r) {
        return r.row == sony::Row{'B', 0x1F11, 0};
      });
      EXPECT_EQ(c.result >= 0, ended);
      cam.Api()->StopCamera();
    }
  }
}

// Trigger source 4 goes to the sensor too (its control register with 0x20,
// between them 10 ms), then to the I/O unit; in a trigger mode under it an
// exposure writes nothing.
TEST(Mtr3cmos26210kma, TriggerSourceFourLeavesTheExposure) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, StartOnce(cam));
  auto* io = dynamic_cast<CIoUsb*>(&cam.Dev());
  ASSERT_NE(nullptr, io);
  cam.Clear();
  EXPECT_EQ(S_OK, io->SetTriggerSource(4));
  ExpectRows(SonyWrites(cam), {Brd(0x10C0, 0x83C), Brd(0x10C0, 0x83D), kBulk, Brd(0xEC01, 4)});
  cam.Dev().triggerMode = 1;
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(1000));
  EXPECT_TRUE(SonyWrites(cam).empty());
  cam.Api()->StopCamera();
}

// The sample width sampled by 2 in video mode: the frame memory held, the
// sensor's and the board's depth (3 for 12 bits) between the control
// register's values of video mode, which leave it at 0x8AD.
TEST(Mtr3cmos26210kma, PixelFormatBetweenTheControlValues) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), 0);
  cam.Clear();
  cam.Dev().SetPixelFormat(NX_PIXELFORMAT_RAW12);
  const std::vector<StampedRow> rows = SonyWrites(cam);
  size_t at = 0;
  ExpectRows(rows,
             {Brd(0xB200, 1),
              {'P', 0, 1},
              {'R', 0, 0},
              {'P', 0, 1},
              Brd(0x10C0, 0x88C),
              Brd(0x10C1, 0xC800),
              Brd(0x0200, 3),
              Brd(0x10C0, 0x8AD)},
             &at);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ((sony::Row{'B', 0xB200, 0}), rows.back().row);
  cam.Api()->StopCamera();
}

// The simulator keeps the sensor's registers whole: the start-up's
// whole-frame row end 0x13FF reaches sensor register 0x102.
TEST(Mtr3cmos26210kma, SensorRegistersAreSixteenBits) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, StartOnce(cam));
  bool seen = false;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_SENSOR && r.index == 0x102 && r.value == 0x13FF) seen = true;
  EXPECT_TRUE(seen);
  cam.Api()->StopCamera();
}

}  // namespace mtr3cmos26210kma_test
}  // namespace vantrel::test

// MTR3CMOS25940KPA on a simulated board: where the colour camera differs
// from its monochrome twin: its capabilities, readout programs and window
// written one register at a time (a failure ends only its list), the
// on-board processor set up at every start (whose result the start
// returns), and a start step that switches the stream on after a failed
// flush; its rows answer under both pairs of product identifiers, and its
// frames carry the focus statistics too.
#include <vector>

#include "models/group03/catalogue_rows.h"
#include "models_group3/af_6224_camera.h"

namespace vantrel::test {
namespace mtr3cmos25940kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x152B, kUsb2Row = 0x152C, kSecondUsb3Row = 0x153F, kSecondUsb2Row = 0x1540;
constexpr uint16_t kMonoRow = 0x1537;

// The binned-2 readout's window, 3104 x 2084, one write at a time.
// clang-format off
const sony::Rows kBinned2Window = {Sen(0x0008, 25),  Sen(0x0009, 0),   Sen(0x000A, 0x4C), Sen(0x000B, 0x08),
                                   Brd(0xA200, 776), Brd(0xA400, 2084), Brd(0xA600, 2),    Brd(0xA800, 23)};
// clang-format on
// The board's processor: on, gamma, Bayer code 1, demosaic 1.
const sony::Rows kProcessor = {Brd(0xF200, 1), Brd(0xFA00, 1), Brd(0xF400, 1), Brd(0xF600, 1)};

// Each of the four rows opens the colour camera, with the board's white
// balance and matrix switched on and the processor set up at the start.
TEST(Mtr3cmos25940kpa, StartUpOnEveryRow) {
  for (uint16_t product : {kUsb3Row, kUsb2Row, kSecondUsb3Row, kSecondUsb2Row}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    // clang-format off
    ExpectFromFirst(AfWrites(cam),
                    Join({{Brd(0xFC00, 1), Brd(0xF800, 1)},
                          kAfWake,
                          {Brd(0x0200, 0), Brd(0x2000, 2), Sen(0x0001, 0x05), Brd(0x5A00, 0x0203), Brd(0x5C00, 8336),
                           Brd(0x5E00, 0)},
                          kBinned2Window,
                          {{'P', 0, 10}},
                          kProcessor}));
    // clang-format on
  }
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos25940kpa"));
}

// The full readout's lists, one write at a time, then the window.
TEST(Mtr3cmos25940kpa, FullReadoutOneWriteAtATime) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  // clang-format off
  ExpectFromFirst(AfWrites(cam),
                  {Brd(0x0200, 0), Sen(0x0001, 0x00), Brd(0x2000, 1), Sen(0x0002, 0x54), Sen(0x000E, 0x18),
                   Sen(0x0027, 0x06), Sen(0x0028, 0x00), Brd(0x5A00, 0x0506), Brd(0x5C00, 29176), Brd(0x5E00, 0),
                   Sen(0x0008, 25), Sen(0x0009, 0), Sen(0x000A, 0x70), Sen(0x000B, 0x10), Brd(0xA200, 1556),
                   Brd(0xA400, 4168), Brd(0xA600, 5), Brd(0xA800, 43)},
                  false);
  // clang-format on
}

// A failing write inside the binned readout's list leaves the rest of that
// list unwritten, but the window is written and the start goes on.
TEST(Mtr3cmos25940kpa, FailedReadoutWriteEndsOnlyItsList) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  cam.Clear();
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0x2000, 1));
  EXPECT_EQ(S_OK, cam.Api()->StartCamera(1));
  const std::vector<StampedRow> rows = AfWrites(cam);
  for (const StampedRow& r : rows) EXPECT_FALSE(r.row == Sen(0x0001, 0x05)) << "the list went on";
  ExpectFromFirst(rows, Join({{Brd(0x5A00, 0x0203), Brd(0x5C00, 8336), Brd(0x5E00, 0)}, kBinned2Window}), false);
}

// The start returns the processor set-up's result.
TEST(Mtr3cmos25940kpa, StartUpReturnsTheProcessorSetUp) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0xF600, 1));
  EXPECT_GT(0, cam.Api()->StartCamera(0));
}

// In video mode a failed flush ends the colour camera's gate writes, but
// the stream is switched on all the same and that write's result is
// returned; the monochrome camera stops at the failure.
TEST(Mtr3cmos25940kpa, StartStepAfterAFailedFlush) {
  struct Case {
    uint16_t product;
    bool switchedOn;
  };
  for (const Case& c : {Case{kUsb3Row, true}, Case{kMonoRow, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    CmosCamera cam(c.product);
    StartedAt(cam, 0);
    ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0xB200, 1));
    const HRESULT hr = cam.Dev().StartStep();
    bool on = false, gate = false;
    for (const StampedRow& r : AfWrites(cam)) {
      on = on || r.row == Brd(0xEE00, 1);
      gate = gate || r.row.reg == 0x0A00;
    }
    EXPECT_FALSE(gate);
    EXPECT_EQ(c.switchedOn, on);
    if (c.switchedOn) {
      EXPECT_EQ(S_OK, hr);
    } else {
      EXPECT_GT(0, hr);
    }
  }
}

// Reload and the software look-up table, and 0x20000 from the version byte
// 56; no mixed trigger.
TEST(Mtr3cmos25940kpa, Capabilities) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(0x20005u, cam.Dev().GetCaps());
  CmosCamera old(kUsb3Row, [](VsimConfig& c) { c.fpgaVersion = 55; });
  ASSERT_EQ(S_OK, old.Impl()->EnsureOpen());
  EXPECT_EQ(0x5u, old.Dev().GetCaps());
}

// The colour camera shares the exposure and the gain of its twin.
TEST(Mtr3cmos25940kpa, ExposureAndGainAsTheTwin) {
  ExpectAfExposure(kSecondUsb3Row, 0, 1000, AfExposureRows(2113, 4286, 72000, 5071200, 10212000));
  CmosCamera cam(kSecondUsb3Row);
  StartedAt(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, 0));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(800));
  ExpectRows(AfWrites(cam), {Sen(0x0030, 0x00), Sen(0x0031, 0x0E), Sen(0x0032, 0x00), Sen(0x0033, 0x0E),
                             Sen(0x002F, 0x10), Sen(0x004F, 0x04), kBulk});
}

}  // namespace mtr3cmos25940kpa_test
}  // namespace vantrel::test

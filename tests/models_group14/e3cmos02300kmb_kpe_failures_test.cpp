// E3CMOS02300KMB and E3CMOS02300KPE when a board write fails: which of
// their sequences end at the failure and which go on. The mono start-up
// returns a failed gate write, the colour one goes on to the fan; the
// mono window's board columns follow a failed sensor row; the stop of
// either switches the fan off whatever the standby write did.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos02300kmb_kpe_failures_test {

using namespace pages;  // NOLINT: the bridge's page rows

constexpr uint16_t kMb = 0x119C, kPe = 0x1009;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu), kDone = 0;
const char kSuite[] = "E3cmos02300kmbKpeFailures";

// The shutter program: the hold, SHS in two bytes, VMAX in two words.
Rows Shutter(uint16_t shs, uint32_t vmax) {
  return {Pg(0x020C, 1),         Pg(0x029A, shs & 0xFF),   Pg(0x029B, (shs >> 8) & 0x0F),
          B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF), Pg(0x020C, 0)};
}

// Prepared in video mode, not started: the start is the check.
Camera Unstarted(uint16_t product, std::vector<Check> checks) {
  return {product, group14::BeforeStart(0, NX_PIXELFORMAT_RAW8, true), std::move(checks), Reader::ListsAndFpga};
}
Camera Started(uint16_t product, std::vector<Check> checks) {
  return group14::StartedAt(product, 0, NX_PIXELFORMAT_RAW8, Reader::ListsAndFpga, std::move(checks));
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUpGate",
     // The warm-up's first gate write refused: the mono start-up ends with
     // it, after the sensor left standby and took 10,000 us (line 370: 2024
     // lines, frame 2034), without the fan; the colour one (line 480: 1035
     // lines of 1260) waits, closes the gate, opens it again and switches
     // the fan on.
     {Unstarted(kMb, {{"mono", {FailWrites(0x0A00, 1), Returns(kFailed, Start(0))},
                       Join<Row>({{Pg(0x0200, 0), P(25)}, Shutter(10, 2034)}), Match::FromFirst}}),
      Unstarted(kPe, {{"colour", {FailWrites(0x0A00, 1), Returns(kDone, Start(0))},
                       Join<Row>({{Pg(0x0200, 0), P(25)}, Shutter(225, 1260), {P(600)}, Gate(0), Gate(0xFFFF),
                                  {B(0x0C00, 1)}}),
                       Match::FromFirst}})}},
    {kSuite, "MonoWindowRows",
     // 240 x 100 at (80, 100): the window's first sensor row refused ends
     // its rows, yet the board's 30 columns from 11 follow, then the
     // speed's line 370 and the exposure (10,000 us: 2024 lines, frame 2034).
     {Started(kMb, {{"first row fails", {FailWrites(0x1003, 1), WriteRoi(80, 100, 320, 200)},
                     Join<Row>({{B(0xA200, 30), B(0xA600, 11), B(0x8000, 370)}, Shutter(10, 2034)})}})}},
    {kSuite, "StopGoesOn",
     // The standby write refused: the gate closed before it, the fan off after it.
     {Started(kMb, {{"mono", {FailWrites(0x1002, 1), Stop()}, {B(0x0A00, 0), B(0x0A00, 0), B(0x0C00, 0)},
                     Match::Leading}}),
      Started(kPe, {{"colour", {FailWrites(0x1002, 1), Stop()}, {B(0x0A00, 0), B(0x0A00, 0), B(0x0C00, 0)},
                     Match::Leading}})}},
});
// clang-format on

}  // namespace e3cmos02300kmb_kpe_failures_test
}  // namespace vantrel::test::cases

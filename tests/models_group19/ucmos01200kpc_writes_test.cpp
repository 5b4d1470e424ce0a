// The writes of UCMOS01200KPC (0x1238), read from its documentation apart
// from the model's code: a 1280 x 960 sensor of 8-bit values at 16-bit
// registers behind the C2630 bridge on USB 2.0 alone, without a chip check;
// default speed 2, exposure 10,000 us, gain 100 %. L = 6000, 3000, 1900 by
// speed; the exposure k = (48 t + L / 2) / L (at least 6, halved to 12 bits
// with the written line Lw doubled) in 0x3E01/0x3E02, the frame V = k + 6
// past 994 (else 1000) in 0x320E/0x320F. Its sensor list is known only in
// part ('U').
#include "models_group19/bridge_list_rows.h"

namespace vantrel::test::cases {
namespace ucmos01200kpc_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows
using namespace bridgelist;    // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1238;
const char kSuite[] = "Ucmos01200kpcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001F);

// The reset, 10 ms, loop F (121 pairs, 6 known), loop G, loop H.
const Rows kLoops = {S(0x0103, 1),    P(10),           S(0x0103, 1), S(0x0100, 0),    S(0x3621, 0x28), S(0x3622, 2),
                     {'U', 0, 0},     S(0x3639, 9),    S(0x0100, 1), S(0x3039, 0x45), S(0x303A, 0x60), P(10),
                     S(0x3D01, 1),    S(0x3D08, 3),    S(0x3640, 0), S(0x3641, 0),    S(0x3E03, 3),    S(0x3221, 0),
                     S(0x3900, 0xD5), S(0x3902, 0x45), S(0x3907, 0), S(0x3908, 0)};
// The line length L in 0x320C/0x320D.
Rows Line(uint16_t line) { return {S(0x320C, line >> 8), S(0x320D, line & 0xFF)}; }
// The exposure's table: k, then V.
Rows Exposure(uint16_t k, uint16_t v) {
  return {S(0x3E01, k >> 4 & 0xFF), S(0x3E02, (k & 0xF) << 4), S(0x320E, v >> 8), S(0x320F, v & 0xFF)};
}
// The output of w + 8 x h + 8 and its offsets.
Rows Output(uint16_t w, uint16_t h) {
  return {S(0x3208, (w + 8) >> 8),
          S(0x3209, (w + 8) & 0xFF),
          S(0x320A, (h + 8) >> 8),
          S(0x320B, (h + 8) & 0xFF),
          S(0x3210, 0),
          S(0x3211, 0),
          S(0x3212, 0),
          S(0x3213, 0)};
}
// G0 w, G1 4, G2 h, G3 4, G4 Lw, G5 Lw - w - 8, G6 h + 48, 40, 3, 500, 516,
// 10000, 10016; the high parts cut.
Rows Record(uint16_t w, uint16_t h, uint16_t lw) {
  return GeometryRows({{w, 4, h, 4, lw, uint16_t(lw - w - 8), uint16_t(h + 48), 40, 3, 500, 516, 10000, 10016}}, true);
}

// Speed 2 again: L 1900; 10 ms is (480000 + 950) / 1900 = 253.1: 253, V
// 1000; the line already written.
Rows Init(uint16_t w, uint16_t h) {
  return Join<Row>({Format(w, h),
                    StartList(1),
                    kLoops,
                    Line(1900),
                    Exposure(253, 1000),
                    Output(w, h),
                    Record(w, h, 1900),
                    {S(0x3228, 0)}});
}

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(kPid, 1, Init(1280, 720)), BridgeStartUp(kPid, 0, Init(1280, 960))}},
    {kSuite,
     "Speed",
     {{kPid,
       Started(0),
       {// 6000 = 0x1770 and 10 ms again: (480000 + 3000) / 6000 = 80.5: 80.
        {"0", {Speed(0)}, Join<Row>({Line(6000), Exposure(80, 1000)})},
        {"1", {SetSpeed(1)}, Line(3000)},
        {"2", {SetSpeed(2)}, Line(1900)}},
       Reader::Legacy2630}}},
    {kSuite,
     "Exposure",
     {
         {kPid,
          Started(0),
          {// 100 us: (4800 + 950) / 1900 = 3, raised to 6.
           {"100 us", {ExpoTime(100)}, Exposure(6, 1000)},
           // 2 s: (96000000 + 950) / 1900 = 50526; halved four times to
           // 3157 with Lw 30400 written first; V 3163.
           {"2 s", {ExpoTime(2000000)}, Join<Row>({Line(30400), Exposure(3157, 3163)})},
           // 10 ms: 253, and Lw back to L.
           {"10 ms", {ExpoTime(10000)}, Join<Row>({Line(1900), Exposure(253, 1000)})},
           // 1 s: 25263, halved three times to 3157 (Lw 15200).
           {"1 s", {ExpoTime(1000000)}, Join<Row>({Line(15200), Exposure(3157, 3163)})}},
          Reader::Legacy2630},
         // Before any speed L is 0 (k 6) and the written line that of the
         // default speed, 1900: the line 0 differs from it and is written.
         {kPid,
          {Open()},
          {{"first", {ExpoTime(10000)}, Join<Row>({Line(0), Exposure(6, 1000)})},
           {"again", {ExpoTime(10000)}, Exposure(6, 1000)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{kPid,
       Started(0),
       {{"100", {ExpoGain(100)}, {S(0x3E08, 0), S(0x3E09, 16)}},
        {"500", {ExpoGain(500)}, {S(0x3E08, 0), S(0x3E09, 80)}},
        {"1600", {ExpoGain(1600)}, {S(0x3E08, 1), S(0x3E09, 0)}}},
       Reader::Legacy2630}}},
    {kSuite, "Stop", {{kPid, Started(0), {{"stop", {Stop()}, {S(0x0103, 1)}, Match::Ending}}, Reader::Legacy2630}}},
    {kSuite,
     "StartUpFailures",
     {
         // Loop G stops at its first failing write, and the start with it.
         {kPid,
          {Open(), Size(0), FailWrites(0x3039, 2)},
          {{"start-up", {Returns(kFailed, Start(0))}, {S(0x3639, 9), S(0x0100, 1)}, Match::Ending}},
          Reader::Legacy2630},
     }},
});

}  // namespace ucmos01200kpc_writes_test
}  // namespace vantrel::test::cases

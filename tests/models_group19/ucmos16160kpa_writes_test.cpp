// The writes of UCMOS16160KPA, the colour 4632 x 3488 CMOS camera on USB 2.0
// (0x1189), read from its documentation apart from the model's code. Board
// registers and the bridge to the sensor both go by request 0x0B ('S'): a
// sensor register r is the pair 0x1000 + (r & 0xFF), 0x1100 | r >> 8 with
// the value in both; 'P' a wait. The line length (board 0x8000) by speed and
// resolution; lines = (t x 54 + L / 2) / L, at least 1; with F = 3620, 2275,
// 1226 lines by resolution the shutter (sensor 0x64) is F - lines and the
// frame (board 0x4000 high, 0x5000 low) F, or 10 and lines + 10 when the
// lines reach F - 10. A started camera is at speed 2, exposure 10 ms, gain
// 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos16160kpa_writes_test {

constexpr uint16_t kKpa = 0x1189;
const char kSuite[] = "Ucmos16160kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// A sensor register through the bridge.
Rows Sen(uint16_t reg, uint32_t value) {
  return {B(static_cast<uint16_t>(0x1000 + (reg & 0xFF)), value), B(static_cast<uint16_t>(0x1100 | reg >> 8), value)};
}
Rows Sens(std::initializer_list<std::pair<uint16_t, uint32_t>> rows) {
  Rows out;
  for (const auto& r : rows) {
    const Rows one = Sen(r.first, r.second);
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}

// The sensor's mode rows of a resolution (0x04 and 0x06 by it), ending in
// the start of its readout.
Rows Modes(int res) {
  return Join<Row>({Sens({{0x08, 0x4299}, {0x0F, 0x7FFF}, {0x01, 0x0030}, {0x02, 0x0003}, {0x03, 0x07E9}, {0x00, 3}}),
                    res == 0 ? Sens({{0x04, 135}, {0x06, 0x1104}}) : Sens({{0x04, 131}, {0x06, 0x11DC}}),
                    Sens({{0x09, 0x02C0},
                          {0x05, 1},
                          {0x07, 0x7FFF},
                          {0x0A, 0},
                          {0x0B, 0x0100},
                          {0x0C, 0},
                          {0x0D, 0x2090},
                          {0x0E, 0x0103},
                          {0x10, 0},
                          {0x11, 0}}),
                    {P(5)},
                    Sens({{0x00, 0x0053}, {0x08, 0x0298}}),
                    {P(5)}});
}
// The board's crop and mode of a resolution, then 20 ms.
Rows Window(int res) {
  const uint16_t t[3][6] = {{579, 3488, 8, 87, 0, 2}, {580, 1740, 8, 51, 1, 3}, {384, 1160, 8, 37, 2, 4}};
  const uint16_t* v = t[res];
  return {B(0xA200, v[0]), B(0xA400, v[1]), B(0xA600, v[2]), B(0xA800, v[3]), B(0x2000, v[4]), B(0x1200, v[5]), P(20)};
}
Rows Exposure(uint32_t shutter, uint32_t frame) {
  return Join<Row>({Sens({{0x63, 0}, {0x64, shutter}}), {B(0x4000, frame >> 16), B(0x5000, frame & 0xFFFF)}});
}

Camera At(int64_t res, std::vector<Check> checks) { return {kKpa, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The start at resolution 0 (after 100 ms): the modes, the sensor's start-up
    // table (only its closing 5 ms are known), 20 ms, 0x3B = 0, the window,
    // speed 2's line 7416 with the exposure: 10 ms is (540,000 + 3708) /
    // 7416 = 73 lines, shutter 3620 - 73 = 3547; the frames let through
    // (board 0x0A00 = 1). The stop holds them and the sensor.
    {kSuite,
     "StartStop",
     {{kKpa,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         Join<Row>({Modes(0),
                    {P(5), P(20)},
                    Sen(0x3B, 0),
                    Window(0),
                    {B(0x8000, 7416)},
                    Exposure(3547, 3620),
                    {B(0x0A00, 1)}}),
         Match::Within},
        {"stop", {Stop()}, Join<Row>({{B(0x0A00, 0)}, Sen(0x00, 0)})}},
       Reader::CmosFpga},
      // A failing row of the readout's modes (sensor 0x09) ends the start
      // with its failure.
      {kKpa,
       {Open(), Size(0)},
       {{"modes fail", {FailWrites(0x1009, 1), Returns(kFailed, Start(0))}, Sen(0x06, 0x1104), Match::Ending}},
       Reader::CmosFpga}}},
    // At resolution 0 (L = 7416): 1 s is 7282 lines, past F - 10, so the
    // shutter is 10 and the frame 7292; 15 s is 109,223 lines, a frame of
    // 109,233 (0x1AAB1) over both words; no time at all is one line.
    {kSuite,
     "Exposure",
     {At(0, {{"1 s", {ExpoTime(1000000)}, Exposure(10, 7292)},
             {"15 s", {ExpoTime(15000000)}, Exposure(10, 109233)},
             {"none", {ExpoTime(0)}, Exposure(3619, 3620)}})}},
    // v = log10(g x 0.0115) x 213.33 + 256 kept to 128..511, as 0x6000 | v
    // in sensor 0x61: 100 % 268 (0x610C), 1000 % 482 (0x61E2); 2000 % (546)
    // and 10 % (55) at the ends.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Sen(0x61, 0x610C)},
             {"1000 %", {ExpoGain(1000)}, Sen(0x61, 0x61E2)},
             {"2000 %", {ExpoGain(2000)}, Sen(0x61, 0x61FF)},
             {"10 %", {ExpoGain(10)}, Sen(0x61, 0x6080)}})}},
    // The line length of each speed and resolution.
    {kSuite,
     "Speed",
     {At(0, {{"speed 0", {SetSpeed(0)}, {B(0x8000, 14832)}}, {"speed 1", {SetSpeed(1)}, {B(0x8000, 9360)}}}),
      At(2, {{"speed 0", {SetSpeed(0)}, {B(0x8000, 4800)}}, {"speed 2", {SetSpeed(2)}, {B(0x8000, 2520)}}})}},
    // A still of resolution 0 from the preview at resolution 1: the frames
    // held, the modes and window of resolution 0, speed 0's line 14832 and
    // the exposure scaled by 2 / 1 to 20 ms: (1,080,000 + 7416) / 14832 =
    // 73 lines. Back to the preview (the camera object names the still's
    // resolution again): its modes and window, speed 2's line 3072 and 10 ms
    // (540,000 + 1536) / 3072 = 176 lines of the frame 2275.
    {kSuite,
     "Still",
     {At(1, {{"enter",
              {StillResolution(0, 1, 0)},
              Join<Row>({{B(0x0A00, 0)},
                         Modes(0),
                         Window(0),
                         {B(0x8000, 14832), P(5)},
                         Exposure(3547, 3620),
                         {B(0x0A00, 1), P(100)}})},
             {"leave",
              {StillResolution(0, 0, 0)},
              Join<Row>({{B(0x0A00, 0)},
                         Modes(1),
                         Window(1),
                         {B(0x8000, 3072)},
                         Exposure(2099, 2275),
                         {B(0x0A00, 1), P(100)}})}})}},
});

}  // namespace ucmos16160kpa_writes_test
}  // namespace vantrel::test::cases

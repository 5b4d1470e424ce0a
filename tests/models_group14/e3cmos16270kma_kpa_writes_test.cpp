// The first board of the fan-cooled 4640 x 3506 camera, mono E3CMOS16270KMA
// (0x1104, its USB 2.0 row 0x1105) and colour E3CMOS16270KPA (0x1102,
// 0x1103), their writes read from the documentation, apart from the models'
// code. The board times the sensor; the sensor is reached through the
// bridge. Lines of 588.929 MHz ticks in tens (twelves in the full-depth
// readout: resolution 0 with 12-bit samples): lines = t x 588.929 / (k x L)
// + 0.5, truncated. Frame bases: 3710 (full depth), 3809 (resolution 0,
// 8 bits), 2051 (resolution 1), 1540 (resolution 2); below base - 10 lines
// the frame is the base and SHS = base - lines, else the frame is lines +
// 10 and SHS 10. The default speed is 3, the default exposure 10,000 us,
// the stored fan level 1. There is no hardware window: every request reads
// the whole frame. Cameras that only take settings are started in trigger
// mode, so that no frame of 4640 x 3506 streams.
#include "support/sensor_4640_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos16270kma_kpa_writes_test {

using namespace fan4640;  // NOLINT: the family's rows

constexpr uint16_t kMa = 0x1104, kMaU2 = 0x1105, kPa = 0x1102;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "E3cmos16270kmaKpaWrites";

// The start-up at resolution `res`: the sensor's wake-up around 100 ms, the
// resolution and the mode value, 50 ms, the depth program, the sample width,
// the speed's line `line` with the exposure it re-applies (10,000 us:
// `shs10`), 1000 us (`shs1`), the 600 ms warm-up run, then (video) the gate
// open and the fan on.
Rows StartRows(uint16_t res, uint16_t mode, uint16_t wide, uint16_t line, uint16_t base, uint16_t shs10, uint16_t shs1,
               bool video = true) {
  return Join<Row>({Sensor({{0x0011, 0x3C40}}),
                    {P(100)},
                    Sensor({{0x0011, 0x3C43}}),
                    {B(0x2000, res), B(0x1200, mode), P(50)},
                    DepthProgram(),
                    {B(0x0200, wide), P(20), B(0x8000, line)},
                    Shutter(shs10, base),
                    {P(20)},
                    Shutter(shs1, base),
                    Gate(0xFFFF),
                    {P(600)},
                    Gate(0),
                    video ? Gate(0xFFFF) : Rows{},
                    {B(0x0C00, 1)}});
}

// Started at `res` with `format` in trigger mode (unless `video`), `after`
// done; the start-up's writes of a camera so prepared.
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true) {
  return group14::StartUpAt(product, res, format, Reader::Lists, std::move(rows), video);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 3 on the USB 3.0 rows: resolution 0 at 8 bits line 708, 10,000
     // us trunc(5,889,290 / 7080 + 0.5) = 832 lines (SHS 3809 - 832 = 2977),
     // 1000 us 83 lines (3726). Resolution 1 line 660: 892 lines (2051 - 892
     // = 1159), 89 (1962). Resolution 2 line 780: 755 (1540 - 755 = 785), 76
     // (1464). 12-bit samples at resolution 0, line 1320, twelves: 372 (3710
     // - 372 = 3338), 37 (3673). The USB 2.0 row at 8 bits, line 7764: 76
     // (3733), 8 (3801). In trigger mode the gate stays closed.
     {StartAt(kMa, 0, NX_PIXELFORMAT_RAW8, StartRows(0, 1, 0, 708, 3809, 2977, 3726)),
      StartAt(kMa, 1, NX_PIXELFORMAT_RAW8, StartRows(1, 2, 0, 660, 2051, 1159, 1962)),
      StartAt(kMa, 2, NX_PIXELFORMAT_RAW8, StartRows(2, 3, 0, 780, 1540, 785, 1464)),
      StartAt(kMa, 0, NX_PIXELFORMAT_RAW12, StartRows(0, 4, 1, 1320, 3710, 3338, 3673, false), false),
      StartAt(kMaU2, 0, NX_PIXELFORMAT_RAW8, StartRows(0, 1, 0, 7764, 3809, 3733, 3801, false), false),
      StartAt(kPa, 0, NX_PIXELFORMAT_RAW8, StartRows(0, 1, 0, 708, 3809, 2977, 3726, false), false)}},
    {kSuite, "StartUpFailure",
     // The depth program's first write failing: the mono camera goes on
     // (the program's other rows skipped), the colour one ends its start.
     {{kMa, {Open(), Size(2), Option(NX_OPTION_TRIGGER, 1)},
       {{"mono goes on", {FailWrites(0x102D, 1), Start(2)},
         Join<Row>({Sensor({{0x0011, 0x3C40}}), {P(100)}, Sensor({{0x0011, 0x3C43}}),
                    {B(0x2000, 2), B(0x1200, 3), P(50), B(0x0200, 0), P(20), B(0x8000, 780)},
                    Shutter(785, 1540), {P(20)}, Shutter(1464, 1540), Gate(0xFFFF), {P(600)}, Gate(0),
                    {B(0x0C00, 1)}}),
         Match::FromFirst}},
       Reader::Lists},
      {kPa, {Open(), Size(2), Option(NX_OPTION_TRIGGER, 1)},
       {{"colour ends", {FailWrites(0x102D, 1), Returns(kFailed, Start(2))},
         Join<Row>({Sensor({{0x0011, 0x3C40}}), {P(100)}, Sensor({{0x0011, 0x3C43}}),
                    {B(0x2000, 2), B(0x1200, 3), P(50)}}),
         Match::FromFirst}},
       Reader::Lists}}},
    {kSuite, "Exposure",
     // Line 708 at 8 bits: 1000 us 83 lines (SHS 3726); 1 s trunc(83,182.1)
     // = 83,182 lines, frame 83,192 = 0x1_44F8 (1, 17,656), SHS 10; 0 us is
     // one line (3808). Speed 0 writes its line 7800 alone; 10,000 us is
     // then 76 lines (3733).
     {At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"1 ms", {ExpoTime(1000)}, Shutter(3726, 3809)},
          {"1 s", {ExpoTime(1000000)}, Shutter(10, 83192)},
          {"none", {ExpoTime(0)}, Shutter(3808, 3809)},
          {"speed 0", {SetSpeed(0), ExpoTime(10000)}, Join<Row>({{B(0x8000, 7800)}, Shutter(3733, 3809)})}})}},
    {kSuite, "LineLength",
     // By speed, resolution, depth and row; on the USB 2.0 row 12-bit
     // samples double the line at every resolution, other speeds' 6440 too.
     {At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, {B(0x8000, 7800)}}, {"2", {SetSpeed(2)}, {B(0x8000, 1020)}}}),
      At(kMa, 0, NX_PIXELFORMAT_RAW12,
         {{"3", {SetSpeed(3)}, {B(0x8000, 1320)}}, {"7", {SetSpeed(7)}, {B(0x8000, 6440)}}}),
      At(kMa, 1, NX_PIXELFORMAT_RAW8, {{"3", {SetSpeed(3)}, {B(0x8000, 660)}}}),
      At(kMa, 1, NX_PIXELFORMAT_RAW12, {{"3", {SetSpeed(3)}, {B(0x8000, 780)}}}),
      At(kMa, 2, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 1932)}}}),
      At(kMaU2, 0, NX_PIXELFORMAT_RAW12,
         {{"3", {SetSpeed(3)}, {B(0x8000, 13200)}}, {"7", {SetSpeed(7)}, {B(0x8000, 12880)}}}),
      At(kMaU2, 0, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, {B(0x8000, 12960)}}}),
      At(kMaU2, 1, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 28920)}}}),
      At(kMaU2, 2, NX_PIXELFORMAT_RAW8, {{"2", {SetSpeed(2)}, {B(0x8000, 3120)}}})}},
    {kSuite, "Gain",
     // (20 log10(g / 100) + offset) / 0.09375 + 256, truncated, within
     // 160..576: -9 dB outside the full-depth readout (100 %: 160; 150 %:
     // 3.52 dB, 197), +3 dB in it (288; 325; 5000 %: 650, held at 576).
     {At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(160)}, {"150 %", {ExpoGain(150)}, Gain(197)}}),
      At(kMa, 0, NX_PIXELFORMAT_RAW12,
         {{"100 % deep", {ExpoGain(100)}, Gain(288)}, {"150 % deep", {ExpoGain(150)}, Gain(325)},
          {"most", {ExpoGain(5000)}, Gain(576)}}),
      At(kPa, 1, NX_PIXELFORMAT_RAW12, {{"binned", {ExpoGain(100)}, Gain(160)}})}},
    {kSuite, "BlackLevel",
     // 16 as given in the full-depth readout, 16 >> 2 binned with 12 bits,
     // 16 << 2 with 8 bits.
     {At(kMa, 0, NX_PIXELFORMAT_RAW12, {{"full depth", {BlackLevel(16)}, Black(16)}}),
      At(kMa, 1, NX_PIXELFORMAT_RAW12, {{"binned", {BlackLevel(16)}, Black(4)}}),
      At(kMa, 2, NX_PIXELFORMAT_RAW8, {{"8 bits", {BlackLevel(16)}, Black(64)}})}},
    {kSuite, "Trigger",
     // The gate alone; the sensor's flag failing leaves the gate as it was.
     {At(kMa, 2, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"flag fails", {FailWrites(0x100A, 1), Returns(kFailed, Trigger(0xFFFF))}, {}}})}},
    {kSuite, "TriggerMode", {TriggerModeChanges(kMa, TriggerSwitch, Started(2))}},
    {kSuite, "Depth",
     // 12-bit samples at resolution 0 (trigger mode): the board's stream
     // stopped, the mode value 4, 50 ms, the depth program, the gain again
     // (288), 1000 us at the old line 708 in twelves (69 lines, 3710 - 69 =
     // 3641), the warm-up run, the FIFO reset (no gate: trigger mode), the
     // sample width, the speed's line 1320 with 10,000 us (3338), the stream
     // again.
     {At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, B(0x1200, 4), P(50)}, DepthProgram(), Gain(288), Shutter(3641, 3710),
                      Gate(0xFFFF), {P(600)}, Gate(0), {kFifo, B(0x0200, 1), B(0x8000, 1320)}, Shutter(3338, 3710),
                      {{'I', 0, 3}}}),
           Match::Within}}),
      // In video mode the gate opens again after the FIFO reset (binned
      // resolutions skip the program, so the video branch shows only at
      // resolution 0).
      {kMa, Started(0),
       {{"12 bits in video", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
         Join<Row>({Gate(0xFFFF), {P(600)}, Gate(0), {kFifo}, Gate(0xFFFF), {B(0x0200, 1), B(0x8000, 1320)}}),
         Match::Within}},
       Reader::Lists},
      // Back to 8 bits at resolution 1: the width and the speed's line 660
      // with 10,000 us (892 lines, 1159) between the stream's stop and start.
      At(kMa, 1, NX_PIXELFORMAT_RAW12,
         {{"8 bits", {PixelFormat(NX_PIXELFORMAT_RAW8), HighBitDepth(0)},
           Join<Row>({{{'I', 0, 0}, B(0x0200, 0), B(0x8000, 660)}, Shutter(1159, 2051), {{'I', 0, 3}}}),
           Match::Within}})}},
    {kSuite, "FanRegionStop",
     // The fan on for any level whose low 16 bits are not 0; a region
     // writes nothing; the stop switches the fan off whatever the stored
     // level, closes the gate and the sensor; the next start switches the fan on.
     {{kMa, Started(2),
       {{"fan 2", {Fan(2)}, {B(0x0C00, 1)}},
        {"fan 0x10000", {Fan(0x10000)}, {B(0x0C00, 0)}},
        {"fan 1", {Fan(1)}, {B(0x0C00, 1)}},
        {"region", {WriteRoi(0, 0, 640, 480)}, {}},
        {"stop", {Stop()}, Join<Row>({{B(0x0C00, 0), B(0x0A00, 0)}, Sensor({{0x0000, 0}})}), Match::Leading},
        {"start again", {Start(2)}, {B(0x0C00, 1)}, Match::Ending}},
       Reader::Lists}}},
});

// Every request is the whole frame, all zero.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kMa, 0, {96, 100, 336, 340}, {0, 0, 0, 0}},
                                    {kPa, 1, {0, 0, 640, 480}, {0, 0, 0, 0}}}}});
// clang-format on

}  // namespace e3cmos16270kma_kpa_writes_test
}  // namespace vantrel::test::cases

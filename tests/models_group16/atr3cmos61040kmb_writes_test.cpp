// ATR3CMOS61040KMB's writes read from its documentation, apart from the
// model's code: the monochrome form of ATR3CMOS61040KPA (the 9568 x 6380
// sensor behind the board's bridge, four readout modes, lines in ticks of
// 1/72 us) on a board without frame memory: the packet layout alone, its
// own window constants, a black level, the gamma stage switched on at
// start-up, software triggers that take the long-exposure path by the
// low-power setting.
// Single writes and pair lists ('L' ends one). On a started camera of the
// USB 3 row (FPGA version 0x200, capability byte 56), 8-bit samples, speed
// 2, low noise off (the row's default), mode 0, video mode, unless a case
// says otherwise.
#include "models_group16/cooled_9568_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos61040kmb_writes_test {

using namespace cooled9568rows;  // NOLINT: the shared rows of the documentation

constexpr uint16_t kUsb3 = 0x12EA, kUsb2 = 0x12EB;
const char kSuite[] = "Atr3cmos61040kmbWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k16 = NX_PIXELFORMAT_RAW16;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
// The exposure, the 72 MHz ticks in two words (bits 16-31, 0-15).
Rows Exposure(uint32_t t, uint32_t line, uint32_t height, bool single) {
  return cooled9568rows::Exposure(t, line, height, single, false);
}
Rows Speed(uint32_t w, uint32_t h, bool high, uint32_t line) {
  return Join<Row>({Packets(w, h, high), {B(0x8000, line), B(0xEC28, 3000)}});
}

// Mode 0's window: the board's column 4 and row 47 (45 with low noise).
Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool lowNoise = false) {
  return cooled9568rows::Window0(w, h, x, y, 4, lowNoise ? 45 : 47);
}
using cooled9568rows::WindowBinned;

const Rows kF8 = Table(0x80, false), kF8L = Table(0x81, true), kM3 = Table(0xB7, false);

// 8 bits, speed 2, fast link, mode 0, no low noise: 1800 + 48.
constexpr uint32_t kLine = 1848;

std::vector<Step> Started(int64_t res = 0, int64_t format = k8, int64_t lowNoise = 0) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Option(NX_OPTION_LOW_NOISE, lowNoise), Start(res)};
}
// Started in software-trigger mode with an exposure of `us`.
std::vector<Step> Triggered(int64_t us, int64_t lowPower) {
  return Join<Step>(
      {Started(), {Option(NX_OPTION_LOW_POWERCONSUMPTION, lowPower), ExportExpoTime(us), TriggerMode(1)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     // No ISP set-up: the sample width, the readout and its table, the
     // window's packets and window, the speed.
     {Lists(kUsb3, {Open(), Size(0)},
            {{"mode 0",
              {Start(0)},
              Join<Row>({kStartTable,
                         {B(0x0200, 0), B(0x2000, 1)},
                         kF8,
                         Packets(9568, 6380, false),
                         Window0(9568, 6380, 0, 0),
                         Speed(9568, 6380, false, kLine)}),
              Match::Within}}),
      // The end: the gamma stage on, 0xBE00.
      Lists(kUsb3, {Open(), Size(0)}, {{"tail", {Start(0)}, {B(0xFA00, 1), B(0xBE00, 14)}, Match::Within}}),
      // Binned 9: V = 9 y + 33 whatever the board, the board's x / 4 and 19.
      Lists(kUsb3, {Open(), Size(3)},
            {{"binned 9",
              {Start(3)},
              Join<Row>({{B(0x2000, 4)}, kM3, Packets(1040, 706, false), WindowBinned(1040, 706, 33, 0, 19)}),
              Match::Within}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(),
            {
                // 10,800 ticks in two words; 6 lines, SHS 3217 in pairs.
                {"150 us", {ExpoTime(150)}, Exposure(150, kLine, 6380, false)},
                // 72,000,000,000 ticks: their bits 16-31 and 0-15 alone.
                {"1000 s", {ExpoTime(1000000000)}, Exposure(1000000000u, kLine, 6380, false)},
            }),
      Lists(kUsb3, Started(1), {{"10 ms binned 2", {ExpoTime(10000)}, Exposure(10000, 1160, 3190, true)}})}},
    {kSuite,
     "Window",
     {Lists(kUsb3, Started(),
            {{"mode 0",
              {WriteRoi(256, 100, 1280, 612)},
              Join<Row>({Packets(1024, 512, false), Window0(1024, 512, 256, 100), Speed(1024, 512, false, 640)}),
              Match::Leading}}),
      Lists(kUsb3, Started(0, k8, 1),
            {{"mode 0, low noise",
              {WriteRoi(0, 0, 9568, 6380)},
              Join<Row>({Packets(9568, 6380, false), Window0(9568, 6380, 0, 0, true)}),
              Match::Leading}}),
      // Mode 1: V = 2 y + 25, the board's (x + 8) / 4 and 27.
      Lists(kUsb3, Started(1),
            {{"binned 2",
              {WriteRoi(64, 40, 576, 296)},
              Join<Row>({Packets(512, 256, false), WindowBinned(512, 256, 105, 18, 27)}),
              Match::Leading}}),
      // Mode 2: V = 3 y + 27, x / 4 and 25.
      Lists(kUsb3, Started(2),
            {{"binned 3",
              {WriteRoi(32, 10, 544, 266)},
              Join<Row>({Packets(512, 256, false), WindowBinned(512, 256, 57, 8, 25)}),
              Match::Leading}}),
      // Mode 3 on a newer board still V = 9 y + 33.
      Lists(kUsb3, Started(3),
            {{"binned 9",
              {WriteRoi(128, 8, 640, 264)},
              Join<Row>({Packets(512, 256, false), WindowBinned(512, 256, 105, 32, 19)}),
              Match::Leading}})}},
    {kSuite,
     "Trigger",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1)}}), {{"restart", {Trigger(0)}, kRestart}}),
      // Low power on, above its 5 s: the long-exposure path.
      Lists(kUsb3, Triggered(6000000, 1), {{"one, low power", {Trigger(1)}, kLongTrigger}}),
      // Low power off: the ordinary path whatever the exposure, after the
      // exposure again and a restart: the count, single writes, the pulse.
      Lists(kUsb3, Triggered(6000000, 0),
            {{"one, no low power",
              {Trigger(1)},
              Join<Row>({kRestart, {B(0xEC03, 1), B(0xB600, 0), S(0x0002, 0x10), S(0x019E, 0x01)}, kPulse}),
              Match::Within}}),
      Lists(kUsb3, Triggered(10000, 1),
            {{"three",
              {Trigger(3)},
              Join<Row>({{B(0xEC03, 3), B(0xB600, 0), S(0x0002, 0x10), S(0x019E, 0x01)}, kPulse}),
              Match::Ending}}),
      // Every step of a trigger runs past a refused write, so that the
      // board is not left half armed, and the refusal is returned: the
      // long path's arming ends at its refused state write (no 1 ms after
      // it), the flush, count, pulse and release follow; a burst's refused
      // count leaves its rows and pulse to run after the restart.
      Lists(kUsb3, Triggered(6000000, 1),
            {{"long arming refused",
              {FailWrites(0xB600, 1), Returns(kFailed, Trigger(1))},
              Join<Row>({{S(0x0002, 0x10), P(10), S(0x0002, 0x11)},
                         kFlush,
                         {P(10), B(0xEC03, 1)},
                         kPulse,
                         {P(5), S(0x019E, 0x05), B(0xB600, 1)}})}}),
      Lists(kUsb3, Triggered(10000, 1),
            {{"burst count refused",
              {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(3))},
              Join<Row>({kRestart, {B(0xB600, 0), S(0x0002, 0x10), S(0x019E, 0x01)}, kPulse}),
              Match::Within}})}},
    {kSuite,
     "BlackLevel",
     // 0x0123 at 8 bits: 0x80 and 0x23 to both pairs; at 16 bits 0x23, 0x01.
     {Lists(kUsb3, Started(),
            {{"8 bits",
              {BlackLevel(0x0123)},
              {S(0x0040, 0x80), S(0x0041, 0x23), S(0x0042, 0x80), S(0x0043, 0x23), kList}}}),
      Lists(kUsb3, Started(0, k16),
            {{"16 bits",
              {BlackLevel(0x0123)},
              {S(0x0040, 0x23), S(0x0041, 0x01), S(0x0042, 0x23), S(0x0043, 0x01), kList}}})}},
    {kSuite,
     "Services",
     {Lists(kUsb3, Started(),
            {
                // The family's real-time switch.
                {"real time", {Realtime(1)}, {B(0xB000, 1)}},
                {"frame memory", {Realtime(0)}, {B(0xB000, 0)}},
                // 0x3000102B, 0x20000 from the capability byte, 0x4000000 from
                // FPGA 0x106 on.
                {"capabilities", {Caps(0x3402102B)}, {}},
                // 0x1F05-0x1F08, high word first: 0x0BEBC200 = 200,000,000
                // counts of 50,000 a second.
                {"uptime",
                 {SetRegister(0x1F05, 0), SetRegister(0x1F06, 0), SetRegister(0x1F07, 0x0BEB),
                  SetRegister(0x1F08, 0xC200), Uptime(4000)},
                 {Q(0x1F05), Q(0x1F05), Q(0x1F06), Q(0x1F06), Q(0x1F07), Q(0x1F07), Q(0x1F08), Q(0x1F08)}},
                // Past 32 bits of seconds the integer part's low 32 bits:
                // 0x0003_0D40_0000_0000 / 50,000 = 17,179,869,184 = 4 x 2^32.
                {"long uptime",
                 {SetRegister(0x1F05, 0x0003), SetRegister(0x1F06, 0x0D40), SetRegister(0x1F07, 0),
                  SetRegister(0x1F08, 0), Uptime(0)},
                 {Q(0x1F05), Q(0x1F05), Q(0x1F06), Q(0x1F06), Q(0x1F07), Q(0x1F07), Q(0x1F08), Q(0x1F08)}},
            }),
      // Up to FPGA 0x103: 0x200000 instead.
      Lists(kUsb3, Started(), {{"older capabilities", {Caps(0x3022102B)}, {}}}, 0x0100)}},
    {kSuite,
     "LowNoise",
     {Lists(kUsb3, Started(),
            {{"on",
              {Option(NX_OPTION_LOW_NOISE, 1)},
              Join<Row>({kF8L, Speed(9568, 6380, false, kLine)}),
              Match::Leading}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 9568, 6380}},
         // 64 wide after rounding: no widening to 32.
         {kUsb3, 0, {100, 50, 150, 60}, {96, 50, 160, 82}},
         {kUsb2, 0, {9560, 0, 9568, 10}, {9536, 0, 9568, 32}},
     }},
});

}  // namespace atr3cmos61040kmb_writes_test
}  // namespace vantrel::test::cases

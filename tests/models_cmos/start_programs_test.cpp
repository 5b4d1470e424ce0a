// The start-up programs as the simulated camera receives them, compared row
// by row with the sensor programs of the three models.
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace start_programs_test {

constexpr uint16_t kUcmos00390kma = 0x132A, kUcmos01200kpa = 0x110F, kUcmos02000kpa = 0x1106;

// Joins the parts in the order given, so an expected program reads in the order the camera should
// receive it. An empty part adds nothing.
std::vector<W> Concat(std::initializer_list<std::vector<W>> parts) {
  std::vector<W> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Sensor rows from {register, value} pairs.
std::vector<W> S(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
  // Each row made here has kind 'S', a write to the sensor itself. Writes to the board or its
  // bridge are spelled out as 'F' rows, so the two kinds stay distinct even where their register
  // numbers could be confused.
  std::vector<W> out;
  for (const auto& p : pairs) out.push_back({'S', p.first, p.second});
  return out;
}

// Both writes go to one register, 0 first and then 0xFFFF, and they close each full program
// expected below. The tests lean on this: a last write of 0xFFFF shows that a start-up ran to its
// end, and no write to 0x0A00 shows that it stopped early.
const std::vector<W> kGateOpen = {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}};

// clang-format off
const std::vector<W> kStart01 = {
    {'F', 0x1002, 0x0001}, {'F', 0x1002, 0x0300}, {'F', 0x0200, 0x0000}, {'F', 0x6600, 0x0004},
    {'F', 0x1002, 0x5C18}, {'F', 0x1002, 0x5D00}, {'F', 0x1002, 0x5E20}, {'F', 0x1002, 0x5F01},
    {'F', 0x1003, 0x5E1A}, {'F', 0x1003, 0x641A}, {'F', 0x1006, 0x8049}, {'P', 0, 10},
    {'F', 0x1002, 0x110A}, {'F', 0x1002, 0x4B00}, {'F', 0x1002, 0x9E4A}, {'F', 0x1002, 0x9F4A},
    {'F', 0x1003, 0x1C0E}, {'F', 0x1003, 0x2804}, {'F', 0x1003, 0x3B41},
    {'F', 0x1002, 0x0500}, {'F', 0x1002, 0x0743}, {'F', 0x1002, 0x0901}, {'F', 0x1002, 0x46E0},
    {'F', 0x1003, 0x291D}, {'F', 0x1003, 0x7C12}, {'F', 0x1003, 0xEC37}, {'F', 0x1002, 0x0A00},
    {'F', 0x1002, 0x0B00},
    {'F', 0xA200, 180}, {'F', 0xA400, 540}, {'F', 0xA600, 4}, {'F', 0xA800, 13},
};
// clang-format on

// clang-format off
const std::vector<W> kSetup02 = S({
    {0x305C, 0x2C}, {0x305D, 0x00}, {0x305E, 0x2C}, {0x305F, 0x00}});
// clang-format on
// clang-format off
const std::vector<W> kSetup02b = S({
    {0x300F, 0x00}, {0x3012, 0x2C}, {0x3013, 0x01}, {0x3016, 0x09}, {0x301D, 0xC2}, {0x3070, 0x02},
    {0x3071, 0x01}, {0x309E, 0x22}, {0x30A5, 0xFB}, {0x30A6, 0x02}, {0x30B3, 0xFF}, {0x30B4, 0x01},
    {0x30B5, 0x42}, {0x30B8, 0x10}, {0x30C2, 0x01}, {0x310F, 0x0F}, {0x3110, 0x0E}, {0x3111, 0xE7},
    {0x3112, 0x9C}, {0x3113, 0x83}, {0x3114, 0x10}, {0x3115, 0x42}, {0x3128, 0x1E}, {0x31ED, 0x38},
    {0x320C, 0xCF}, {0x324C, 0x40}, {0x324D, 0x03}, {0x3261, 0xE0}, {0x3262, 0x02}, {0x326E, 0x2F},
    {0x326F, 0x30}, {0x3270, 0x03}, {0x3298, 0x00}, {0x329A, 0x12}, {0x329B, 0xF1}, {0x329C, 0x0C}});
// clang-format on
// clang-format off
const std::vector<W> kStreamOn02 = S({
    {0x3009, 0x11}, {0x3044, 0x01}, {0x3054, 0x67}, {0x300A, 0x00}, {0x300B, 0x00}, {0x3000, 0x00}});
// clang-format on

// clang-format off
const std::vector<W> kClock03 = S({
    {0x305C, 0x18}, {0x305D, 0x00}, {0x305E, 0x20}, {0x305F, 0x01}, {0x315E, 0x1A}, {0x3164, 0x1A},
    {0x3480, 0x49}});
// clang-format on
// clang-format off
const std::vector<W> kSetup03 = S({
    {0x300F, 0x00}, {0x3010, 0x21}, {0x3012, 0x64}, {0x3016, 0x09}, {0x3070, 0x02}, {0x3071, 0x11},
    {0x309B, 0x10}, {0x309C, 0x22}, {0x30A2, 0x02}, {0x30A6, 0x20}, {0x30A8, 0x20}, {0x30AA, 0x20},
    {0x30AC, 0x20}, {0x30B0, 0x43}, {0x3119, 0x9E}, {0x311C, 0x1E}, {0x311E, 0x08}, {0x3128, 0x05},
    {0x313D, 0x83}, {0x3150, 0x03}, {0x317E, 0x00}, {0x32B8, 0x50}, {0x32B9, 0x10}, {0x32BA, 0x00},
    {0x32BB, 0x04}, {0x32C8, 0x50}, {0x32C9, 0x10}, {0x32CA, 0x00}, {0x32CB, 0x04}, {0x332C, 0xD3},
    {0x332D, 0x10}, {0x332E, 0x0D}, {0x3358, 0x06}, {0x3359, 0xE1}, {0x335A, 0x11}, {0x3360, 0x1E},
    {0x3361, 0x61}, {0x3362, 0x10}, {0x33B0, 0x50}, {0x33B2, 0x1A}, {0x33B3, 0x04}});
// clang-format on
// clang-format off
const std::vector<W> kMode03 = S({
    {0x3005, 0x01}, {0x3046, 0x01}, {0x3007, 0x40}, {0x3009, 0x12}, {0x3012, 0x64}, {0x3013, 0x00},
    {0x300A, 0x00}, {0x300B, 0x00}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E}});
// clang-format on

// Start-up at a resolution and speed; the writes from the start on.
std::vector<Stamped> Start(CmosCamera& cam, uint32_t res, uint16_t speed, uint32_t skip = 0) {
  // Speed and skip have to be in place before StartCamera, because the start-up itself sends the
  // line length and readout rows that follow from them.
  cam.Pl().speed = speed;
  cam.Pl().skip = skip;
  // Drops whatever construction or an earlier EnsureOpen left in the transcript, so the returned
  // writes begin with the start-up.
  cam.Clear();
  // An EXPECT, since gtest's ASSERT macros need a function returning void. After a failed start
  // the caller still gets the writes made so far to compare.
  EXPECT_EQ(S_OK, cam.Api()->StartCamera(res));
  return cam.Writes();
}

TEST(StartPrograms, Ucmos00390kmaThroughTheBridgeWithSpeedAndGateLast) {
  // Only the line length row varies with the speed; the rows before and after it are the same in
  // the three cases.
  const struct { uint16_t speed, line; } cases[] = {{0, 360}, {2, 720}, {4, 432}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    CmosCamera cam(kUcmos00390kma);
    // Opened ahead of Start, so that anything opening sends falls before the Clear there and not
    // into the compared program.
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    const auto writes = Start(cam, 0, c.speed);
    // clang-format off
    ExpectProgram(writes, Concat({kStart01, {{'F', 0x8000, c.line}, {'X', 0, 0}, {'F', 0x1002, 0}, {'P', 0, 30}},
                                  kGateOpen}));
    // clang-format on
  }
}

// Checks what the bridge rows of kStart01 become at the sensor. The low byte of the bridge
// register picks the sensor page and the word holds register and value: {0x1002, 0x5C18} arrives
// as 0x305C = 0x18, {0x1003, 0x5E1A} as 0x315E = 0x1A and {0x1006, 0x8049} as 0x3480 = 0x49.
TEST(StartPrograms, Ucmos00390kmaBridgeReachesTheSensorRegistersNamed) {
  CmosCamera cam(kUcmos00390kma);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  Start(cam, 0, 4);
  const auto sensor = cam.SensorWrites();
  // clang-format off
  const std::vector<std::pair<uint16_t, uint16_t>> clock = {{0x305C, 0x18}, {0x305D, 0x00}, {0x305E, 0x20},
                                                            {0x305F, 0x01}, {0x315E, 0x1A}, {0x3164, 0x1A},
                                                            {0x3480, 0x49}};
  // clang-format on
  ASSERT_GE(sensor.size(), 9u);
  EXPECT_EQ((std::pair<uint16_t, uint16_t>{0x3000, 0x01}), sensor[0]);  // standby
  EXPECT_EQ((std::pair<uint16_t, uint16_t>{0x3003, 0x00}), sensor[1]);
  // std::equal does not check the end of its second range. The size check above covers it: two
  // rows before the clock and seven clock rows make nine.
  EXPECT_TRUE(std::equal(clock.begin(), clock.end(), sensor.begin() + 2));
  // The gate writes come later in the program but go to the board, so the sensor's last row is
  // still this one.
  EXPECT_EQ((std::pair<uint16_t, uint16_t>{0x3000, 0x00}), sensor.back());  // standby off
  EXPECT_EQ(720u * 540u, vsim_frame_bytes(cam.id)) << "the board crops 180 x 4 by 540";
}

TEST(StartPrograms, Ucmos01200kpaAtEachResolutionAndSkipState) {
  // clang-format off
  const std::vector<W> window0 = Concat(
      {S({{0x3036, 0x10}, {0x3038, 8}, {0x3039, 0}, {0x303A, 0xC0}, {0x303B, 3}, {0x303C, 12}, {0x303D, 0},
          {0x303E, 0x00}, {0x303F, 5}}),
       {{'F', 0x8200, 1280}, {'F', 0x8400, 960}, {'F', 0x8600, 4}, {'F', 0x8800, 17}}});
  // clang-format on
  const std::vector<W> window1 = {{'F', 0x8200, 640}, {'F', 0x8400, 480}, {'F', 0x8600, 8}, {'F', 0x8800, 13}};
  // At resolution 1 the skip flag changes the readout rows alone; window, line length and frame
  // size stay as they are. Resolution 1 also has no sensor window rows, just the four board crop
  // rows.
  const struct {
    uint32_t res, skip;
    std::vector<W> readout, window;
    uint16_t line;
    uint32_t frameBytes;
  } cases[] = {
      {0, 0, S({{0x3005, 1}, {0x3006, 0}, {0x3007, 0x40}}), window0, 3600, 1280u * 960u},
      {1, 0, S({{0x3005, 0}, {0x3006, 0x22}, {0x3007, 0}}), window1, 1900, 640u * 480u},
      {1, 1, S({{0x3005, 1}, {0x3006, 0x33}, {0x3007, 0}}), window1, 1900, 640u * 480u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "res " << c.res << " skip " << c.skip);
    CmosCamera cam(kUcmos01200kpa);
    const auto writes = Start(cam, c.res, 0, c.skip);
    // clang-format off
    ExpectProgram(writes, Concat({S({{0x3003, 1}}), {{'P', 0, 10}}, kSetup02, {{'P', 0, 10}}, kSetup02b,
                                  {{'F', 0x0200, 0}}, c.readout, c.window, {{'F', 0x8000, c.line}, {'X', 0, 0}},
                                  kStreamOn02, {{'P', 0, 30}}, kGateOpen}));
    // clang-format on
    EXPECT_EQ(std::vector<uint16_t>{0x3382}, cam.Reads(0x0A, 3)) << "one identifier read, answered at once";
    // The frame size is the product of the 0x8200 and 0x8400 crop values, one byte a pixel: 640 x
    // 480 gives 307200.
    EXPECT_EQ(c.frameBytes, vsim_frame_bytes(cam.id));
  }
}

TEST(StartPrograms, Ucmos02000kpaFullProgram) {
  CmosCamera cam(kUcmos02000kpa);
  // Speed 1 accounts for the 5100 in the line length row. The sensor window below is split into
  // bytes, low byte first: 0x38 and 4 make 0x0438, 1080 rows, and 0x80 and 7 make 0x0780, 1920
  // columns.
  const auto writes = Start(cam, 0, 1);
  // clang-format off
  const std::vector<W> window = Concat(
      {S({{0x303C, 8}, {0x303D, 0}, {0x303E, 0x38}, {0x303F, 4}, {0x3040, 12}, {0x3041, 0}, {0x3042, 0x80},
          {0x3043, 7}}),
       {{'F', 0x8200, 1920}, {'F', 0x8400, 1080}, {'F', 0x8600, 0}, {'F', 0x8800, 13}}});
  // clang-format on
  // clang-format off
  ExpectProgram(writes, Concat({S({{0x3003, 1}}), {{'P', 0, 10}}, kClock03, {{'P', 0, 10}}, kSetup03, kMode03,
                                {{'F', 0x0200, 0}}, window, {{'F', 0x8000, 5100}, {'X', 0, 0}}, S({{0x3000, 0}}),
                                {{'P', 0, 30}}, kGateOpen}));
  // clang-format on
  EXPECT_EQ(std::vector<uint16_t>{0x301E}, cam.Reads(0x0A, 3));
  EXPECT_EQ(1920u * 1080u, vsim_frame_bytes(cam.id));
}

// The sensor identifier polls of the start-ups never fail it: after the last
// miss the start-up goes on.
TEST(StartPrograms, MissingSensorIdentifierOnlyEndsThePoll) {
  const struct {
    uint16_t pid, reg;
    size_t tries;
    uint32_t pauseMs;
  } cases[] = {{kUcmos01200kpa, 0x3382, 5, 20}, {kUcmos02000kpa, 0x301E, 30, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    // The simulated sensor reports an identifier that neither model's poll accepts, so each poll
    // uses up its tries.
    CmosCamera cam(c.pid, [](VsimConfig& v) { v.chipId = 0x0011; });
    const uint64_t before = vsim_clock_us();
    Start(cam, 0, 0);
    // The parentheses matter: they make c.tries copies of the register, five or thirty reads,
    // where braces would be taken as a list of the two values.
    EXPECT_EQ(std::vector<uint16_t>(c.tries, c.reg), cam.Reads(0x0A, 3));
    // Pauses fall between tries, hence one fewer: 4 x 20 ms is 80000 us and 29 x 30 ms is 870000
    // us. It is a lower bound because the rest of the start-up takes simulated time too.
    EXPECT_GE(vsim_clock_us() - before, (c.tries - 1) * c.pauseMs * 1000ull);
    const auto writes = cam.Plain();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ((W{'F', 0x0A00, 0xFFFF}), writes.back());
  }
}

// A program that stops ends the start-up with the failure; the gate stays
// closed. Every transfer fails: UCMOS02000KPA's identifier reads and unchecked
// reset go by, and its first checked write ends the start-up.
TEST(StartPrograms, FailingWriteEndsTheStartUpBeforeTheGate) {
  for (uint16_t pid : {kUcmos00390kma, kUcmos02000kpa}) {
    SCOPED_TRACE(pid);
    CmosCamera cam(pid);
    // The camera must be open before the fault is set, or opening would meet the failure instead
    // of the start-up.
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = 0;
    cam.Clear();
    vsim_fault(cam.id, VSIM_FAULT_CONTROL, 31, 1000);
    // The fault's code 31 is 0x1F, which comes back as the Win32 error in an HRESULT, 0x8007001F.
    EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), cam.Api()->StartCamera(0));
    vsim_fault(cam.id, VSIM_FAULT_CONTROL, 0, 0);
    size_t gate = 0, board = 0;
    for (const VsimRecord& r : cam.Records()) {
      // Counts only control transfers with the board's write request. Sensor rows and identifier
      // reads use other requests and must not add to the total.
      if (r.kind != VSIM_RECORD_CONTROL || r.request != 0x0D) continue;
      ++board;
      // The register travels as the transfer's index, and the comparison adds 1 for a gate write
      // and 0 otherwise.
      gate += r.index == 0x0A00;
    }
    EXPECT_EQ(0u, gate) << "the stream gate was asked for";
    // A failed write is still recorded, so UCMOS00390KMA shows the one it stopped at.
    // UCMOS02000KPA's program opens with sensor rows and ends among them, before its first board
    // write to 0x0200.
    EXPECT_EQ(pid == kUcmos00390kma ? 1u : 0u, board);  // UCMOS00390KMA's first write is a board write
  }
}

}  // namespace start_programs_test
}  // namespace vantrel::test

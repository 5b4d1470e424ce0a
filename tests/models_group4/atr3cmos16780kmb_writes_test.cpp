// ATR3CMOS16780KMB's writes read a second time from its documentation, apart
// from the model's code. It is ATR3CMOS16780KMA's board with another
// frame-rate limit, HDR factors without a binned offset and no gain word;
// the bodies both take are checked on ATR3CMOS16780KMA, so these rows check
// where the two differ and that the camera runs the shared bodies at all.
// Rows as there: board registers ('B'), bulk lists ('K' ends one), the
// HDR pairs ('D'), stream pauses ('Z'), pauses ('P').
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos16780kmb_writes_test {

constexpr uint16_t kPid = 0x159E;     // USB 3, I/O lines
constexpr uint16_t kGpsPid = 0x15A0;  // USB 3, hardware variant 2
const char kSuite[] = "Atr3cmos16780kmbWrites";

// The HDR factors K = 1899, B = 1285 (the row's defaults), at any
// resolution: trunc(1899 x 1.28) = 2430.
const Rows kHdrDefault = {{'D', 0x1F0C, 2430}, {'D', 0x1F0D, 1285}};

std::vector<Step> At50(int64_t res = 0) {
  return Join<Step>({Started(res), {Option(NX_OPTION_PRECISE_FRAMERATE, 50)}});
}

const bool kAdded = AddCases({
    // Start-up: 8 bits in RAW8, 12 in RAW12, denoise off, conversion gain
    // 0, the resolution, the factors; index 1 takes no offsets.
    {kSuite,
     "StartUp",
     {{kPid,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         Join<Row>({{{'B', 0x0200, 8}, {'B', 0x8000, 8}, {'B', 0x0C00, 0}, {'B', 0x0400, 0}}, kHdrDefault}),
         Match::Within}},
       Reader::SonyMarkedPairs},
      {kPid,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"start",
         {Start(1)},
         Join<Row>({{{'B', 0x0200, 12}, {'B', 0x8000, 8}, {'B', 0x0C00, 0}, {'B', 0x0400, 1}}, kHdrDefault}),
         Match::Within}},
       Reader::SonyMarkedPairs},
      {kGpsPid,
       {Open(), Size(0)},
       {{"start",
         {Start(0)},
         Join<Row>({{{'B', 0x0200, 8}, {'B', 0x8000, 8}, {'B', 0x0C00, 0}, {'B', 0x0400, 0}}, kHdrDefault}),
         Match::Within}},
       Reader::SonyMarkedPairs}}},
    {kSuite,
     "Settings",
     {{kPid,
       At50(),
       {
           // 100,000 us: 1 x 65536 + 34464, then the precise rate.
           {"exposure 100 ms",
            {ExpoTime(100000)},
            {{'B', 0x1F05, 1}, {'B', 0x1F06, 34464}, {'B', 0x5100, 50}, {'K', 0, 0}}},
           // The board has no gain word: the family refuses the gain and
           // nothing is written.
           {"gain", {Returns(NX_E_NOTIMPL, ExpoGain(100))}, {}},
           {"denoise 35", {Denoise(35)}, {{'B', 0x8000, 0}, {'B', 0x9F00, 3}, {'K', 0, 0}}},
           {"global reset on", {GlobalReset(1)}, {{'B', 0xEC69, 1}}},
           {"hdr factors 100, 10", {HdrKb(100, 10)}, {{'D', 0x1F0C, 128}, {'D', 0x1F0D, 10}}},
           {"heat 4", {Heat(4)}, {{'B', 0x4E00, 0}, {'B', 0x4D00, 1}}},
           {"fan 1", {Fan(1)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 450}}},
           {"slowest rate", {MinFrameRate(10)}, {}},
       },
       Reader::SonyMarkedPairs},
      // At index 1 the factors are those of index 0: trunc(100 x 1.28).
      {kPid,
       At50(1),
       {{"hdr factors 100, 10 at index 1", {HdrKb(100, 10)}, {{'D', 0x1F0C, 128}, {'D', 0x1F0D, 10}}}},
       Reader::SonyMarkedPairs}}},
    // The frame-rate limit: k x (H + 17) / (w + 17) x bandwidth / 100 with
    // k = 200 at index 1 and in RAW8 at index 0, else 100; no halving.
    {kSuite,
     "FrameRate",
     {{kPid, At50(), {{"raw8", {MaxFrameRate(200)}, {}}}, Reader::SonyMarkedPairs},
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"raw12", {MaxFrameRate(100)}, {}},
        // 100 x 4113 / 1017 = 404.
        {"raw12 1000 rows", {WriteRoi(0, 0, 4096, 1000), MaxFrameRate(404)}, {}, Match::Leading}},
       Reader::SonyMarkedPairs},
      // Index 1 in RAW12: 200 x 2065 / 2065 = 200; a window of 200 rows:
      // 413,000 / 217 = 1903.
      {kPid,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(1)},
       {{"index 1", {MaxFrameRate(200)}, {}},
        {"index 1 window", {WriteRoi(0, 0, 2048, 200), MaxFrameRate(1903)}, {}, Match::Leading}},
       Reader::SonyMarkedPairs}}},
});

}  // namespace atr3cmos16780kmb_writes_test
}  // namespace vantrel::test::cases

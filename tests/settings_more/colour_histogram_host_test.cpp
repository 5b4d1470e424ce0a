// The host's histogram of a colour camera (UCMOS01200KPA, colour bars laid out
// RGGB): the counts are taken after demosaicing and colour output, before
// level range and curve, over every band of the frame.
#include <numeric>

#include "settings_more/more_host.h"

namespace vantrel::test {
namespace {

// Host curves: the identity, and the reversal (a one-to-one map, so that the
// counts can be followed through it).
struct Curves {
  std::vector<uint8_t> same8 = std::vector<uint8_t>(256), reversed8 = std::vector<uint8_t>(256);
  std::vector<uint16_t> same16 = std::vector<uint16_t>(65536), reversed16 = std::vector<uint16_t>(65536);
  Curves() {
    std::iota(same8.begin(), same8.end(), uint8_t{0});
    std::iota(same16.begin(), same16.end(), uint16_t{0});
    for (uint32_t v = 0; v < 256; ++v) reversed8[v] = uint8_t(255 - v);
    for (uint32_t v = 0; v < 65536; ++v) reversed16[v] = uint16_t(65535 - v);
  }
};

class ColourHistogram : public MoreHost {
 protected:
  void SetUp() override {
    MoreHost::SetUp();
    putRange_ = lib_.Bind<HRESULT(HNerilux, const uint16_t*, const uint16_t*)>("Nerilux_put_LevelRange");
    putCurve_ = lib_.Bind<HRESULT(HNerilux, const uint8_t*, const uint16_t*)>("Nerilux_put_Curve");
  }
  // A colour camera streaming with the identity curve, so that the picture
  // shows the colour output as it was counted.
  HNerilux StartPlain(Recorder& rec) {
    HNerilux h = OpenModel(kUcmos01200kpa);
    if (!h) return nullptr;
    EXPECT_EQ(S_OK, putCurve_(h, curves_.same8.data(), curves_.same16.data()));
    return StartPulling(h, rec);
  }
  // The picture once the frames in flight before a change have passed.
  Picture Settled(HNerilux h) {
    Picture p;
    for (int i = 0; i < 10; ++i) p = Pull(h);
    return p;
  }

  Curves curves_;
  HRESULT (*putRange_)(HNerilux, const uint16_t*, const uint16_t*) = nullptr;
  HRESULT (*putCurve_)(HNerilux, const uint8_t*, const uint16_t*) = nullptr;
};

void ExpectSame(const Histograms& want, const Histograms& got, const char* what) {
  ASSERT_EQ(4u, got.size()) << what << ": no histogram arrived";
  for (size_t k = 0; k < 4; ++k)
    for (size_t v = 0; v < 256; ++v) ASSERT_EQ(want[k][v], got[k][v]) << what << ": histogram " << k << " bin " << v;
}

// The scene is the same in every frame, so a histogram of one frame must
// equal the counts of any delivered picture.
TEST_F(ColourHistogram, CountsMatchTheDeliveredPicture) {
  Recorder rec;
  HistogramSeen seen;
  HNerilux h = StartPlain(rec);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  const Picture picture = Settled(h);
  ASSERT_EQ(1280u, picture.width);
  const Histograms counted = NextHistogram(h, seen);
  ExpectSame(HistogramsOf(picture), counted, "identity level range and curve");
  ASSERT_EQ(4u, counted.size());
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(float(picture.width * picture.height), std::accumulate(counted[k].begin(), counted[k].end(), 0.0f))
        << "every band is counted once, histogram " << k;

  for (int i = 0; i < 5; ++i) Pull(h);
  std::lock_guard<std::mutex> lock(seen.mutex);
  EXPECT_EQ(1, seen.calls) << "one request serves one frame";
}

// A level range or a curve changes the picture but not the counts: they are
// taken before both, also where the colour stages fold them into one table.
TEST_F(ColourHistogram, CountsAreTakenBeforeLevelRangeAndCurve) {
  Recorder rec;
  HistogramSeen seen;
  HNerilux h = StartPlain(rec);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  const Histograms plain = HistogramsOf(Settled(h));

  const uint16_t full[2][4] = {{0, 0, 0, 0}, {255, 255, 255, 255}};
  const uint16_t narrow[2][4] = {{40, 40, 40, 40}, {180, 180, 180, 180}};
  struct Case {
    const char* what;
    const uint16_t (*range)[4];
    const uint8_t* curve8;
    const uint16_t* curve16;
  };
  const Case cases[] = {{"level range", narrow, curves_.same8.data(), curves_.same16.data()},
                        {"reversing curve", full, curves_.reversed8.data(), curves_.reversed16.data()}};
  for (const Case& c : cases) {
    ASSERT_EQ(S_OK, putRange_(h, c.range[0], c.range[1])) << c.what;
    ASSERT_EQ(S_OK, putCurve_(h, c.curve8, c.curve16)) << c.what;
    const Histograms shown = HistogramsOf(Settled(h));
    ASSERT_NE(plain, shown) << c.what << " reaches the picture";
    ExpectSame(plain, NextHistogram(h, seen), c.what);
  }
  // The reversal maps each channel's bin v to 255 - v in the picture.
  const Histograms shown = HistogramsOf(Settled(h));
  for (size_t k = 1; k < 4; ++k)
    for (size_t v = 0; v < 256; ++v) ASSERT_EQ(plain[k][v], shown[k][255 - v]) << k << " bin " << v;
  EXPECT_EQ(S_OK, stop_(h));
}

}  // namespace
}  // namespace vantrel::test

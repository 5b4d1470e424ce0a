// The CMOS board models' register writes as the simulated camera receives
// them, compared row by row with the transcripts of their register
// descriptions.
#include "models_cmos_boards/transcripts.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using namespace cmos;

template <typename F>
std::vector<Stamped> After(CmosCamera& cam, F&& f) {
  cam.Clear();
  f(cam.Dev());
  return cam.Writes();
}

TEST(CmosBoardTranscripts, Ucmos05100kpb) {
  CmosCamera cam(0x128C);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(cam.Writes(), kUcmos05100kpbStart);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoTime(165194); }), kUcmos05100kpbExposure);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoGain(200); }), kOffsetGain200);
  cam.Pl().speed = 0;
  ExpectProgram(After(cam, [](CUsb& d) {
    const RECT r{0, 0, 1296, 1944};
    d.WriteRoi(&r);
  }), kUcmos05100kpbCrop);
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectProgram(cam.Writes(), kUcmos05100kpbStop);
}

TEST(CmosBoardTranscripts, Ucmos05300kpa) {
  CmosCamera cam(0x1108);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(cam.Writes(), kUcmos05300kpaStart);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoGain(200); }), kOffsetGain200);
  cam.Pl().speed = 0;
  ExpectProgram(After(cam, [](CUsb& d) {
    const RECT r{0, 0, 1536, 1728};
    d.WriteRoi(&r);
  }), kUcmos05300kpaCrop);
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectProgram(cam.Writes(), kUcmos05300kpaStop);
}

}  // namespace
}  // namespace vantrel::test

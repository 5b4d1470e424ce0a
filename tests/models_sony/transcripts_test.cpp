// The Sony-sensor board models' register writes as the simulated camera
// receives them, compared row by row with the transcripts of their register
// descriptions.
#include "models_sony/transcripts.h"
#include "models_sony/sony_camera.h"

namespace vantrel::test {
namespace transcripts_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using namespace sony;

// Holds one simulated camera per product id. Its state carries over from call to call, so the
// order of steps within a test matters. Both helpers clear the record first and return only the
// rows their own call wrote.
struct Opened {
  explicit Opened(uint16_t product) : cam(product) {}
  CmosCamera cam;
  // The result is checked with EXPECT because gtest's ASSERT macros need a function returning
  // void.
  std::vector<Stamped> Start(uint32_t res = 0) {
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Api()->StartCamera(res));
    return SonyWrites(cam);
  }
  // The callable works on the device object directly and its return value is dropped, so a lambda
  // that cares about a result checks it inside.
  template <typename F>
  std::vector<Stamped> After(F&& f) {
    cam.Clear();
    f(cam.Dev());
    return SonyWrites(cam);
  }
};

TEST(SonyTranscripts, E3cmos00390) {
  Opened o(0x117E);
  ASSERT_EQ(S_OK, o.cam.Impl()->EnsureOpen());
  // Speed is set before the start because the transcript's line length depends on it: 246 at speed
  // 2.
  o.cam.Pl().speed = 2;
  ExpectProgram(o.Start(), kE3cmos00390Start);
  // The shutter is the frame less N: 60178 - 60163 = 15, hence 0x8D0F with zero upper bytes. In
  // the 1 ms case below it is 285 = 0x11D, split into 0x8D1D and 0x8E01.
  ExpectProgram(o.After([](CUsb& d) { d.SetExpoTime(200000); }), kE3cmos00390Exposure);
  ExpectProgram(o.After([](CUsb& d) { d.SetExpoTime(1000); }), kE3cmos00390ShortExposure);
  ExpectProgram(o.After([](CUsb& d) { d.SetExpoGain(1000); }), kE3cmos00390Gain);
  ExpectProgram(o.After([](CUsb& d) { d.SetBlackLevel(5); }), kE3cmos00390Black);
  ExpectProgram(o.After([](CUsb& d) {
    RECT r{700, 0, 716, 540};
    d.NormalizeRoi(&r);
    // The right edge stays at 716 and the left one moves out from 700, widening 16 columns to 260.
    // The board row then holds 260 / 4 = 65.
    EXPECT_EQ(456, r.left);
    d.WriteRoi(&r);
  }),
                kE3cmos00390Window);
  o.cam.Clear();
  o.cam.Api()->StopCamera();
  ExpectProgram(SonyWrites(o.cam), kE3cmos00390Stop);
}

TEST(SonyTranscripts, E3cmos20000kpa) {
  Opened o(0x114E);
  ASSERT_EQ(S_OK, o.cam.Impl()->EnsureOpen());
  o.cam.Pl().speed = 2;
  // Gives the start transcript its closing row, 0x0C00 = 1.
  o.cam.Pl().fan = 1;
  ExpectProgram(o.Start(), kE3cmos20000kpaStart);
  ExpectProgram(o.After([](CUsb& d) { d.SetExpoGain(200); }), kE3cmos20000kpaGain200);
  ExpectProgram(o.After([](CUsb& d) { d.SetBlackLevel(16); }), kE3cmos20000kpaBlack16);
  o.cam.Clear();
  o.cam.Api()->StopCamera();
  ExpectProgram(SonyWrites(o.cam), kE3cmos20000kpaStop);
  // The rows of this speed change are not compared; the next After clears them. 30 us then gives
  // 3744 - 8 = 3736 = 0xE98, written as 0x0B98 and 0x0C0E.
  o.cam.Pl().resolution = 2;
  o.cam.Dev().SetSpeed(2);
  ExpectProgram(o.After([](CUsb& d) { d.SetExpoTime(30); }), kE3cmos20000kpaShortExposure);
}

TEST(SonyTranscripts, E3cmos20000kpb) {
  Opened o(0x1495);
  ASSERT_EQ(S_OK, o.cam.Impl()->EnsureOpen());
  o.cam.Pl().speed = 2;
  // The speed rows (frame memory and line) come again after the window's exposure.
  const std::vector<W> speed(kE3cmos20000kpbSetup.end() - 9, kE3cmos20000kpbSetup.end());
  // `speed` is cut from the set-up by position: eight frame memory rows and the line row 0x0700. A
  // row added to or removed from that tail needs the count of 9 changed too.
  ExpectProgram(o.Start(),
                Joined({kE3cmos20000kpbSetup, {{'X', 0, 0}}, speed, {{'X', 0, 0}}, kE3cmos20000kpbStartEnd}));
  ExpectProgram(o.After([](CUsb& d) { d.SetExpoTime(10000); }), kE3cmos20000kpbExposure);
  ExpectProgram(o.After([](CUsb& d) { d.SetExpoGain(200); }), kE3cmos20000kpbGain200);
  const std::vector<Stamped> window = o.After([](CUsb& d) {
    RECT r{1360, 912, 1360 + 2720, 912 + 1824};
    d.NormalizeRoi(&r);
    d.WriteRoi(&r);
  });
  // Only the leading rows are compared, as more may follow the window's own. The size check must
  // be fatal, or the iterator below could run past the end.
  ASSERT_GE(window.size(), kE3cmos20000kpbWindow.size());
  ExpectProgram({window.begin(), window.begin() + kE3cmos20000kpbWindow.size()}, kE3cmos20000kpbWindow);

  // Trigger mode: one frame at 6 s arms the long-exposure program, a frame
  // at 10 ms undoes it; more than one frame at 6 s does nothing.
  o.cam.Pl().SetExpoTime(6000000);
  ExpectProgram(o.After([](CUsb& d) { EXPECT_EQ(S_OK, d.Trigger(2)); }), {});
  ExpectProgram(o.After([](CUsb& d) { EXPECT_EQ(S_OK, d.Trigger(1)); }), kE3cmos20000kpbLongTrigger);
  // The short frame has to come after the long one, since its transcript begins with the rows that
  // leave the long-exposure program.
  o.cam.Pl().SetExpoTime(10000);
  ExpectProgram(o.After([](CUsb& d) { EXPECT_EQ(S_OK, d.Trigger(1)); }), kE3cmos20000kpbShortTriggerAfterLong);

  o.cam.Clear();
  o.cam.Api()->StopCamera();
  ExpectProgram(SonyWrites(o.cam), kE3cmos20000kpbStop);
}

TEST(SonyTranscripts, E3cmos02300) {
  for (const bool kpb : {false, true}) {
    SCOPED_TRACE(kpb ? "KPB" : "KMA");
    Opened o(kpb ? 0x1154 : 0x1152);
    ASSERT_EQ(S_OK, o.cam.Impl()->EnsureOpen());
    o.cam.Pl().speed = 2;
    ExpectProgram(o.Start(), E3cmos02300Start(kpb));
    ExpectProgram(o.After([](CUsb& d) { d.SetExpoGain(1000); }), kE3cmos02300Gain);
    // The window transcript carries the KMA's crop top, 0x13, so it does not fit the KPB. Its 64
    // rows become 64 + 16 = 80 = 0x50 in the sensor.
    if (!kpb) {
      ExpectProgram(o.After([](CUsb& d) {
        RECT r{3, 5, 100, 40};
        d.NormalizeRoi(&r);
        d.WriteRoi(&r);
      }),
                    kE3cmos02300kmaWindow);
    }
    o.cam.Clear();
    o.cam.Api()->StopCamera();
    ExpectProgram(SonyWrites(o.cam), kE3cmos02300Stop);
  }
}

TEST(SonyTranscripts, E3cmos02300kpa) {
  Opened o(0x400C);
  ASSERT_EQ(S_OK, o.cam.Impl()->EnsureOpen());
  o.cam.Pl().speed = 1;
  ExpectProgram(o.Start(), kE3cmos02300kpaStart);
  // 20 dB / 0.3 dB = 66.67, cut to 66.
  ExpectProgram(o.After([](CUsb& d) { d.SetExpoGain(1000); }), kE3cmos02300kpaGain);
  // At the binned resolution the board takes half the line length.
  o.cam.Pl().resolution = 1;
  // The full line length is 4500 at this resolution, not the 3750 of the start, so the row holds
  // 2250.
  ExpectProgram(o.After([](CUsb& d) { d.SetSpeed(1); }), {{'B', 0x8000, 4500 / 2}});
  o.cam.Clear();
  o.cam.Api()->StopCamera();
  ExpectProgram(SonyWrites(o.cam), kE3cmos02300kpaStop);
}

TEST(SonyTranscripts, E3cmos06300) {
  for (const bool kpa : {false, true}) {
    SCOPED_TRACE(kpa ? "KPA" : "KMA");
    Opened o(kpa ? 0x1100 : 0x1150);
    ASSERT_EQ(S_OK, o.cam.Impl()->EnsureOpen());
    o.cam.Pl().speed = 2;
    // The shutter bytes differ by model: 2145 - 649 = 1496 = 0x5D8 for the KMA, 2145 - 332 = 1813
    // = 0x715 for the KPA.
    ExpectProgram(o.Start(), E3cmos06300Start(kpa));
    ExpectProgram(o.After([](CUsb& d) { d.SetExpoGain(1000); }), kE3cmos06300Gain);
    o.cam.Clear();
    o.cam.Api()->StopCamera();
    // Stopping closes the gate and then replays the common table that also opens the start.
    ExpectProgram(SonyWrites(o.cam), E3cmos06300Stop());
  }
}

// The still switch of the 5440 x 3648 sensor to its binned resolution and
// back, in video mode and in trigger mode alike (the gate opens either way).
TEST(SonyTranscripts, E3cmos20000kpaStillSwitch) {
  for (const uint8_t trigger : {0, 1}) {
    SCOPED_TRACE(int{trigger});
    Opened o(0x114E);
    ASSERT_EQ(S_OK, o.cam.Impl()->EnsureOpen());
    o.cam.Pl().speed = 2;
    o.Start();
    // Set after the start, so both rounds start alike and differ only in the switch itself.
    o.cam.Dev().triggerMode = trigger;
    // The camera started at resolution 0, so the binned one comes first and the second pass
    // returns from it.
    for (const uint32_t res : {1u, 0u}) {
      SCOPED_TRACE(res);
      o.cam.Clear();
      EXPECT_EQ(S_OK, o.cam.Api()->SwitchStillResolution(res, res == 1, 0));
      ExpectProgram(SonyWrites(o.cam), E3cmos20000kpaStill(res));
    }
  }
}

}  // namespace transcripts_test
}  // namespace vantrel::test

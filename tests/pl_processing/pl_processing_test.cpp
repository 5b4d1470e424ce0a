// The pipeline side's processing switches and sensor modes on a recording
// device: what each keeps, stores and sends, refuses, and defers while the
// device is closed.
#include <cstring>

#include "pipeline/core/pipeline.h"
#include "pl_processing/processing_camera.h"

namespace vantrel::test {
namespace {

namespace f = modelflag;

// --- Sharpening ---

TEST(Sharpening, RadiusZeroMeansTwoAndOutOfRangeIsRefused) {
  ProcessingCamera c(0);
  ASSERT_NE(nullptr, c.pl->pipeline8);
  EXPECT_EQ(S_OK, c.pl->SetUSM(0x05000000u | 300, false));  // threshold 5, radius 0
  EXPECT_EQ(2, c.pl->usmRadius);
  EXPECT_EQ(2, c.Store().GetByte("UsmRadius", 0, 0, 255));
  EXPECT_EQ(300, c.Store().GetUShort("UsmStrength", 0, 0, 1000));
  EXPECT_EQ(5, c.Store().GetByte("UsmThreshold", 0, 0, 255));
  EXPECT_EQ(300, c.pl->pipeline8->usmStrength) << "without device sharpening the pipeline sharpens";
  EXPECT_EQ(2, c.pl->pipeline8->usmRadius);

  for (uint32_t bad : {501u, 0x000B0000u | 10, 0xFFFFu}) {
    EXPECT_EQ(E_INVALIDARG, c.pl->SetUSM(bad, true)) << std::hex << bad;
  }
  EXPECT_EQ(300, c.pl->usmStrength) << "a refusal changes nothing";
  EXPECT_EQ(S_OK, c.pl->SetUSM(0x000A0000u | 500, false)) << "the limits themselves are accepted";
}

TEST(Sharpening, UnchangedWritesNothingUnlessForced) {
  ProcessingCamera c(0);
  ASSERT_EQ(S_OK, c.pl->SetUSM(0x00030000u | 40, false));
  c.Store().PutByte("UsmRadius", 9);  // a marker the next writes would overwrite
  EXPECT_EQ(S_FALSE, c.pl->SetUSM(0x00030000u | 40, false));
  EXPECT_EQ(9, c.Store().GetByte("UsmRadius", 0, 0, 255));
  EXPECT_EQ(S_OK, c.pl->SetUSM(0x00030000u | 40, true));
  EXPECT_EQ(3, c.Store().GetByte("UsmRadius", 0, 0, 255));
}

TEST(Sharpening, DeviceSharpensWithItsCapability) {
  ProcessingCamera c(0, devcap::kHwUsm);
  EXPECT_EQ(S_OK, c.pl->SetUSM(0x07000000u | 20, false));
  EXPECT_EQ(Calls{"SetSharpen(" + std::to_string(0x07020000 | 20) + ")"}, c.cam->Take());
  EXPECT_EQ(0, c.pl->pipeline8->usmStrength) << "the pipeline does not sharpen twice";
  c.Close();
  EXPECT_EQ(S_FALSE, c.pl->SetUSM(30, false));
  EXPECT_EQ(30, c.pl->usmStrength) << "kept for the next start";
  EXPECT_TRUE(c.cam->Take().empty());
}

// --- Correction controls ---

struct CorrectionCase {
  const char* name;
  HRESULT (PlBase::*once)();
  HRESULT (PlBase::*status)(int32_t);
  uint32_t (PlBase::*word)();
};

constexpr CorrectionCase kCorrections[] = {
    {"flat field", &PlBase::OnceFfc, &PlBase::SetFfcStatus, &PlBase::GetFfcStatus},
    {"dark field", &PlBase::OnceDfc, &PlBase::SetDfcStatus, &PlBase::GetDfcStatus},
    {"fixed pattern noise", &PlBase::OnceFpnc, &PlBase::SetFpncStatus, &PlBase::GetFpncStatus},
};

TEST(Corrections, StatusCodesWithoutATable) {
  ProcessingCamera c(0);
  for (const CorrectionCase& k : kCorrections) {
    PlBase& p = *c.pl;
    EXPECT_EQ(E_UNEXPECTED, (p.*k.status)(1)) << k.name << ": no table to switch on";
    EXPECT_EQ(S_FALSE, (p.*k.status)(-1)) << k.name << ": nothing to delete";
    EXPECT_EQ(S_OK, (p.*k.status)(0)) << k.name;
    for (int32_t bad : {static_cast<int32_t>(0xFF000000u), static_cast<int32_t>(0xFF000100u), 2}) {
      EXPECT_EQ(E_INVALIDARG, (p.*k.status)(bad)) << k.name << " " << std::hex << bad;
    }
    EXPECT_EQ(0u, (p.*k.word)()) << k.name;
  }
}

TEST(Corrections, OneShotCountsTheFramesAskedFor) {
  ProcessingCamera c(0);
  for (const CorrectionCase& k : kCorrections) {
    PlBase& p = *c.pl;
    ASSERT_EQ(S_OK, (p.*k.status)(static_cast<int32_t>(0xFF000005u))) << k.name;
    ASSERT_EQ(S_OK, (p.*k.once)()) << k.name;
    EXPECT_EQ(5u << 16, (p.*k.word)()) << k.name << ": calibrating, 0 of 5 frames, no table yet";
  }
}

TEST(Corrections, NeedAPipeline) {
  ModelSlot row = PlRow(f::kRaw8);
  Implcfg cfg(u"Model", nullptr);
  PlBase bare(&row.model, &cfg);  // never opened: no pipeline
  for (const CorrectionCase& k : kCorrections) {
    EXPECT_EQ(E_UNEXPECTED, (bare.*k.once)()) << k.name;
    EXPECT_EQ(E_UNEXPECTED, (bare.*k.status)(0)) << k.name;
    EXPECT_EQ(0u, (bare.*k.word)()) << k.name;
  }
}

// --- Automatic-exposure percent and anti-shutter ---

TEST(AePercent, PipelineTakesOnlyPercentsAndTheDeviceMetersWithItsCapability) {
  ProcessingCamera c(0);
  EXPECT_EQ(S_OK, c.pl->SetAePercent(0x100 | 40)) << "the low byte is taken";
  EXPECT_EQ(40, c.pl->pipeline8->settings.AePercent);
  EXPECT_EQ(S_OK, c.pl->SetAePercent(150));
  EXPECT_EQ(40, c.pl->pipeline8->settings.AePercent) << "above 100 the pipeline keeps its value";
  EXPECT_TRUE(c.cam->Take().empty());

  ProcessingCamera hw(0, devcap::kExpoBoth);
  EXPECT_EQ(S_OK, hw.pl->SetAePercent(60));
  EXPECT_EQ(Calls{"SetHwPercent(60)"}, hw.cam->Take());
  hw.Close();
  EXPECT_EQ(S_FALSE, hw.pl->SetAePercent(70));
  EXPECT_EQ(70, hw.pl->pipeline8->settings.AePercent);
}

TEST(AntiShutter, PipelineKeepsZeroOrOneAndTheDeviceHearsTheValue) {
  ProcessingCamera c(0);
  EXPECT_EQ(S_OK, c.pl->SetAntiShutter(1));
  EXPECT_EQ(1, c.pl->pipeline8->settings.AntiShutterEffect);
  EXPECT_EQ(S_OK, c.pl->SetAntiShutter(2));
  EXPECT_EQ(1, c.pl->pipeline8->settings.AntiShutterEffect);
  EXPECT_EQ((Calls{"SetAntiShutter(1)", "SetAntiShutter(2)"}), c.cam->Take());
  c.Close();
  EXPECT_EQ(S_FALSE, c.pl->SetAntiShutter(0));
  EXPECT_EQ(0, c.pl->pipeline8->settings.AntiShutterEffect);
}

// --- Tone curve ---

void CurveSwitch(ModelSlot& s) { s.curve = 1; }

TEST(Curve, ChoiceReadsBackOnlyWithTheModelsSwitch) {
  ProcessingCamera c(0, 0, CurveSwitch);
  for (int32_t curve : {1, 2, 0}) {
    EXPECT_EQ(S_OK, c.pl->PL_SetCurve(curve)) << curve;
    EXPECT_EQ(curve, c.pl->GetCurve());
    EXPECT_EQ(S_FALSE, c.pl->PL_SetCurve(curve)) << curve;
  }
  EXPECT_EQ(S_OK, c.pl->PL_SetCurve(2));
  EXPECT_EQ(S_OK, c.pl->PL_SetCurve(7)) << "any other value clears the curve";
  EXPECT_EQ(0, c.pl->GetCurve());

  ProcessingCamera plain(0);
  plain.pl->PL_SetCurve(1);
  EXPECT_EQ(0, plain.pl->GetCurve()) << "no curve switch, no curve to report";
}

// --- Settings kept, stored and sent ---

// One sensor setting: its setter, the field that keeps it, its store key and
// the device call it makes.
struct SensorCase {
  const char* name;
  HRESULT (*set)(PlBase&, uint32_t);
  uint32_t (*kept)(const PlBase&);
  int32_t (*stored)(Implcfg&);
  const char* call;
};

// clang-format off
const SensorCase kSensorCases[] = {
    {"denoise", [](PlBase& p, uint32_t v) { return p.SetDenoise(v); }, [](const PlBase& p) { return uint32_t{p.denoise}; },
     [](Implcfg& s) { return int32_t{s.GetByte("Denoise", 255, 0, 255)}; }, "SetDenoise"},
    {"overclock", [](PlBase& p, uint32_t v) { return p.SetOverclock(v); },
     [](const PlBase& p) { return uint32_t{p.overclock}; },
     [](Implcfg& s) { return int32_t{s.GetByte("Overclock", 255, 0, 255)}; }, "SetOverClock"},
    {"bit range", [](PlBase& p, uint32_t v) { return p.SetBitRange(v); },
     [](const PlBase& p) { return uint32_t{p.bitRange}; },
     [](Implcfg& s) { return int32_t{s.GetByte("BitRange", 255, 0, 255)}; }, "SetBitRange"},
    {"cds", [](PlBase& p, uint32_t v) { return p.SetCDS(v); }, [](const PlBase& p) { return uint32_t{p.cds}; },
     [](Implcfg& s) { return int32_t{s.GetByte("CDS", 255, 0, 255)}; }, "SetCDS"},
    {"global reset", [](PlBase& p, uint32_t v) { return p.SetGlobalReset(static_cast<int32_t>(v)); },
     [](const PlBase& p) { return uint32_t{p.globalReset}; },
     [](Implcfg& s) { return s.GetInt("GlobalResetMode", 255); }, "SetGlobalReset"},
    {"voltage bias", [](PlBase& p, uint32_t v) { return p.SetVoltageBias(v); },
     [](const PlBase& p) { return uint32_t{p.voltageBias}; },
     [](Implcfg& s) { return int32_t{s.GetUShort("VoltageBias", 255, 0, 255)}; }, "SetVoltageBias"},
};
// clang-format on

TEST(SensorSettings, KeptStoredAndSent) {
  for (const SensorCase& k : kSensorCases) {
    ProcessingCamera c(0);
    EXPECT_EQ(S_OK, k.set(*c.pl, 1)) << k.name;
    EXPECT_EQ(1u, k.kept(*c.pl)) << k.name;
    EXPECT_EQ(1, k.stored(c.Store())) << k.name;
    EXPECT_EQ(Calls{std::string(k.call) + "(1)"}, c.cam->Take()) << k.name;
  }
}

TEST(SensorSettings, ClosedDeviceKeepsTheValueForTheNextStart) {
  for (const SensorCase& k : kSensorCases) {
    ProcessingCamera c(0);
    c.Close();
    EXPECT_EQ(S_FALSE, k.set(*c.pl, 1)) << k.name;
    EXPECT_EQ(1u, k.kept(*c.pl)) << k.name;
    EXPECT_EQ(1, k.stored(c.Store())) << k.name;
    EXPECT_TRUE(c.cam->Take().empty()) << k.name;
  }
}

TEST(SensorSettings, DeviceFailureIsReturnedWithTheValueKept) {
  for (const SensorCase& k : kSensorCases) {
    ProcessingCamera c(0);
    c.cam->result = E_FAIL;
    EXPECT_EQ(E_FAIL, k.set(*c.pl, 1)) << k.name;
    EXPECT_EQ(1u, k.kept(*c.pl)) << k.name;
    EXPECT_EQ(1, k.stored(c.Store())) << k.name;
  }
}

TEST(SensorSettings, UnchangedDenoiseAndGlobalResetAreLeftAlone) {
  ProcessingCamera c(0);
  ASSERT_EQ(S_OK, c.pl->SetDenoise(0x104));
  EXPECT_EQ(S_FALSE, c.pl->SetDenoise(4)) << "the low byte is compared";
  ASSERT_EQ(S_OK, c.pl->SetGlobalReset(1));
  EXPECT_EQ(S_FALSE, c.pl->SetGlobalReset(5)) << "any non-zero value is on";
  EXPECT_EQ((Calls{"SetDenoise(4)", "SetGlobalReset(1)"}), c.cam->Take());
}

TEST(Hdr, DefaultsBecomeCurrentAndSetsAreStoredAndSent) {
  ProcessingCamera c(0);
  c.pl->SetDefHdr(200, 30, 1000);
  EXPECT_EQ(200, c.pl->hdrK);
  EXPECT_EQ(30, c.pl->hdrB);
  EXPECT_EQ(1000, c.pl->hdrThreshold);
  EXPECT_TRUE(c.cam->Take().empty()) << "defaults are not sent";

  EXPECT_EQ(S_OK, c.pl->PlbSetHdrKb(300, 40));
  EXPECT_EQ(S_OK, c.pl->PlbSetHdrThreshold(2000));
  EXPECT_EQ((Calls{"SetHdrKb(" + std::to_string(300 << 16 | 40) + ")", "SetHdrThreshold(2000)"}), c.cam->Take());
  EXPECT_EQ(300, c.Store().GetUShort("HdrK", 0, 0, 65535));
  EXPECT_EQ(40, c.Store().GetUShort("HdrB", 0, 0, 65535));
  EXPECT_EQ(2000, c.Store().GetUShort("HdrThreshold", 0, 0, 65535));
  EXPECT_EQ(200, c.pl->hdrKDefault) << "the defaults stay";
}

// --- Lanes ---

TEST(Lane, ChoicesComeFromTheDevicesList) {
  ProcessingCamera none(0);
  int32_t v = 0;
  EXPECT_EQ(E_NOTIMPL, none.pl->SetLane(0));
  EXPECT_EQ(E_NOTIMPL, none.pl->GetLaneValue(&v));

  ProcessingCamera c(0);
  c.cam->lanes = ByteList{{4, 2, 1}, 3};
  EXPECT_EQ(E_INVALIDARG, c.pl->SetLane(3)) << "the count is not an index";
  EXPECT_EQ(E_INVALIDARG, c.pl->SetLane(-1));
  EXPECT_EQ(S_OK, c.pl->SetLane(0));
  EXPECT_EQ(0, c.Store().GetByte("Lane", 9, 0, 255));
  EXPECT_EQ(S_OK, c.pl->SetLane(2));
  EXPECT_EQ((Calls{"SetLane(4)", "SetLane(1)"}), c.cam->Take()) << "the device gets the lane value";
  EXPECT_EQ(2, c.Store().GetByte("Lane", 9, 0, 255)) << "the store keeps the index";
}

TEST(Lane, TheIncomingValueSelectsTheAnswer) {
  ProcessingCamera c(0);
  c.cam->lanes = ByteList{{4, 2, 1}, 3};
  ASSERT_EQ(S_OK, c.pl->SetLane(1));
  struct Case {
    uint32_t selector;
    HRESULT hr;
    int32_t answer;
  };
  // clang-format off
  const Case cases[] = {
      {0xFF000000u, S_OK, 3}, {0xFFFFFFFFu, S_OK, 3}, {0xFE000000u, S_OK, 4},    {0xFE000002u, S_OK, 1},
      {0xFE000003u, E_NOTIMPL, 0}, {0u, S_OK, 1},   {0xFD000000u, S_OK, 1},
  };
  // clang-format on
  for (const Case& k : cases) {
    int32_t v = static_cast<int32_t>(k.selector);
    EXPECT_EQ(k.hr, c.pl->GetLaneValue(&v)) << std::hex << k.selector;
    if (k.hr == S_OK) {
      EXPECT_EQ(k.answer, v) << std::hex << k.selector;
    }
  }
  EXPECT_EQ(E_POINTER, c.pl->GetLaneValue(nullptr));
}

// --- Temperature ---

TEST(Temperature, ReadOnlyFromAnOpenDevice) {
  ProcessingCamera c(0);
  int16_t t = 0;
  EXPECT_EQ(S_OK, c.pl->GetTemperature(&t));
  EXPECT_EQ(215, t);
  c.cam->open = false;
  EXPECT_EQ(S_FALSE, c.pl->GetTemperature(&t));
}

// --- Self trigger ---

SelfTriggerRecord GoodRecord() {
  SelfTriggerRecord r{};
  r.left = 100, r.top = 50, r.width = 200, r.height = 100;
  r.threshold[0] = 10, r.threshold[1] = 200;
  r.expoTime = 10000;
  r.expoGain = 200;
  r.count[0] = 1, r.count[1] = 1000;
  return r;
}

TEST(SelfTrigger, AcceptedOnceThenUnchanged) {
  ProcessingCamera c(f::kSelfTrigger);
  const SelfTriggerRecord r = GoodRecord();
  EXPECT_EQ(S_OK, c.pl->SetSelfTrigger(&r));
  EXPECT_EQ(0, std::memcmp(c.pl->selfTrigger, &r, sizeof r));
  EXPECT_EQ(S_FALSE, c.pl->SetSelfTrigger(&r));
  EXPECT_EQ(Calls{"SetSelfTrigger(1)"}, c.cam->Take());
  EXPECT_EQ(E_POINTER, c.pl->SetSelfTrigger(nullptr));
}

TEST(SelfTrigger, RecordsOutsideTheLimitsAreRefused) {
  // The first resolution is 2592 x 1944; exposure 100..2000000 us; gain 100..5000.
  struct Case {
    const char* name;
    void (*spoil)(SelfTriggerRecord&);
  };
  const Case cases[] = {
      {"first count 0", [](SelfTriggerRecord& r) { r.count[0] = 0; }},
      {"second count 1001", [](SelfTriggerRecord& r) { r.count[1] = 1001; }},
      {"right edge beyond the frame", [](SelfTriggerRecord& r) { r.left = 2592 - r.width + 1; }},
      {"bottom edge beyond the frame", [](SelfTriggerRecord& r) { r.top = 1944 - r.height + 1; }},
      {"width wrapping round", [](SelfTriggerRecord& r) { r.width = 0xFFFFFFFFu; }},
      {"exposure below the range", [](SelfTriggerRecord& r) { r.expoTime = 99; }},
      {"exposure above the range", [](SelfTriggerRecord& r) { r.expoTime = 2000001; }},
      {"gain below the range", [](SelfTriggerRecord& r) { r.expoGain = 99; }},
      {"gain above the range", [](SelfTriggerRecord& r) { r.expoGain = 5001; }},
  };
  ProcessingCamera c(f::kSelfTrigger);
  for (const Case& k : cases) {
    SelfTriggerRecord r = GoodRecord();
    k.spoil(r);
    EXPECT_EQ(E_INVALIDARG, c.pl->SetSelfTrigger(&r)) << k.name;
  }
  const uint8_t zero[36] = {};
  EXPECT_EQ(0, std::memcmp(c.pl->selfTrigger, zero, sizeof zero)) << "refusals keep nothing";
  EXPECT_TRUE(c.cam->Take().empty());

  SelfTriggerRecord edge = GoodRecord();
  edge.left = 2592 - edge.width;
  edge.top = 1944 - edge.height;
  EXPECT_EQ(S_OK, c.pl->SetSelfTrigger(&edge)) << "a rectangle touching the frame's edges fits";
}

// --- Level range saved from the frames ---

TEST(LevelRangeSave, OnlyTheSecondFrameAfterTheModeIsStored) {
  ProcessingCamera c(f::kMono16Range);
  const uint8_t low[4] = {1, 2, 3, 4}, high[4] = {200, 210, 220, 230};
  c.pl->SaveLevelRange(low, high);
  EXPECT_FALSE(c.HasKey("LevelRangeLow")) << "not in save mode";

  ASSERT_EQ(S_OK, c.pl->SetLevelRangeV2(1, nullptr, nullptr, nullptr));
  c.pl->SaveLevelRange(low, high);
  EXPECT_FALSE(c.HasKey("LevelRangeLow")) << "the first frame may carry the old range";
  c.pl->SaveLevelRange(low, high);
  EXPECT_EQ(0, c.Store().GetInt("LevelRange", 9));
  EXPECT_EQ(0x04030201, c.Store().GetInt("LevelRangeLow", 0));
  EXPECT_EQ(static_cast<int32_t>(0xE6DCD2C8u), c.Store().GetInt("LevelRangeHigh", 0));

  c.Store().PutInt("LevelRangeLow", 7);
  const uint8_t other[4] = {9, 9, 9, 9};
  for (int i = 0; i < 70000; ++i) c.pl->SaveLevelRange(other, high);
  EXPECT_EQ(7, c.Store().GetInt("LevelRangeLow", 0)) << "once per setting of the mode, however long it runs";

  ASSERT_EQ(S_OK, c.pl->SetLevelRangeV2(1, nullptr, nullptr, nullptr));
  c.pl->SaveLevelRange(other, high);
  c.pl->SaveLevelRange(other, high);
  EXPECT_EQ(0x09090909, c.Store().GetInt("LevelRangeLow", 0)) << "setting the mode again saves again";
}

// --- Defect table and the on-board tone table ---

TEST(DefectInit, LoadsOnceAndReportsFailure) {
  ProcessingCamera c(0);
  c.pl->defectLoaded = 0;
  const int reads = c.cam->defectReads;
  EXPECT_EQ(E_FAIL, c.pl->PlbInitDefect()) << "an empty defect memory loads nothing";
  EXPECT_EQ(reads + 1, c.cam->defectReads);
  c.pl->defectLoaded = 1;
  EXPECT_EQ(S_FALSE, c.pl->PlbInitDefect());
  EXPECT_EQ(reads + 1, c.cam->defectReads) << "a loaded table is not read again";
}

TEST(IspGamma, GoesToTheDeviceOnlyWhenItsProcessorAppliesTheTable) {
  const uint16_t table[4] = {};
  ProcessingCamera isp(f::kIsp);
  isp.pl->ispActive = 1;
  isp.pl->PushIspGamma(table);
  EXPECT_EQ(1u, isp.cam->Take().size());

  ProcessingCamera host(f::kIsp, devcap::kHostLut);
  host.pl->ispActive = 1;
  host.pl->PushIspGamma(table);
  EXPECT_TRUE(host.cam->Take().empty()) << "the host applies the table itself";

  isp.pl->ispActive = 0;
  isp.pl->PushIspGamma(table);
  EXPECT_TRUE(isp.cam->Take().empty());
}

}  // namespace
}  // namespace vantrel::test

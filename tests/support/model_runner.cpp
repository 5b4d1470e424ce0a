// The one runner of the models' tables (model_cases.h): each case opens
// its simulated camera through the exports, performs its steps and compares
// the recorded writes with the table's; each region row normalises a window
// on a camera of its own.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/bridge_board_writes.h"
#include "support/model_cases.h"
#include "usb/io_usb.h"

namespace vantrel::test {
namespace cases {
namespace {

// The list is a function-local static, built on the first call, so AddCases works from a static
// initialiser in another source file whatever order those initialisers run in. A plain global
// could be filled before its own constructor had run.
std::vector<Case>& Cases() {
  static std::vector<Case> all;
  return all;
}

// Built on first use for the same reason as Cases().
std::vector<RegionCase>& Regions() {
  static std::vector<RegionCase> all;
  return all;
}

}  // namespace

// Appends copies in the order given and filters no duplicates. The constant true lets a call
// initialise a namespace-scope variable, which is how a table can be added before main.
bool AddCases(const std::vector<Case>& cases) {
  Cases().insert(Cases().end(), cases.begin(), cases.end());
  return true;
}

bool AddRegions(const std::vector<RegionCase>& regions) {
  Regions().insert(Regions().end(), regions.begin(), regions.end());
  return true;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.suite << "." << c.name; }
void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.suite << "." << c.name; }

namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

// The step's call on the camera and its result; the calls that return
// nothing give S_OK.
int64_t Perform(CmosCamera& cam, const Step& s) {
  CUsb& dev = cam.Dev();
  // Step operands are narrowed here by keeping the low bits: u16 turns 0x12345 into 0x2345 and -1
  // into 0xFFFF. A table can therefore write -1 for an all-ones operand.
  const auto u16 = [](int64_t v) { return static_cast<uint16_t>(v); };
  const auto u32 = [](int64_t v) { return static_cast<uint32_t>(v); };
  const auto i32 = [](int64_t v) { return static_cast<int32_t>(v); };
  // There is no default label: each case returns, so only an op without a case gets past the
  // switch, to the failure at the end.
  switch (s.op) {
    case Op::Open:
      return cam.Impl()->EnsureOpen();
    case Op::Size:
      return Nerilux_put_eSize(cam.handle, u32(s.a));
    case Op::Start:
      return cam.Api()->StartCamera(u32(s.a));
    case Op::Stop:
      return cam.Api()->StopCamera();
    case Op::Option:
      return Nerilux_put_Option(cam.handle, u32(s.a), i32(s.b));
    case Op::Speed:
      return Nerilux_put_Speed(cam.handle, u16(s.a));
    case Op::ExportExpoTime:
      return Nerilux_put_ExpoTime(cam.handle, u32(s.a));
    case Op::ExportRealTime:
      return Nerilux_put_RealTime(cam.handle, i32(s.a));
    case Op::ExportHz:
      return Nerilux_put_HZ(cam.handle, i32(s.a));
    case Op::ApplyPreset:
      return cam.Impl()->ApplyPreset(i32(s.a));
    case Op::Clear:
      // RunCamera makes this same call before each check's steps. As a step in the middle of a
      // check, it leaves the comparison only what the later steps record.
      cam.Clear();
      return S_OK;
    // Called on the CUsb object itself, whereas ExportExpoTime enters through the exported
    // function. A table picks the layer it exercises by picking the op.
    case Op::ExpoTime:
      return dev.SetExpoTime(u32(s.a));
    case Op::ExpoGain:
      return dev.SetExpoGain(u16(s.a));
    case Op::SetSpeed:
      return dev.SetSpeed(u16(s.a));
    case Op::BlackLevel:
      return dev.SetBlackLevel(u16(s.a));
    case Op::Trigger:
      return dev.Trigger(u16(s.a));
    case Op::DdrFlush:
      return dev.DdrFlush();
    case Op::LedState:
      return dev.SetLEDState(u16(s.a), u16(s.b), u16(s.c));
    case Op::TailLight:
      return dev.SetTailLight(i32(s.a));
    case Op::Realtime:
      return dev.SetRealtime(s.a != 0);
    case Op::HighBitDepth:
      dev.SetHighBitDepth(s.a != 0);
      return S_OK;
    case Op::HdrKb:
      return dev.SetHdrKb(u32(s.a), u32(s.b));
    case Op::ConversionGain:
      return dev.SetCG(i32(s.a));
    case Op::Heat:
      return dev.SetHeat(u16(s.a));
    case Op::Fan:
      return dev.SetFan(i32(s.a));
    case Op::Tec:
      return dev.SetTEC(i32(s.a));
    case Op::TecTarget:
      return dev.SetTECTarget(i32(s.a));
    case Op::SequencerMode:
      return dev.SetSequencerMode(i32(s.a));
    case Op::WriteRoi: {
      // The operands are the four edges in RECT order, left, top, right, bottom, and not a
      // position with a size.
      const RECT r{i32(s.a), i32(s.b), i32(s.c), i32(s.d)};
      return dev.WriteRoi(&r);
    }
    // SetTriggerMode takes no argument and its result is read from a field, so the mode is stored
    // first. The result field is preset to S_OK so that a failure left by an earlier step is not
    // reported again.
    case Op::TriggerMode:
      dev.triggerMode = static_cast<uint8_t>(s.a);
      dev.triggerSwitchResult = S_OK;
      dev.SetTriggerMode();
      return dev.triggerSwitchResult;
    // Stores the mode without calling SetTriggerMode, for steps that need the field set but no
    // switch performed at this point.
    case Op::TriggerModeStored:
      dev.triggerMode = static_cast<uint8_t>(s.a);
      return S_OK;
    case Op::TriggerParam:
      dev.triggerParam = static_cast<uint8_t>(s.a);
      return S_OK;
    case Op::FpgaVersion:
      dev.fpgaVersion = u16(s.a);
      return S_OK;
    case Op::DeviceQuery:
      return dev.DeviceQuery();
    case Op::MinFrameRate:
      return dev.GetMinFrameRate();
    case Op::StillResolution:
      return cam.Api()->SwitchStillResolution(u32(s.a), i32(s.b), i32(s.c));
    case Op::Guide:
      return dev.ST4PlusGuide(u32(s.a), u32(s.b));
    case Op::Bandwidth:
      return dev.SetBandwidth(u32(s.a), s.b != 0);
    case Op::SequencerGain:
      return dev.SetSequencerGain(u32(s.a), u16(s.b));
    case Op::StartStep:
      return dev.StartStep();
    // A reading may be negative, so the sign can't mark a failure here. Any status other than S_OK
    // is moved above the 16-bit range instead: 0x80004005 comes back as 0x180004005, which no
    // reading can equal.
    case Op::Temperature: {
      int16_t t = 0;
      const HRESULT hr = dev.GetTemperature(&t);
      // A failure is no temperature.
      return hr == S_OK ? t : int64_t{1} << 32 | static_cast<uint32_t>(hr);
    }
    case Op::SetRegister:
      return vsim_set_register(cam.id, u16(s.a), u16(s.b));
    case Op::SequencerExpoTime:
      return dev.SetSequencerExpoTime(u32(s.a), u32(s.b));
    case Op::FailWrites:
      return vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, u32(s.a), u32(s.b));
    // The general form of FailWrites: s.a names the fault kind that FailWrites fixes as
    // VSIM_FAULT_CONTROL_AT, so the two remaining operands move along to s.b and s.c.
    case Op::FailRequests:
      return vsim_fault(cam.id, static_cast<int>(s.a), u32(s.b), u32(s.c));
    case Op::Caps:
      return dev.GetCaps();
    case Op::Sharpen:
      return dev.SetSharpen(i32(s.a));
    case Op::ResetTrigger:
      return dev.ResetTrigger();
    case Op::Denoise:
      return dev.SetDenoise(i32(s.a));
    case Op::GlobalReset:
      return dev.SetGlobalReset(i32(s.a));
    case Op::BurstCounter: {
      // SetIoReg03 is reached through CIoUsb, and the cast gives null when the camera's io object
      // is of another class. The step then reports E_NOINTERFACE instead of calling through null.
      auto* io = dynamic_cast<CIoUsb*>(cam.Impl()->io);
      return io ? io->SetIoReg03(u16(s.a)) : E_NOINTERFACE;
    }
    case Op::MaxFrameRate:
      return dev.GetMaxFrameRate();
    case Op::Mode:
      return Nerilux_put_Mode(cam.handle, i32(s.a));
    case Op::ActualExposure:
      return dev.GetActualExposureTime(u32(s.a));
    case Op::HdrGain:
      // Packs two 16-bit halves into one word: s.a = 0x0102 and s.b = 0x0304 give 0x01020304.
      // Narrowing s.b first keeps a larger or negative value out of the upper half.
      return dev.SetHdrGain(u32(s.a) << 16 | u16(s.b));
    case Op::PixelFormat: {
      PlBase& pl = *cam.Impl()->pl;
      // SetPixelFormat is handed the format being left, while the new one is already in pl. The
      // old value must therefore be saved before the field is overwritten.
      const uint8_t previous = pl.pixelFormat;
      pl.pixelFormat = static_cast<uint8_t>(s.a);
      dev.SetPixelFormat(previous);
      return S_OK;
    }
    case Op::FpncHw:
      return dev.SetFpncHw(i32(s.a));
    case Op::Cds:
      return dev.SetCDS(i32(s.a));
    case Op::AntiShutter:
      return dev.SetAntiShutter(i32(s.a));
    case Op::HwDefect:
      return dev.SetHwDefect(i32(s.a));
    case Op::VoltageBias:
      return dev.SetVoltageBias(u32(s.a));
    case Op::WriteRoiN:
    case Op::WriteRoiNDescending: {
      std::vector<RECT> rects;
      // Stacks s.a windows at the left edge, each s.b wide and s.c high, with tops s.d apart. With
      // a=3, b=100, c=10, d=50 the tops are 0, 50, 100 and the bottoms 10, 60, 110.
      for (int64_t i = 0; i < s.a; ++i) rects.push_back({0, i32(i * s.d), i32(s.b), i32(i * s.d + s.c)});
      // Taken before the reversal below, while the last window is still the lowest one; the
      // example above gives {0, 0, 100, 110}. With no windows the bottom is 0, since back() on an
      // empty vector is undefined.
      const RECT bounding{0, 0, i32(s.b), rects.empty() ? 0 : rects.back().bottom};
      // The descending variant passes the same windows and the same bounding box, only bottom one
      // first.
      if (s.op == Op::WriteRoiNDescending) std::reverse(rects.begin(), rects.end());
      return dev.WriteRoiN(rects.data(), u32(s.a), &bounding);
    }
    case Op::IoSwitch: {
      auto* io = dynamic_cast<CIoUsb*>(cam.Impl()->io);
      return io ? io->SetIoReg70(u32(s.a), s.b != 0) : E_NOINTERFACE;
    }
    case Op::ReadFpgaVersion: {
      uint16_t version = 0;
      // A version is an unsigned 16-bit value, so it is never negative and a negative result is
      // always the failing status.
      const HRESULT hr = dev.GetFpgaVersion(&version);
      return hr < 0 ? hr : version;
    }
    case Op::TecVoltage: {
      uint32_t voltage = 0;
      const HRESULT hr = dev.GetTecVoltage(&voltage);
      return hr < 0 ? hr : voltage;
    }
    case Op::LightSource:
      return dev.SetLightSource(i32(s.a));
    case Op::FocusMove:
      return dev.SetFocusPos(i32(s.a));
    case Op::FocusRead: {
      // Starts at -1 so that a call which succeeds without storing a position gives -1, not a
      // believable 0.
      int32_t position = -1;
      const HRESULT hr = dev.GetFocusPos(&position);
      return hr < 0 ? hr : position;
    }
    case Op::FocusRecord: {
      // Only the first element starts at -1, the other six at 0. The step's result is that first
      // element, so a successful call that leaves it unwritten shows as -1.
      int32_t record[7] = {-1};
      const HRESULT hr = Nerilux_get_FocusMotor(cam.handle, reinterpret_cast<NxFocusMotor*>(record));
      return hr < 0 ? hr : record[0];
    }
    case Op::MotorNumber:
      return dev.SetMotorNumber(u32(s.a));
    case Op::MotorPos:
      return dev.SetMotorPos(u32(s.a), i32(s.b));
    case Op::BoardPaused:
      return vsim_board_paused(cam.id);
    case Op::PacketsCarry:
      return vsim_packets_carry_window(cam.id);
    case Op::Pause:
      return dev.Pause(s.a != 0);
    case Op::ExportRoiN: {
      // The same stack of windows as WriteRoiN, passed as separate arrays of offsets and sizes:
      // a=3 and d=50 give y = 0, 50, 100. The round brackets matter, since braces would build a
      // two-element list instead of s.a equal elements.
      std::vector<uint32_t> x(size_t(s.a), 0), y, w(size_t(s.a), u32(s.b)), h(size_t(s.a), u32(s.c));
      for (int64_t i = 0; i < s.a; ++i) y.push_back(u32(i * s.d));
      return Nerilux_put_RoiN(cam.handle, x.data(), y.data(), w.data(), h.data(), u32(s.a));
    }
    case Op::StrobeDelay: {
      auto* io = dynamic_cast<CIoUsb*>(cam.Impl()->io);
      if (!io) return E_NOINTERFACE;
      // Any nonzero s.a selects SetDelayPair20, zero selects SetDelayPair1C; the delay itself is
      // s.b.
      return s.a ? io->SetDelayPair20(u32(s.b)) : io->SetDelayPair1C(u32(s.b));
    }
    case Op::TriggerSource: {
      auto* io = dynamic_cast<CIoUsb*>(cam.Impl()->io);
      return io ? io->SetTriggerSource(static_cast<uint8_t>(s.a)) : E_NOINTERFACE;
    }
    case Op::AdOffset:
      return dev.AdOffsetHook(u16(s.a));
    case Op::MechanicalShutter:
      return dev.SetMechanicalShutter(i32(s.a));
    case Op::Uptime: {
      uint64_t seconds = 0;
      const HRESULT hr = dev.GetUptime(&seconds);
      return hr < 0 ? hr : static_cast<int64_t>(seconds);
    }
    case Op::IoControl: {
      int32_t out = 0;
      const HRESULT hr = cam.Impl()->IoControl(u32(s.a), u32(s.b), i32(s.c), &out);
      // An odd s.b marks a request whose answer is the output value, which is returned only on
      // S_OK. With an even s.b, or any other status, the step's result is the status itself.
      return hr == S_OK && (s.b & 1) ? out : hr;
    }
    case Op::Crop:
      return dev.SetCrop(i32(s.a), i32(s.b), i32(s.c));
    case Op::IspWB: {
      const int32_t gains[3] = {i32(s.a), i32(s.b), i32(s.c)};
      return dev.IspSetWB(gains);
    }
    case Op::IspMatrix:
      // s.a is used directly as an index, so a table row must name an existing entry of
      // kIspMatrices.
      return dev.IspSetMatrix(kIspMatrices[s.a]);
    case Op::IspAwbRect:
    case Op::IspAeRect:
    case Op::IspAbbRect: {
      const RECT r{i32(s.a), i32(s.b), i32(s.c), i32(s.d)};
      if (s.op == Op::IspAwbRect) return dev.IspSetAWBRect(&r);
      return s.op == Op::IspAeRect ? dev.IspSetAERect(&r) : dev.IspSetABBRect(&r);
    }
    case Op::IspGamma: {
      // An identity table of 2^s.a entries: s.a = 8 gives 256 entries holding 0 to 255. Entries
      // are 16 bits wide, so 16 is the largest s.a for which the values don't wrap.
      std::vector<uint16_t> table(size_t{1} << s.a);
      for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint16_t>(i);
      return dev.IspSetGamma(table.data(), u32(s.a));
    }
    case Op::IspBB: {
      const uint16_t levels[3] = {u16(s.a), u16(s.b), u16(s.c)};
      return dev.IspSetBB(levels);
    }
  }
  // The failure is recorded here because a step that wants Any would accept the E_FAIL below.
  ADD_FAILURE() << "step " << static_cast<int>(s.op) << " unknown";
  return E_FAIL;
}

// Whether the step's result is the one it wants.
::testing::AssertionResult Wanted(const Step& s, int64_t result) {
  // Want::Any leaves this true. Ok takes S_OK alone, so a positive success code such as S_FALSE
  // fails it but passes NotNegative.
  bool ok = true;
  switch (s.check) {
    case Want::Ok:
      ok = result == S_OK;
      break;
    case Want::NotNegative:
      ok = result >= 0;
      break;
    case Want::Equal:
      ok = result == s.want;
      break;
    case Want::Any:
      break;
  }
  if (ok) return ::testing::AssertionSuccess();
  // The operands print in decimal and the result in hex. A negative result shows as its 64-bit
  // two's complement, so -1 reads 0xffffffffffffffff.
  return ::testing::AssertionFailure() << "step " << static_cast<int>(s.op) << " (" << s.a << ", " << s.b << ") gave 0x"
                                       << std::hex << result << ", wanted 0x" << s.want;
}

// With `fpga`, the board writes of request 0x0D too as 'F' and the board's
// reset (request 0x25) as 'X'.
std::vector<StampedRow> ListWrites(const CmosCamera& cam, bool fpga = false) {
  // Rows keep the order of the records and carry their time stamps. Register records give the
  // values written, and control records give a marker for the transfer, so requests 0x22 and 0xDA
  // can appear in both forms.
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x26) out.push_back({{'S', r.index, r.value}, r.timeUs});
    if (fpga && r.kind == VSIM_RECORD_REGISTER && r.request == 0x0D) out.push_back({{'F', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0x22 || r.request == 0xDA))
      out.push_back({{'B', r.index, r.value}, r.timeUs});
    // Only control records go further. Without this a register record of request 0x22 would add a
    // 'K' row besides its 'B' row.
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    // Bit 7 of a USB request type is the direction, set for device to host, so 'Q' rows stand for
    // reads only. They carry the index, with 0 in the value's place.
    const bool in = (r.requestType & 0x80) != 0;
    if (r.request == 0x22) out.push_back({{'K', 0, 0}, r.timeUs});
    if (r.request == 0xDA) out.push_back({{'L', 0, 0}, r.timeUs});
    if (r.request == 0x0A && in) out.push_back({{'Q', r.index, 0}, r.timeUs});
    if (r.request == 0x2A) out.push_back({{'R', 0, 0}, r.timeUs});
    if (r.request == 0x89) out.push_back({{'Z', 0, r.value}, r.timeUs});
    if (r.request == 0x01) out.push_back({{'I', 0, r.value}, r.timeUs});
    if (r.request == 0x91) out.push_back({{'V', r.index, r.value}, r.timeUs});
    if (fpga && r.request == 0x25) out.push_back({{'X', 0, 0}, r.timeUs});
  }
  return out;
}

// The Sony rows with the board pairs (request 0xDA) among them as 'D'.
std::vector<StampedRow> SonyAndPairWrites(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  sony::Row row{};
  for (const VsimRecord& r : cam.Records()) {
    // Tested ahead of SonyRowOf, so a pair record gives one 'D' row at most. The shared row is
    // used only when SonyRowOf returns true.
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0xDA)
      out.push_back({{'D', r.index, r.value}, r.timeUs});
    else if (SonyRowOf(r, &row))
      out.push_back({row, r.timeUs});
  }
  return out;
}

// A Sony CCD board's 32-bit writes as their two halves, its register reads
// and FIFO resets.
std::vector<StampedRow> SonyCcdWrites(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    // The two halves of a write are told apart by request, 0x0D for 'H' and 0x0E for 'W', and are
    // listed as separate rows.
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0D) out.push_back({{'H', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0E) out.push_back({{'W', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.request == 0x0C) out.push_back({{'Q', r.index, 0}, r.timeUs});
    if (r.request == 0x2A) out.push_back({{'R', 0, 0}, r.timeUs});
  }
  return out;
}

// With `fpga`, its FPGA's writes (request 0x0D) as 'B' and reads (0x0C) as 'G'.
std::vector<StampedRow> Legacy2630Writes(const CmosCamera& cam, bool fpga = false) {
  // Row letters hold within one reader only: 'B' is request 0x0D here but 0x0B, 0x22 or 0xDA in
  // ListWrites. A table's rows must be written for the reader its camera names.
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B) out.push_back({{'S', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x51) out.push_back({{'W', r.index, r.value}, r.timeUs});
    if (fpga && r.kind == VSIM_RECORD_REGISTER && r.request == 0x0D) out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (fpga && r.request == 0x0C && (r.requestType & 0x80) != 0) out.push_back({{'G', r.index, 0}, r.timeUs});
    // This row has the request's value in the register place and its index in the value place, the
    // other way round from the register rows. Match::Last therefore looks it up by r.value.
    if (r.request == 0x11) out.push_back({{'F', r.value, r.index}, r.timeUs});
    if (r.request == 0x01) out.push_back({{'I', 0, r.value}, r.timeUs});
    if (r.request == 0x17) out.push_back({{'E', 0, 0}, r.timeUs});
    if (r.request == 0x37) out.push_back({{'T', 0, 0}, r.timeUs});
    if (r.request == 0x0A && (r.requestType & 0x80) != 0) out.push_back({{'Q', r.index, 0}, r.timeUs});
  }
  return out;
}

// With `pairs`, the board's pair lists too: 'D' rows, then 'L'.
std::vector<StampedRow> SonyListWrites(const CmosCamera& cam, bool pairs = false) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    // Both list requests give the same 'S' rows, so a table doesn't show which of the two carried
    // a register.
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x26 || r.request == 0xDB))
      out.push_back({{'S', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B) out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (pairs && r.kind == VSIM_RECORD_REGISTER && r.request == 0xDA)
      out.push_back({{'D', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    // With pairs, both kinds of list share the 'L' marker; the 'S' or 'D' rows around it tell
    // which list it was.
    if (r.request == 0xDB || (pairs && r.request == 0xDA)) out.push_back({{'L', 0, 0}, r.timeUs});
    if (r.request == 0x2A) out.push_back({{'R', 0, 0}, r.timeUs});
    if (r.request == 0x01) out.push_back({{'I', 0, r.value}, r.timeUs});
  }
  return out;
}

// Sensor writes of requests 0x0B and 0x13 come out as 'S' and those of 0x0D as 'F'. With engine,
// request 0x01 is added as 'I' and 'K' rows carry their index; with sonyI2c, request 0x26 is added
// as 'Y'.
std::vector<StampedRow> CmosFpgaWrites(const CmosCamera& cam, bool engine = false, bool sonyI2c = false) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0x13))
      out.push_back({{'S', r.index, r.value}, r.timeUs});
    if (sonyI2c && r.kind == VSIM_RECORD_REGISTER && r.request == 0x26)
      out.push_back({{'Y', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0D) out.push_back({{'F', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    // Request 0x0A is split by direction, 'Q' for reads and 'A' for the outgoing form.
    if (r.request == 0x0A && (r.requestType & 0x80) != 0) out.push_back({{'Q', r.index, 0}, r.timeUs});
    if (r.request == 0x0A && (r.requestType & 0x80) == 0) out.push_back({{'A', r.index, 0}, r.timeUs});
    if (r.request == 0x2F) out.push_back({{'M', 0, r.value}, r.timeUs});
    // Without engine the index is replaced by 0, so those tables must give 0 there. The cast is
    // needed because the conditional yields an int, which braces won't narrow to 16 bits.
    if (r.request == 0x22) out.push_back({{'K', static_cast<uint16_t>(engine ? r.index : 0), r.value}, r.timeUs});
    if (engine && r.request == 0x01) out.push_back({{'I', 0, r.value}, r.timeUs});
    if (r.request == 0x2A) out.push_back({{'R', 0, 0}, r.timeUs});
  }
  return out;
}

// The Sony rows with the board's pair lists ('D', 'L') and the tone
// table's blocks ('T' {index, bytes}).
std::vector<StampedRow> SonyPairsAndToneWrites(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  sony::Row row{};
  for (const VsimRecord& r : cam.Records()) {
    // out0 is true for host-to-device transfers. Only outgoing 0xD9 blocks become 'T' rows; an
    // incoming one falls through to SonyRowOf.
    const bool control = r.kind == VSIM_RECORD_CONTROL, out0 = (r.requestType & 0x80) == 0;
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0xDA)
      out.push_back({{'D', r.index, r.value}, r.timeUs});
    else if (control && r.request == 0xDA)
      out.push_back({{'L', 0, 0}, r.timeUs});
    else if (control && r.request == 0xD9 && out0)
      out.push_back({{'T', r.index, r.length}, r.timeUs});
    else if (SonyRowOf(r, &row))
      out.push_back({row, r.timeUs});
  }
  return out;
}

// The last line catches every reader not named before it, so a new Reader value without a line
// here is read by SonyWrites.
std::vector<StampedRow> Read(const CmosCamera& cam, Reader reader) {
  if (reader == Reader::SonyPairsAndTone) return SonyPairsAndToneWrites(cam);
  if (reader == Reader::CmosFpga) return CmosFpgaWrites(cam);
  if (reader == Reader::CmosFpgaEngine) return CmosFpgaWrites(cam, true);
  if (reader == Reader::CmosFpgaSonyI2c) return CmosFpgaWrites(cam, false, true);
  if (reader == Reader::SonyLists) return SonyListWrites(cam);
  if (reader == Reader::SonyListsAndPairs) return SonyListWrites(cam, true);
  if (reader == Reader::Legacy2630) return Legacy2630Writes(cam);
  if (reader == Reader::Legacy2630Fpga) return Legacy2630Writes(cam, true);
  if (reader == Reader::Pairs) return PairListWrites(cam);
  if (reader == Reader::Lists) return ListWrites(cam);
  if (reader == Reader::ListsAndFpga) return ListWrites(cam, true);
  if (reader == Reader::SonyPairs) return SonyWritesWith(cam, true);
  if (reader == Reader::SonyMarkedPairs) return SonyAndPairWrites(cam);
  if (reader == Reader::SonyCcd) return SonyCcdWrites(cam);
  return reader == Reader::Board ? BoardWrites(cam) : SonyWrites(cam);
}

void Compare(const std::vector<StampedRow>& rows, const Check& c) {
  switch (c.match) {
    case Match::Whole:
      ExpectRows(rows, c.rows);
      break;
    // Differs from Whole only in passing a position to ExpectRows, starting from row 0; the
    // position is not used afterwards.
    case Match::Leading: {
      size_t at = 0;
      ExpectRows(rows, c.rows, &at);
      break;
    }
    case Match::FromFirst:
      ExpectFromFirst(rows, c.rows, true);
      break;
    case Match::Within:
      ExpectFromFirst(rows, c.rows, false);
      break;
    case Match::Ending:
      ExpectEndsWith(rows, c.rows);
      break;
    // Takes exactly one wanted row and compares the final value of that kind and register: writes
    // of 1 and then 5 compare as 5. Other rows are ignored, and a register never written counts as
    // 0.
    case Match::Last: {
      ASSERT_EQ(1u, c.rows.size());
      const Row& want = c.rows[0];
      uint16_t value = 0;
      for (const StampedRow& r : rows)
        if (r.row.kind == want.kind && r.row.reg == want.reg) value = r.row.value;
      EXPECT_EQ(want.value, value) << "last " << want.kind << " 0x" << std::hex << want.reg;
      break;
    }
  }
}

class ModelWrites : public ::testing::TestWithParam<Case> {};

// The version word the next simulated board is made with (0: its own).
uint16_t g_versionWord = 0;
// Zero, false or null in these variables leaves the simulated board's own setting alone.
uint8_t g_trainAttempts = 0, g_trainBusyReads = 0;
bool g_variantClear = false;
void (*g_board)(VsimConfig&) = nullptr;
// The hook receives nothing but the config, so the camera's settings reach it through the globals
// above. The table's own board function runs last and can override the others.
void BoardVersionWord(VsimConfig& config) {
  if (g_variantClear) config.variantClear = 1;
  if (g_versionWord) config.versionWord = g_versionWord;
  if (g_trainAttempts) config.trainAttempts = g_trainAttempts;
  if (g_trainBusyReads) config.trainBusyReads = g_trainBusyReads;
  if (g_board) g_board(config);
}

// All five globals are set before the camera is constructed with the hook, and all are overwritten
// each time, so nothing carries over from the previous camera.
void RunCamera(const Camera& c) {
  g_versionWord = c.versionWord;
  g_trainAttempts = c.trainAttempts;
  g_trainBusyReads = c.trainBusyReads;
  g_variantClear = c.variantClear;
  g_board = c.board;
  CmosCamera cam(c.product, BoardVersionWord);
  ASSERT_NE(nullptr, cam.handle);
  // A wrong result in the setup ends this camera, as the checks build on the state it leaves. The
  // assertion returns from RunCamera only, so the case goes on with its next camera.
  for (const Step& s : c.setup) ASSERT_TRUE(Wanted(s, Perform(cam, s)));
  // The checks share one open camera and each starts from the state the previous one left, so
  // their order in the table matters.
  for (const Check& check : c.checks) {
    SCOPED_TRACE(check.name);
    // Drops the records of the setup or the previous check, so that the comparison sees this
    // check's writes alone.
    cam.Clear();
    // A wrong result is noted without stopping, so the recorded writes are still compared and both
    // failures show up together.
    for (const Step& s : check.steps) EXPECT_TRUE(Wanted(s, Perform(cam, s)));
    Compare(Read(cam, c.reader), check);
  }
}

TEST_P(ModelWrites, Transcript) {
  const std::vector<Camera>& cameras = GetParam().cameras;
  for (size_t i = 0; i < cameras.size(); ++i) {
    // The index is given besides the product because one case may list the same product twice with
    // different settings.
    SCOPED_TRACE(::testing::Message() << "camera " << i << " (0x" << std::hex << cameras[i].product << ")");
    RunCamera(cameras[i]);
  }
}

// googletest accepts only letters, digits and underscores in these names, hence the underscore
// where PrintTo has a dot. Names must also be unique, so no two cases may share both suite and
// name.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.suite + "_" + info.param.name; }

// Made once the test framework starts, after every table was added.
INSTANTIATE_TEST_SUITE_P(Models, ModelWrites, ::testing::ValuesIn(Cases()), CaseName);
// With no case added the list is empty, which googletest would otherwise report as a failing test.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ModelWrites);

class ModelRegions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ModelRegions, Normalised) {
  for (const Region& r : GetParam().regions) {
    // Both windows are four edges in RECT order, so {10, 20, 110, 70} is 100 wide and 50 high.
    ExpectNormalized(r.product, r.res, RECT{r.in[0], r.in[1], r.in[2], r.in[3]},
                     RECT{r.out[0], r.out[1], r.out[2], r.out[3]});
  }
}

// Bound by the same rules on characters and uniqueness as CaseName, among the region rows.
std::string RegionName(const ::testing::TestParamInfo<RegionCase>& info) {
  return info.param.suite + "_" + info.param.name;
}

// The list is read when googletest registers the tests, not during static initialisation. The
// prefix Models can be reused because the fixture's name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Models, ModelRegions, ::testing::ValuesIn(Regions()), RegionName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ModelRegions);

}  // namespace
}  // namespace cases
}  // namespace vantrel::test

// Per-model profiles of the simulated cameras: what a camera of that product
// identifier reports and sends. Identity and frame format come from the model
// catalogue; chip identifier and board and FPGA versions are the simulator's
// own values (tests override any field through vsim_add).
#include <algorithm>
#include <cstring>

#include "catalogue_light.h"
#include "ccd.h"
#include "model_profiles.h"
#include "sony_bulk.h"
#include "sony_ccd.h"
#include "vantrel_sim.h"

// The CMOS-board models' descriptions and catalogue entries: data only (the
// library's cameras are not linked in; nothing here takes a factory's address).
#include "models/group01/ucmos00390kma.h"
#include "models/group01/ucmos01200kpa.h"
#include "models/group01/ucmos02000kpa.h"
#include "models/group20/gpcmos01200kpf.h"

namespace {

namespace group01 = vantrel::group01;
namespace ucmos00390kma = group01::ucmos00390kma;
namespace ucmos01200kpa = group01::ucmos01200kpa;
namespace ucmos02000kpa = group01::ucmos02000kpa;
namespace gpcmos01200kpf = vantrel::group20::gpcmos01200kpf;

struct Profile {
  uint16_t product;
  uint16_t revision;
  uint8_t frameEndpoint;
  uint8_t mono;
  uint8_t bitDepth;
  uint16_t width, height;
  uint16_t chipId;
  uint16_t trailerBytes;
};

// The identifier a CMOS-board model's open or start-up polls for, as the
// simulated chip holds it: a board register's word as it is, a sensor's two
// bytes read high first.
// (A model whose board polls no chip register checks its sensor's.)
constexpr uint16_t CmosChipId(const vantrel::CmosSensor& s) {
  if (s.board->chipRegister) return s.chipPoll->id;
  return static_cast<uint16_t>(s.startCheck->poll.id >> 8);
}

// The deepest samples a catalogue row's flags name, in bits (8 at least).
constexpr uint8_t DeepestBits(uint64_t flag) {
  namespace f = vantrel::modelflag;
  if (flag & f::kRaw16) return 16;
  if (flag & f::kRaw14) return 14;
  if (flag & (f::kRaw12 | f::kGmcy12 | f::kRaw12Pack)) return 12;
  if (flag & f::kRaw11) return 11;
  if (flag & (f::kRaw10 | f::kRaw10Pack)) return 10;
  return 8;
}

// A CMOS-board model's profile from its description and catalogue entry:
// the current protocol, its deepest samples (8 bits at least), its first
// resolution, no trailer.
template <const vantrel::CmosSensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr Profile CmosProfile() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return {kRow.pid[0],
          0x0200,
          2,
          static_cast<uint8_t>((kRow.model.flag & vantrel::modelflag::kMono) ? 1 : 0),
          DeepestBits(kRow.model.flag),
          static_cast<uint16_t>(kRow.resTable[0].width),
          static_cast<uint16_t>(kRow.resTable[0].height),
          CmosChipId(kSensor),
          0};
}

constexpr Profile kProfiles[] = {
    // product revision endpoint mono bits width height chip trailer
    CmosProfile<ucmos00390kma::kSensor, ucmos00390kma::kEntry>(),
    CmosProfile<ucmos01200kpa::kSensor, ucmos01200kpa::kEntry>(),
    CmosProfile<ucmos02000kpa::kSensor, ucmos02000kpa::kEntry>(),
    CmosProfile<gpcmos01200kpf::kSensor, gpcmos01200kpf::kEntry>(),
    {0x117E, 0x0300, 2, 1, 12, 720, 540, 0x0287, 68},
    {0x117F, 0x0300, 2, 1, 12, 720, 540, 0x0287, 68},
    {0x1152, 0x0300, 2, 1, 12, 1920, 1200, 0x0174, 68},
    {0x8306, 0x0004, 1, 1, 8, 640, 480, 0x0000, 60},
};
// Unknown products: a small monochrome camera of the current protocol.
constexpr Profile kFallback = {0, 0x0200, 2, 1, 8, 640, 480, 0x0001, 68};

// A readout that slows the line clock: while sensor register `reg` holds
// `value` a line takes `divisor` times as long.
struct ClockDivisor {
  uint16_t reg, value;
  uint8_t divisor;
};

// The register write of `mode` (a binned resolution's bin or skip readout)
// that tells it from the full readout: its first row whose register the full
// readout sets otherwise.
constexpr ClockDivisor ReadoutDivisor(const vantrel::RegProgram& mode, const vantrel::RegProgram& full,
                                      uint8_t divisor) {
  for (uint16_t i = 0; i < mode.count; ++i)
    for (uint16_t k = 0; k < full.count; ++k)
      if (mode.rows[i].reg == full.rows[k].reg && mode.rows[i].value != full.rows[k].value)
        return {mode.rows[i].reg, mode.rows[i].value, divisor};
  return {};
}

// The readouts whose lines count at a divided clock, from the description's
// exposure clock: the binned resolution's bin and skip readouts.
constexpr ClockDivisor SensorDivisor(const vantrel::CmosSensor& s, bool skip) {
  const vantrel::ExposureClock& e = s.exposureClock;
  if (e.rule != vantrel::ExposureClockRule::kBinnedDivided || s.readouts.count < 2) return {};
  const vantrel::Readout& full = s.readouts.rows[0];
  const vantrel::Readout& binned = s.readouts.rows[s.readouts.count - 1u];
  return skip ? ReadoutDivisor(binned.skipped, full.skipped, e.skipDivisor)
              : ReadoutDivisor(binned.binned, full.binned, e.binDivisor);
}

// How a model's board reaches its chip identifier and sensor, which crop
// registers size its frames, where the sensor's own window places them in
// the scene (its corner registers, their values at the scene's corner, the
// sensor's reset), and how fast the sensor sends them. Products not listed
// keep the identifier in board register 0xFF00, have no bridge and send the
// configured window.
struct Board {
  uint16_t product;
  uint8_t chipRead;
  uint16_t chipRegister;
  uint16_t bridgeBase;
  uint16_t cropWidth, cropHeight;
  uint8_t cropUnit;
  uint16_t windowLeft, windowTop;
  uint16_t leftBias, topBias;
  uint16_t reset;
  // The sensor's pace: pixel clock, the board's line- and frame-length
  // registers, and the readouts that slow the line clock.
  uint32_t clockKHz;
  uint16_t lineLength, frameHigh, frameLow;
  ClockDivisor divisors[2];
  // The board's sample-width register on a model with wide samples (0: 8 bits always).
  uint16_t bitDepth;
  // The sensor's shutter: its three registers from `shutter` on, low byte
  // first, counted back from the frame's end past `shutterOffset` lines.
  uint16_t shutter, shutterOffset;
  // The stream gate that counts the frames out (0: none).
  uint16_t gate;
};

// A CMOS-board model's board from its description: where its chip
// identifier is read, its bridge, its crop registers, the corner registers
// of the sensor's own window and their values at the scene's corner, the
// sensor's reset (the first register of a stop written to the sensor), and
// its pace: a frame every line length x frame length (the board's registers,
// the frame stretched by a long exposure) at the pixel clock, slower in the
// readouts whose lines count at a divided clock; on a model with wide
// samples, the board's register that switches them; the sensor's shutter
// by the description's rule; the stream gate where the board triggers
// through it, or where the model's own trigger writes it (`kModelGate`).
template <const vantrel::CmosSensor& kSensor, const vantrel::modelrows::Model& kEntry, bool kModelGate = false>
constexpr Board CmosBoard() {
  constexpr const vantrel::CmosSensor& s = kSensor;
  constexpr const vantrel::CmosBoardDesc& b = *kSensor.board;
  constexpr bool kDirect = s.bus == vantrel::SensorBus::kDirect;
  constexpr bool kSensorStop = kDirect && s.stop.count && s.stop.target == vantrel::ProgramTarget::kSensor;
  return {kEntry.Row(false).pid[0],
          static_cast<uint8_t>(b.chipRegister ? VSIM_CHIP_FPGA : VSIM_CHIP_SENSOR),
          b.chipRegister ? b.chipRegister : s.startCheck->reg,
          kDirect ? uint16_t{0} : vantrel::cmosreg::kBridgeBase,
          b.crop.width,
          b.crop.height,
          b.crop.widthUnit,
          s.sensorWindow.left,
          s.sensorWindow.top,
          s.sensorWindow.firstColumn,
          s.sensorWindow.firstRow,
          kSensorStop ? s.stop.rows[0].reg : uint16_t{0},
          static_cast<uint32_t>(s.clockMHz * 1000.0 + 0.5),
          b.lineLength,
          b.frameLengthHigh,
          b.frameLengthLow,
          {SensorDivisor(s, false), SensorDivisor(s, true)},
          static_cast<uint16_t>(DeepestBits(kEntry.Row(false).model.flag) > 8 ? b.bitDepth : 0),
          s.shutterRegister,
          static_cast<uint16_t>(s.shutter.startOffset),
          (b.gateTrigger || kModelGate) ? vantrel::cmosreg::kGate : uint16_t{0}};
}

constexpr Board kBoards[] = {
    // product chip read chip register bridge base crop width, height, unit window left, top bias reset
    CmosBoard<ucmos00390kma::kSensor, ucmos00390kma::kEntry>(),
    CmosBoard<ucmos01200kpa::kSensor, ucmos01200kpa::kEntry>(),
    CmosBoard<ucmos02000kpa::kSensor, ucmos02000kpa::kEntry>(),
    // GPCMOS01200KPF's trigger counts its frames out at the stream gate.
    CmosBoard<gpcmos01200kpf::kSensor, gpcmos01200kpf::kEntry, true>(),
};

}  // namespace

extern "C" void vsim_default_config(uint16_t product, VsimConfig* out) {
  Profile p = kFallback;
  for (const Profile& row : kProfiles)
    if (row.product == product) p = row;
  std::memset(out, 0, sizeof *out);
  out->vendor = 0x0547;
  out->product = product;
  out->revision = p.revision;
  out->frameEndpoint = p.frameEndpoint;
  out->fpgaVersion = 0x21;
  out->bytesPerPixel = p.bitDepth > 8 ? 2 : 1;
  out->mono = p.mono;
  out->bitDepth = p.bitDepth;
  out->chipId = p.chipId;
  out->boardVersion = 0x0102;
  out->width = p.width;
  out->height = p.height;
  out->trailerBytes = p.trailerBytes;
  std::memcpy(out->fwVersion, "3.2.1.20260105", 14);
  std::memcpy(out->hwVersion, "1.4", 3);
  for (const Board& b : kBoards) {
    if (b.product != product) continue;
    out->chipRead = b.chipRead;
    out->chipRegister = b.chipRegister;
    out->bridgeBase = b.bridgeBase;
    out->cropWidthRegister = b.cropWidth;
    out->cropHeightRegister = b.cropHeight;
    out->cropWidthUnit = b.cropUnit;
    out->windowLeftRegister = b.windowLeft;
    out->windowTopRegister = b.windowTop;
    out->windowLeftBias = b.leftBias;
    out->windowTopBias = b.topBias;
    out->sensorResetRegister = b.reset;
    out->pixelClockKHz = b.clockKHz;
    out->lineLengthRegister = b.lineLength;
    out->frameLengthRegisters[0] = b.frameHigh;
    out->frameLengthRegisters[1] = b.frameLow;
    out->bitDepthRegister = b.bitDepth;
    out->sensorShutterRegister = b.shutter;
    out->sensorShutterBytes = 3;
    out->sensorShutterFromEnd = 1;
    out->sensorShutterOffset = b.shutterOffset;
    if (b.gate) out->gateRegister = b.gate;
    for (int i = 0; i < 2; ++i) {
      out->clockDivisorRegisters[i] = b.divisors[i].reg;
      out->clockDivisorValues[i] = b.divisors[i].value;
      out->clockDivisors[i] = b.divisors[i].divisor;
    }
  }
  if (const vsim::CatalogueLight* row = vsim::FindCatalogueLight(product)) out->boardProcessor = row->isp ? 1 : 0;
  vsim::ApplyModelProfile(out);
  vsim::CcdProfile(product, out);
  vsim::SonyBulkProfile(product, out);
  vsim::SonyCcdProfile(product, out);
}

namespace {

// The response to red, green and blue, per mille, that the model's default
// white balance makes grey again. The library scales each channel by its
// gain over the smallest of the three (gains in 1/256), and leaves the
// balance to the board on a model that processes its own colour, whose
// processor takes the response with the gains (board_isp.cpp).
struct Response {
  uint16_t permille[3];
};
Response ResponseOf(const vsim::CatalogueLight& row) {
  Response r{};
  const uint32_t least = std::min({row.wbGain[0], row.wbGain[1], row.wbGain[2]});
  if (row.isp) return r;
  for (int i = 0; i < 3; ++i)
    if (least && row.wbGain[i] > least) r.permille[i] = static_cast<uint16_t>(1000u * least / row.wbGain[i]);
  return r;
}

// The catalogue's Bayer order codes as the chart's mosaics. The chart names
// its mosaics row by row; the catalogue's codes 0 and 3 ("GBRG", "GRBG")
// name their cells column by column, so code 0 is G R / B G and code 3 is
// G B / R G in the sensor's rows.
constexpr uint8_t kMosaics[] = {VSIM_MOSAIC_GRBG, VSIM_MOSAIC_RGGB, VSIM_MOSAIC_BGGR, VSIM_MOSAIC_GBRG};

// Where the chart is lit by the model's own exposure and gain: the sensor's
// shutter registers (counted from the frame's end when the board's frame
// length registers are named), the lines that show the scene as it is, the
// line they are lines of where its readouts' lines last unlike (the line
// the model starts with: a binned readout's line lasts longer than its
// line length says at the full readout's clock), and the gain registers in
// steps of 20 / stepsPerDecade dB.
struct Light {
  uint16_t product;
  uint16_t shutter;
  uint16_t frameHigh, frameLow;
  uint32_t unityLines;
  uint32_t unityLine;
  uint16_t gain, gainSteps;
  uint8_t gainTopMask;
};

constexpr uint32_t k1200Line = ucmos01200kpa::kSensor.initialLine;
static_assert(gpcmos01200kpf::kSensor.initialLine == k1200Line, "the 1280 x 960 cameras start at one line");

constexpr Light kLights[] = {
    // product shutter frame length high, low unity line gain steps top mask
    {0x110F, 0x3020, 0x4000, 0x5000, 600, k1200Line, 0x3014, 200, 0x03},
    {0x132A, 0x3020, 0x4000, 0x5000, 1200, 0, 0, 0, 0},
    {0x1005, 0x3020, 0x4000, 0x5000, 600, k1200Line, 0x3014, 200, 0x03},
};

}  // namespace

extern "C" void vsim_live_config(uint16_t product, VsimConfig* out) {
  vsim_default_config(product, out);
  out->scene = VSIM_SCENE_CHART;
  const vsim::CatalogueLight* row = vsim::FindCatalogueLight(product);
  bool lit = false;
  for (const Light& l : kLights) {
    if (l.product != product) continue;
    lit = true;
    out->shutterRegister = l.shutter;
    out->frameLengthRegisters[0] = l.frameHigh;
    out->frameLengthRegisters[1] = l.frameLow;
    out->exposureUnity = l.unityLines;
    out->exposureUnityLine = l.unityLine;
    out->gainRegister = l.gain;
    out->gainStepsPerDecade = l.gainSteps;
    out->gainTopMask = l.gainTopMask;
  }
  // Elsewhere the exposure and gain the board holds light the chart, the
  // model's defaults showing it as drawn (the exposure the profile names
  // where the row's ranges are by resolution, or where the simulator reads
  // no row).
  if (!lit && row) {
    out->liveExposureUs = row->expoDefUs ? row->expoDefUs : vsim::ModelChartExposureUs(product);
    out->liveGainPercent = row->gainDefPercent;
  } else if (!lit) {
    out->liveExposureUs = vsim::ModelChartExposureUs(product);
  }
  if (out->mono || !row) return;
  if (row->mosaic < sizeof kMosaics) out->chartMosaic = kMosaics[row->mosaic];
  const Response response = ResponseOf(*row);
  for (int i = 0; i < 3; ++i) out->chartResponse[i] = response.permille[i];
}

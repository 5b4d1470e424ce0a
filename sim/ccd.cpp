#include "ccd.h"

#include <algorithm>
#include <chrono>

#include "device.h"
#include "usb/mask.h"

namespace vsim {
namespace {

struct CcdProduct {
  uint16_t product;
  uint16_t width, height;
  uint8_t mono;
  uint8_t gmcy;      // complementary-colour mosaic
  uint8_t bitDepth;  // deepest samples
  double clockMHz;   // the pixel clock the line timing counts
  uint16_t gate;     // FPGA register of the frame gate
  // The board byte of request 0x10, where the board tells by it which form
  // its front end takes (1 the five-byte form, else the setup-field form);
  // 0 keeps the profile's own.
  uint8_t afeFormByte = 0;
  // The 2448 x 2040 sensor's two modes: the full frame, or (after a program
  // of the 816 x 680 mode) 2625 rows of 816 bytes, the image every third
  // from row 271.
  uint8_t twoModes = 0;
  // Interlaced fields (2 or 3; 0 none) of frameLines / fields lines each,
  // every field beginning with skipBytes not of the image, the first field
  // holding rows firstRow, firstRow + fields, ..., the next ones the rows
  // after; field f (from 0) brings f bytes more at its end, and ends a read.
  uint8_t fields = 0;
  uint16_t frameLines = 0;
  uint32_t skipBytes = 0;
  uint8_t firstRow = 0;
};

// clang-format off
constexpr CcdProduct kProducts[] = {
    // product width height mono gmcy bits clock gate
    // EXCCD00300KMA has no frame gate, its triggered twin has.
    {0x8306, 640, 480, 1, 0, 8, 28.6364, 0},        {0x8307, 640, 480, 1, 0, 8, 28.6364, 0x000A},
    {0x8309, 640, 480, 1, 0, 12, 28.6364, 0x000A},  {0x830A, 640, 480, 0, 0, 12, 28.6364, 0x000A},
    {0x804D, 748, 578, 1, 0, 8, 28.0, 0x000A},      {0x804C, 748, 578, 1, 0, 8, 28.0, 0x000A},
    {0x804B, 748, 576, 0, 1, 8, 28.0, 0x000A},      {0x804A, 748, 576, 0, 1, 8, 28.0, 0x000A},
    {0x805A, 748, 576, 0, 1, 12, 28.6364, 0x000A},  {0x814D, 1360, 1024, 0, 0, 12, 28.6364, 0x000D},
    // Cameras without a frame gate: the two-field ones and the 1360 one on
    // its fixed line.
    {0x8045, 748, 578, 1, 0, 8, 28.0, 0},           {0x8047, 748, 578, 1, 0, 8, 28.0, 0},
    {0x8044, 748, 578, 0, 0, 8, 28.0, 0},           {0x8046, 748, 576, 0, 1, 8, 28.0, 0},
    {0x814F, 1360, 1024, 1, 0, 8, 28.6364, 0},      {0x814E, 1360, 1024, 0, 0, 8, 28.6364, 0},
    // Boards whose timing lives in the front end alone (no FPGA timing, no
    // gate): the 640 x 480 one and the 1360 x 1024 ones, the colour one
    // answering request 0x10 with its front end's form.
    {0x8031, 640, 480, 1, 0, 8, 28.6364, 0},        {0x8142, 1360, 1024, 1, 0, 8, 28.6364, 0},
    {0x8141, 1360, 1024, 0, 0, 8, 28.6364, 0, 1},
    // The cooled ones: the 1360 x 1024 boards (the 12 fps monochrome one
    // telling its form) and the 2448 x 2040 board with two modes.
    {0x9142, 1360, 1024, 1, 0, 8, 28.6364, 0},      {0x9141, 1360, 1024, 0, 0, 8, 28.6364, 0},
    {0x9143, 1360, 1024, 1, 0, 8, 28.6364, 0, 1},   {0x9146, 1360, 1024, 0, 0, 8, 28.6364, 0},
    {0x9520, 2448, 2040, 0, 0, 8, 28.6364, 0, 1, 1},
    // The first-revision boards: the 1024 x 768 and 8 MHz 1360 x 1024 ones
    // in the setup-field form, the others telling the five-byte form; the
    // 2048, 2560 and 2592 sensors send their frames as fields.
    {0x8080, 1024, 768, 0, 0, 8, 8.0, 0},          {0x7140, 1360, 1024, 1, 0, 8, 8.0, 0},
    {0x8140, 1360, 1024, 0, 0, 8, 8.0, 0},         {0x7141, 1360, 1024, 1, 0, 8, 28.6364, 0, 1},
    {0x8146, 1360, 1024, 0, 0, 8, 28.6364, 0, 1},  {0x8200, 1600, 1200, 0, 0, 8, 28.6364, 0, 1},
    {0x8311, 2048, 1536, 0, 0, 8, 28.6364, 0, 1, 0, 2, 1618, 2048 * 41, 0},
    {0x8500, 2560, 1920, 0, 0, 8, 28.6364, 0, 1, 0, 2, 2612, 66560, 0},
    {0x8510, 2592, 1944, 0, 0, 8, 28.6364, 0, 1, 0, 3, 2010, 57024, 1},
    {0x8520, 2448, 2040, 0, 0, 8, 28.6364, 0, 1, 1},
    // The second board revision: the five-byte front end and the FPGA's
    // timing without a gate; the interlaced ones send their fields as the
    // FPGA's run mode counts them, the 2448 x 2040 ones have two modes.
    {0x8149, 1360, 1024, 1, 0, 8, 28.6364, 0},      {0x8148, 1360, 1024, 0, 0, 8, 28.6364, 0},
    {0x8206, 1600, 1200, 0, 0, 8, 28.6364, 0},      {0x8316, 2048, 1536, 0, 0, 8, 28.6364, 0},
    {0x8506, 2560, 1920, 0, 0, 8, 28.6364, 0},      {0x8516, 2592, 1944, 0, 0, 8, 28.6364, 0},
    {0x8527, 2448, 2040, 1, 0, 8, 28.6364, 0, 0, 1}, {0x8526, 2448, 2040, 0, 0, 8, 28.6364, 0, 0, 1},
};
// clang-format on

const CcdProduct* Find(uint16_t product) {
  for (const CcdProduct& p : kProducts)
    if (p.product == product) return &p;
  return nullptr;
}

// FPGA registers of the boards.
constexpr uint16_t kFrameLow = 0x0000, kFrameHigh = 0x0001, kBlank = 0x0002, kLine = 0x0003, kVBlank = 0x0004,
                   kShortest = 0x0005, kRun = 0x0008, kHighBitDepth = 0x000C;
// Run modes 2 and 3: the interlaced sensors' fields of a frame.
constexpr uint32_t kTwoFields = 2, kThreeFields = 3;
uint32_t FieldsOf(uint16_t run) { return run == kTwoFields || run == kThreeFields ? run : 1; }

// The small mode of the two-mode sensor as the board sends it.
constexpr uint16_t kThirdsWidth = 816, kThirdsHeight = 680;
constexpr uint32_t kThirdsRows = 2625, kThirdsFirst = 271, kThirdsStep = 3;
constexpr uint8_t kThirdsFill = 0x3C;  // the rows between the image's

// A program starts with register 0x10 = 1 and is the small mode's unless it
// names the full frame: its pattern banks (0x90 = 3) in the five-byte form,
// its first page-1 timing row (0x00 = 0xC7C003) in the setup-field form.
void NoteMode(Device& d, uint16_t reg, uint32_t value, bool fiveByte) {
  const CcdProduct* p = Find(d.config.product);
  if (!p || !p->twoModes) return;
  if (reg == 0x10 && value == 1) d.ccd.thirdRows = true;
  if ((fiveByte && reg == 0x90 && value == 3) || (!fiveByte && reg == 0x00 && value == 0xC7C003))
    d.ccd.thirdRows = false;
}

// A complementary-colour sample from the RGGB cell around (x, y): rows of
// cyan and yellow, then rows of green and magenta, the pair order turning
// every second row pair as the interlaced sensor reads them.
uint8_t Complementary(const uint8_t* rgb, uint32_t width, uint32_t height, uint32_t x, uint32_t y) {
  const uint32_t cx = std::min(x & ~1u, width - 2), cy = std::min(y & ~1u, height - 2);
  const uint32_t r = rgb[cy * width + cx], b = rgb[(cy + 1) * width + cx + 1];
  const uint32_t g = (rgb[cy * width + cx + 1] + rgb[(cy + 1) * width + cx]) / 2;
  const bool swap = (y / 2) % 2, odd = x % 2;
  if (y % 2 == 0) return static_cast<uint8_t>(((odd != swap) ? r + g : g + b) / 2);
  return static_cast<uint8_t>((odd != swap) ? (r + b) / 2 : g);
}

}  // namespace

void CcdProfile(uint16_t product, VsimConfig* out) {
  const CcdProduct* p = Find(product);
  if (!p) return;
  out->ccdFamily = 1;
  out->frameEndpoint = 2;
  out->trailerBytes = 0;
  out->chipId = 0;
  out->width = p->width;
  out->height = p->height;
  out->mono = p->mono;
  out->bytesPerPixel = 1;
  out->bitDepth = 8;
  out->gateRegister = p->gate;
  if (p->afeFormByte) out->fpgaVersion = p->afeFormByte;
}

void CcdAfeWrite(Device& d, uint16_t value, uint16_t index, const uint8_t* data, uint32_t length) {
  if (length == 0) {
    // The setup-field form: an 8-bit register and a 24-bit value.
    if (!d.config.ccdFamily) return;
    VsimRecord r{};
    r.kind = VSIM_RECORD_AFE;
    r.request = 0x08;
    r.index = static_cast<uint16_t>(index >> 8);
    r.code = uint32_t{value} << 8 | (index & 0xFF);
    r.value = static_cast<uint16_t>(r.code);
    d.Record(r);
    CcdNoteAfe(d, false, r.index, r.code);
    NoteMode(d, r.index, r.code, false);
    return;
  }
  if (!data || length != 5) return;
  uint8_t b[5];
  for (int i = 0; i < 5; ++i) b[i] = vantrel::MaskByte(data[i], d.maskWord);
  VsimRecord r{};
  r.kind = VSIM_RECORD_AFE;
  r.request = 0x08;
  r.index = static_cast<uint16_t>(b[0] | (b[1] & 0x0F) << 8);
  r.code = static_cast<uint32_t>(b[1] >> 4) | uint32_t{b[2]} << 4 | uint32_t{b[3]} << 12 | uint32_t{b[4]} << 20;
  r.value = static_cast<uint16_t>(r.code);
  r.length = 5;
  d.Record(r);
  CcdNoteAfe(d, true, r.index, r.code);
  NoteMode(d, r.index, r.code, true);
}

bool CcdGeometry(const Device& d, VsimConfig* c) {
  const CcdProduct* mode = d.config.ccdFamily ? Find(d.config.product) : nullptr;
  if (mode && mode->twoModes) {
    // The image of the mode (the small one reaches the host spread out).
    if (d.ccd.thirdRows) {
      c->width = kThirdsWidth;
      c->height = kThirdsHeight;
    }
    return true;
  }
  const auto& f = d.fpga;
  if (!d.config.ccdFamily || f[kRun] == 0 || f[kLine] <= f[kBlank] || f[kShortest] <= f[kVBlank]) return false;
  const uint32_t fields = FieldsOf(f[kRun]);
  const uint32_t width = f[kLine] - f[kBlank], height = (f[kShortest] - f[kVBlank]) * fields;
  if (width > 0xFFFF || height > 0xFFFF) return false;
  c->width = static_cast<uint16_t>(width);
  c->height = static_cast<uint16_t>(height);
  const CcdProduct* p = Find(d.config.product);
  if (f[kHighBitDepth] == 1 && p && p->bitDepth > 8) {
    c->bytesPerPixel = 2;
    c->bitDepth = p->bitDepth;
  }
  return true;
}

namespace {

constexpr uint8_t kFieldFill = 0x5A;  // the bytes of a field that are not image

// How a frame goes out as fields: `count` of them in `frameLines` lines,
// the first holding rows first, first + count, ..., the next ones the rows
// after, each beginning with `skipBytes` not of the image; where each field
// ends a read, field f (from 0) brings f bytes more at its end.
struct FieldOrder {
  uint32_t count, first, frameLines, skipBytes;
  bool endsRead;
};

// The frame as its fields: each its leading bytes, its rows (fill where the
// field places rows the image does not have) and its extra bytes.
void SendFields(Device& d, const FieldOrder& o, uint32_t row, uint32_t rows, std::vector<uint8_t>& frame) {
  const uint32_t fieldBytes = row * o.frameLines / o.count;
  std::vector<uint8_t> sent;
  sent.reserve(size_t{fieldBytes} * o.count + o.count);
  for (uint32_t f = 0; f < o.count; ++f) {
    const size_t start = sent.size();
    sent.insert(sent.end(), std::min(o.skipBytes, fieldBytes), kFieldFill);
    for (uint32_t y = (o.first + f) % o.count; sent.size() - start < fieldBytes; y += o.count) {
      const size_t n = std::min<size_t>(row, fieldBytes - (sent.size() - start));
      if (y < rows)
        sent.insert(sent.end(), frame.begin() + size_t{y} * row, frame.begin() + size_t{y} * row + n);
      else
        sent.insert(sent.end(), n, kFieldFill);
    }
    if (!o.endsRead) continue;
    sent.insert(sent.end(), f, kFieldFill);
    d.ccd.fieldEnds.push_back(static_cast<uint32_t>(sent.size()));
  }
  frame.swap(sent);
}

}  // namespace

uint32_t CcdPiece(const Device& d, uint32_t sent, uint32_t n) {
  for (uint32_t end : d.ccd.fieldEnds)
    if (end > sent) return std::min(n, end - sent);
  return n;
}

void CcdSendOrder(Device& d, const VsimConfig& g, std::vector<uint8_t>& frame) {
  d.ccd.fieldEnds.clear();
  const CcdProduct* p = Find(d.config.product);
  if (!p || !d.config.ccdFamily || g.width < 2 || g.height < 2) return;
  const uint32_t row = uint32_t{g.width} * g.bytesPerPixel, rows = g.height;
  if (frame.size() < uint64_t{row} * rows) return;
  if (p->fields) return SendFields(d, {p->fields, p->firstRow, p->frameLines, p->skipBytes, true}, row, rows, frame);
  if (p->gmcy && g.bytesPerPixel == 1) {
    const std::vector<uint8_t> rgb(frame.begin(), frame.begin() + row * rows);
    for (uint32_t y = 0; y < rows; ++y)
      for (uint32_t x = 0; x < g.width; ++x) frame[y * row + x] = Complementary(rgb.data(), g.width, rows, x, y);
  }
  if (p->twoModes && d.ccd.thirdRows) {
    std::vector<uint8_t> sent(size_t{row} * kThirdsRows, kThirdsFill);
    for (uint32_t y = 0; y < rows; ++y)
      std::copy_n(frame.begin() + y * row, row, sent.begin() + (kThirdsFirst + kThirdsStep * y) * row);
    frame.swap(sent);
    return;
  }
  // Field by field as the FPGA's run mode counts them: of two, the odd rows
  // first, then the even ones; of three, rows 2, 5, 8, ..., then 0, 3, 6,
  // ..., then 1, 4, 7, ....
  const uint32_t fields = FieldsOf(d.fpga[kRun]);
  if (fields > 1) SendFields(d, {fields, fields == 2 ? 1u : 2u, rows, 0, false}, row, rows, frame);
}

uint64_t CcdFrameUs(const Device& d) {
  const CcdProduct* p = Find(d.config.product);
  const auto& f = d.fpga;
  if (!p || !d.config.ccdFamily || d.config.unpaced) return 0;
  if (!f[kLine]) return CcdAfeFrameUs(d);
  const uint64_t lines = uint64_t{f[kFrameHigh]} << 16 | f[kFrameLow];
  return static_cast<uint64_t>(double(lines) * f[kLine] / p->clockMHz);
}

bool CcdWaitExposure(Device& d, std::unique_lock<std::mutex>& lock) {
  const CcdProduct* p = Find(d.config.product);
  const auto& f = d.fpga;
  if (!p || !d.config.ccdFamily || (!f[kLine] && !CcdAfeFrameUs(d))) return true;
  if (d.config.unpaced) return d.gateFrames != 0;  // no readout time, the gate as below
  // The sensor exposes the next frame while it reads out the last: a frame
  // asked for within a frame time of the last one's readout keeps the
  // cadence; after a longer pause (or a gate that held a frame) it is
  // exposed from now.
  if (!d.ccd.frameDueUs) {
    const uint64_t frameUs = CcdFrameUs(d), now = NowUs(), last = d.ccd.lastDueUs;
    d.ccd.frameDueUs = last && last + 2 * frameUs >= now + frameUs ? last + frameUs : now + frameUs;
  }
  // Short real waits, so that time a test advances shows at once.
  d.pacing = true;
  while (NowUs() < d.ccd.frameDueUs) {
    const uint64_t left = d.ccd.frameDueUs - NowUs();
    d.changed.wait_for(lock, std::chrono::microseconds(std::min<uint64_t>(left, 2000)), [&d] { return WaitEnds(d); });
    if (WaitEnds(d)) {
      d.pacing = false;
      d.ccd.frameDueUs = d.ccd.lastDueUs = 0;
      return false;
    }
  }
  d.pacing = false;
  d.frameDueUs = d.ccd.frameDueUs;
  d.ccd.lastDueUs = d.gateFrames ? d.ccd.frameDueUs : 0;
  d.ccd.frameDueUs = 0;
  // A frame whose gate closed while it was exposed is held too; the next
  // one is exposed once the gate opens again.
  return d.gateFrames != 0;
}

}  // namespace vsim

/*
 * Turns gain, exposure time and flip requests into register writes and exposure blocks for several
 * sensors. A request enters through setModelValue, getModelValue or getModelRange, which dispatch
 * on the item to the virtual methods of the concrete model. LengthLinesModel and FrameBlockModel
 * hold exposure arithmetic or block packing shared by related sensors, while the other models
 * compute their own. Results are truncated to whole register steps, so a value read back can be a
 * little lower than the one set. createXuModel picks the concrete model from the device path.
 */
#include "camera/v4l2/xu_models.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Truncation toward zero of a double, guarded: out-of-range and NaN values
// become the nearest representable end (0 for NaN).
int toInt(double v) {
  // NaN is the one value unequal to itself. It has to leave first, since it fails both range tests
  // below and converting it to int is undefined.
  if (!(v == v)) return 0;
  if (v >= double(INT_MAX)) return INT_MAX;
  if (v <= double(INT_MIN)) return INT_MIN;
  return int(v);
}

// The models compare an item with this alone: setModelValue and getModelValue pass on just the two
// flips, so anything else means the horizontal one.
constexpr OxXuModel::Item kVFlip = OxXuModel::kItemVFlip;

// Reads a little-endian field of 16 + lowBits bits and drops the upper bits of the third byte.
// With lowBits 4 the bytes 0x94 0x11 0xF0 give 0x1194 = 4500.
uint32_t bits(const uint8_t* b, int lowBits) {
  return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2] & ((1u << lowBits) - 1)) << 16);
}
// Stores the low 24 bits without a field mask, so writeStartLength cuts the value to the field
// width first.
void putBits(uint8_t* b, uint32_t v) {
  b[0] = uint8_t(v);
  b[1] = uint8_t(v >> 8);
  b[2] = uint8_t(v >> 16);
}

}  // namespace

// Each output pointer may be null. The flips have no range here and get m_otherItems like an
// unknown item.
HRESULT OxXuModel::getModelRange(int item, int* min, int* max, int* def) {
  auto put = [&](int a, int b, int c) {
    if (min) *min = a;
    if (max) *max = b;
    if (def) *def = c;
    return NX_S_OK;
  };
  if (item == kItemExposure) return put(m_ranges.expMin, m_ranges.expMax, m_ranges.expDef);
  if (item == kItemGain) return put(m_ranges.gainMin, m_ranges.gainMax, m_ranges.gainDef);
  return m_otherItems;
}

HRESULT OxXuModel::setModelValue(int item, int value) {
  switch (item) {
    case kItemExposure:
      return setExposure(value);
    case kItemGain:
      // Some models divide by the gain or take its logarithm, so zero and negative values must
      // stop here.
      return value > 0 ? setGain(value) : NX_E_INVALIDARG;
    case kItemVFlip:
    case kItemHFlip:
      return setFlip(item, value != 0);
    default:
      return m_otherItems;
  }
}

HRESULT OxXuModel::getModelValue(int item, int* out) {
  switch (item) {
    case kItemExposure:
      return getExposure(out);
    case kItemGain:
      return getGain(out);
    case kItemVFlip:
    case kItemHFlip:
      return getFlip(item, out);
    default:
      return m_otherItems;
  }
}

// Success is any non-negative HRESULT, so a success code other than NX_S_OK is passed on without a
// second attempt. The other Checked helpers follow the same rule.
HRESULT OxXuModel::read16Checked(int address, uint16_t* out) {
  const HRESULT hr = readReg16(address, out);
  return hr >= 0 ? hr : readReg16(address, out);
}
HRESULT OxXuModel::read8Checked(int address, uint8_t* out) {
  const HRESULT hr = readReg8(address, out);
  return hr >= 0 ? hr : readReg8(address, out);
}
HRESULT OxXuModel::write16Checked(int address, int value) {
  const HRESULT hr = writeReg16(address, value);
  return hr >= 0 ? hr : writeReg16(address, value);
}
HRESULT OxXuModel::write8Checked(int address, int value) {
  const HRESULT hr = writeReg8(address, value);
  return hr >= 0 ? hr : writeReg8(address, value);
}
HRESULT OxXuModel::getBlockChecked(void* data, uint16_t size) {
  const HRESULT hr = getBlock(data, size);
  return hr >= 0 ? hr : getBlock(data, size);
}

namespace {

// A flip register whose two low bits are the vertical and horizontal flip.
HRESULT twoBitFlip(OxXuModel* m, int address, int item, bool on, uint16_t vBit, uint16_t hBit);

// Exposure blocks of the start-and-frame-length kind: lines are frame length
// minus start.
struct FrameBlock {
  int size;           // bytes
  int startBytes;     // bytes of the start field (2 or 3)
  int startLowBits;   // bits of the start field's third byte
  int lengthLowBits;  // bits of the frame-length field's third byte
};

// Lines from microseconds (t x num / den) in a frame of a fixed length, the
// frame growing past it with a margin of lines (models G and H).
struct LineRule {
  // Lines per microsecond as a fraction: 66 / 550 gives 0.12, so 10000 us become 1200 lines.
  double num, den;
  // The frame length used for short exposures, and the lines that must remain between the exposure
  // and the frame length.
  int frameLength, margin;
};

// A 4-byte exposure block of frame length and lines (models A and I).
class LengthLinesModel : public OxXuModel {
 protected:
  LengthLinesModel(Ranges r, LineRule rule) : OxXuModel(r), m_rule(rule) {}
  // Short exposures keep the fixed frame length; longer ones stretch the frame. In model A 10000
  // us x 36 / 1478 give 243 lines in a frame of 802.
  HRESULT setExposure(int t) override {
    int lines = toInt(t * m_rule.num / m_rule.den), length = m_rule.frameLength;
    // A time shorter than one line still exposes for one line.
    if (lines == 0)
      lines = 1;
    else if (lines >= length - m_rule.margin)
      length = lines + m_rule.margin;
    if (length > 65535) length = 65535, lines = 65535 - m_rule.margin;
    const uint16_t block[2] = {uint16_t(length), uint16_t(lines)};
    return setBlock(block, 4);
  }
  // Inverts the rule from the line count alone; the frame length plays no part. Model A's 243
  // lines read back as 9976 us.
  HRESULT getExposure(int* t) override {
    uint16_t block[2] = {};
    getBlock(block, 4);
    *t = toInt(block[1] * m_rule.den / m_rule.num);
    return NX_S_OK;
  }

 private:
  LineRule m_rule;
};

class ModelA : public LengthLinesModel {
 public:
  ModelA() : LengthLinesModel({100, 2000000, 10000, 100, 1500, 100}, {36, 1478, 802, 4}) {}
  // The gain is a fixed-point number with four fraction bits: 150 percent becomes 1 x 16 + 8 =
  // 0x18, which getGain turns back into 100 + 50.
  HRESULT setGain(int g) override { return writeReg16(0x350B, (g / 100) * 16 + ((g % 100) * 16) / 100); }
  HRESULT getGain(int* g) override {
    uint16_t v = 0;
    const HRESULT hr = read16Checked(0x350B, &v);
    if (hr < 0) return hr;
    *g = (v >> 4) * 100 + ((v & 0xF) * 100) / 16;
    return hr;
  }
  HRESULT setFlip(int item, bool on) override {
    uint16_t old = 0;
    const HRESULT hr = read16Checked(0x3820, &old);
    if (hr < 0) return hr;
    const uint16_t bit = item == kVFlip ? 4 : 8;
    return writeReg16(0x3820, (old & 3) | (on ? bit : 0));
  }
  HRESULT getFlip(int item, int* on) override {
    uint16_t v = 0;
    const HRESULT hr = read16Checked(0x3820, &v);
    if (hr >= 0) *on = (v >> (item == kVFlip ? 2 : 3)) & 1;
    return hr;
  }
};

// Models B and D share their sensor.
class ModelB : public OxXuModel {
 public:
  ModelB() : OxXuModel({100, 2000000, 10000, 100, 1500, 100}) {}
  // The line count is spread over three bytes as 4, 8 and 4 bits, the last in the upper half of
  // its byte. 10000 us give 675 lines = 0x2A3, stored as 0x00 0x2A 0x30.
  HRESULT setExposure(int t) override {
    int lines = toInt(t * 74.25 * 2 / 2200);
    if (lines == 0) lines = 1;
    // clang-format off
    const uint8_t block[3] = {uint8_t((lines >> 12) & 0xF), uint8_t((lines >> 4) & 0xFF),
                              uint8_t((lines & 0xF) << 4)};
    // clang-format on
    return setBlock(block, 3);
  }
  HRESULT getExposure(int* t) override {
    uint8_t b[3] = {};
    const HRESULT hr = getBlockChecked(b, 3);
    if (hr < 0) return hr;
    const int lines = ((b[0] & 0xF) << 12) | (b[1] << 4) | (b[2] >> 4);
    *t = toInt(lines * 0.5 * 2200 / 74.25);
    return hr;
  }
  // The coarse register selects a band and the fine one counts steps above the band's base,
  // starting at 32. A gain of 300 falls in the second band: coarse 7, fine 100 / 6.3 + 32 = 47.
  HRESULT setGain(int g) override {
    struct Band {
      int below, coarse, base;
      double step;
    };
    static constexpr Band kBands[] = {
        {200, 3, 100, 3.1}, {400, 7, 200, 6.3}, {800, 15, 400, 13}, {INT_MAX, 31, 800, 25}};
    for (const Band& b : kBands)
      if (g < b.below) {
        // If the coarse write fails, the fine value is not sent, since it has a meaning only
        // within its band.
        const HRESULT hr = write16Checked(0x3E08, b.coarse);
        if (hr < 0) return hr;
        return write16Checked(0x3E09, toInt((g - b.base) / b.step + 32) & 0xFF);
      }
    return NX_E_INVALIDARG;
  }
  HRESULT getGain(int* g) override {
    uint16_t coarse = 0, fine = 0;
    HRESULT hr = read16Checked(0x3E08, &coarse);
    if (hr < 0) return hr;
    hr = read16Checked(0x3E09, &fine);
    if (hr < 0) return hr;
    // The base and step of each case must match kBands in setGain. Coarse 7 with fine 47 gives 15
    // x 6.3 + 200 = 294.
    switch (coarse) {
      case 3:
        *g = toInt((fine - 32) * 3.1 + 100);
        break;
      case 7:
        *g = toInt((fine - 32) * 6.3 + 200);
        break;
      case 15:
        *g = toInt((fine - 32) * 13.0 + 400);
        break;
      case 31:
        *g = toInt((fine - 32) * 25.0 + 800);
        break;
      default:
        break;
    }
    return hr;
  }
  HRESULT setFlip(int item, bool on) override {
    uint16_t old = 0;
    const HRESULT hr = read16Checked(0x3221, &old);
    if (hr < 0) return hr;
    // Each flip owns two neighbouring bits that are set or cleared together; getFlip tests just
    // the upper one of the pair.
    const uint16_t mask = item == kVFlip ? 0x60 : 0x06;
    return writeReg16(0x3221, on ? (old & 0xFF) | mask : old & ~mask & 0xFFFF);
  }
  HRESULT getFlip(int item, int* on) override {
    uint16_t v = 0;
    const HRESULT hr = read16Checked(0x3221, &v);
    if (hr >= 0) *on = (v >> (item == kVFlip ? 6 : 2)) & 1;
    return hr;
  }
};

// Start and frame length in 3-byte fields of a 6-byte block (models C, G)
// or a 2-byte start and 3-byte length (model H).
class FrameBlockModel : public OxXuModel {
 protected:
  FrameBlockModel(Ranges r, FrameBlock block, LineRule rule = {}) : OxXuModel(r), m_block(block), m_rule(rule) {}
  // The exposure runs from the start line to the end of the frame. In model G 10000 us are 1200
  // lines, so start is 3300 in a frame of 4500.
  HRESULT setExposure(int t) override {
    const int lines = toInt(t * m_rule.num / m_rule.den), length = m_rule.frameLength;
    // A time below one line is written as a single line, the last of the frame.
    if (lines == 0) return writeStartLength(uint32_t(length - 1), uint32_t(length));
    // The start cannot go below the margin, so the frame grows instead: 6000 lines in model G give
    // start 9 and length 6009. The cap keeps the length within 20 bits.
    if (lines >= length - m_rule.margin)
      return writeStartLength(uint32_t(m_rule.margin), uint32_t(std::min(lines + m_rule.margin, 0xFFFFF)));
    return writeStartLength(uint32_t(length - lines), uint32_t(length));
  }
  // Length minus start is the line count whether the frame was stretched or not, so one formula
  // reads back every branch of setExposure.
  HRESULT getExposure(int* t) override {
    int start = 0, length = 0;
    readStartLength(&start, &length);
    *t = toInt((length - start) * m_rule.den / m_rule.num);
    return NX_S_OK;
  }
  // The length field follows directly after the start field, at offset startBytes. The buffer
  // holds the larger layout; m_block.size decides how much of it is sent.
  HRESULT writeStartLength(uint32_t start, uint32_t length) {
    uint8_t b[6] = {};
    if (m_block.startBytes == 2) {
      b[0] = uint8_t(start), b[1] = uint8_t(start >> 8);
    } else {
      putBits(b, start & ((1u << (16 + m_block.startLowBits)) - 1));
    }
    putBits(b + m_block.startBytes, length & ((1u << (16 + m_block.lengthLowBits)) - 1));
    return setBlock(b, uint16_t(m_block.size));
  }
  void readStartLength(int* start, int* length) {
    uint8_t b[6] = {};
    getBlock(b, uint16_t(m_block.size));
    *start = m_block.startBytes == 2 ? b[0] | (b[1] << 8) : int(bits(b, m_block.startLowBits));
    *length = int(bits(b + m_block.startBytes, m_block.lengthLowBits));
  }
  // The common gain register pair: low byte, then bits 8 to 10.
  HRESULT writeGainPair(int low, int high, int v) {
    // A failed low byte ends the operation before the high bits change.
    const HRESULT hr = write16Checked(low, v & 0xFF);
    if (hr < 0) return hr;
    return writeReg16(high, (v >> 8) & 7);
  }
  HRESULT readGainPair(int low, int high, int* v) {
    uint16_t l = 0, h = 0;
    HRESULT hr = read16Checked(low, &l);
    if (hr < 0) return hr;
    hr = read16Checked(high, &h);
    if (hr >= 0) *v = h * 256 + l;
    return hr;
  }

 private:
  FrameBlock m_block;
  LineRule m_rule;
};

class ModelC : public FrameBlockModel {
 public:
  // No LineRule is passed, so the base conversions have no usable constants and both exposure
  // methods must stay overridden here.
  ModelC() : FrameBlockModel({100, 2000000, 10000, 100, 3000, 100}, {6, 3, 2, 2}) {}
  // Start counts back from 1124, one less than the frame length. 10000 us give 436 lines and start
  // 688; getExposure takes off that extra line: 1125 - 688 - 1 = 436.
  HRESULT setExposure(int t) override {
    const int lines = toInt(t * 96.098 / 2200);
    if (lines == 0) return writeStartLength(1123, 1125);
    if (lines >= 1118) return writeStartLength(8, uint32_t(lines + 8));
    return writeStartLength(uint32_t(1124 - lines), 1125);
  }
  HRESULT getExposure(int* t) override {
    int start = 0, length = 0;
    readStartLength(&start, &length);
    *t = toInt((length - start - 1) * 2200 / 96.098);
    return NX_S_OK;
  }
  // The register counts steps of 0.3 dB. A gain of 200 is 6.02 dB, giving step 20, which getGain
  // reads back as 199.
  HRESULT setGain(int g) override { return writeReg16(0x3014, toInt(std::log10(g / 100.0) * 20 * 10 / 3)); }
  HRESULT getGain(int* g) override {
    uint16_t v = 0;
    const HRESULT hr = read16Checked(0x3014, &v);
    if (hr >= 0) *g = toInt(std::pow(10.0, (v & 0xFF) * 3 / 200.0) * 100);
    return hr;
  }
  HRESULT setFlip(int item, bool on) override { return twoBitFlip(this, 0x3007, item, on, 1, 2); }
  HRESULT getFlip(int item, int* on) override {
    uint16_t v = 0;
    const HRESULT hr = read16Checked(0x3007, &v);
    if (hr >= 0) *on = (v >> (item == kVFlip ? 0 : 1)) & 1;
    return hr;
  }
};

// Models E and F: exposure in line-length units through two registers.
class ModelE : public OxXuModel {
 public:
  // With checkFirstFlipWrite set, a failed first write in setFlip ends the operation; without it
  // the second write follows regardless and its result alone is returned.
  explicit ModelE(bool checkFirstFlipWrite, HRESULT otherItems)
      : OxXuModel({100, 1000000, 10000, 100, 500, 100}, otherItems), m_checkFlip(checkFirstFlipWrite) {}
  HRESULT setExposure(int t) override {
    uint16_t lineLength = 0;
    const HRESULT hr = read16Checked(0x300C, &lineLength);
    if (hr < 0) return hr;
    // Half the line length is the divisor below, so a register value of 0 or 1 has to be refused.
    if ((lineLength >> 1) == 0) return NX_E_FAIL;
    return writeReg16(0x3012, toInt(t * 191.325 / (lineLength >> 1)));
  }
  HRESULT getExposure(int* t) override {
    uint16_t lineLength = 0, n = 0;
    HRESULT hr = read16Checked(0x300C, &lineLength);
    if (hr < 0) return hr;
    hr = read16Checked(0x3012, &n);
    if (hr >= 0) *t = toInt(n * double(lineLength) * 0.5 / 191.325);
    return hr;
  }
  // The register holds the gain above unity: whole part from bit 4 up, sixteenths in the low four
  // bits, with 0x200 added to the whole part. A gain of 250 gives 1.5, so 0x2018, and getGain adds
  // the unity back.
  HRESULT setGain(int g) override {
    const double x = g / 100.0 - 1;
    const int whole = toInt(x);
    return writeReg16(0x305E, ((whole | 0x200) << 4) | toInt((x - whole) * 16));
  }
  HRESULT getGain(int* g) override {
    uint16_t v = 0;
    const HRESULT hr = read16Checked(0x305E, &v);
    if (hr >= 0) *g = toInt((((v >> 4) & 7) + 1 + (v & 0xF) * 0.0625) * 100);
    return hr;
  }
  HRESULT setFlip(int item, bool on) override {
    uint16_t old = 0;
    HRESULT hr = read16Checked(0x301D, &old);
    if (hr < 0) return hr;
    // The other flip's bit is carried over from the old value, so changing one direction leaves
    // the other as it was.
    const uint16_t mine = item == kVFlip ? 0x200 : 0x100, other = 0x300 & ~mine;
    const uint16_t v = on ? uint16_t((old & 0x300) | mine) : uint16_t(old & other);
    hr = m_checkFlip ? write16Checked(0x301D, v) : writeReg16(0x301D, v);
    if (m_checkFlip && hr < 0) return hr;
    // The second register takes both flip bits moved down by eight: 2 for vertical, 1 for
    // horizontal.
    return writeReg8(0x2106, v >> 8);
  }
  HRESULT getFlip(int item, int* on) override {
    uint16_t v = 0;
    const HRESULT hr = read16Checked(0x301D, &v);
    if (hr >= 0) *on = (v >> (item == kVFlip ? 9 : 8)) & 1;
    return hr;
  }

 private:
  bool m_checkFlip;
};

class ModelG : public FrameBlockModel {
 public:
  ModelG() : FrameBlockModel({100, 2000000, 10000, 100, 5000, 100}, {6, 3, 4, 4}, {66, 550, 4500, 9}) {}
  HRESULT setGain(int g) override { return writeGainPair(0x30E8, 0x30E9, toInt(std::log10(g / 100.0) * 20 * 10 / 3)); }
  HRESULT getGain(int* g) override {
    int v = 0;
    const HRESULT hr = readGainPair(0x30E8, 0x30E9, &v);
    if (hr >= 0) *g = toInt(std::pow(10.0, v * 3 / 200.0) * 100);
    return hr;
  }
  // The horizontal flip is one write, while the vertical one needs three registers in step; a
  // failure part way leaves the earlier ones changed. getFlip looks only at the first of them.
  HRESULT setFlip(int item, bool on) override {
    if (item != kVFlip) return writeReg16(0x304E, on);
    HRESULT hr = write16Checked(0x304F, on);
    if (hr < 0) return hr;
    hr = write16Checked(0x3081, on ? 254 : 2);
    if (hr < 0) return hr;
    return writeReg16(0x3083, on ? 254 : 2);
  }
  HRESULT getFlip(int item, int* on) override {
    uint16_t v = 0;
    const HRESULT hr = read16Checked(item == kVFlip ? 0x304F : 0x304E, &v);
    if (hr >= 0) *on = v & 1;
    return hr;
  }
};

class ModelH : public FrameBlockModel {
 public:
  ModelH() : FrameBlockModel({100, 2000000, 10000, 100, 5000, 100}, {5, 2, 0, 4}, {36, 264, 4550, 12}) {}
  // The register holds 2048 x (1 - 100 / gain): 200 percent gives 1024, split into low byte 0 and
  // high bits 4. getGain inverts it as 204800 / (2048 - 1024) = 200.
  HRESULT setGain(int g) override { return writeGainPair(0x300A, 0x300B, toInt((1 - 100.0 / g) * 2048)); }
  HRESULT getGain(int* g) override {
    int v = 0;
    const HRESULT hr = readGainPair(0x300A, 0x300B, &v);
    if (hr < 0) return hr;
    // A register value of 2048 or more would make the divisor zero or negative.
    if (2048 - v <= 0) return NX_E_FAIL;
    *g = 204800 / (2048 - v);
    return hr;
  }
  HRESULT setFlip(int item, bool on) override {
    if (item != kVFlip) return NX_E_NOTIMPL;
    return twoBitFlip(this, 0x301A, item, on, 1, 2);
  }
  HRESULT getFlip(int item, int* on) override {
    if (item != kVFlip) return NX_E_NOTIMPL;
    uint16_t v = 0;
    const HRESULT hr = read16Checked(0x301A, &v);
    if (hr >= 0) *on = v & 1;
    return hr;
  }
};

class ModelI : public LengthLinesModel {
 public:
  ModelI() : LengthLinesModel({100, 2000000, 10000, 100, 5000, 100}, {840, 13500, 3100, 22}) {}
  HRESULT setGain(int g) override {
    // The same law as in model H with 1024 steps, so 200 percent gives 512: low byte 0, high bits
    // 2.
    const uint16_t v = uint16_t(toInt((1 - 100.0 / g) * 1024));
    const HRESULT hr = write16Checked(0x205, v & 0xFF);
    if (hr < 0) return hr;
    return writeReg16(0x204, (v >> 8) & 3);
  }
  HRESULT getGain(int* g) override {
    uint16_t low = 0, high = 0;
    HRESULT hr = read16Checked(0x205, &low);
    if (hr < 0) return hr;
    hr = read16Checked(0x204, &high);
    if (hr < 0) return hr;
    const int den = 1024 - (high * 256 + low);
    if (den <= 0) return NX_E_FAIL;
    *g = 102400 / den;
    return hr;
  }
  HRESULT setFlip(int item, bool on) override {
    uint16_t old16 = 0;
    uint8_t old8 = 0;
    HRESULT hr = read16Checked(0x101, &old16);
    if (hr < 0) return hr;
    // Both old values are read before anything is written, so a failed read leaves the two
    // registers unchanged.
    hr = read8Checked(0x2106, &old8);
    if (hr < 0) return hr;
    uint16_t new16;
    uint8_t new8;
    if (item == kVFlip) {
      new16 = on ? uint16_t((old16 & 3) | 2) : uint16_t(old16 & 1);
      new8 = on ? uint8_t(old8 | 2) : uint8_t(old8 & 1);
    } else {
      new16 = on ? uint16_t((old16 & 3) | 1) : uint16_t(old16 & 2);
      // The horizontal bit is inverted in this register: turning the flip on clears bit 0, turning
      // it off sets it.
      new8 = on ? uint8_t(old8 & 2) : uint8_t(old8 | 1);
    }
    hr = write16Checked(0x101, new16);
    if (hr < 0) return hr;
    return writeReg8(0x2106, new8);
  }
  HRESULT getFlip(int item, int* on) override {
    uint16_t v = 0;
    const HRESULT hr = read16Checked(0x101, &v);
    if (hr >= 0) *on = (v >> (item == kVFlip ? 9 : 8)) & 1;
    return hr;
  }
};

// Rewrites the register from its two low bits, keeping the other direction's flip; higher bits are
// written as zero. It uses the model's public register methods, being no member itself.
HRESULT twoBitFlip(OxXuModel* m, int address, int item, bool on, uint16_t vBit, uint16_t hBit) {
  uint16_t old = 0;
  const HRESULT hr = m->read16Checked(address, &old);
  if (hr < 0) return hr;
  const uint16_t mine = item == kVFlip ? vBit : hBit;
  const uint16_t other = item == kVFlip ? hBit : vBit;
  return m->writeReg16(address, on ? (old & 3) | mine : old & other);
}

// Up to two product ids share one factory; an unused slot is null and is skipped in the search.
struct ModelRow {
  const char* ids[2];
  std::unique_ptr<OXSCMOSXUV4L2> (*make)();
};

template <typename T, typename... A>
std::unique_ptr<OXSCMOSXUV4L2> make(A... a) {
  return std::make_unique<T>(a...);
}

// Rows are tried from the top. ModelE serves two rows that differ in the flip check and in the
// answer given for items it does not handle.
const ModelRow kModelRows[] = {
    {{"vid_0a47&pid_510a", nullptr}, [] { return make<ModelE>(false, NX_E_INVALIDARG); }},  // F
    {{"vid_aa47&pid_510b", "vid_aa47&pid_510c"}, [] { return make<ModelG>(); }},
    {{"vid_0a47&pid_310a", "vid_aa47&pid_310b"}, [] { return make<ModelE>(true, NX_E_NOTIMPL); }},
    {{"vid_aa47&pid_210a", "vid_aa47&pid_210b"}, [] { return make<ModelC>(); }},
    {{"vid_aa47&pid_210c", nullptr}, [] { return make<ModelB>(); }},  // D
    {{"vid_aa47&pid_830a", "vid_aa47&pid_830b"}, [] { return make<ModelH>(); }},
    {{"vid_aa47&pid_921b", nullptr}, [] { return make<ModelA>(); }},
    {{"vid_aa47&pid_12aa", "vid_aa47&pid_12ab"}, [] { return make<ModelI>(); }},
    {{"vid_aa47&pid_1301", nullptr}, [] { return make<ModelB>(); }},
};

}  // namespace

// The comparison is case-sensitive and the ids are lower case, so the path must spell them that
// way to match. Each call builds a new object owned by the caller.
std::unique_ptr<OXSCMOSXUV4L2> createXuModel(const QString& devicePath) {
  for (const ModelRow& row : kModelRows)
    for (const char* id : row.ids)
      if (id && devicePath.contains(QLatin1String(id), Qt::CaseSensitive)) return row.make();
  return nullptr;
}

// Reading the self-description: every read checks what remains first, so a
// short or lying record ends the reading with a failure, never a read past
// its end.
#include "gige/desc.h"

#include <cstdio>
#include <cstring>

#include "host/net.h"

namespace vantrel::gige {
namespace {

class Reader {
 public:
  Reader(const uint8_t* data, size_t length) : p_(data), left_(length) {}

  bool ok() const { return ok_; }
  size_t used(const uint8_t* start) const { return static_cast<size_t>(p_ - start); }
  const uint8_t* here() const { return p_; }
  size_t left() const { return left_; }

  template <typename T>
  T get() {
    T v{};
    if (!take(sizeof(T))) return v;
    std::memcpy(&v, p_ - sizeof(T), sizeof(T));  // the protocol and the host are little-endian
    return v;
  }
  template <typename T, size_t N>
  void array(T (&out)[N]) {
    for (T& v : out) v = get<T>();
  }
  void bytes(uint8_t* out, size_t n) {
    if (take(n)) std::memcpy(out, p_ - n, n);
  }
  void text(std::string& out) {
    if (!ok_) return;
    const int n = unpack_str(out, p_, left_);
    if (n < 0 || !take(static_cast<size_t>(n))) ok_ = false;
  }
  // A block: u16 byte length W, u8 count C, W bytes; `each` reads one of C
  // elements from a reader bounded by the W bytes.
  template <typename Fn>
  void block(Fn each) {
    const uint16_t w = get<uint16_t>();
    const uint8_t c = get<uint8_t>();
    if (!ok_ || !take(w)) {
      ok_ = false;
      return;
    }
    Reader inner(p_ - w, w);
    for (unsigned i = 0; i < c && inner.ok(); ++i) each(inner);
    if (!inner.ok()) ok_ = false;
  }
  template <typename T>
  void list(std::vector<T>& out) {
    out.clear();
    block([&out](Reader& r) {
      const T v = r.get<T>();
      if (r.ok()) out.push_back(v);
    });
  }
  void fail() { ok_ = false; }

 private:
  bool take(size_t n) {
    if (!ok_ || n > left_) {
      ok_ = false;
      return false;
    }
    p_ += n;
    left_ -= n;
    return true;
  }

  const uint8_t* p_;
  size_t left_;
  bool ok_ = true;
};

void ReadResolution(Reader& r, GResolution& e, uint8_t version) {
  e.width = r.get<uint32_t>();
  e.height = r.get<uint32_t>();
  e.fps = r.get<uint32_t>();
  e.binning = r.get<uint32_t>();
  e.fifth = r.get<uint32_t>();
  e.wide = r.get<uint64_t>();
  e.extraA = r.get<uint32_t>();
  e.extraB = r.get<uint32_t>();
  r.list(e.words);
  if (version >= 2) r.list(e.bytes);
}

void ReadHead(Reader& r, GDesc& d) {
  d.version = r.get<uint8_t>();
  r.text(d.sid);
  r.text(d.sn);
  r.text(d.name);
  r.text(d.pdate);
  r.bytes(d.mac, sizeof(d.mac));
}

bool AllZero(const uint8_t (&bytes)[16]) {
  for (uint8_t b : bytes)
    if (b) return false;
  return true;
}

std::string First4Text(const uint8_t (&bytes)[16]) {
  uint32_t a = 0;
  std::memcpy(&a, bytes, 4);
  return host::AddrText(a);
}

}  // namespace

int unpack_str(std::string& text, const uint8_t* data, size_t remaining) {
  if (remaining < 2) return -1;
  const uint8_t capacity = data[0], length = data[1];
  if (remaining < size_t{capacity} + 2) return -1;
  const uint8_t* body = data + 2;
  if (length == 0xFF) {
    for (unsigned i = 0; i < capacity; ++i)
      if (body[i] != 0xFF) return -1;
    return capacity + 2;
  }
  if (length > capacity) return -1;
  // Kept bounded: whatever the camera declared, the text fits its field
  // with its terminator, and stops at an embedded NUL.
  size_t n = length < kTextBytes - 1 ? length : kTextBytes - 1;
  n = strnlen(reinterpret_cast<const char*>(body), n);
  text.assign(reinterpret_cast<const char*>(body), n);
  return capacity + 2;
}

int unpack_head(const uint8_t* data, size_t length, GDesc& desc) {
  Reader r(data, length);
  ReadHead(r, desc);
  return r.ok() ? static_cast<int>(r.used(data)) : -1;
}

int gige_unpack(const uint8_t* data, size_t length, GDesc& d) {
  Reader r(data, length);
  ReadHead(r, d);
  d.ipmode = r.get<uint8_t>();
  r.bytes(d.ip, 16);
  r.bytes(d.mask, 16);
  r.bytes(d.gateway, 16);
  d.flags = r.get<uint64_t>();
  d.flags2 = r.get<uint32_t>();
  d.xpixsz = r.get<float>();
  d.ypixsz = r.get<float>();
  d.ioctrol = r.get<uint8_t>();
  d.bayer = r.get<uint8_t>();
  d.hsize = r.get<uint8_t>();
  d.defres = r.get<uint8_t>();
  d.deffmt = r.get<uint8_t>();
  r.array(d.wb);
  r.array(d.matrix);
  d.cmdPort = r.get<uint16_t>();
  d.streamPort = r.get<uint16_t>();
  r.list(d.flash);
  d.flashErase = r.get<uint32_t>();
  d.eepromSize = r.get<uint32_t>();
  r.text(d.model);
  r.text(d.oem);
  r.text(d.fwver);
  r.text(d.hwver);
  r.text(d.fpgaver);
  r.array(d.roifactor);
  r.array(d.roimin);
  r.list(d.ispoffset);
  d.vminmargin = r.get<uint32_t>();
  d.sensorclock = r.get<uint32_t>();
  d.vminmax = r.get<uint32_t>();
  r.array(d.three);
  d.extrabytes = r.get<uint32_t>();
  d.aeStep = r.get<uint32_t>();
  d.tsclock = r.get<double>();
  d.frameinfo.clear();
  r.block([&d](Reader& e) {
    GFrameInfo f{e.get<uint16_t>(), e.get<int16_t>()};
    if (e.ok()) d.frameinfo.push_back(f);
  });
  d.res.clear();
  const uint8_t version = d.version;
  r.block([&d, version](Reader& e) {
    GResolution res;
    ReadResolution(e, res, version);
    if (e.ok()) d.res.push_back(std::move(res));
  });
  d.paras.clear();
  r.block([&d](Reader& e) {
    GPara p{e.get<uint32_t>(), e.get<int32_t>(), e.get<int32_t>(), e.get<int32_t>()};
    if (e.ok()) d.paras.push_back(p);
  });
  if (version >= 2) {
    r.list(d.list2);
    r.text(d.mcuver);
  }
  if (version == 3) {
    // Optional: a missing or malformed block leaves the reading at the magic.
    Reader probe = r;
    probe.list(d.formats);
    if (probe.ok())
      r = probe;
    else
      d.formats.clear();
  } else if (version >= 4) {
    r.list(d.formats);
    r.list(d.defFormats);
  }
  d.magic[0] = static_cast<char>(r.get<uint8_t>());
  d.magic[1] = static_cast<char>(r.get<uint8_t>());
  if (!r.ok()) return -1;
  if (!AllZero(d.mask)) d.maskText = First4Text(d.mask);
  if (!AllZero(d.gateway)) d.gatewayText = First4Text(d.gateway);
  return static_cast<int>(r.used(data));
}

bool desc_usable(const GDesc& d, int* hsize) {
  *hsize = d.hsize == 0 ? 16 : d.hsize == 1 ? 18 : 0;
  return !d.model.empty() && !d.res.empty() && d.res.size() <= kMaxResolutions && !d.paras.empty() && *hsize != 0;
}

void make_sid(GDesc& d, uint32_t senderAddr, uint32_t ifindex) {
  d.addr = host::AddrText(senderAddr);
  bool macZero = true;
  for (uint8_t b : d.mac) macZero = macZero && b == 0;
  if (d.sn.empty() && !macZero) {
    char text[13];
    std::snprintf(text, sizeof(text), "%02x%02x%02x%02x%02x%02x", d.mac[0], d.mac[1], d.mac[2], d.mac[3], d.mac[4],
                  d.mac[5]);
    d.sn = text;
  }
  if (d.sid.empty()) {
    char text[kTextBytes + 16];
    std::snprintf(text, sizeof(text), "%s~%d", d.sn.c_str(), static_cast<int>(ifindex));
    d.sid.assign(text, strnlen(text, kTextBytes - 1));
  }
}

int payload_size(uint32_t mtu, int h, bool gige1Kind) {
  const int64_t m = mtu;
  if (gige1Kind && m >= h + 8028) return 8000;
  if (!gige1Kind && m >= h + 8828) return 8800;
  if (m >= h + 6428) return 6400;
  if (m >= h + 4028) return 4000;
  return 1408;
}

int find_para(const GDesc& d, uint32_t code) {
  for (size_t i = 0; i < d.paras.size(); ++i)
    if (d.paras[i].code == code) return static_cast<int>(i);
  return -1;
}

}  // namespace vantrel::gige

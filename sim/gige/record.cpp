/*
 * Flattens a Record into bytes, field after field in a fixed order with no padding. Encode appends
 * through one Writer; parts of variable length go through Writer::block, which fills a second
 * Writer first so that the length can stand ahead of the contents. Numbers go out in the host's
 * byte order. Reply puts four header bytes before the same encoding.
 */
#include "gige/record.h"

#include <cstring>

namespace vantrel::gigesim {
namespace {

struct Writer {
  std::vector<uint8_t> out;
  // T alone decides how many bytes go out, so calls name it: a bare 0 would be written as an int.
  template <typename T>
  void put(T v) {
    uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.insert(out.end(), b, b + sizeof(T));
  }
  // Takes capacity + 2 bytes however short the string: with capacity 64, "1.0" gives 64, 3, the
  // three characters and 61 zeros.
  void text(const std::string& s, uint8_t capacity) {
    put<uint8_t>(capacity);
    put<uint8_t>(static_cast<uint8_t>(s.size()));
    std::vector<uint8_t> body(capacity, 0);
    std::memcpy(body.data(), s.data(), s.size() < capacity ? s.size() : capacity);
    out.insert(out.end(), body.begin(), body.end());
  }
  // A block: u16 byte length, u8 count, then what `fill` writes.
  template <typename Fn>
  void block(uint8_t count, Fn fill) {
    // The length covers the contents alone, without itself or the count.
    Writer inner;
    fill(inner);
    put<uint16_t>(static_cast<uint16_t>(inner.out.size()));
    put<uint8_t>(count);
    out.insert(out.end(), inner.out.begin(), inner.out.end());
  }
  template <typename T>
  void list(const std::vector<T>& v) {
    block(static_cast<uint8_t>(v.size()), [&v](Writer& w) {
      for (T x : v) w.put<T>(x);
    });
  }
};

}  // namespace

std::vector<uint8_t> Encode(const Record& r) {
  Writer w;
  const uint8_t cap = r.textCapacity;
  w.put<uint8_t>(r.version);
  w.text(r.sid, cap);
  w.text(r.sn, cap);
  w.text(r.name, cap);
  w.text(r.pdate, cap);
  w.out.insert(w.out.end(), r.mac, r.mac + 6);
  w.put<uint8_t>(0);                               // ipmode
  for (int i = 0; i < 16; ++i) w.put<uint8_t>(0);  // ip (the sender's address is used)
  const uint8_t mask[16] = {255, 255, 255, 0};
  w.out.insert(w.out.end(), mask, mask + 16);
  for (int i = 0; i < 16; ++i) w.put<uint8_t>(0);  // no gateway
  w.put<uint64_t>(r.flags);
  w.put<uint32_t>(r.flags2);
  w.put<float>(r.xpixsz);
  w.put<float>(r.ypixsz);
  for (uint8_t b : {r.ioctrol, r.bayer, r.hsize, r.defres, r.deffmt}) w.put<uint8_t>(b);
  for (uint16_t g : {256, 256, 256}) w.put<uint16_t>(g);
  // Ones at 0, 4 and 8 make a 3 x 3 identity matrix.
  for (int i = 0; i < 9; ++i) w.put<double>(i % 4 == 0 ? 1.0 : 0.0);
  w.put<uint16_t>(r.cmdPort);
  w.put<uint16_t>(r.streamPort);
  w.list(r.flash);
  w.put<uint32_t>(r.flashErase);
  w.put<uint32_t>(r.eeprom);
  w.text(r.model, cap);
  w.text(r.oem, cap);
  w.text(r.fwver, cap);
  w.text(r.hwver, cap);
  w.text(r.fpgaver, cap);
  for (uint16_t v : {2, 2, 2, 2, 16, 16}) w.put<uint16_t>(v);  // roifactor, roimin
  w.list(r.ispoffset);
  for (int i = 0; i < 6; ++i) w.put<uint32_t>(0);  // vminmargin, sensorclock, vminmax, three values
  w.put<uint32_t>(r.extrabytes);
  w.put<uint32_t>(1);  // AE step
  w.put<double>(r.tsclock);
  w.block(static_cast<uint8_t>(r.frameinfo.size()), [&r](Writer& b) {
    for (const auto& [type, offset] : r.frameinfo) {
      b.put<uint16_t>(type);
      b.put<int16_t>(offset);
    }
  });
  // From version 2 an entry takes 42 bytes: 20 for the five values, 16 of zeros and 3 for each
  // empty list. Two entries give a length of 84.
  w.block(static_cast<uint8_t>(r.res.size()), [&r](Writer& b) {
    for (const Res& e : r.res) {
      for (uint32_t v : {e.width, e.height, e.fps, e.binning, e.fifth}) b.put<uint32_t>(v);
      b.put<uint64_t>(0);
      b.put<uint32_t>(0);
      b.put<uint32_t>(0);
      b.list(std::vector<uint32_t>{});
      if (r.version >= 2) b.list(std::vector<uint8_t>{});
    }
  });
  w.block(static_cast<uint8_t>(r.paras.size()), [&r](Writer& b) {
    for (const Para& p : r.paras) {
      b.put<uint32_t>(p.code);
      b.put<int32_t>(p.min);
      b.put<int32_t>(p.max);
      b.put<int32_t>(p.def);
    }
  });
  if (r.version >= 2) {
    w.list(r.list2);
    w.text(r.mcuver, cap);
  }
  // Version 3 leaves no trace of an empty list, while version 4 writes both lists even when empty,
  // at three bytes each.
  if (r.version == 3 && !r.formats.empty()) w.list(r.formats);
  if (r.version >= 4) {
    w.list(r.formats);
    w.list(r.defFormats);
  }
  // Either ending is two bytes, so clearing magic spoils the end mark without changing the
  // record's length.
  if (r.magic) {
    w.put<uint8_t>('X');
    w.put<uint8_t>('W');
  } else {
    w.put<uint8_t>('Y');
    w.put<uint8_t>('Y');
  }
  return w.out;
}

std::vector<uint8_t> Reply(const Record& r) {
  std::vector<uint8_t> out = {'X', 'W', 0, 'B'};
  const std::vector<uint8_t> body = Encode(r);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace vantrel::gigesim

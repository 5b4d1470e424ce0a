// The measurement layer inside a saved image, from an untrusted file: any
// bytes decode without reading past them, and whatever decodes encodes
// again to a valid layer of as many records of the same types, which from
// then on encodes and decodes to itself (the first pass only fills in what
// a record's type always stores, such as a parallel's empty slots).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QCryptographicHash>
#include <QtEndian>

#include "measure/measure_layer_format.h"

namespace {

LayerContent cycle(const LayerContent& content) {
  const QByteArray bytes = encodeLayerValue(content);
  LayerContent back;
  if (decodeLayerValue(bytes.constData(), bytes.size(), &back) != LayerReadResult::kOk) std::abort();
  return back;
}

bool sameRecords(const LayerContent& a, const LayerContent& b, bool typesOnly) {
  if (a.records.size() != b.records.size()) return false;
  for (int i = 0; i < a.records.size(); ++i) {
    const LayerRecord& x = a.records[i];
    const LayerRecord& y = b.records[i];
    if (x.type != y.type) return false;
    if (!typesOnly && (x.points != y.points || x.penWidth != y.penWidth || x.rgb != y.rgb || x.text != y.text))
      return false;
  }
  return true;
}

// The same bytes with the blob's tag, length and digest made right, so that
// mutations reach the records instead of stopping at the digest.
QByteArray signedBlob(const char* bytes, size_t size) {
  QByteArray blob(bytes, int(size));
  const QByteArray empty = encodeLayerBlob(LayerContent());
  blob.replace(0, 16, empty.left(16));
  char length[4];
  qToLittleEndian(qint32(size), length);
  blob.replace(32, 4, QByteArray(length, 4));
  blob.replace(16, 16, QCryptographicHash::hash(blob.mid(32), QCryptographicHash::Md5));
  return blob;
}

void check(const LayerContent& content) {
  const LayerContent once = cycle(content);
  if (!sameRecords(content, once, true) || !sameRecords(once, cycle(once), false)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  LayerContent content;
  if (decodeLayerValue(bytes, qint64(size), &content) == LayerReadResult::kOk)
    check(content);
  else if (!content.records.isEmpty())
    std::abort();
  if (size < 16 + 192 || size > (1u << 20)) return 0;
  const QByteArray blob = signedBlob(bytes + 16, size - 16);
  if (decodeLayerBlob(blob.constData(), blob.size(), &content) == LayerReadResult::kOk) check(content);
  return 0;
}

#include "camera/ucamera/model_record.h"

#include <QtGlobal>

ModelInfo readModelInfo(const void* model) {
  ModelInfo info;
  const auto* m = static_cast<const CamModel*>(model);
  if (!m) return info;
  info.flag = m->flag;
  info.maxSpeed = m->maxSpeed;
  info.preview = qMin<uint32_t>(m->preview, kModelMaxResolutions);
  info.still = m->still;
  info.ioLines = m->ioLines;
  for (uint32_t i = 0; i < info.preview; ++i)
    info.resolutions.append(QSize(int(m->res[i].width), int(m->res[i].height)));
  return info;
}

QString deviceText(const CamWchar* text) {
  int n = 0;
  while (n < 64 && text[n]) ++n;
  return QString::fromUtf16(text, n);
}

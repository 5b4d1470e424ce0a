// A language file from the i18n folder, possibly edited by hand or cut
// short: read into the string table (first or as completion of another),
// every text it gives then used as a format for one to three arguments.
// Bad files give fewer texts, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QString>
#include <QStringList>

#include "common/lang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    char folder[] = "/tmp/fuzz_lang_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    return std::string(folder) + "/xx.xml";
  }();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  const QString file = QString::fromStdString(path);
  LangTable table;
  loadLangFile(&table, file, false);
  loadLangFile(&table, file, true);
  const QStringList args[] = {{"a"}, {"a", "%s"}, {"a", "b", "c"}};
  for (auto it = table.cbegin(); it != table.cend(); ++it) {
    for (const QStringList& a : args) formatLangText(it.value(), a);
    getLangString(&table, it.key().toUtf8().constData());
  }
  getLangString(&table, "no such key");
  return 0;
}

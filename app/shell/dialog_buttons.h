#pragma once
// What the application's own dialogs share: a title bar with only a close
// button, and the row of "Cancel" and "OK" at their foot.

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>

#include "common/lang.h"

constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

// A stretch, "Cancel" (rejects) and "OK" (runs onOk), spacing 10.
inline QHBoxLayout* okCancelRow(QDialog* dialog, std::function<void()> onOk) {
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  row->addStretch();
  auto* cancel = new QPushButton(langText("ids_cancel"), dialog);
  auto* ok = new QPushButton(langText("ids_ok"), dialog);
  QObject::connect(cancel, &QPushButton::released, dialog, &QDialog::reject);
  QObject::connect(ok, &QPushButton::released, dialog, std::move(onOk));
  row->addWidget(cancel);
  row->addWidget(ok);
  return row;
}

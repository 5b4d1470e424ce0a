#pragma once
// A flat tool button that shows its icon and text side by side. It keeps a
// copy of its icon so that the icon can be hidden and shown again.

#include <QIcon>
#include <QToolButton>

class OxToolButton : public QToolButton {
  Q_OBJECT
 public:
  OxToolButton(const QIcon& icon, const QString& text, QWidget* parent);
  void setIconHidden(bool hidden);

 private:
  QIcon m_icon;
};

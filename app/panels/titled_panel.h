#pragma once
// A panel whose header is a fixed icon and title: the concrete panel builds
// its body and calls initPanel() at the end of its own constructor.

#include <QString>

#include "panel.h"

class OxTitledPanel : public OxPanel {
  Q_OBJECT
 public:
  void initHeader() override { makeHeader(m_icon, m_titleKey, m_host); }

 protected:
  OxTitledPanel(QWidget* host, const char* icon, const char* titleKey)
      : OxPanel(nullptr), m_host(host), m_icon(icon), m_titleKey(titleKey) {}
  QWidget* host() const { return m_host; }

 private:
  QWidget* m_host;
  QString m_icon;
  const char* m_titleKey;
};

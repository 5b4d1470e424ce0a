/*
 * Sets up a button that stays disabled until its owner enables it; hiding the icon sets an empty
 * one and leaves the text.
 */
#include "tool_button.h"

OxToolButton::OxToolButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QToolButton(parent), m_icon(icon) {
  setIcon(icon);
  setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));  // an "&" in a title is no mnemonic
  setFixedWidth(300);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setAutoRaise(true);
  setEnabled(false);
}

void OxToolButton::setIconHidden(bool hidden) { setIcon(hidden ? QIcon() : m_icon); }

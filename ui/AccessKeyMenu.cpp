// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessKeyMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>

namespace corvella {

namespace {

// The arrow keys stop on a disabled item too, so that a screen reader reads
// it as unavailable rather than passing it over in silence. It still cannot
// be chosen, and the style draws it as before: no highlight on an item that
// is disabled.
class MenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One for all menus, made with the application's style and living as long
// as the application.
QStyle* menuStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new MenuStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

AccessKeyMenu::AccessKeyMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
    setStyle(menuStyle());
}

// The modifiers of the input that opened the menu: Alt when it was an access
// key, nothing for a click.
void AccessKeyMenu::showEvent(QShowEvent* event) {
    openingAltHeld_ = (QApplication::keyboardModifiers() & Qt::AltModifier) != 0;
    QMenu::showEvent(event);
}

bool AccessKeyMenu::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (openingAltHeld_ && key->key() == Qt::Key_Alt) {
            if (event->type() == QEvent::KeyRelease) {
                openingAltHeld_ = false;
            } else {
                return true;
            }
        }
    }
    return QMenu::event(event);
}

} // namespace corvella

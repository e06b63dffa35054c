// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessKeyMenu.h"

#include "Announcer.h"
#include "KeyRules.h"
#include "MenuBarKeys.h"
#include "MenuDesign.h"
#include "QtKeys.h"
#include "QtText.h"
#include "SpokenText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>

#include <algorithm>
#include <utility>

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

AccessKeyMenu::AccessKeyMenu(const QString& title, QWidget* parent, int menu,
                             std::function<unsigned()> enabledItems)
    : QMenu(title, parent), menu_(menu), enabledItems_(std::move(enabledItems)),
      refusals_(new Announcer(this)) {
    setStyle(menuStyle());
    // Out of the menu's showing, so that a screen reader does not say an
    // empty notification as the menu opens; it is told of each text itself.
    refusals_->hide();
    connect(this, &QMenu::hovered, this, [this](QAction* item) {
        openingItem_ = opening_ ? item : nullptr;
        opening_ = false;
    });
    connect(this, &QMenu::aboutToHide, this, [this] { openingItem_ = nullptr; });
}

QAction* AccessKeyMenu::openingItem() const {
    return openingItem_;
}

// The modifiers of the input that opened the menu: Alt when it was an access
// key, nothing for a click.
void AccessKeyMenu::showEvent(QShowEvent* event) {
    openingAltHeld_ = (QApplication::keyboardModifiers() & Qt::AltModifier) != 0;
    opening_ = true;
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

// Qt opens the menu beside with its first item highlighted, for Left and
// Right; another menu (Alt and its letter) is opened from the bar, and this
// one is highlighted again from its first item.
void AccessKeyMenu::openMenu(int menu, QKeyEvent* event) {
    if (menu == menu_) {
        setActiveAction(actions().value(0));
        event->accept();
        return;
    }
    const bool beside = event->key() == Qt::Key_Right || event->key() == Qt::Key_Left;
    if (beside) {
        QMenu::keyPressEvent(event);
        return;
    }
    event->accept();
    if (auto* bar = qobject_cast<QMenuBar*>(parentWidget())) {
        openMenuOnBar(bar, menu);
    }
}

void AccessKeyMenu::keyPressEvent(QKeyEvent* event) {
    const QList<QAction*> items = actions();
    KeyContext context;
    context.openMenu = menu_;
    context.activeItem = static_cast<int>(items.indexOf(activeAction()));
    context.enabledItems = enabledItems_();
    const KeyAction action = keyAction(keyPressOf(*event), context);
    switch (action.effect) {
    case KeyEffect::Nothing:
        event->accept();
        return;
    case KeyEffect::ActivateItem:
        setActiveAction(items.at(action.item));
        event->accept();
        return;
    case KeyEffect::SayItem:
        refusals_->announce(qStringOf(unavailableItemWords(action.command)));
        event->accept();
        return;
    case KeyEffect::ChooseItem: {
        // Chosen as Return chooses the highlighted item, so that Qt closes
        // the menus and gives the focus back as it does for any choice.
        const auto chosen = std::find_if(items.begin(), items.end(), [&](QAction* item) {
            return item->objectName() == QLatin1String(designOf(action.command).name);
        });
        if (chosen == items.end()) {
            return;
        }
        setActiveAction(*chosen);
        QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QMenu::keyPressEvent(&choose);
        return;
    }
    case KeyEffect::OpenMenu:
        openMenu(action.menu, event);
        return;
    default:
        QMenu::keyPressEvent(event);
    }
}

} // namespace corvella

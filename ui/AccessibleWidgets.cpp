// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleWidgets.h"

#include "AccessKeyMenu.h"
#include "AccessibleHelpPage.h"
#include "AccessibleLabel.h"
#include "AccessibleMenu.h"
#include "AccessibleMessageBox.h"
#include "Announcer.h"
#include "CellWidget.h"
#include "HelpPage.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>

namespace corvella {
namespace {

// A cell as a push button: its name says its place and stone, its state
// whether it takes a stone now, and its press action clicks it.
class AccessibleCell : public QAccessibleWidget {
public:
    explicit AccessibleCell(CellWidget* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = !static_cast<CellWidget*>(widget())->available();
        return state;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    // The click is queued: the game it plays may open the modal result box,
    // and the caller is owed its answer first.
    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Queued with the cell as its context, the call is dropped if the
        // cell goes first.
        auto* cell = static_cast<CellWidget*>(widget());
        const auto press = [cell] { cell->press(); };
        QMetaObject::invokeMethod(cell, press, Qt::QueuedConnection);
    }
};

// The words of an announcement, its notification's one label: read as
// shown even where the announcer is kept out of the window's showing (an
// open menu's), since Orca 43 reads only the labels shown of a notification.
class AccessibleAnnouncedWords : public AccessibleLabel {
public:
    using AccessibleLabel::AccessibleLabel;

    QAccessible::State state() const override {
        QAccessible::State state = AccessibleLabel::state();
        state.invisible = false;
        state.offscreen = false;
        return state;
    }
};

QAccessibleInterface* accessibleWidget(const QString&, QObject* object) {
    if (auto* menu = dynamic_cast<AccessKeyMenu*>(object)) {
        return new AccessibleMenu(menu);
    }
    // An item of one of those menus; the menu's own action, its title on
    // the menu bar, stays Qt's.
    if (auto* action = qobject_cast<QAction*>(object)) {
        auto* menu = dynamic_cast<AccessKeyMenu*>(action->parent());
        if (menu != nullptr && action != menu->menuAction() && menu->actions().contains(action)) {
            return new AccessibleMenuItem(menu, action);
        }
        return nullptr;
    }
    if (auto* cell = dynamic_cast<CellWidget*>(object)) {
        return new AccessibleCell(cell);
    }
    if (auto* page = dynamic_cast<HelpPage*>(object)) {
        return new AccessibleHelpPage(page);
    }
    // By its Qt class: the box is asked for as it is being made, before it
    // is a ResultBox.
    if (auto* box = qobject_cast<QMessageBox*>(object)) {
        return new AccessibleMessageBox(box);
    }
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && qobject_cast<QMessageBox*>(label->parentWidget()) != nullptr) {
        return new AccessibleMessageLabel(label);
    }
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && Announcer::isVoice(label->parentWidget())) {
        return new AccessibleAnnouncedWords(label);
    }
    if (auto* widget = qobject_cast<QWidget*>(object); Announcer::isVoice(widget)) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

void installAccessibleWidgets() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWidget);
        return true;
    }();
    (void)installed;
}

} // namespace corvella

// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleMenu.h"

#include "AccessKeyMenu.h"
#include "CaptionParts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace corvella {
namespace {

// A caption as shown, as every front end shows it: its access key's "&"
// left out.
QString shownTitle(const QString& caption) {
    const QByteArray designed = caption.toUtf8();
    return QString::fromStdString(
        corvella::shownCaption({designed.constData(), static_cast<std::size_t>(designed.size())}));
}

} // namespace

AccessibleMenu::AccessibleMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* AccessibleMenu::menu() const {
    return static_cast<QMenu*>(widget());
}

// Named by its title as shown.
QString AccessibleMenu::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name) {
        return QAccessibleWidget::text(kind);
    }
    return shownTitle(menu()->title());
}

// Its title on the menu bar, an item that Qt's menu bar makes.
QAccessibleInterface* AccessibleMenu::parent() const {
    if (QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(menu()->parentWidget())) {
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* title = bar->child(i);
            if (title != nullptr && title->object() == menu()->menuAction()) {
                return title;
            }
        }
    }
    return QAccessibleWidget::parent();
}

int AccessibleMenu::childCount() const {
    return static_cast<int>(menu()->actions().size());
}

QAccessibleInterface* AccessibleMenu::child(int index) const {
    const QList<QAction*> actions = menu()->actions();
    if (index < 0 || index >= actions.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(actions.at(index));
}

int AccessibleMenu::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    return static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAccessibleInterface* AccessibleMenu::childAt(int x, int y) const {
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

AccessibleMenuItem::AccessibleMenuItem(QMenu* menu, QAction* action)
    : menu_(menu), action_(action) {}

bool AccessibleMenuItem::isValid() const {
    return !menu_.isNull() && !action_.isNull();
}

QObject* AccessibleMenuItem::object() const {
    return action_;
}

QWindow* AccessibleMenuItem::window() const {
    return menu_ ? menu_->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleMenuItem::parent() const {
    return QAccessible::queryAccessibleInterface(menu_);
}

QAccessibleInterface* AccessibleMenuItem::child(int) const {
    return nullptr;
}

int AccessibleMenuItem::childCount() const {
    return 0;
}

int AccessibleMenuItem::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* AccessibleMenuItem::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* AccessibleMenuItem::focusChild() const {
    return nullptr;
}

// Named by its caption as shown. The item a menu opens on is described by
// the menu's title: Qt's bridge has no role for a menu that a screen reader
// names as the focus enters it, and the description is read with the item.
QString AccessibleMenuItem::text(QAccessible::Text kind) const {
    if (!isValid()) {
        return {};
    }
    if (kind == QAccessible::Name) {
        return shownTitle(action_->text());
    }
    const auto* menu = dynamic_cast<const AccessKeyMenu*>(menu_.data());
    if (kind == QAccessible::Description && menu != nullptr && menu->openingItem() == action_) {
        return shownTitle(menu->title());
    }
    return {};
}

void AccessibleMenuItem::setText(QAccessible::Text, const QString&) {}

QRect AccessibleMenuItem::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRect place = menu_->actionGeometry(action_);
    return {menu_->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role AccessibleMenuItem::role() const {
    return action_ && action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItem::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    state.disabled = !action_->isEnabled();
    state.invisible = !menu_->isVisible();
    state.focused = menu_->activeAction() == action_.data();
    return state;
}

void* AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList AccessibleMenuItem::actionNames() const {
    return {pressAction()};
}

// Chosen as a click would: the menus close and the command runs.
void AccessibleMenuItem::doAction(const QString& actionName) {
    if (actionName == pressAction() && isValid() && action_->isEnabled()) {
        menu_->close();
        action_->trigger();
    }
}

QStringList AccessibleMenuItem::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace corvella

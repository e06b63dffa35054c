#include "BoardForm.h"

#include <QMenuBar>

namespace corvella {

// The menu bar as designed: five menus, their items in display order, "&"
// before each access key ("帮助(P)" has none), no separators and no other
// shortcuts. Qt flips a checkable item's mark before its command runs; the
// settings commands then set both marks of their pair, so the marks follow
// only what the commands say.
void BoardForm::createMenus() {
    const auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu* mnuGame = addMenu("mnuGame", QStringLiteral(" 游戏(&G)"));
    addItem(mnuGame, MenuItem::mnuStart, "mnuStart", QStringLiteral("开始(&S)"),
            &GameControl::mnuStart_Click);
    addItem(mnuGame, MenuItem::mnuClear, "mnuClear", QStringLiteral("清盘(&E)"),
            &GameControl::mnuClear_Click);
    QAction* munHelp =
        addItem(mnuGame, MenuItem::munHelp, "munHelp", QStringLiteral("帮助(P)"), nullptr);
    connect(munHelp, &QAction::triggered, this, [this] { munHelp_Click(); });

    QMenu* mnuOrder = addMenu("mnuOrder", QStringLiteral("  先后(&O)"));
    addItem(mnuOrder, MenuItem::mnuFirst, "mnuFirst", QStringLiteral("先手(&F)"),
            &GameControl::mnuFirst_Click);
    addItem(mnuOrder, MenuItem::mnuAfter, "mnuAfter", QStringLiteral("后手(&A)"),
            &GameControl::mnuAfter_Click);

    QMenu* mnuDifficulty = addMenu("mnuDifficulty", QStringLiteral("  难度(&D)"));
    addItem(mnuDifficulty, MenuItem::mnuLower, "mnuLower", QStringLiteral("初级(&L)"),
            &GameControl::mnuLower_Click);
    addItem(mnuDifficulty, MenuItem::mnuHigher, "mnuHigher", QStringLiteral("高级(&H)"),
            &GameControl::mnuHigher_Click);

    QMenu* mnuMovement = addMenu("mnuMovement", QStringLiteral("  动作(&M)"));
    addItem(mnuMovement, MenuItem::mnuBack, "mnuBack", QStringLiteral("悔棋(&B)"),
            &GameControl::mnuBack_Click);
    addItem(mnuMovement, MenuItem::mnuComeback, "mnuComeback", QStringLiteral("恢复(&R)"),
            &GameControl::mnuComeback_Click);

    QMenu* mnuEmulant = addMenu("mnuEmulant", QStringLiteral("  对手(&E)"));
    addItem(mnuEmulant, MenuItem::mnuComputer, "mnuComputer", QStringLiteral("电脑(&C)"),
            &GameControl::mnuComputer_Click);
    addItem(mnuEmulant, MenuItem::mnuHuman, "mnuHuman", QStringLiteral("棋手(&H)"),
            &GameControl::mnuHuman_Click);

    for (MenuItem item : SettingsItems) {
        menuItem(item)->setCheckable(true);
    }
    menuItem(MenuItem::mnuFirst)->setChecked(true);
    menuItem(MenuItem::mnuHigher)->setChecked(true);
    menuItem(MenuItem::mnuComputer)->setChecked(true);
    menuItem(MenuItem::mnuBack)->setEnabled(false);
    menuItem(MenuItem::mnuComeback)->setEnabled(false);
}

QAction* BoardForm::addItem(QMenu* menu, MenuItem item, const char* name, const QString& caption,
                            void (GameControl::*command)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (command != nullptr) {
        connect(action, &QAction::triggered, this, [this, command] { (game_.*command)(); });
    }
    items_[static_cast<std::size_t>(item)] = action;
    return action;
}

} // namespace corvella

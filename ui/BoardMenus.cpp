#include "BoardForm.h"
#include "WindowText.h"

#include <QMenuBar>

namespace corvella {

namespace {

struct ItemDesign {
    MenuItem item;
    const char* name;
    const char* caption;
    void (GameControl::*command)(); // nullptr: the window's own Help command
};

struct MenuDesign {
    const char* name;
    const char* caption;
    std::initializer_list<ItemDesign> items;
};

// The menu bar as designed, in display order. "&" marks an access key;
// "帮助(P)" has none. Leading spaces belong to the captions.
const MenuDesign MenuBar[] = {
    {"mnuGame",
     " 游戏(&G)",
     {{MenuItem::mnuStart, "mnuStart", "开始(&S)", &GameControl::mnuStart_Click},
      {MenuItem::mnuClear, "mnuClear", "清盘(&E)", &GameControl::mnuClear_Click},
      {MenuItem::munHelp, "munHelp", "帮助(P)", nullptr}}},
    {"mnuOrder",
     "  先后(&O)",
     {{MenuItem::mnuFirst, "mnuFirst", "先手(&F)", &GameControl::mnuFirst_Click},
      {MenuItem::mnuAfter, "mnuAfter", "后手(&A)", &GameControl::mnuAfter_Click}}},
    {"mnuDifficulty",
     "  难度(&D)",
     {{MenuItem::mnuLower, "mnuLower", "初级(&L)", &GameControl::mnuLower_Click},
      {MenuItem::mnuHigher, "mnuHigher", "高级(&H)", &GameControl::mnuHigher_Click}}},
    {"mnuMovement",
     "  动作(&M)",
     {{MenuItem::mnuBack, "mnuBack", "悔棋(&B)", &GameControl::mnuBack_Click},
      {MenuItem::mnuComeback, "mnuComeback", "恢复(&R)", &GameControl::mnuComeback_Click}}},
    {"mnuEmulant",
     "  对手(&E)",
     {{MenuItem::mnuComputer, "mnuComputer", "电脑(&C)", &GameControl::mnuComputer_Click},
      {MenuItem::mnuHuman, "mnuHuman", "棋手(&H)", &GameControl::mnuHuman_Click}}},
};

} // namespace

QStringList menuCaptions() {
    QStringList captions;
    for (const MenuDesign& design : MenuBar) {
        captions << QString::fromUtf8(design.caption);
        for (const ItemDesign& entry : design.items) {
            captions << QString::fromUtf8(entry.caption);
        }
    }
    return captions;
}

// No separators and no shortcuts beyond the access keys. Qt flips a checkable
// item's mark before its command runs; the settings commands then set both
// marks of their pair, so the marks follow only what the commands say.
void BoardForm::createMenus() {
    for (const MenuDesign& design : MenuBar) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(design.caption));
        menu->setObjectName(QString::fromLatin1(design.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(design.name));
        for (const ItemDesign& entry : design.items) {
            QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
            action->setObjectName(QString::fromLatin1(entry.name));
            const auto command = entry.command;
            connect(action, &QAction::triggered, this, [this, command] {
                if (command != nullptr) {
                    (game_.*command)();
                } else {
                    munHelp_Click();
                }
            });
            items_[static_cast<std::size_t>(entry.item)] = action;
        }
    }

    for (MenuItem item : SettingsItems) {
        menuItem(item)->setCheckable(true);
    }
    menuItem(MenuItem::mnuFirst)->setChecked(true);
    menuItem(MenuItem::mnuHigher)->setChecked(true);
    menuItem(MenuItem::mnuComputer)->setChecked(true);
    menuItem(MenuItem::mnuBack)->setEnabled(false);
    menuItem(MenuItem::mnuComeback)->setEnabled(false);
}

} // namespace corvella

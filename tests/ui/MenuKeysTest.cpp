// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's menus follow the game's key rules, as the page's do: every
// key in every menu, from each item and from the title, is played through
// Qt's own menus and what it did is compared with what the rules say it
// does. A rule changed without the window following it fails here.
#include "Announcer.h"
#include "CaptionParts.h"
#include "FixedRandom.h"
#include "KeyRules.h"
#include "MenuDesign.h"
#include "QtKeys.h"
#include "SpokenText.h"
#include "WindowTest.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvella {
namespace {

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The keys played: the arrows, Return, Space, Escape, Tab, a key the game
// does not know, every access key of the menus and their items, alone and
// with Alt, and a letter no caption has. Alt alone, which Qt's menu bar
// watches across the application, is played by real keys (KeyboardTest).
std::vector<Press> presses() {
    std::vector<Press> keys{{Qt::Key_Up},     {Qt::Key_Down},  {Qt::Key_Left},   {Qt::Key_Right},
                            {Qt::Key_Return}, {Qt::Key_Space}, {Qt::Key_Escape}, {Qt::Key_Tab},
                            {Qt::Key_Home},   {Qt::Key_Z}};
    std::string letters;
    for (const MenuDesign& design : MenuBar) {
        letters += accessKey(design.caption);
        for (const ItemDesign& entry : design.items) {
            letters += accessKey(entry.caption());
        }
    }
    for (char letter : letters) {
        if (letter != 0) {
            const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
            keys.push_back({key});
            keys.push_back({key, Qt::AltModifier});
        }
    }
    return keys;
}

QString keyText(const Press& press) {
    if (press.key >= Qt::Key_A && press.key <= Qt::Key_Z) {
        return QString(QChar('a' + (press.key - Qt::Key_A)));
    }
    return press.key == Qt::Key_Space ? QStringLiteral(" ") : QString();
}

// What shows of the menus: the open menu and its highlighted item, or the
// title that keeps the keys.
struct MenuState {
    int openMenu = NoMenu;
    int activeItem = NoItem;
    int title = NoMenu;
};

class MenuKeys : public ::testing::Test {
protected:
    void SetUp() override {
        chosen_.clear();
        random_ = std::make_unique<testing::FixedRandom>(std::vector<float>{0.5f});
        form_ = std::make_unique<BoardForm>(random_.get());
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get(), 30000));
        for (const MenuDesign& design : MenuBar) {
            for (const ItemDesign& entry : design.items) {
                QObject::connect(form_->menuItem(entry.item), &QAction::triggered,
                                 [this, item = entry.item] { chosen_.push_back(item); });
            }
        }
    }

    void TearDown() override {
        if (QApplication::activePopupWidget() != nullptr) {
            QApplication::activePopupWidget()->close();
        }
    }

    QList<QAction*> titles() const { return form_->menuBar()->actions(); }

    MenuState state() const {
        MenuState shown;
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QList<QAction*> bar = titles();
        if (open != nullptr) {
            shown.openMenu = static_cast<int>(bar.indexOf(open->menuAction()));
            shown.activeItem = static_cast<int>(open->actions().indexOf(open->activeAction()));
        } else {
            shown.title = static_cast<int>(bar.indexOf(form_->menuBar()->activeAction()));
        }
        return shown;
    }

    // Opens `menu` by its access key, as a player does, then highlights
    // `item`, or, for NoItem, goes back to its title with Escape.
    void reach(int menu, int item) {
        const char letter = accessKey(MenuBar[static_cast<std::size_t>(menu)].caption);
        QTest::keyClick(form_.get(), static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')),
                        Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return state().openMenu == menu; }, 30000));
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (item == NoItem) {
            QTest::keyClick(open, Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return state().title == menu; }, 30000));
        } else {
            open->setActiveAction(open->actions().at(item));
        }
    }

    std::unique_ptr<testing::FixedRandom> random_;
    std::unique_ptr<BoardForm> form_;
    std::vector<MenuItem> chosen_;
};

std::string describe(const Press& press, int menu, int item) {
    return "key " + QKeySequence(press.key | press.modifiers).toString().toStdString() +
           " in menu " + MenuBar[static_cast<std::size_t>(menu)].name +
           (item == NoItem ? std::string(" at its title") : " at item " + std::to_string(item));
}

TEST_F(MenuKeys, FollowTheKeyRules) {
    for (int menu = 0; menu < static_cast<int>(MenuBar.size()); ++menu) {
        const int count = static_cast<int>(MenuBar[static_cast<std::size_t>(menu)].items.size());
        for (int item = NoItem; item < count; ++item) {
            for (const Press& press : presses()) {
                SCOPED_TRACE(describe(press, menu, item));
                TearDown();
                SetUp();
                reach(menu, item);
                const MenuState before = state();
                KeyContext context;
                context.openMenu = before.openMenu;
                context.activeItem = before.activeItem;
                context.menuTitle = before.title;
                context.enabledItems = form_->game().enabledItems();
                const QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, 0, 0, 0,
                                      keyText(press));
                const KeyAction rule = keyAction(keyPressOf(event), context);
                QWidget* target = QApplication::activePopupWidget() != nullptr
                                      ? QApplication::activePopupWidget()
                                      : form_->menuBar();
                QTest::keyClick(target, press.key, press.modifiers);
                QApplication::processEvents();
                const MenuState after = state();
                switch (rule.effect) {
                case KeyEffect::OpenMenu:
                    EXPECT_EQ(after.openMenu, rule.menu);
                    EXPECT_EQ(after.activeItem, rule.item);
                    break;
                case KeyEffect::ActivateItem:
                    EXPECT_EQ(after.openMenu, menu);
                    EXPECT_EQ(after.activeItem, rule.item);
                    break;
                case KeyEffect::ChooseItem:
                    EXPECT_EQ(after.openMenu, NoMenu);
                    EXPECT_EQ(chosen_, std::vector<MenuItem>{rule.command});
                    break;
                case KeyEffect::CloseMenu:
                case KeyEffect::FocusTitle:
                    EXPECT_EQ(after.openMenu, NoMenu);
                    EXPECT_EQ(after.title, rule.menu);
                    break;
                case KeyEffect::LeaveMenuBar:
                    EXPECT_EQ(after.openMenu, NoMenu);
                    EXPECT_EQ(after.title, NoMenu);
                    break;
                case KeyEffect::SayItem: {
                    EXPECT_EQ(after.openMenu, menu);
                    EXPECT_EQ(after.activeItem, before.activeItem);
                    // Told by the open menu's own announcer: a screen reader
                    // says nothing of the window's while a menu is open.
                    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    ASSERT_NE(open, nullptr);
                    const auto* announcer = dynamic_cast<const Announcer*>(
                        open->findChild<QWidget*>(QStringLiteral("announcer")));
                    ASSERT_NE(announcer, nullptr);
                    EXPECT_EQ(announcer->lastText(),
                              QString::fromStdString(unavailableItemWords(rule.command)));
                    break;
                }
                case KeyEffect::Nothing:
                    EXPECT_EQ(after.openMenu, before.openMenu);
                    EXPECT_EQ(after.activeItem, before.activeItem);
                    EXPECT_EQ(after.title, before.title);
                    break;
                case KeyEffect::PassOn:
                    // The toolkit's, never the game's: only a title passes
                    // keys on, and no menu opens for them.
                    EXPECT_EQ(before.title, menu);
                    EXPECT_EQ(after.openMenu, NoMenu);
                    break;
                default:
                    ADD_FAILURE() << "a key in a menu has an effect outside the menus: "
                                  << static_cast<int>(rule.effect);
                }
                if (rule.effect != KeyEffect::ChooseItem) {
                    EXPECT_TRUE(chosen_.empty());
                }
            }
        }
    }
}

// Keys as Qt gets them from an X keyboard of another layout: the letter the
// layout types chooses, and where it types no Latin letter, the key's place.
TEST_F(MenuKeys, LettersAreTheOnesTheLayoutTypesElseTheKeysPlaces) {
    struct LayoutKey {
        const char* layout;
        int qtKey;
        const char16_t* text;
        quint32 scanCode;
    };
    // 后手(&A) in the Order menu: on a French keyboard the key in Q's place,
    // on a Russian one the key in A's place, which types Ф.
    for (const LayoutKey& typed :
         {LayoutKey{"French", Qt::Key_A, u"a", 24}, LayoutKey{"Russian", 0x0424, u"ф", 38}}) {
        SCOPED_TRACE(typed.layout);
        TearDown();
        SetUp();
        reach(1, 0);
        QKeyEvent key(QEvent::KeyPress, typed.qtKey, Qt::NoModifier, typed.scanCode, 0, 0,
                      QString::fromUtf16(typed.text));
        QCoreApplication::sendEvent(QApplication::activePopupWidget(), &key);
        EXPECT_EQ(chosen_, std::vector<MenuItem>{MenuItem::mnuAfter});
        EXPECT_TRUE(form_->menuItem(MenuItem::mnuAfter)->isChecked());
    }
    // At a title, the key in G's place of a Russian keyboard, which types П,
    // opens the Game menu.
    TearDown();
    SetUp();
    reach(1, NoItem);
    QKeyEvent title(QEvent::KeyPress, 0x041f, Qt::NoModifier, 42, 0, 0, QStringLiteral("п"));
    QCoreApplication::sendEvent(form_->menuBar(), &title);
    EXPECT_EQ(state().openMenu, 0);
    EXPECT_EQ(state().activeItem, 0);
    // On a French keyboard the key in A's place types Q, which no item of
    // the menu has.
    TearDown();
    SetUp();
    reach(1, 0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, 38, 0, 0, QStringLiteral("q"));
    QCoreApplication::sendEvent(QApplication::activePopupWidget(), &key);
    EXPECT_TRUE(chosen_.empty());
    EXPECT_EQ(state().openMenu, 1);
}

} // namespace
} // namespace corvella

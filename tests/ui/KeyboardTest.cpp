// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CellGeometry.h"
#include "CellWidget.h"
#include "WindowTest.h"

#include <QKeyEvent>
#include <QMenu>
#include <QProcess>

#include <gtest/gtest.h>

namespace corvella {
namespace {

// Keys typed on the X server itself, as a keyboard would, to whichever window
// has the focus: `action` is xdotool's key (press and release), keydown or
// keyup.
void typeKeys(const char* action, const char* keys) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QString::fromLatin1(action), QString::fromLatin1(keys)}),
              0);
}

void type(const char* keys) {
    typeKeys("key", keys);
}

class Keyboard : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 30000));
    }

    void TearDown() override {
        if (QApplication::activePopupWidget() != nullptr) {
            QApplication::activePopupWidget()->close();
        }
    }

    static bool waitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 30000);
    }
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // Keys reach the window in the order typed: once Down, typed last, has
    // moved the highlight of the open menu `name` to the item `next`, every
    // key before it has been handled, and the menu is still open. What they
    // should not have done can then be checked.
    static void keysBeforeHandled(const char* name, MenuItem next, const BoardForm& form) {
        type("Down");
        ASSERT_TRUE(waitFor([&] {
            return openMenu() != nullptr && openMenu()->objectName() == QLatin1String(name) &&
                   openMenu()->activeAction() == form.menuItem(next);
        })) << "waited 30 s for Down to move the highlight in "
            << name << " to " << form.menuItem(next)->objectName().toStdString() << "; it is on "
            << (openMenu() != nullptr && openMenu()->activeAction() != nullptr
                    ? openMenu()->activeAction()->objectName().toStdString()
                    : "nothing");
    }

    testing::MessageCloser closer;
};

TEST_F(Keyboard, AltGThenSStartsAGame) {
    type("alt+g");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    EXPECT_EQ(openMenu()->objectName(), QStringLiteral("mnuGame"));
    type("s");
    ASSERT_TRUE(waitFor([&] { return !form.menuItem(MenuItem::mnuStart)->isEnabled(); }));
    EXPECT_FALSE(form.helpPage()->isVisible());
    EXPECT_TRUE(form.cell(0)->takesStone());
}

// A screen reader's bridge holds each key until the reader has seen it and
// then posts it again, while Alt+G opens the menu at once: the Alt pressed
// for the access key arrives in the open menu. It must not close the menu,
// while an Alt pressed anew still does.
TEST_F(Keyboard, TheAltOfTheAccessKeyArrivingLateLeavesItsMenuOpen) {
    typeKeys("keydown", "alt");
    type("g");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    QMenu* menu = openMenu();
    QCoreApplication::postEvent(menu->windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::sendPostedEvents(menu->windowHandle(), QEvent::KeyPress);
    EXPECT_EQ(openMenu(), menu);

    typeKeys("keyup", "alt");
    type("alt");
    ASSERT_TRUE(waitFor([] { return openMenu() == nullptr; }));
    type("alt+g");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    type("s");
    ASSERT_TRUE(waitFor([&] { return !form.menuItem(MenuItem::mnuStart)->isEnabled(); }));
}

// The arrows stop on a disabled item, for a screen reader to read it as
// unavailable; Return on it chooses nothing, and it is drawn as before.
TEST_F(Keyboard, TheArrowsReachADisabledItemWhichStillCannotBeChosen) {
    type("alt+m");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    QMenu* menu = openMenu();
    QAction* back = form.menuItem(MenuItem::mnuBack);
    ASSERT_FALSE(back->isEnabled());
    ASSERT_TRUE(waitFor([&] { return menu->activeAction() == back; }));
    const QImage highlighted = menu->grab().toImage();
    menu->setActiveAction(nullptr);
    EXPECT_EQ(menu->grab().toImage(), highlighted) << "a disabled item is drawn highlighted";
    type("Down");
    ASSERT_TRUE(waitFor([&] { return menu->activeAction() == back; }));
    type("Down");
    ASSERT_TRUE(
        waitFor([&] { return menu->activeAction() == form.menuItem(MenuItem::mnuComeback); }));
    type("Return");
    keysBeforeHandled("mnuMovement", MenuItem::mnuBack, form);
    EXPECT_EQ(form.game().state().RedoCount, 0);
    EXPECT_FALSE(form.menuItem(MenuItem::mnuBack)->isEnabled());
}

TEST_F(Keyboard, AltEOpensTheOpponentMenuAndEInTheGameMenuClears) {
    type("alt+e");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    EXPECT_EQ(openMenu()->objectName(), QStringLiteral("mnuEmulant"));
    type("Escape");
    type("Escape");
    ASSERT_TRUE(waitFor([] { return openMenu() == nullptr; }));

    form.menuItem(MenuItem::mnuStart)->trigger();
    ASSERT_FALSE(form.menuItem(MenuItem::mnuFirst)->isEnabled());
    type("alt+g");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    type("e");
    ASSERT_TRUE(waitFor([&] { return form.menuItem(MenuItem::mnuFirst)->isEnabled(); }));
    EXPECT_TRUE(form.menuItem(MenuItem::mnuStart)->isEnabled());
    EXPECT_FALSE(form.cell(0)->takesStone());
}

TEST_F(Keyboard, AltOThenAChoosesSecondHand) {
    type("alt+o");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    type("a");
    ASSERT_TRUE(waitFor([&] { return form.menuItem(MenuItem::mnuAfter)->isChecked(); }));
    EXPECT_FALSE(form.menuItem(MenuItem::mnuFirst)->isChecked());
    EXPECT_EQ(form.game().state().PlayerFirst, 0);
}

TEST_F(Keyboard, HelpHasNoAccessKeyAndDisabledItemsIgnoreTheirs) {
    form.helpPage()->hide();
    type("alt+g");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    type("p");
    keysBeforeHandled("mnuGame", MenuItem::mnuClear, form);
    EXPECT_FALSE(form.helpPage()->isVisible());
    type("Escape");
    type("Escape");
    ASSERT_TRUE(waitFor([] { return openMenu() == nullptr; }));

    // Take back is disabled before any stone: B in the Action menu does
    // nothing, while R and B stay as they were.
    type("alt+m");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    EXPECT_EQ(openMenu()->objectName(), QStringLiteral("mnuMovement"));
    type("b");
    keysBeforeHandled("mnuMovement", MenuItem::mnuComeback, form);
    EXPECT_EQ(form.game().state().RedoCount, 0);
    EXPECT_FALSE(form.menuItem(MenuItem::mnuComeback)->isEnabled());
    type("Escape");
    type("Escape");

    // After Start the settings are disabled: Alt+O then A leaves First hand.
    form.menuItem(MenuItem::mnuStart)->trigger();
    type("alt+o");
    ASSERT_TRUE(waitFor([] { return openMenu() != nullptr; }));
    type("a");
    // Escape, typed after it, closes the menu once A has been handled; A
    // moved the highlight onto After, which Down could not tell apart.
    type("Escape");
    ASSERT_TRUE(waitFor([] { return openMenu() == nullptr; }));
    EXPECT_TRUE(form.menuItem(MenuItem::mnuFirst)->isChecked());
    EXPECT_FALSE(form.menuItem(MenuItem::mnuAfter)->isChecked());
}

// The smallest rectangle holding every pixel in which the two pictures differ.
QRect differingArea(const QImage& a, const QImage& b) {
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

// A click places a stone and focuses no cell. Tab reaches the board's centre
// cell, whose dotted frame is all that changes on screen, and the arrows take
// the frame along.
TEST_F(Keyboard, OnlyKeysGiveACellItsFocusFrame) {
    form.menuItem(MenuItem::mnuStart)->trigger();
    QTest::mouseClick(form.cell(0), Qt::LeftButton);
    ASSERT_EQ(form.game().state().MoveCount, 2);
    ASSERT_NE(form.game().state().History[2], 112);
    EXPECT_FALSE(form.cell(0)->hasFocus());
    const QImage unfocused = form.boardArea()->grab().toImage();

    // Start gave the centre cell the focus unseen: Tab shows it.
    type("Tab");
    QRect framed;
    ASSERT_TRUE(waitFor([&] {
        framed = differingArea(unfocused, form.boardArea()->grab().toImage());
        return form.cell(112)->hasFocus() && !framed.isEmpty();
    }));
    EXPECT_TRUE(cellRect(112).contains(framed)) << framed.x() << "," << framed.y();

    type("Down");
    ASSERT_TRUE(waitFor([&] { return form.cell(127)->hasFocus(); }));
    const QRect moved = differingArea(unfocused, form.boardArea()->grab().toImage());
    EXPECT_EQ(moved, framed.translated(0, cellRect(127).y() - cellRect(112).y()));
}

// The help page clicked away leaves the board as a mouse player saw it, the
// point that takes the focus unframed; hidden by a key, the point is framed.
TEST_F(Keyboard, TheHelpPageHiddenByAKeyFramesThePointAndByAClickNot) {
    ASSERT_TRUE(waitFor([&] { return form.helpPage()->hasFocus(); }));
    QTest::mouseClick(form.helpPage(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return form.cell(FirstTabStop)->hasFocus(); }));
    EXPECT_FALSE(form.helpPage()->isVisible());
    const QImage clicked = form.boardArea()->grab().toImage();

    form.menuItem(MenuItem::munHelp)->trigger();
    ASSERT_TRUE(waitFor([&] { return form.helpPage()->hasFocus(); }));
    type("Escape");
    ASSERT_TRUE(waitFor([&] { return form.cell(FirstTabStop)->hasFocus(); }));
    const QRect framed = differingArea(clicked, form.boardArea()->grab().toImage());
    EXPECT_FALSE(framed.isEmpty());
    EXPECT_TRUE(cellRect(FirstTabStop).contains(framed)) << framed.x() << "," << framed.y();
}

// Coming back to the window during a game gives a cell the focus but no
// frame: a mouse player's board looks as it did.
TEST_F(Keyboard, ComingBackToTheWindowDrawsNoFocusFrame) {
    form.menuItem(MenuItem::mnuStart)->trigger();
    QTest::mouseClick(form.cell(0), Qt::LeftButton);
    ASSERT_EQ(form.game().state().MoveCount, 2);
    const QImage before = form.boardArea()->grab().toImage();

    QWidget elsewhere;
    elsewhere.setGeometry(form.geometry().translated(form.width() + 20, 0));
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere, 30000));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 30000));
    ASSERT_TRUE(waitFor([] {
        return dynamic_cast<CellWidget*>(QApplication::focusWidget()) != nullptr;
    })) << "no cell took the focus when the window came back";
    const QRect changed = differingArea(before, form.boardArea()->grab().toImage());
    EXPECT_TRUE(changed.isEmpty())
        << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
}

} // namespace
} // namespace corvella

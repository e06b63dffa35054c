// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CellWidget.h"
#include "HelpPage.h"
#include "HelpText.h"
#include "SpokenText.h"
#include "WindowGeometry.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace corvella {
namespace {

using AccessibleWidgets = testing::WindowTest;

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A press through assistive technology is a click, delivered after the call
// returns, and only while the cell takes stones; one that takes none reads
// as unavailable.
TEST_F(AccessibleWidgets, ACellIsAPushButtonWhosePressActionClicksIt) {
    QAccessibleInterface* cell = accessible(form.cell(112));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Button);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("第8行第8列 空"));
    EXPECT_TRUE(cell->state().disabled);
    ASSERT_NE(cell->actionInterface(), nullptr);
    ASSERT_TRUE(
        cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(form.game().state().MoveCount, 0);

    form.menuItem(MenuItem::mnuStart)->trigger();
    EXPECT_FALSE(cell->state().disabled);
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form.game().state().MoveCount, 0) << "the press ran before its caller had its answer";
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.game().state().MoveCount == 2; }));
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("第8行第8列 黑子"));
    EXPECT_TRUE(cell->state().disabled) << "a point that holds a stone takes none";
    const Cell reply = form.game().state().History[2];
    EXPECT_TRUE(
        accessible(form.cell(reply))->text(QAccessible::Name).endsWith(QStringLiteral(" 白子")));
}

// Each menu's items in order, each knowing its place in the menu, which a
// screen reader checks before it reads an item: the settings items as check
// boxes, checked or not, the others as menu items; a press chooses an item.
TEST_F(AccessibleWidgets, MenuItemsAreReadWithTheirChecksAndStates) {
    const struct {
        MenuItem item;
        QAccessible::Role role;
        const char* name;
        bool checked;
        bool disabled;
    } cases[] = {
        {MenuItem::mnuStart, QAccessible::MenuItem, "开始(S)", false, false},
        {MenuItem::munHelp, QAccessible::MenuItem, "帮助(P)", false, false},
        {MenuItem::mnuFirst, QAccessible::CheckBox, "先手(F)", true, false},
        {MenuItem::mnuAfter, QAccessible::CheckBox, "后手(A)", false, false},
        {MenuItem::mnuBack, QAccessible::MenuItem, "悔棋(B)", false, true},
        {MenuItem::mnuHuman, QAccessible::CheckBox, "棋手(H)", false, false},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* item = accessible(form.menuItem(c.item));
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->role(), c.role) << c.name;
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(item->state().checked, c.checked) << c.name;
        EXPECT_EQ(item->state().checkable, c.role == QAccessible::CheckBox) << c.name;
        EXPECT_EQ(item->state().disabled, c.disabled) << c.name;
        QAccessibleInterface* menu = item->parent();
        ASSERT_NE(menu, nullptr) << c.name;
        EXPECT_EQ(menu->role(), QAccessible::PopupMenu) << c.name;
        EXPECT_EQ(menu->child(menu->indexOfChild(item)), item) << c.name;
        // The menu's title on the menu bar.
        EXPECT_EQ(menu->parent()->object(),
                  qobject_cast<QMenu*>(form.menuItem(c.item)->parent())->menuAction())
            << c.name;
    }
    accessible(form.menuItem(MenuItem::mnuAfter))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form.menuItem(MenuItem::mnuAfter)->isChecked());
    EXPECT_FALSE(form.menuItem(MenuItem::mnuFirst)->isChecked());
    EXPECT_TRUE(accessible(form.menuItem(MenuItem::mnuAfter))->state().checked);
}

// Each announcement is an empty notification holding its words as its one
// label, never focused, the notification itself unnamed so that a screen
// reader builds its braille from the label. Words told one after the other
// each keep a notification of their own, for a screen reader that comes to
// them late.
TEST_F(AccessibleWidgets, EachAnnouncementIsANotificationNamedByItsWords) {
    form.menuItem(MenuItem::mnuStart)->trigger();
    driver.clickCell(112);
    QAccessibleInterface* board = accessible(form.boardArea());
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("棋盘"));
    std::vector<QAccessibleInterface*> notifications;
    std::vector<QAccessibleInterface*> within{board};
    while (!within.empty()) {
        QAccessibleInterface* parent = within.back();
        within.pop_back();
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            (child->role() == QAccessible::Notification ? notifications : within).push_back(child);
        }
    }
    QStringList names;
    for (QAccessibleInterface* notification : notifications) {
        EXPECT_EQ(notification->text(QAccessible::Name), QString());
        ASSERT_EQ(notification->childCount(), 1);
        QAccessibleInterface* label = notification->child(0);
        EXPECT_EQ(label->role(), QAccessible::StaticText);
        EXPECT_TRUE(label->relations().empty());
        names << label->text(QAccessible::Name);
        EXPECT_TRUE(notification->rect().isEmpty());
        EXPECT_FALSE(notification->state().focusable);
    }
    EXPECT_TRUE(names.contains(QStringLiteral("开始"))) << names.join(' ').toStdString();
    EXPECT_EQ(
        names.filter(QRegularExpression(QStringLiteral("^您下在第8行第8列，电脑下在第"))).size(), 1)
        << names.join(' ').toStdString();
}

// What Qt's accessibility sends on: each announcement as a show event of
// the announcer, carrying its words, which the desktop's bus passes on to a
// screen reader as a notification shown.
std::vector<QString> shownNotifications;

void recordShownNotifications(QAccessibleEvent* event) {
    QAccessibleInterface* source = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && source != nullptr &&
        source->role() == QAccessible::Notification) {
        shownNotifications.push_back(source->child(0)->text(QAccessible::Name));
    }
}

// Qt sends events only while assistive technology is active, as a screen
// reader makes it on the desktop; here the platform's accessibility is made
// active by hand. Its own handler and state are put back whatever the test
// does.
struct RecordedAccessibilityEvents {
    RecordedAccessibilityEvents()
        : platform(QGuiApplicationPrivate::platformIntegration()->accessibility()),
          wasActive(QAccessible::isActive()),
          previous(QAccessible::installUpdateHandler(recordShownNotifications)) {
        shownNotifications.clear();
        platform->setActive(true);
    }
    ~RecordedAccessibilityEvents() {
        QAccessible::installUpdateHandler(previous);
        platform->setActive(wasActive);
    }
    QPlatformAccessibility* platform;
    bool wasActive;
    QAccessible::UpdateHandler previous;
};

TEST_F(AccessibleWidgets, EachAnnouncementIsSentAsTheAnnouncersShowEvent) {
    const RecordedAccessibilityEvents recorded;
    form.menuItem(MenuItem::mnuStart)->trigger();
    driver.clickCell(112);
    driver.choose(MenuItem::mnuBack);
    driver.choose(MenuItem::munHelp);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == form.helpPage(); }, 30000));
    QTest::keyClick(&form, Qt::Key_Escape);
    driver.choose(MenuItem::mnuClear);

    ASSERT_EQ(shownNotifications.size(), 5U);
    EXPECT_EQ(shownNotifications[0], QStringLiteral("开始"));
    EXPECT_TRUE(shownNotifications[1].startsWith(QStringLiteral("您下在第8行第8列，电脑下在第")));
    EXPECT_TRUE(shownNotifications[2].startsWith(QStringLiteral("悔棋，拿走")));
    // The help page is read as it takes the focus. As it hides, the focus
    // goes back to the board, whose point a screen reader says itself.
    EXPECT_EQ(shownNotifications[3], QStringLiteral("帮助已隐藏"));
    EXPECT_EQ(shownNotifications[4], QStringLiteral("清盘"));
}

// The words that tell the board emptied as the result box closes say the
// result first when no screen reader had read the box: keys typed ahead
// closed it before one could. A reader asks for the label's name at any
// event, but reads the message from the box's own text, or from a label it
// finds related to nothing.
TEST_F(AccessibleWidgets, AResultBoxClosedUnreadHasItsResultSaidWithTheBoardEmptied) {
    const RecordedAccessibilityEvents recorded;
    const QString emptied = QString::fromUtf8(ResultClosedWords);
    const auto byName = [](QMessageBox& box) {
        for (QLabel* label : box.findChildren<QLabel*>()) {
            accessible(label)->text(QAccessible::Name);
        }
    };
    const auto byLabel = [](QMessageBox& box) {
        for (QLabel* label : box.findChildren<QLabel*>()) {
            accessible(label)->relations();
        }
    };
    const auto byText = [](QMessageBox& box) {
        QAccessibleTextInterface* text = accessible(&box)->textInterface();
        ASSERT_NE(text, nullptr);
        text->text(0, text->characterCount());
    };
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> read;
        QString said;
    } cases[] = {
        {"unread", [](QMessageBox&) {}, QStringLiteral("您赢了! ") + emptied},
        {"its label only named", byName, QStringLiteral("您赢了! ") + emptied},
        {"read by its label", byLabel, emptied},
        {"read by its own text", byText, emptied},
    };
    const auto blackWins = {110, 125, 111, 126, 112, 127, 113, 128, 114};
    for (const auto& c : cases) {
        driver.choose(MenuItem::mnuClear);
        driver.choose(MenuItem::mnuHuman);
        driver.choose(MenuItem::mnuStart);
        ASSERT_TRUE(driver.clickCellsLookingAtTheResult(blackWins, c.read)) << c.name;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !shownNotifications.empty() && shownNotifications.back() == c.said; },
            30000))
            << c.name << ": " << shownNotifications.back().toStdString();
    }
}

// The help page has no name: a screen reader reads its text, the words as
// they are said, whole as the focus reaches it. Help from the menu gives it
// the focus once the menu has closed; hiding it gives the focus back to the
// board's point.
TEST_F(AccessibleWidgets, TheHelpPageIsReadAsItTakesTheFocus) {
    EXPECT_EQ(accessible(form.helpPage())->text(QAccessible::Name), QString());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 30000));
    driver.choose(MenuItem::mnuStart);
    EXPECT_EQ(QApplication::focusWidget(), form.cell(FirstTabStop));

    driver.choose(MenuItem::munHelp);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == form.helpPage(); }, 30000));
    QTest::keyClick(form.helpPage(), Qt::Key_Escape);
    EXPECT_FALSE(form.helpPage()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.cell(FirstTabStop));
}

// A key refused on the board, an arrow at its edge or a stone asked for on
// a stone, says the point again with its stone.
TEST_F(AccessibleWidgets, AKeyRefusedOnTheBoardSaysThePoint) {
    const RecordedAccessibilityEvents recorded;
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    driver.clickCell(7);
    shownNotifications.clear();
    QTest::keyClick(form.cell(7), Qt::Key_Up);
    QTest::keyClick(form.cell(7), Qt::Key_Space);
    QTest::keyClick(form.cell(7), Qt::Key_Return);
    EXPECT_EQ(shownNotifications, std::vector<QString>(3, QStringLiteral("第1行第8列 黑子")));
    EXPECT_EQ(form.game().state().MoveCount, 1);
    // Tab, which finds no other stop in the window, says the point once.
    QWidget* stop = QApplication::focusWidget();
    ASSERT_NE(dynamic_cast<CellWidget*>(stop), nullptr);
    shownNotifications.clear();
    QTest::keyClick(stop, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), stop);
    EXPECT_EQ(shownNotifications, std::vector<QString>(1, stop->accessibleName()));
}

// The cells whose name or state the window told assistive technology of,
// one entry a change.
std::vector<int> changedCells;

void recordCellChanges(QAccessibleEvent* event) {
    const auto type = event->type();
    if (type != QAccessible::NameChanged && type != QAccessible::StateChanged) {
        return;
    }
    if (const auto* cell = dynamic_cast<const CellWidget*>(event->object())) {
        changedCells.push_back(cell->index());
    }
}

// Start and Clear change all 225 points, and as many events would flood a
// screen reader, which then drops what is said with them: only the points
// whose name or state a screen reader is told change are sent.
TEST_F(AccessibleWidgets, StartAndClearSendEventsOnlyForThePointsThatChange) {
    const RecordedAccessibilityEvents recorded;
    const QAccessible::UpdateHandler shown = QAccessible::installUpdateHandler(recordCellChanges);
    changedCells.clear();
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    const std::size_t atStart = changedCells.size();
    changedCells.clear();
    driver.clickCell(0);
    driver.clickCell(30);
    // A stone changes its point's name: the events are seen here.
    EXPECT_NE(std::find(changedCells.begin(), changedCells.end(), 0), changedCells.end());
    EXPECT_NE(std::find(changedCells.begin(), changedCells.end(), 30), changedCells.end());
    changedCells.clear();
    driver.choose(MenuItem::mnuClear);
    const std::vector<int> atClear = changedCells;
    QAccessible::installUpdateHandler(shown);

    // Start: at most the point that has the focus, which now takes a stone.
    EXPECT_LE(atStart, 2U);
    // Clear: the two stones gone, and the focused point.
    for (int cell : atClear) {
        EXPECT_TRUE(cell == 0 || cell == 30 || cell == FirstTabStop) << cell;
    }
    EXPECT_LE(atClear.size(), 6U);
}

// The help page's focus as told to assistive technology.
int helpFocusEvents = 0;

void countHelpFocusEvents(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus &&
        dynamic_cast<HelpPage*>(event->object()) != nullptr) {
        ++helpFocusEvents;
    }
}

// A window started while a screen reader runs learns so from the desktop's
// bus only after it has shown, and may already be active by then, its focus
// on the help page told to no one: the focus is told again when the screen
// reader is heard, and once.
TEST_F(AccessibleWidgets, TheHelpPagesFocusIsToldOnceAScreenReaderIsHeardLate) {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    const bool wasActive = QAccessible::isActive();
    platform->setActive(false);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 30000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == form.helpPage(); }, 30000));
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler(countHelpFocusEvents);
    helpFocusEvents = 0;

    platform->setActive(true);
    const bool heard = QTest::qWaitFor([&] { return helpFocusEvents != 0; });
    platform->setActive(false);
    platform->setActive(true);
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(previous);
    platform->setActive(wasActive);

    ASSERT_TRUE(heard);
    EXPECT_EQ(helpFocusEvents, 1);
}

// The same words said again are sent again: Clear chosen twice.
TEST_F(AccessibleWidgets, TheSameWordsAreSentAgain) {
    const RecordedAccessibilityEvents recorded;
    driver.choose(MenuItem::mnuClear);
    driver.choose(MenuItem::mnuClear);

    EXPECT_EQ(shownNotifications, std::vector<QString>(2, QStringLiteral("清盘")));
}

// An open menu is named by its title as shown, and the item its highlight
// reached by the arrows is the focused one. The item it opens on is
// described by that title, until the highlight moves on, so that a screen
// reader names the menu as it opens.
TEST_F(AccessibleWidgets, AnOpenMenuIsNamedAsShownAndItsHighlightedItemIsFocused) {
    const struct {
        MenuItem item;
        const char* menuName;
    } menus[] = {{MenuItem::mnuStart, " 游戏(G)"},
                 {MenuItem::mnuFirst, "  先后(O)"},
                 {MenuItem::mnuBack, "  动作(M)"},
                 {MenuItem::mnuComputer, "  对手(E)"}};
    for (const auto& c : menus) {
        auto* menu = qobject_cast<QMenu*>(form.menuItem(c.item)->parent());
        ASSERT_NE(menu, nullptr) << c.menuName;
        EXPECT_EQ(accessible(menu)->text(QAccessible::Name), QString::fromUtf8(c.menuName));
    }

    auto* menu = qobject_cast<QMenu*>(form.menuItem(MenuItem::mnuBack)->parent());
    QAccessibleInterface* back = accessible(form.menuItem(MenuItem::mnuBack));
    QAccessibleInterface* comeback = accessible(form.menuItem(MenuItem::mnuComeback));
    const QString title = QStringLiteral("  动作(M)");
    for (int opening = 0; opening < 2; ++opening) {
        menu->popup(form.mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(back->text(QAccessible::Description), title) << opening;
        QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), form.menuItem(MenuItem::mnuComeback));
        EXPECT_TRUE(comeback->state().focused);
        EXPECT_FALSE(back->state().focused);
        QTest::keyClick(menu, Qt::Key_Up);
        EXPECT_TRUE(back->state().focused);
        EXPECT_FALSE(comeback->state().focused);
        EXPECT_EQ(back->text(QAccessible::Description), QString()) << opening;
        EXPECT_EQ(comeback->text(QAccessible::Description), QString()) << opening;
        menu->close();
    }
}

// The help page's text is its words as said, in one line; each character's
// rectangle is where the page draws it, and the point in its middle finds
// the same character again. The spaces that join the lines are drawn
// nowhere.
TEST_F(AccessibleWidgets, TheHelpPagesCharactersAreFoundWhereTheyAreDrawn) {
    QAccessibleInterface* page = accessible(form.helpPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::StaticText);
    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    EXPECT_EQ(all, QString::fromStdString(spokenHelpInOneLine()));

    const int last = static_cast<int>(all.indexOf(QStringLiteral("●本页面")));
    const QPoint origin = form.helpPage()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(text->characterRect(last).topLeft(), origin + QPoint(0, 22 * HelpLinePitch));
    EXPECT_TRUE(text->characterRect(last - 1).isEmpty());
    const int heading = static_cast<int>(all.indexOf(QStringLiteral("游戏帮助")));
    EXPECT_EQ(heading, 0);
    EXPECT_GT(text->characterRect(heading).left(), origin.x());
    for (int offset : {last, last + 1, last + 5, heading, heading + 3}) {
        const QRect rect = text->characterRect(offset);
        EXPECT_FALSE(rect.isEmpty()) << offset;
        EXPECT_EQ(text->offsetAtPoint(rect.center()), offset) << offset;
    }
    EXPECT_EQ(text->offsetAtPoint(origin + QPoint(-1, 0)), -1);
    EXPECT_EQ(text->offsetAtPoint(origin + QPoint(0, 23 * HelpLinePitch)), -1);
}

} // namespace
} // namespace corvella

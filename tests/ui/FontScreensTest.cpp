// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTest.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

// Screenshots of every text the window shows, taken from the X server into
// CORVELLA_SCREEN_DIR: the help page over the board, the open menus and a
// result box, and the help page alone. tests/CompareFontScreens.sh takes them
// with the system's fonts and with font set-ups that have no CJK font or no
// font at all, and requires every set to be identical.
namespace corvella {
namespace {

class FontScreens : public testing::WindowTest {
protected:
    void SetUp() override {
        directory = QString::fromLocal8Bit(qgetenv("CORVELLA_SCREEN_DIR"));
        if (directory.isEmpty()) {
            GTEST_SKIP() << "CORVELLA_SCREEN_DIR names no folder for the screenshots";
        }
        form.move(0, 0);
        WindowTest::SetUp();
    }

    // The whole screen, so that menus and boxes beside the window are in it,
    // or the given part of it, once the X server shows what `shown` paints.
    void save(const QString& name, QWidget& shown, const QRect& part = QRect(0, 0, -1, -1)) {
        ASSERT_TRUE(testing::WindowDriver::drawnOnScreen(shown))
            << "waited 30 s for " << name.toStdString() << " to be drawn on the screen";
        const QImage shot =
            form.screen()->grabWindow(0, part.x(), part.y(), part.width(), part.height()).toImage();
        ASSERT_FALSE(shot.isNull());
        ASSERT_TRUE(shot.save(QDir(directory).filePath(name + QStringLiteral(".png"))));
    }

    QString directory;
};

TEST_F(FontScreens, HelpPageMenusAndResultBox) {
    save(QStringLiteral("help"), form);
    save(QStringLiteral("help-page"), form,
         QRect(form.boardArea()->mapToGlobal(QPoint(0, 0)), form.boardArea()->size()));
    const QList<QAction*> menus = form.menuBar()->actions();
    for (int i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus[i]->menu();
        form.menuBar()->setActiveAction(menus[i]);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 30000));
        save(QStringLiteral("menu-%1").arg(i), *menu);
        menu->close();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 30000));
    }

    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuStart);
    EXPECT_TRUE(
        driver.clickCellsLookingAtTheResult({0, 15, 1, 16, 2, 17, 3, 18, 4}, [&](QMessageBox& box) {
            save(QStringLiteral("result"), box);
        }));
}

} // namespace
} // namespace corvella

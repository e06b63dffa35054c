// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultBox.h"
#include "WindowGeometry.h"
#include "WindowTest.h"

#include <QScreen>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvella {
namespace {

// What the X server showed while the result box was open.
struct OpenBox {
    QRect frame;
    QRect window;
    QRect board;
    QRect screen;
    bool fiveInView = false;
    bool buttonTextOnly = false;
};

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The result box on a real X server with no window manager, which puts
// windows where the program asks.
class ResultBoxPlacement : public testing::WindowTest {
protected:
    void moveWindowTo(QPoint topLeft) {
        form.move(topLeft);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return form.frameGeometry().topLeft() == topLeft; }, 30000));
    }

    // Side 0's five on row 7, columns 5 to 9, in a two-player game; the box
    // is looked at once it is painted, then closed with its button.
    OpenBox finishWithAFiveInTheMiddle() {
        driver.choose(MenuItem::mnuHuman);
        driver.choose(MenuItem::mnuStart);
        std::optional<OpenBox> seen;
        driver.clickCellsLookingAtTheResult({110, 125, 111, 126, 112, 127, 113, 128, 114},
                                            [&](QMessageBox& box) { seen = look(box); });
        EXPECT_TRUE(seen.has_value()) << "no result box opened";
        return seen.value_or(OpenBox{});
    }

    static constexpr int Five[] = {110, 111, 112, 113, 114};

private:
    OpenBox look(QMessageBox& box) {
        OpenBox seen;
        seen.frame = box.frameGeometry();
        seen.window = form.frameGeometry();
        seen.board =
            QRect(form.boardArea()->mapToGlobal(QPoint(0, 0)), QSize(BoardPixels, BoardPixels));
        seen.screen = form.screen()->availableGeometry();
        seen.buttonTextOnly = box.buttons().size() == 1 &&
                              box.button(QMessageBox::Ok)->icon().isNull() &&
                              box.button(QMessageBox::Ok)->text() == QStringLiteral("确定");

        // The five stones on the screen are the window's own picture of them:
        // nothing covers them.
        const QImage screen =
            form.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        screen.save(QCoreApplication::applicationDirPath() + QStringLiteral("/result-box.png"));
        const QImage drawn =
            form.boardArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        seen.fiveInView = true;
        for (int cell : Five) {
            const QRect r = cellRect(cell);
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QPoint onScreen = seen.board.topLeft() + QPoint(x, y);
                    if (screen.pixel(onScreen) != drawn.pixel(x, y)) {
                        seen.fiveInView = false;
                    }
                }
            }
        }
        return seen;
    }
};

// Without a window manager the box lands exactly where it was placed. A
// window manager (tests/WithOpenbox.sh sets CORVELLA_WINDOW_MANAGER) frames
// it around the position it was given in its own way, which may shift it by
// its title bar; there the box must still lie beside the window.
bool besideAsPlaced(const OpenBox& box, bool right) {
    if (qEnvironmentVariableIsSet("CORVELLA_WINDOW_MANAGER")) {
        return right ? box.frame.left() > box.window.right() - 2
                     : box.frame.right() < box.window.left() + 2;
    }
    return (right ? box.frame.left() == box.window.right() + 1
                  : box.frame.right() == box.window.left() - 1) &&
           box.frame.top() == box.window.top();
}

TEST_F(ResultBoxPlacement, OpensRightOfTheWindowLeavingTheFiveInView) {
    moveWindowTo({40, 60});
    const OpenBox box = finishWithAFiveInTheMiddle();

    EXPECT_TRUE(besideAsPlaced(box, true)) << text(box.frame) << " window " << text(box.window);
    EXPECT_FALSE(box.frame.intersects(box.board)) << text(box.frame);
    EXPECT_TRUE(box.screen.contains(box.frame)) << text(box.frame);
    EXPECT_TRUE(box.fiveInView);
    EXPECT_TRUE(box.buttonTextOnly);
}

TEST_F(ResultBoxPlacement, OpensLeftOfAWindowAtTheScreensRightEdge) {
    const QRect screen = form.screen()->availableGeometry();
    moveWindowTo({screen.right() + 1 - form.frameGeometry().width(), 100});
    const OpenBox box = finishWithAFiveInTheMiddle();

    EXPECT_TRUE(besideAsPlaced(box, false)) << text(box.frame) << " window " << text(box.window);
    EXPECT_FALSE(box.frame.intersects(box.board)) << text(box.frame);
    EXPECT_TRUE(box.screen.contains(box.frame)) << text(box.frame);
    EXPECT_TRUE(box.fiveInView);
}

TEST_F(ResultBoxPlacement, ClosesWithReturnEscapeAndSpace) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        ResultBox box(QStringLiteral("和棋"), &form);
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box, 30000));
            // The button has the focus once the box is active; the key goes
            // to it as the keyboard would send it there.
            QTest::keyClick(box.button(QMessageBox::Ok), key);
            pressed = true;
        });
        QTimer::singleShot(30000, &box, [&box] { box.done(-1); });
        EXPECT_NE(box.exec(), -1) << "key " << key;
        EXPECT_TRUE(pressed);
    }
}

// These run on a screen barely wider than the window (see tests/CMakeLists.txt).
using NarrowScreen = ResultBoxPlacement;

TEST_F(NarrowScreen, OpensBelowAWindowThatCoversTheScreensWidth) {
    ASSERT_LT(form.screen()->availableGeometry().width(), form.frameGeometry().width() + 100);
    moveWindowTo({0, 0});
    const OpenBox box = finishWithAFiveInTheMiddle();

    EXPECT_EQ(box.frame.top(), box.window.bottom() + 1) << text(box.frame);
    EXPECT_FALSE(box.frame.intersects(box.board)) << text(box.frame);
    EXPECT_TRUE(box.screen.contains(box.frame)) << text(box.frame);
    EXPECT_TRUE(box.fiveInView);
}

TEST_F(NarrowScreen, StaysOnTheScreenWhenThereIsNoRoomBesideTheWindow) {
    const QRect screen = form.screen()->availableGeometry();
    moveWindowTo({0, screen.bottom() + 1 - form.frameGeometry().height()});
    const OpenBox box = finishWithAFiveInTheMiddle();

    EXPECT_TRUE(box.screen.contains(box.frame)) << text(box.frame);
    EXPECT_FALSE(box.frame.intersects(box.board)) << text(box.frame);
    EXPECT_TRUE(box.fiveInView);
}

} // namespace
} // namespace corvella

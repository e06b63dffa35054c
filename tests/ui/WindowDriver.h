// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardForm.h"
#include "CellGeometry.h"
#include "CellWidget.h"
#include "GameInvariants.h"
#include "HelpPage.h"
#include "WindowGeometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace corvella::testing {

// What the test saw of one result box before closing it.
struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    int buttons;
    bool okButton;
};

// Closes every modal message box as soon as it is open, as a user would with
// OK, after noting what it showed and calling onOpen while it is still open.
class MessageCloser {
public:
    MessageCloser() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeOpenBox(); });
        timer_.start();
    }

    std::vector<SeenMessage> seen;
    std::function<void()> onOpen;

private:
    void closeOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen.push_back({box->text(), box->windowTitle(), box->icon(),
                        static_cast<int>(box->buttons().size()), ok != nullptr});
        if (onOpen) {
            onOpen();
        }
        if (ok != nullptr) {
            ok->click();
        } else {
            box->reject();
        }
    }

    QTimer timer_;
};

// Drives a shown BoardForm as a user does: mouse clicks at pixel positions of
// the client area (the board picture's coordinates), delivered to the window
// so that Qt finds whatever lies under the pointer.
struct WindowDriver {
    BoardForm& form;

    QPoint toWindow(QPoint client) const { return form.boardArea()->mapTo(&form, client); }

    void clickAt(QPoint client) const {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, toWindow(client));
    }

    void clickCell(int i) const { clickAt(cellCentre(i)); }

    void choose(MenuItem item) const { form.menuItem(item)->trigger(); }

    // What the X server shows of the board, in the display's pixels, as
    // the board paints now: painted and sent to the server at once, and
    // then asked for on the same connection, which the server answers in
    // order.
    QImage boardOnScreen() const {
        form.boardArea()->repaint();
        const QPoint origin = form.boardArea()->mapToGlobal(QPoint(0, 0));
        return form.screen()
            ->grabWindow(0, origin.x(), origin.y(), BoardPixels, BoardPixels)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Whether the X server comes to show what `shown` (a window, a menu or a
    // box) paints: on a busy machine its drawing reaches the screen a while
    // after it is shown, and a window manager can place a window after it
    // is shown, so its place is asked anew each time. A generous limit, met
    // only when something is wrong.
    static bool drawnOnScreen(QWidget& shown) {
        return QTest::qWaitFor(
            [&] {
                const QRect place(shown.mapToGlobal(QPoint(0, 0)), shown.size());
                const QImage screen =
                    shown.screen()
                        ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
                return screen == shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
            },
            30000);
    }

    // Clicks the cells in turn. The first result box that opens meanwhile is
    // handed to `look` once it is painted on the screen, then closed with its
    // button unless `look` closed it. False when no box opened.
    bool clickCellsLookingAtTheResult(std::initializer_list<int> cells,
                                      const std::function<void(QMessageBox&)>& look) const {
        bool looked = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (looked || box == nullptr || !box->isVisible()) {
                return;
            }
            looked = true;
            EXPECT_TRUE(drawnOnScreen(*box)) << "waited 30 s for the result box on the screen";
            look(*box);
            if (box->isVisible()) {
                box->buttons().front()->click();
            }
        });
        poll.start();
        for (int cell : cells) {
            clickCell(cell);
        }
        return looked;
    }

    // Whether every cell takes stones: their enabled flag, which game
    // control sets. (A cell stays an enabled widget throughout, so that it
    // can take the focus.)
    bool cellsEnabled() const {
        for (int i = 0; i < CellCount; ++i) {
            if (!form.cell(i)->takesStone()) {
                return false;
            }
        }
        return true;
    }
};

// The window shows exactly the game: the board follows History and each
// cell shows the shared picture of its stone, or none.
inline ::testing::AssertionResult windowShowsTheGame(const BoardForm& form) {
    return boardFollowsHistory(
        form.game().state(), [&](int cell, std::optional<StonePicture> picture) {
            return form.cell(cell)->picture() == (picture ? &form.stonePicture(*picture) : nullptr);
        });
}

} // namespace corvella::testing

// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardForm.h"

#include "BundledFonts.h"
#include "CellWidget.h"
#include "HelpPage.h"
#include "HelpText.h"
#include "ProgramIcon.h"
#include "ResultBox.h"
#include "ScaledPictures.h"
#include "Version.h"
#include "WindowGeometry.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>

namespace corvella {

BoardForm::BoardForm(RandomSource* random)
    : game_(*this, random != nullptr ? *random : clockRandom_) {
    loadBundledFonts();
    // The window was made before the fonts: take them now rather than when
    // the event loop delivers the change, so that nothing is measured in the
    // old font first.
    QCoreApplication::sendPostedEvents(this, QEvent::ApplicationFontChange);
    setObjectName(QStringLiteral("BoardForm"));
    setWindowTitle(QStringLiteral("Corvella " CORVELLA_VERSION));
    setWindowIcon(programIcon());

    boardArea_ = new QWidget(this);
    boardArea_->setFixedSize(BoardPixels, BoardPixels);
    board_ = new QLabel(boardArea_);
    board_->setGeometry(0, 0, BoardPixels, BoardPixels);
    loadPictures();
    setCentralWidget(boardArea_);
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The window is set up in two steps. First the help text, built while the
    // window object is made; then, before it first shows, the 225 cells over
    // the board's points and a fresh game (Ini), which blanks and disables
    // them. The help page is raised last so that it covers the cells.
    lblHelp_ = new HelpPage(boardArea_);
    lblHelp_->setText(QString::fromStdString(helpText()));
    for (int i = 0; i < CellCount; ++i) {
        cells_[static_cast<std::size_t>(i)] = new CellWidget(
            i, boardArea_, [this](int index) { game_.Image3_Click(static_cast<Cell>(index)); });
    }
    lblHelp_->raise();
    game_.Ini();
}

// The pictures drawn for the display's scale; the cells keep pointing at
// the same two stone pictures, so a stone on the board takes the new one.
void BoardForm::loadPictures() {
    const qreal ratio = devicePixelRatioF();
    board_->setPixmap(scaledPicture(QStringLiteral("board"), ratio));
    Image1_[0] = scaledPicture(QStringLiteral("black"), ratio);
    Image1_[1] = scaledPicture(QStringLiteral("white"), ratio);
    for (CellWidget* cell : cells_) {
        if (cell != nullptr) {
            cell->update();
        }
    }
}

bool BoardForm::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) {
        loadPictures();
    }
    return QMainWindow::event(event);
}

const QPixmap& BoardForm::stonePicture(StonePicture picture) const {
    return Image1_[static_cast<std::size_t>(picture)];
}

void BoardForm::showBlank(int cell) {
    cells_.at(static_cast<std::size_t>(cell))->setPicture(nullptr);
}

void BoardForm::showStone(int cell, StonePicture picture) {
    cells_.at(static_cast<std::size_t>(cell))->setPicture(&stonePicture(picture));
}

void BoardForm::setCellEnabled(int cell, bool enabled) {
    cells_.at(static_cast<std::size_t>(cell))->setEnabled(enabled);
}

void BoardForm::setMenuEnabled(MenuItem item, bool enabled) {
    menuItem(item)->setEnabled(enabled);
}

bool BoardForm::isMenuChecked(MenuItem item) const {
    return menuItem(item)->isChecked();
}

void BoardForm::setMenuChecked(MenuItem item, bool checked) {
    menuItem(item)->setChecked(checked);
}

void BoardForm::hideHelp() {
    lblHelp_->hide();
}

void BoardForm::munHelp_Click() {
    lblHelp_->show();
}

bool BoardForm::showMessage(std::string_view text) {
    ResultBox box(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), this);
    box.exec();
    activateWindow();
    return true;
}

} // namespace corvella

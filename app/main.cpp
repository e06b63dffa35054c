// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardForm.h"
#include "ProgramIcon.h"
#include "ScaledPictures.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    corvella::prepareHighDpi();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvella"));
    QApplication::setWindowIcon(corvella::programIcon());
    corvella::BoardForm window;
    window.show();
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaledPictures.h"

#include <QApplication>

#include <gtest/gtest.h>

// GoogleTest runs the cases; Qt needs its application object first, set up
// for high resolutions as the program sets it up.
int main(int argc, char** argv) {
    corvella::prepareHighDpi();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FixedRandom.h"
#include "WindowDriver.h"

#include <QTest>

#include <gtest/gtest.h>

namespace corvella::testing {

// The game window on the screen, as a user finds it at start-up, with the
// computer's opening stone fixed on the centre and a driver that works it
// as a user does. A fixture that must place the window first moves `form`
// before calling SetUp.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    FixedRandom random{{0.5f}};
    BoardForm form{&random};
    WindowDriver driver{form};
};

} // namespace corvella::testing

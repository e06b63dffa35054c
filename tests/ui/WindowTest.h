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
// before calling SetUp. The window tests allow 30 s for what the X server
// and the window manager do: a busy machine keeps them waiting, and a limit
// is met only when something is wrong.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 30000));
    }

    FixedRandom random{{0.5f}};
    BoardForm form{&random};
    WindowDriver driver{form};
};

} // namespace corvella::testing

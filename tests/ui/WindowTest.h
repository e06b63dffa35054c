// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FixedRandom.h"
#include "WindowDriver.h"

#include <QTest>

#include <cstdio>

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
    // A window manager that has just come up on a busy machine now and then
    // never maps the first window it is asked to: the window is shown again,
    // three times at most, and the test fails only when none is mapped.
    void SetUp() override {
        for (int attempt = 1; attempt <= 3; ++attempt) {
            form.show();
            if (QTest::qWaitForWindowExposed(&form, 30000)) {
                return;
            }
            std::fprintf(stderr,
                         "the window was not shown in 30 s (try %d of 3), showing it again\n",
                         attempt);
            form.hide();
        }
        FAIL() << "the window was never shown";
    }

    FixedRandom random{{0.5f}};
    BoardForm form{&random};
    WindowDriver driver{form};
};

} // namespace corvella::testing

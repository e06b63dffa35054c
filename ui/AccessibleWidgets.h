// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvella {

// Gives the window's own widgets their place for assistive technology: each
// cell a push button with a press action, the announcer a notification.
// Installed once; later calls do nothing.
void installAccessibleWidgets();

} // namespace corvella

// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeyRules.h"

#include <QKeyEvent>

namespace corvella {

// A Qt key as the game's key rules name it. A letter is the one the
// keyboard layout types (the key marked A on a French keyboard is A); where
// the layout types no Latin letter (Cyrillic, Greek), the key's place on the
// keyboard names it, as on an American one.
KeyPress keyPressOf(const QKeyEvent& event);

} // namespace corvella

#pragma once

#include <QStringList>

namespace corvella {

// The menu captions as designed, menus and items, with their "&" marks.
QStringList menuCaptions();

// Every text the window draws itself: the menu captions, the help page, the
// result messages and the result box's button. The fonts built into the
// program hold every character of them.
QStringList windowTexts();

} // namespace corvella

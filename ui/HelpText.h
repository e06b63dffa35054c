#pragma once

#include <QString>

namespace corvella {

// The help page's text: 23 lines joined by CR LF, none after the last.
QString helpText();

} // namespace corvella

#include "BundledFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace corvella {

void loadBundledFonts() {
    static const bool loaded = [] {
        for (const char* file :
             {":/fonts/CorvellaSansCJKsc.otf", ":/fonts/CorvellaMonoCJKsc.otf"}) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        // Chinese characters come from Corvella Sans CJK SC by name: left to the
        // system's font fallback they would be drawn from whichever CJK face
        // it prefers, often a Japanese one with other glyph shapes.
        // Latin text keeps the face the default font resolves to.
        QFont font = QApplication::font();
        font.setFamilies({QFontInfo(font).family(), QStringLiteral("Corvella Sans CJK SC")});
        QApplication::setFont(font);
        return true;
    }();
    (void)loaded;
}

} // namespace corvella

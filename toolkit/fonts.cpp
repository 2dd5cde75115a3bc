#include "fonts.h"

#include <QFont>

#include "font.h"

namespace toolkit {

QStringList JapaneseGothicFaces() {
    // IPAPGothic is proportional, as the window's face is; the others are common CJK faces.
    return {"IPAPGothic",         "IPAGothic",  "Noto Sans CJK JP", "Noto Sans JP",
            "Source Han Sans JP", "VL PGothic", "TakaoPGothic",     "Droid Sans Fallback"};
}

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QString::fromUtf8(DefaultFontName), JapaneseGothicFaces());
}

} // namespace toolkit

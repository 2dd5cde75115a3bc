// Stand-ins for the Japanese user-interface face where it is not installed.
#pragma once

#include <QStringList>

namespace toolkit {

// The installed faces that stand in for DefaultFontName, best first.
[[nodiscard]] QStringList JapaneseGothicFaces();

// Makes every request for DefaultFontName fall back on an installed Japanese gothic.
void InstallFontSubstitutes();

} // namespace toolkit

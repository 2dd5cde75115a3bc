/*
 * Clears the inherited variables that could sway a test, then points the process to a new
 * temporary folder and the offscreen platform. The removal must come first, because the variables
 * set afterwards match the same lists.
 */
#include "support/qt/clean_environment.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace zuka::test {

namespace {

// "QML" has no underscore, so that names such as QML2_IMPORT_PATH match as well.
constexpr std::array Prefixes{std::string_view("QT_"), std::string_view("QML"),
                              std::string_view("XDG_"), std::string_view("LC_")};
constexpr std::array Names{std::string_view("LANG"), std::string_view("LANGUAGE"),
                           std::string_view("DISPLAY"), std::string_view("WAYLAND_DISPLAY"),
                           std::string_view("HOME")};

// A prefix takes a whole family, while Names compares complete names, so LANG alone would not
// cover LANGUAGE.
bool Inherited(std::string_view name) {
    return std::ranges::any_of(Prefixes, [name](auto p) { return name.starts_with(p); }) ||
           std::ranges::find(Names, name) != Names.end();
}

} // namespace

QTemporaryDir CleanEnvironment() {
    // Collected first: unsetting while walking environ would skip entries.
    QList<QByteArray> names;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        // "LANG=C" gives "LANG"; an entry without '=' is taken whole.
        const std::string_view name = variable.substr(0, variable.find('='));
        if (Inherited(name)) {
            // The copy ends in a null, which qunsetenv needs; the view into environ runs on into
            // '=' and the value.
            names.append(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
        }
    }
    for (const QByteArray& name : names) {
        qunsetenv(name.constData());
    }
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    // Qt wants a runtime folder that only its user may enter; QTemporaryDir makes it so.
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return home;
}

} // namespace zuka::test

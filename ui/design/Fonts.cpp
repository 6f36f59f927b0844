#include "ui/design/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tq::fonts {

namespace {
bool installed(const QString& family)
{
    return QFontDatabase::families().contains(family);
}
bool installed(const char* family) { return installed(QString::fromLatin1(family)); }

// Noto per script, for the scripts a design face lacks; Han in the interface language's own
// forms first.
const QStringList& scriptFallbacks()
{
    static const QStringList families = [] {
        QStringList han{"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR"};
        const QLocale locale;
        const QString first = locale.language() == QLocale::Japanese ? han[2]
                            : locale.language() == QLocale::Korean    ? han[3]
                            : locale.script() == QLocale::TraditionalChineseScript ? han[1]
                                                                                    : han[0];
        han.removeOne(first);
        han.prepend(first);
        QStringList all{"Noto Sans",          "Noto Sans Arabic",   "Noto Sans Hebrew",   "Noto Sans Devanagari",
                        "Noto Sans Bengali",  "Noto Sans Gujarati", "Noto Sans Gurmukhi", "Noto Sans Kannada",
                        "Noto Sans Malayalam", "Noto Sans Tamil",   "Noto Sans Telugu",   "Noto Sans Thai"};
        all += han;
        all.removeIf([](const QString& f) { return !installed(f); });
        return all;
    }();
    return families;
}

QFont sized(QFont f, double pixels, QFont::Weight weight)
{
    f.setFamilies(QStringList{f.family()} + scriptFallbacks());
    setPixels(f, pixels);
    f.setWeight(weight);
    return f;
}

// The resolution point sizes are turned into pixels at.
double pointsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    return 72.0 / dpi;
}
} // namespace

void setPixels(QFont& font, double pixels)
{
    pixels = std::max(1.0, pixels);
    // Qt takes whole pixels only: a size between two is given in points at the screen's resolution.
    if (pixels == std::floor(pixels))
        font.setPixelSize(int(pixels));
    else
        font.setPointSizeF(pixels * pointsPerPixel());
}

double pixels(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() / pointsPerPixel();
}

double advance(const QFont& font, const QString& text)
{
    const double px = pixels(font);
    if (px == std::floor(px))
        return QFontMetricsF(font).horizontalAdvance(text);
    QFont doubled = font;
    doubled.setPixelSize(std::max(1, int(std::lround(2 * px))));
    return QFontMetricsF(doubled).horizontalAdvance(text) / 2;
}

int pixelSize(Role role)
{
    switch (role) {
    case Role::largeTitle: return 26;
    case Role::title: return 22;
    case Role::title2: return 17;
    case Role::title3: return 15;
    case Role::headline:
    case Role::body: return 13;
    case Role::callout: return 12;
    case Role::subheadline: return 11;
    case Role::footnote:
    case Role::caption:
    case Role::caption2: return 10;
    }
    return 13;
}

QFont font(Role role, Face face)
{
    return font(role, role == Role::headline ? QFont::DemiBold : QFont::Normal, face);
}

QFont font(Role role, QFont::Weight weight, Face face)
{
    const int px = pixelSize(role);
    switch (face) {
    case Face::system: return system(px, weight);
    case Face::rounded: return rounded(px, weight);
    case Face::tabularDigits: return tabularDigits(px, weight);
    case Face::monospaced: return monospaced(px, weight);
    }
    return system(px, weight);
}

QFont system(double pixels, QFont::Weight weight)
{
    return sized(QGuiApplication::font(), pixels, weight);
}

QString roundedFamily()
{
    static const QString family = [] {
        for (const char* name : {"Comfortaa", "Quicksand"})
            if (installed(name))
                return QString::fromLatin1(name);
        return QString();
    }();
    // Only for a language in a script the face draws in its upright forms (Comfortaa's Cyrillic
    // т and д look like a handwritten m and g); its counts and keycaps share the face of its words.
    const QLocale::Script script = QLocale().script();
    const bool plain = script == QLocale::LatinScript || script == QLocale::AnyScript // the C locale
                    || (script == QLocale::GreekScript && family == u"Comfortaa");
    return plain ? family : QString();
}

QFont rounded(double pixels, QFont::Weight weight)
{
    const QString family = roundedFamily();
    if (family.isEmpty())
        return system(pixels, weight);
    return sized(QFont(family), pixels, weight);
}

bool hasTabularDigits(const QFont& font)
{
    const QFontMetricsF m(font);
    const double w = m.horizontalAdvance(QLatin1Char('0'));
    for (char c = '1'; c <= '9'; ++c)
        if (std::abs(m.horizontalAdvance(QLatin1Char(c)) - w) > 0.01)
            return false;
    return true;
}

QFont tabularDigits(double pixels, QFont::Weight weight)
{
    QFont f = system(pixels, weight);
    if (hasTabularDigits(f))
        return f;
    for (const char* name : {"DejaVu Sans", "Noto Sans", "Liberation Sans"}) {
        QFont alt = sized(QFont(QString::fromLatin1(name)), pixels, weight);
        if (installed(name) && hasTabularDigits(alt))
            return alt;
    }
    return f;
}

QFont monospaced(double pixels, QFont::Weight weight)
{
    return sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), pixels, weight);
}

const QList<double>& ladder()
{
    static const QList<double> sizes{10, 11, 12, 12.5, 13, 13.5, 14, 15, 16, 17, 18, 20, 22, 24, 26, 28, 34, 56, 64};
    return sizes;
}

bool onLadder(const QFont& font)
{
    const double px = pixels(font);
    return std::any_of(ladder().begin(), ladder().end(), [px](double step) { return std::abs(step - px) < 0.01; });
}

} // namespace tq::fonts

// Pure tables of the reader: roles, notifications, a toolkit's text and pixel scales, font sizes.

#include "platform/accessibility/AtSpiInternals.h"

namespace tq {

QString AtSpiAccessibility::roleAttribute(int r, const std::function<bool(int)>& hasState)
{
    const bool multi = (r == ATSPI_ROLE_TEXT || r == ATSPI_ROLE_ENTRY || r == ATSPI_ROLE_PARAGRAPH
                        || r == ATSPI_ROLE_SECTION || r == ATSPI_ROLE_DOCUMENT_TEXT)
        && hasState(ATSPI_STATE_MULTI_LINE);
    // An editable paragraph or section (web editors) is a text area.
    if ((r == ATSPI_ROLE_PARAGRAPH || r == ATSPI_ROLE_SECTION) && hasState(ATSPI_STATE_EDITABLE))
        return QString::fromLatin1(ax::kTextArea);
    return roleName(r, multi);
}

QString AtSpiAccessibility::roleName(int r, bool multiLine)
{
    switch (r) {
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_TEXT:
        return QString::fromLatin1(multiLine ? ax::kTextArea : ax::kTextField);
    case ATSPI_ROLE_PASSWORD_TEXT:
        return QString::fromLatin1(ax::kTextField);
    case ATSPI_ROLE_DOCUMENT_TEXT:
        return QString::fromLatin1(ax::kTextArea);
    case ATSPI_ROLE_DOCUMENT_WEB:
        return QString::fromLatin1(ax::kWebArea);
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_STATIC:
    case ATSPI_ROLE_CAPTION:
        return QString::fromLatin1(ax::kStaticText);
    case ATSPI_ROLE_COMBO_BOX:
        return QString::fromLatin1(ax::kComboBox);
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
        return QString::fromLatin1(ax::kButton);
    case ATSPI_ROLE_CHECK_BOX:
        return QStringLiteral("AXCheckBox");
    case ATSPI_ROLE_RADIO_BUTTON:
        return QStringLiteral("AXRadioButton");
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_DIALOG:
        return QString::fromLatin1(ax::kWindow);
    case ATSPI_ROLE_APPLICATION:
        return QString::fromLatin1(ax::kApplication);
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
        return QStringLiteral("AXMenuItem");
    case ATSPI_ROLE_LIST:
    case ATSPI_ROLE_LIST_BOX:
        return QStringLiteral("AXList");
    case ATSPI_ROLE_TABLE:
    case ATSPI_ROLE_TREE_TABLE:
        return QStringLiteral("AXTable");
    case ATSPI_ROLE_LINK:
        return QStringLiteral("AXLink");
    case ATSPI_ROLE_IMAGE:
        return QStringLiteral("AXImage");
    case ATSPI_ROLE_SCROLL_BAR:
        return QStringLiteral("AXScrollBar");
    case ATSPI_ROLE_SCROLL_PANE:
        return QStringLiteral("AXScrollArea");
    case ATSPI_ROLE_TERMINAL:
        return QStringLiteral("AXTerminal");
    default:
        return QString::fromLatin1(ax::kGroup);
    }
}

namespace {
// A positive scale factor from the environment, 1 when unset or not a number.
double factor(const QProcessEnvironment& env, const char* name)
{
    bool ok = false;
    const double v = env.value(QString::fromLatin1(name)).toDouble(&ok);
    return ok && v > 0 && std::isfinite(v) ? v : 1.0;
}

// GTK's window scale: GDK_SCALE is whole, GTK drops a fraction.
double gtkWindowScale(const QProcessEnvironment& env) { return std::max(1.0, std::floor(factor(env, "GDK_SCALE"))); }
} // namespace

double AtSpiAccessibility::textScale(QStringView toolkit, const QProcessEnvironment& field, const QProcessEnvironment& own)
{
    double scale = 1.0;
    if (toolkit.startsWith(QLatin1String("gtk"), Qt::CaseInsensitive)) {
        scale = gtkWindowScale(field) * factor(field, "GDK_DPI_SCALE");
    } else if (toolkit.compare(QLatin1String("Qt"), Qt::CaseInsensitive) == 0) {
        scale = factor(field, "QT_SCALE_FACTOR");
    }
    return scale / factor(own, "QT_SCALE_FACTOR");
}

double AtSpiAccessibility::pixelScale(QStringView toolkit, const QProcessEnvironment& field, const QProcessEnvironment& own,
                                      double devicePixelRatio)
{
    // Qt reports its own logical pixels; the part of its ratio it takes from the desktop's
    // resolution is this program's too.
    if (toolkit.compare(QLatin1String("Qt"), Qt::CaseInsensitive) == 0)
        return factor(field, "QT_SCALE_FACTOR") / factor(own, "QT_SCALE_FACTOR");
    // The others report X11's screen pixels, GTK over its whole window scale.
    const double ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
    return gtkWindowScale(field) / ratio;
}

std::optional<double> AtSpiAccessibility::fontSizeOnScreen(QStringView css, double dotsPerInch)
{
    QStringView s = css.trimmed();
    double factor = dotsPerInch / 72.0; // points, with or without the unit
    if (s.endsWith(QLatin1String("pt"), Qt::CaseInsensitive)) {
        s.chop(2);
    } else if (s.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) {
        s.chop(2);
        factor = 1.0;
    } else if (s.endsWith(QLatin1String("em"), Qt::CaseInsensitive)) {
        s.chop(2);
        factor = 16.0;
    }
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok || !(v > 0) || !std::isfinite(v) || !(dotsPerInch > 0))
        return std::nullopt;
    return v * factor;
}

QString AtSpiAccessibility::axNotification(QStringView type, int detail1)
{
    if (type.startsWith(QLatin1String("object:state-changed:focused")))
        return detail1 ? QString::fromLatin1(ax::kFocusedUIElementChanged) : QString();
    if (type.startsWith(QLatin1String("window:activate")))
        return QString::fromLatin1(ax::kFocusedWindowChanged);
    if (type.startsWith(QLatin1String("object:text-changed")))
        return QString::fromLatin1(ax::kValueChanged);
    if (type.startsWith(QLatin1String("object:text-caret-moved")) || type.startsWith(QLatin1String("object:text-selection-changed")))
        return QString::fromLatin1(ax::kSelectedTextChanged);
    return {};
}

} // namespace tq

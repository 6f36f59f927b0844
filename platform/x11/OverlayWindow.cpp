#include "platform/x11/OverlayWindow.h"
#include "platform/x11/Xcb.h"

#include "platform/desktop/ColourScheme.h"
#include "platform/x11/Screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tq {

namespace {

class QtOverlayScreens final : public OverlayScreens {
public:
    QList<ScreenArea> screens() const override
    {
        QList<ScreenArea> out;
        for (QScreen* s : QGuiApplication::screens())
            out.append(area(s));
        return out;
    }
    std::optional<ScreenArea> mainScreen() const override
    {
        if (QScreen* s = QGuiApplication::primaryScreen())
            return area(s);
        return std::nullopt;
    }
    const ColourScheme* colourScheme() const override
    {
        if (!scheme_)
            scheme_ = std::make_unique<SystemColourScheme>();
        return scheme_.get();
    }

private:
    static ScreenArea area(QScreen* s)
    {
        return ScreenArea{screen::fromQt(QRectF(s->geometry())), screen::fromQt(QRectF(s->availableGeometry()))};
    }
    mutable std::unique_ptr<SystemColourScheme> scheme_; // made on first use, on the main thread
};

} // namespace

bool OverlayScreens::prefersDark() const
{
    const ColourScheme* scheme = colourScheme();
    return scheme && scheme->isDark();
}

std::optional<ScreenArea> OverlayScreens::screenFor(QPointF point) const
{
    for (const ScreenArea& s : screens()) {
        // Containment as the layout rules have it: minimum edges in, maximum edges out.
        const QRectF& f = s.frame;
        if (point.x() >= f.x() && point.x() < f.x() + f.width() && point.y() >= f.y() && point.y() < f.y() + f.height())
            return s;
    }
    return mainScreen();
}

std::unique_ptr<OverlayScreens> OverlayScreens::createSystem()
{
    return std::make_unique<QtOverlayScreens>();
}

namespace overlay {

void prepare(QWidget* window)
{
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                           | Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_TransparentForMouseEvents);
    window->setAttribute(Qt::WA_X11DoNotAcceptFocus);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_NoSystemBackground);
    window->setFocusPolicy(Qt::NoFocus);
}

bool compositing()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true; // offscreen and other platforms draw translucency themselves
    // Qt's own connection: no second one to open and never close.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom atom = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, atom) != None;
}

bool blendsOnScreen() { return QGuiApplication::platformName() == QLatin1String("xcb") && compositing(); }

void setDrawnShadow(QWidget* window, int margin)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    const Window id = Window(window->winId());
    const Atom extents = XInternAtom(display, "_GTK_FRAME_EXTENTS", False);
    if (margin <= 0) {
        XDeleteProperty(display, id, extents);
    } else {
        const long m = std::lround(margin * window->devicePixelRatioF());
        const long values[4] = {m, m, m, m}; // left, right, top, bottom
        XChangeProperty(display, id, extents, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values), 4);
    }
    XFlush(display);
}

void setFrame(QWidget* window, const QRectF& screenRect)
{
    const QRect r = screen::toQt(screenRect).toAlignedRect();
    if (window->geometry() != r)
        window->setGeometry(r);
}

QRectF frame(const QWidget* window) { return screen::fromQt(QRectF(window->geometry())); }

void applyShape(QWidget* window, const QRegion& visible)
{
    if (compositing())
        window->clearMask();
    else
        window->setMask(visible.isEmpty() ? QRegion(0, 0, 1, 1) : visible);
}

void setInputArea(QWidget* window, const QRegion& area)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    int event = 0, error = 0;
    if (!display || !XFixesQueryExtension(display, &event, &error))
        return;
    const Window id = Window(window->winId());
    if (area.isEmpty()) {
        XFixesSetWindowShapeRegion(display, id, ShapeInput, 0, 0, None);
    } else {
        const double scale = window->devicePixelRatioF();
        std::vector<XRectangle> rects;
        for (const QRect& r : area) {
            const QRect px(QPoint(int(std::floor(r.left() * scale)), int(std::floor(r.top() * scale))),
                           QPoint(int(std::ceil((r.right() + 1) * scale)) - 1, int(std::ceil((r.bottom() + 1) * scale)) - 1));
            rects.push_back({short(px.x()), short(px.y()), ushort(px.width()), ushort(px.height())});
        }
        const XserverRegion region = XFixesCreateRegion(display, rects.data(), int(rects.size()));
        XFixesSetWindowShapeRegion(display, id, ShapeInput, 0, 0, region);
        XFixesDestroyRegion(display, region);
    }
    XFlush(display);
}

std::optional<quint64> stackUnder(const QList<StackedWindow>& bottomToTop, const QRect& overlay, const QList<QRect>& screens)
{
    const auto focused = std::find_if(bottomToTop.begin(), bottomToTop.end(), [](const StackedWindow& w) { return w.focused; });
    if (focused == bottomToTop.end())
        return std::nullopt;
    for (auto it = focused + 1; it != bottomToTop.end(); ++it) {
        if (it->ours || !it->rect.intersects(overlay))
            continue;
        const bool fills = std::any_of(screens.begin(), screens.end(), [&](const QRect& s) {
            return s.intersects(overlay) && s.intersects(it->rect) && (it->fullScreenState || (it->overrideRedirect && it->rect.contains(s)));
        });
        if (fills)
            return it->id;
    }
    return std::nullopt;
}

namespace {

// The stacking as the decision needs it: every mapped window from the focused one's up
// (with the focused one; none when no window has the focus); only those that cover a screen the overlay shows on are asked for
// their client's state and process.
QList<StackedWindow> stacking(xcb_connection_t* c, xcb_window_t root, const QRect& overlay, const QList<QRect>& screens)
{
    auto tree = xcb::reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    auto focus = xcb::reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!tree)
        return {};
    const xcb_window_t focusTop = focus && focus->focus > 1 ? xcb::childOfRoot(c, root, focus->focus) : 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    int from = count;
    for (int i = 0; i < count; ++i)
        if (children[i] == focusTop)
            from = i;
    std::vector<xcb_get_window_attributes_cookie_t> attrs;
    std::vector<xcb_get_geometry_cookie_t> geos;
    for (int i = from; i < count; ++i) {
        attrs.push_back(xcb_get_window_attributes(c, children[i]));
        geos.push_back(xcb_get_geometry(c, children[i]));
    }
    static const xcb_atom_t state = xcb::atom(c, "_NET_WM_STATE", true);
    static const xcb_atom_t fullScreen = xcb::atom(c, "_NET_WM_STATE_FULLSCREEN", true);
    static const xcb_atom_t pidAtom = xcb::atom(c, "_NET_WM_PID", true);
    const qint64 self = QCoreApplication::applicationPid();
    QList<StackedWindow> out;
    for (int i = from; i < count; ++i) {
        auto a = xcb::reply(xcb_get_window_attributes_reply(c, attrs[size_t(i - from)], nullptr));
        auto g = xcb::reply(xcb_get_geometry_reply(c, geos[size_t(i - from)], nullptr));
        if (!a || !g || a->map_state != XCB_MAP_STATE_VIEWABLE || a->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        StackedWindow w;
        w.id = children[i];
        w.rect = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
        w.focused = children[i] == focusTop;
        w.overrideRedirect = a->override_redirect;
        const bool covers = std::any_of(screens.begin(), screens.end(), [&](const QRect& s) { return s.intersects(overlay) && w.rect.contains(s); });
        if (covers && !w.focused) {
            // The client: the window itself, or a window the manager's frame holds.
            QList<xcb_window_t> clients{children[i]};
            if (auto sub = xcb::reply(xcb_query_tree_reply(c, xcb_query_tree(c, children[i]), nullptr))) {
                const xcb_window_t* inner = xcb_query_tree_children(sub.get());
                for (int k = 0; k < xcb_query_tree_children_length(sub.get()); ++k)
                    clients.append(inner[k]);
            }
            for (xcb_window_t client : clients) {
                const std::vector<uint32_t> states = xcb::values(c, client, state, XCB_ATOM_ATOM, 64);
                w.fullScreenState = w.fullScreenState || std::find(states.begin(), states.end(), fullScreen) != states.end();
                const std::vector<uint32_t> pid = xcb::values(c, client, pidAtom, XCB_ATOM_CARDINAL, 1);
                w.ours = w.ours || (!pid.empty() && qint64(pid[0]) == self);
            }
        }
        out.append(w);
    }
    return out;
}

} // namespace

namespace {

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

std::optional<quint64> coveringWindow(const QWidget* window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const double ratio = window->devicePixelRatioF();
    const auto device = [ratio](const QRect& r) {
        return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
    };
    QList<QRect> screens;
    for (QScreen* s : QGuiApplication::screens())
        screens.append(device(s->geometry()));
    const QRect overlay = device(window->geometry());
    const xcb_window_t own = window->testAttribute(Qt::WA_WState_Created) ? xcb_window_t(window->internalWinId()) : 0;
    QList<StackedWindow> windows = stacking(c, root, overlay, screens);
    windows.removeIf([own](const StackedWindow& w) { return w.id == own; });
    return stackUnder(windows, overlay, screens);
}

void orderFront(QWidget* window) { orderFront(window, coveringWindow(window)); }

void orderFront(QWidget* window, std::optional<quint64> under)
{
    if (!window->isVisible())
        window->show();
    xcb_connection_t* c = x11Connection();
    if (!c) {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            window->raise();
        return;
    }
    if (under) {
        const uint32_t values[] = {uint32_t(*under), XCB_STACK_MODE_BELOW};
        // A window gone meanwhile refuses the sibling: then it no longer covers anything.
        if (xcb_generic_error_t* e = xcb_request_check(c, xcb_configure_window_checked(c, xcb_window_t(window->winId()), XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values)))
            std::free(e);
        else
            return;
    }
    window->raise();
}

std::optional<QColor> screenColour(const QRectF& screenRect, const QWidget* window)
{
    const QRect wanted = screen::toQt(screenRect).toAlignedRect();
    QScreen* s = QGuiApplication::screenAt(wanted.center());
    if (!s)
        s = QGuiApplication::primaryScreen();
    // Only the screen's own pixels: a grab reaching past them is not read.
    const QRect r = s ? wanted & s->geometry() : QRect();
    if (r.isEmpty())
        return std::nullopt;
    // The root window's pixels: what shows there, other windows included.
    const QRect local = r.translated(-s->geometry().topLeft());
    const QImage image = s->grabWindow(0, local.x(), local.y(), local.width(), local.height()).toImage();
    QRegion own;
    if (window && window->isVisible())
        own = (window->mask().isEmpty() ? QRegion(window->rect()) : window->mask()).translated(window->pos() - r.topLeft());
    return commonColour(image, own);
}

std::optional<QColor> commonColour(const QImage& image, const QRegion& skip)
{
    if (image.isNull())
        return std::nullopt;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<char> skipped(size_t(rgb.width()) * size_t(rgb.height()), 0);
    for (const QRect& part : skip) {
        const QRect in = part & rgb.rect();
        for (int y = in.top(); y <= in.bottom(); ++y)
            std::fill_n(skipped.begin() + qsizetype(y) * rgb.width() + in.left(), in.width(), 1);
    }
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (skipped[size_t(y) * size_t(rgb.width()) + size_t(x)])
                continue;
            const int n = ++counts[row[x]];
            if (n > bestCount) {
                bestCount = n;
                best = row[x];
            }
        }
    }
    if (bestCount == 0)
        return std::nullopt;
    return QColor::fromRgb(best | 0xff000000u);
}

} // namespace overlay

} // namespace tq

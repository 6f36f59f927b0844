// Where an element's rectangles are on the screen: the toolkit's scales, the containing window,
// the content's shift, and X's place of the window.

#include "platform/accessibility/AtSpiInternals.h"
#include "platform/accessibility/ReadTime.h"

namespace tq {

std::optional<QRectF> AtSpiNode::extents()
{
    if (extents_)
        return extents_;
    AtspiComponent* comp = interfaceOf(acc_, atspi_accessible_get_component_iface, timeout_);
    if (!comp)
        return std::nullopt;
    extents_ = onScreen([&](AtspiCoordType type, GError** error) {
        prepareCall(comp, timeout_);
        return atspi_component_get_extents(comp, type, error);
    });
    g_object_unref(comp);
    return extents_;
}

std::optional<QRectF> AtSpiNode::onScreen(const std::function<AtspiRect*(AtspiCoordType, GError**)>& ask)
{
    bool inWindow = answersInWindowCoordinates();
    const auto answer = [&](AtspiCoordType type) {
        GErrorSink err;
        AtspiRect* r = ask(type, &err);
        if (err.failed()) {
            g_free(r);
            r = nullptr;
        }
        return r;
    };
    AtspiRect* r = answer(inWindow ? ATSPI_COORD_TYPE_WINDOW : ATSPI_COORD_TYPE_SCREEN);
    if (!r && !inWindow) {
        // A toolkit that cannot give screen coordinates ("Unsupported coordinate space").
        inWindow = true;
        r = answer(ATSPI_COORD_TYPE_WINDOW);
    }
    if (!r)
        return std::nullopt;
    const QRectF rect = ownPixels(QRectF(r->x, r->y, r->width, r->height));
    g_free(r);
    if (!inWindow)
        return rect.translated(contentShift());
    const std::optional<QPointF> origin = windowOrigin();
    return origin ? std::optional(rect.translated(*origin)) : std::nullopt;
}

// GTK 4 counts from its window's own edge, inside the margin its X window keeps around it for a
// shadow and the resize handles: the margin is what the X window has more, evenly around.
std::optional<QPointF> AtSpiNode::windowOrigin()
{
    if (origin_)
        return *origin_;
    origin_.emplace();
    const auto records = state_.lock();
    const auto place = records ? records->xPlaceOf(program()) : std::nullopt;
    if (!place)
        return *origin_;
    QPointF& origin = origin_->emplace(place->client.topLeft());
    AtspiAccessible* win = containingWindow();
    AtspiComponent* comp = win ? interfaceOf(win, atspi_accessible_get_component_iface, timeout_) : nullptr;
    if (!comp)
        return *origin_;
    GErrorSink err;
    prepareCall(comp, timeout_);
    AtspiRect* r = atspi_component_get_extents(comp, ATSPI_COORD_TYPE_WINDOW, &err);
    g_object_unref(comp);
    if (!err.failed() && r) {
        const QSizeF own = ownPixels(QRectF(0, 0, r->width, r->height)).size();
        const double dx = (place->client.width() - own.width()) / 2, dy = (place->client.height() - own.height()) / 2;
        if (dx >= 0 && dy >= 0 && dx < 64 && dy < 64)
            origin += QPointF(dx, dy);
    }
    g_free(r);
    return *origin_;
}

bool AtSpiNode::answersInWindowCoordinates()
{
    const auto state = state_.lock();
    if (!state)
        return false;
    const std::string bus = busOf(acc_);
    const QString key = QString::fromStdString(bus);
    if (const auto it = state->windowCoordinates.find(key); it != state->windowCoordinates.end())
        return it->second;
    const readtime::Answered answered;
    bool window = false;
    if (toolkitName().compare(QLatin1String("gtk"), Qt::CaseInsensitive) == 0) {
        GErrorSink err;
        prepareCall(acc_, timeout_);
        const QString version = takeString(atspi_accessible_get_toolkit_version(acc_, &err));
        window = version.section(QLatin1Char('.'), 0, 0).toInt() >= 4;
    }
    if (answered.all())
        state->windowCoordinates.emplace(key, window);
    return window;
}

// The application's own text and pixel scales over this program's, read once per process.
AtSpiAccessibility::Impl::Scales AtSpiNode::scales()
{
    const auto state = state_.lock();
    if (!state || pid_ <= 0)
        return {};
    auto it = state->scales.find(pid_);
    if (it == state->scales.end()) {
        const readtime::Answered answered;
        const QProcessEnvironment env = AtSpiAccessibility::environmentOf(pid_);
        const QString toolkit = toolkitName();
        const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
        const AtSpiAccessibility::Impl::Scales found{AtSpiAccessibility::textScale(toolkit, env, own),
                                                     AtSpiAccessibility::pixelScale(toolkit, env, own, screen::devicePixelRatio())};
        if (!answered.all())
            return found;
        it = state->scales.emplace(pid_, found).first;
    }
    return it->second;
}

QRectF AtSpiNode::ownPixels(const QRectF& rect)
{
    const double k = scales().pixels;
    return k == 1.0 ? rect : QRectF(rect.x() * k, rect.y() * k, rect.width() * k, rect.height() * k);
}

AtspiAccessible* AtSpiNode::containingWindow()
{
    const auto state = state_.lock();
    if (!state)
        return nullptr;
    const QString key = objectKey(acc_);
    if (const auto it = state->windows.find(key); it != state->windows.end())
        return it->second;
    if (isWindow(acc_, timeout_))
        return nullptr;
    std::vector<AtspiAccessible*> held;
    // The outermost window (Qt calls inner frames frames too), and the root pane nearest it
    // where a toolkit has one: that pane holds the contents, its place is theirs.
    AtspiAccessible* outer = nullptr;
    AtspiAccessible* pane = nullptr;     // the root pane right below `outer`
    AtspiAccessible* lastPane = nullptr; // the last root pane passed since a window
    AtspiAccessible* node = static_cast<AtspiAccessible*>(g_object_ref(acc_));
    for (int hops = 0; hops < 40 && node; ++hops) {
        GErrorSink err;
        prepareCall(node, timeout_);
        AtspiAccessible* parent = atspi_accessible_get_parent(node, &err);
        g_object_unref(node);
        node = parent;
        if (!node || !inProgram(pidOf(node)))
            break;
        GErrorSink roleErr;
        prepareCall(node, timeout_);
        const AtspiRole role = atspi_accessible_get_role(node, &roleErr);
        if (role == ATSPI_ROLE_APPLICATION)
            break;
        if (role == ATSPI_ROLE_FRAME || role == ATSPI_ROLE_WINDOW || role == ATSPI_ROLE_DIALOG) {
            outer = node;
            pane = lastPane;
            lastPane = nullptr;
        } else if (role == ATSPI_ROLE_ROOT_PANE) {
            lastPane = node;
        }
        // Held by the walk's own references until it ends.
        g_object_ref(node);
        held.push_back(node);
    }
    if (node)
        g_object_unref(node);
    AtspiAccessible* found = outer ? static_cast<AtspiAccessible*>(g_object_ref(pane ? pane : outer)) : nullptr;
    for (AtspiAccessible* h : held)
        g_object_unref(h);
    if (!found)
        return nullptr;
    if (state->windows.size() >= 256) {
        for (const auto& [k, w] : state->windows)
            g_object_unref(w);
        state->windows.clear();
    }
    state->windows.emplace(key, found);
    return found;
}

// Read once per handle, for text fields (the ghost's place), not for every element a screen
// read passes: the window's place as the application reports it against the place X gives
// its window.
QPointF AtSpiNode::contentShift()
{
    if (shift_)
        return *shift_;
    shift_ = QPointF();
    const auto records = state_.lock();
    AtspiAccessible* win = records && state(ATSPI_STATE_EDITABLE) ? containingWindow() : nullptr;
    if (!win)
        return *shift_;
    const std::optional<AtSpiAccessibility::Impl::XPlace> place = records->xPlaceOf(program());
    if (!place)
        return *shift_;
    AtspiComponent* comp = interfaceOf(win, atspi_accessible_get_component_iface, timeout_);
    if (!comp)
        return *shift_;
    GErrorSink err;
    prepareCall(comp, timeout_);
    AtspiRect* r = atspi_component_get_extents(comp, ATSPI_COORD_TYPE_SCREEN, &err);
    g_object_unref(comp);
    if (err.failed() || !r)
        return *shift_;
    const QRectF reported = ownPixels(QRectF(r->x, r->y, r->width, r->height));
    g_free(r);
    shift_ = reportedwindow::shift(reported, place->client, place->frame);
    QPointF& logged = records->shifts[pid_];
    if (*shift_ != logged) {
        logged = *shift_;
        log::info(QStringLiteral("field position: process %1 reports its window at %2,%3 %4x%5 where X has it at %6,%7 "
                                 "%8x%9; its rectangles are moved by %10,%11")
                      .arg(pid_)
                      .arg(reported.x())
                      .arg(reported.y())
                      .arg(reported.width())
                      .arg(reported.height())
                      .arg(place->client.x())
                      .arg(place->client.y())
                      .arg(place->client.width())
                      .arg(place->client.height())
                      .arg(shift_->x())
                      .arg(shift_->y()));
    }
    return *shift_;
}

// The window of `pid` that holds the keyboard: the active one, else the one the X input focus
// lies in (with no window manager), each only when it names that process.
std::optional<AtSpiAccessibility::Impl::XPlace> AtSpiAccessibility::Impl::xPlaceOf(qint64 pid)
{
    if (!xTried) {
        xTried = true;
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return std::nullopt;
        int screenNumber = 0;
        x = xcb_connect(nullptr, &screenNumber);
        if (x && xcb_connection_has_error(x)) {
            xcb_disconnect(x);
            x = nullptr;
        }
        if (!x)
            return std::nullopt;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        xRoot = it.data ? it.data->root : 0;
        xActive = xcb::atom(x, "_NET_ACTIVE_WINDOW");
        xPid = xcb::atom(x, "_NET_WM_PID");
        xExtents = xcb::atom(x, "_NET_FRAME_EXTENTS");
    }
    if (!x || !xRoot || xcb_connection_has_error(x))
        return std::nullopt;
    const auto cardinals = [this](xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint32_t count) {
        return xcb::values(x, w, property, type, count);
    };
    const auto ofProcess = [&](xcb_window_t w) {
        const std::vector<uint32_t> p = cardinals(w, xPid, XCB_ATOM_CARDINAL, 1);
        return !p.empty() && qint64(p[0]) == pid;
    };
    xcb_window_t window = 0;
    if (const std::vector<uint32_t> a = cardinals(xRoot, xActive, XCB_ATOM_WINDOW, 1); !a.empty() && a[0] && ofProcess(a[0]))
        window = a[0];
    if (!window) {
        xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
        xcb_window_t w = f ? f->focus : 0;
        free(f);
        for (int depth = 0; depth < 8 && w > XCB_INPUT_FOCUS_FOLLOW_KEYBOARD && w != xRoot && !window; ++depth) {
            if (ofProcess(w)) {
                window = w;
                break;
            }
            xcb_query_tree_reply_t* t = xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr);
            w = t ? t->parent : 0;
            free(t);
        }
    }
    if (!window)
        return std::nullopt;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, xRoot, 0, 0), nullptr);
    std::optional<XPlace> out;
    if (g && t) {
        const double ratio = screen::devicePixelRatio() > 0 ? screen::devicePixelRatio() : 1.0;
        XPlace place;
        place.client = QRectF(t->dst_x / ratio, t->dst_y / ratio, g->width / ratio, g->height / ratio);
        if (const std::vector<uint32_t> e = cardinals(window, xExtents, XCB_ATOM_CARDINAL, 4); e.size() == 4)
            place.frame = QMarginsF(e[0] / ratio, e[2] / ratio, e[1] / ratio, e[3] / ratio);
        out = place;
    }
    free(g);
    free(t);
    return out;
}

} // namespace tq

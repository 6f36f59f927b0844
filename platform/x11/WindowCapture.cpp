#include "platform/x11/WindowCapture.h"
#include "platform/x11/Xcb.h"

#include "platform/x11/Screen.h"

#include <QAtomicInteger>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>

#include <xcb/composite.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace tq {

namespace {

using xcb::reply;

// Over a connection of its own, opened on first use: a compositing manager keeps each
// top-level window's pixels in a pixmap of its own, read as it is; without one the screen is
// read and what lies over the window is painted out.
class X11WindowCapture final : public WindowCapture {
public:
    ~X11WindowCapture() override
    {
        notifier_.reset();
        if (conn_)
            xcb_disconnect(conn_);
    }

    WindowShot capture(quint64 window, const QRectF& area, double scale) override
    {
        const std::lock_guard<std::recursive_mutex> lock(mutex_);
        const int width = int(std::floor(area.width() * scale));
        const int height = int(std::floor(area.height() * scale));
        if (width < 1 || height < 1 || !connect())
            return {};
        const double ratio = screen::devicePixelRatio();
        const QRect wanted = QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio)
                                 .toAlignedRect();
        const xcb_window_t top = toplevel(xcb_window_t(window));
        if (!top)
            return {};

        WindowShot shot;
        QImage image(wanted.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        if (const auto own = ownPixels(top)) {
            QPainter(&image).drawImage(own->origin - wanted.topLeft(), own->image);
            shot.own = true;
        } else {
            // The server is not held (every program would stall for the read): the windows over
            // it are listed before and after the screen is read, and each is painted out. A window
            // that came and went in between is told of by its events, whose answers came before
            // the last list's.
            QImage pixels;
            QRect onScreen;
            QVector<Covering> over;
            // The screen's size as it is now: it changes with the monitors. Its answer also brings
            // every window change made before it.
            auto rootGeometry = reply(xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, root_), nullptr));
            onScreen = rootGeometry ? wanted & QRect(0, 0, rootGeometry->width, rootGeometry->height) : QRect();
            if (!onScreen.isEmpty()) {
                over = coverings(top, wanted);
                pixels = readImage(root_, onScreen);
                over += coverings(top, wanted);
            }
            takeEvents(false);
            const QVector<QRect> left = recentlyLeft(top, wanted);
            if (pixels.isNull())
                return {};
            QPainter painter(&image);
            painter.drawImage(onScreen.topLeft() - wanted.topLeft(), pixels);
            for (const Covering& c : over) {
                for (const QRect& r : c.rects)
                    painter.fillRect(r.translated(-wanted.topLeft()), Qt::white);
                if (!shot.covering.contains(c.pid))
                    shot.covering.push_back(c.pid);
            }
            // A window that left may still show: the one under it draws anew only when it gets to it.
            for (const QRect& r : left)
                painter.fillRect(r.translated(-wanted.topLeft()), Qt::white);
        }
        if (image.width() != width || image.height() != height)
            image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        dump(image, shot.own);
        shot.image = std::move(image);
        return shot;
    }

    double scale() override
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->devicePixelRatio() : 2.0;
    }

private:
    struct Placed {
        QImage image;
        QPoint origin; // on the root window, device pixels
    };
    struct Covering {
        qint64 pid = 0;
        QVector<QRect> rects; // what it shows, on the root window
    };
    // Where a window was before it went, moved or changed places in the stacking, and the
    // windows it lay over then.
    struct Left {
        QRect rect;
        std::vector<xcb_window_t> under; // sorted
        std::chrono::steady_clock::time_point at;
    };
    // How long the pixels of a window that left are taken to stay on the windows it lay over.
    static constexpr std::chrono::milliseconds kLeftShows{1000};

    // The window changes reported since the last call; `notified`: called as they arrive.
    void takeEvents(bool notified)
    {
        const std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!conn_ || xcb_connection_has_error(conn_)) {
            // A lost connection stays readable: it is no longer watched (the next read opens one).
            if (notifier_)
                notifier_->setEnabled(false);
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        const auto position = [&](xcb_window_t w) { return std::find(stack_.begin(), stack_.end(), w); };
        const auto leave = [&](xcb_window_t w) {
            const auto it = placed_.constFind(w);
            const auto at = position(w);
            if (it == placed_.constEnd() || !it->shown || at == stack_.end())
                return;
            Left l{it->rect, std::vector<xcb_window_t>(stack_.begin(), at), now};
            std::sort(l.under.begin(), l.under.end());
            left_.push_back(std::move(l));
        };
        const auto unstack = [&](xcb_window_t w) {
            if (const auto at = position(w); at != stack_.end())
                stack_.erase(at);
        };
        const auto rectOf = [](const auto* c) { return QRect(c->x, c->y, c->width + 2 * c->border_width, c->height + 2 * c->border_width); };
        while (xcb_generic_event_t* e = notified ? xcb_poll_for_event(conn_) : xcb_poll_for_queued_event(conn_)) {
            switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (c->parent == root_) {
                    placed_.insert(c->window, {rectOf(c), false});
                    stack_.push_back(c->window);
                }
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (m->event == root_ && placed_.contains(m->window))
                    placed_[m->window].shown = true;
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                if (c->event != root_)
                    break;
                leave(c->window);
                placed_[c->window].rect = rectOf(c);
                unstack(c->window);
                const auto sibling = c->above_sibling ? position(c->above_sibling) : stack_.end();
                stack_.insert(c->above_sibling == XCB_NONE ? stack_.begin() : sibling == stack_.end() ? stack_.end() : sibling + 1,
                              c->window);
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
                if (u->event == root_) {
                    leave(u->window);
                    if (placed_.contains(u->window))
                        placed_[u->window].shown = false;
                }
                break;
            }
            case XCB_CIRCULATE_NOTIFY: {
                const auto* c = reinterpret_cast<xcb_circulate_notify_event_t*>(e);
                if (c->event != root_)
                    break;
                leave(c->window);
                unstack(c->window);
                stack_.insert(c->place == XCB_PLACE_ON_TOP ? stack_.end() : stack_.begin(), c->window);
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                const auto* r = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
                if (r->event != root_)
                    break;
                unstack(r->window);
                placed_.remove(r->window);
                if (r->parent == root_)
                    stack_.push_back(r->window); // placed once it is configured
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto* d = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
                if (d->event == root_) {
                    placed_.remove(d->window);
                    unstack(d->window);
                }
                break;
            }
            default:
                break;
            }
            std::free(e);
        }
        left_.erase(std::remove_if(left_.begin(), left_.end(), [&](const Left& l) { return now - l.at > kLeftShows; }), left_.end());
    }

    // Where windows that lay over `top` were lately, within `area`.
    QVector<QRect> recentlyLeft(xcb_window_t top, const QRect& area) const
    {
        QVector<QRect> out;
        for (const Left& l : left_)
            if (l.rect.intersects(area) && std::binary_search(l.under.begin(), l.under.end(), top))
                out.push_back(l.rect & area);
        return out;
    }

    // The children of the root where they are now, to know where they were once they go.
    void placeChildren()
    {
        auto tree = reply(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, root_), nullptr));
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        std::vector<xcb_get_geometry_cookie_t> cookies;
        std::vector<xcb_get_window_attributes_cookie_t> attrs;
        for (int i = 0; i < count; ++i) {
            cookies.push_back(xcb_get_geometry(conn_, children[i]));
            attrs.push_back(xcb_get_window_attributes(conn_, children[i]));
        }
        stack_.assign(children, children + count);
        for (int i = 0; i < count; ++i) {
            auto g = reply(xcb_get_geometry_reply(conn_, cookies[size_t(i)], nullptr));
            auto a = reply(xcb_get_window_attributes_reply(conn_, attrs[size_t(i)], nullptr));
            if (const auto r = outerRect(g.get()))
                placed_.insert(children[i], {*r, a && a->map_state != XCB_MAP_STATE_UNMAPPED});
        }
    }

    bool connect()
    {
        if (conn_ && !xcb_connection_has_error(conn_))
            return true;
        notifier_.reset();
        if (conn_)
            xcb_disconnect(conn_);
        int screenNumber = 0;
        conn_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(conn_))
            return false;
        const xcb_setup_t* setup = xcb_get_setup(conn_);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return false;
        root_ = it.data->root;
        lsbFirst_ = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
            if (f.data->depth == 24 || f.data->depth == 32)
                bitsPerPixel_[f.data->depth] = f.data->bits_per_pixel;
        if (const xcb_query_extension_reply_t* e = xcb_get_extension_data(conn_, &xcb_composite_id); e && e->present) {
            auto v = reply(xcb_composite_query_version_reply(conn_, xcb_composite_query_version(conn_, 0, 4), nullptr));
            composite_ = v && (v->major_version > 0 || v->minor_version >= 2);
        }
        const xcb_query_extension_reply_t* s = xcb_get_extension_data(conn_, &xcb_shape_id);
        shape_ = s && s->present;
        pidAtom_ = atom("_NET_WM_PID");
        stackingAtom_ = atom("_NET_CLIENT_LIST_STACKING");
        // Told of every window that comes, goes or moves, from now on; the changes are taken
        // as they arrive, where this thread runs an event loop, else at the next read.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        placed_.clear();
        stack_.clear();
        left_.clear();
        placeChildren();
        notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(conn_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { takeEvents(true); });
        return true;
    }

    xcb_atom_t atom(const char* name) { return xcb::atom(conn_, name); }

    // The child of the root holding `window`: the window manager's frame, or the window itself.
    xcb_window_t toplevel(xcb_window_t window) { return xcb::childOfRoot(conn_, root_, window); }

    // The outer rectangle of a child of the root, border included.
    std::optional<QRect> outerRect(xcb_get_geometry_reply_t* g) const
    {
        if (!g)
            return std::nullopt;
        return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    }

    // The pixels a compositing manager keeps for `top`; nothing when none redirects it.
    std::optional<Placed> ownPixels(xcb_window_t top)
    {
        if (!composite_)
            return std::nullopt;
        auto geometry = reply(xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, top), nullptr));
        const auto rect = outerRect(geometry.get());
        if (!rect)
            return std::nullopt;
        const xcb_pixmap_t pixmap = xcb_generate_id(conn_);
        if (xcb_generic_error_t* e = xcb_request_check(conn_, xcb_composite_name_window_pixmap_checked(conn_, top, pixmap))) {
            free(e); // not redirected: no compositing manager keeps it
            return std::nullopt;
        }
        QImage image = readImage(pixmap, QRect(QPoint(0, 0), rect->size()));
        xcb_free_pixmap(conn_, pixmap);
        xcb_flush(conn_);
        if (image.isNull())
            return std::nullopt;
        return Placed{std::move(image), rect->topLeft()};
    }

    // A rectangle of a drawable as 32-bit pixels; null when it cannot be read or converted.
    QImage readImage(xcb_drawable_t drawable, const QRect& r)
    {
        auto image = reply(xcb_get_image_reply(
            conn_, xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(r.x()), int16_t(r.y()),
                                 uint16_t(r.width()), uint16_t(r.height()), ~0u),
            nullptr));
        if (!image || !lsbFirst_)
            return {};
        const auto bpp = bitsPerPixel_.value(image->depth, 0);
        const int stride = r.width() * 4;
        if (bpp != 32 || xcb_get_image_data_length(image.get()) < stride * r.height())
            return {};
        return QImage(xcb_get_image_data(image.get()), r.width(), r.height(), stride, QImage::Format_RGB32).copy();
    }

    // The windows stacked above `top` that show over `area` (root pixels), in the server's own
    // stacking (which holds override-redirect windows too), with what each shows there.
    QVector<Covering> coverings(xcb_window_t top, const QRect& area)
    {
        auto tree = reply(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, root_), nullptr));
        if (!tree)
            return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        int index = 0;
        while (index < count && children[index] != top)
            ++index;
        // Bottom to top: the windows after it lie above it.
        QVector<xcb_window_t> above(children + std::min(index + 1, count), children + count);
        QVector<xcb_get_window_attributes_cookie_t> attrCookies;
        QVector<xcb_get_geometry_cookie_t> geoCookies;
        for (xcb_window_t w : above) {
            attrCookies.push_back(xcb_get_window_attributes(conn_, w));
            geoCookies.push_back(xcb_get_geometry(conn_, w));
        }
        QVector<Covering> out;
        QHash<xcb_window_t, qint64> clientPids;
        bool clientsRead = false;
        for (qsizetype i = 0; i < above.size(); ++i) {
            auto attr = reply(xcb_get_window_attributes_reply(conn_, attrCookies[i], nullptr));
            auto geo = reply(xcb_get_geometry_reply(conn_, geoCookies[i], nullptr));
            const auto rect = outerRect(geo.get());
            if (!attr || !rect || attr->map_state != XCB_MAP_STATE_VIEWABLE || attr->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT
                || !rect->intersects(area))
                continue;
            Covering c;
            c.rects = shownRects(above[i], *rect, geo->border_width, area);
            if (c.rects.isEmpty())
                continue;
            c.pid = pidOf(above[i]);
            if (!c.pid) {
                if (!clientsRead) {
                    clientPids = pidsByToplevel();
                    clientsRead = true;
                }
                c.pid = clientPids.value(above[i], 0);
            }
            out.push_back(std::move(c));
        }
        return out;
    }

    // What a window shows (its bounding shape, else its rectangle) within `area`.
    QVector<QRect> shownRects(xcb_window_t w, const QRect& outer, int border, const QRect& area)
    {
        QVector<QRect> out;
        if (shape_) {
            auto r = reply(xcb_shape_get_rectangles_reply(
                conn_, xcb_shape_get_rectangles(conn_, w, XCB_SHAPE_SK_BOUNDING), nullptr));
            if (r) {
                const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(r.get());
                const int n = xcb_shape_get_rectangles_rectangles_length(r.get());
                // Shapes are relative to the window's inside corner.
                const QPoint origin = outer.topLeft() + QPoint(border, border);
                for (int i = 0; i < n; ++i) {
                    const QRect piece = QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height).translated(origin) & area;
                    if (!piece.isEmpty())
                        out.push_back(piece);
                }
                return out;
            }
        }
        out.push_back(outer & area);
        return out;
    }

    qint64 pidOf(xcb_window_t w)
    {
        const std::vector<uint32_t> pid = xcb::values(conn_, w, pidAtom_, XCB_ATOM_CARDINAL, 1);
        return pid.empty() ? 0 : qint64(pid[0]);
    }

    // The process of each managed window, by the frame the window manager put around it.
    QHash<xcb_window_t, qint64> pidsByToplevel()
    {
        QHash<xcb_window_t, qint64> out;
        auto r = reply(xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, root_, stackingAtom_, XCB_ATOM_WINDOW, 0, 8192), nullptr));
        if (!r || r->format != 32)
            return out;
        const auto* clients = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
        const int n = xcb_get_property_value_length(r.get()) / 4;
        for (int i = 0; i < n; ++i) {
            if (const qint64 pid = pidOf(clients[i]))
                if (const xcb_window_t top = toplevel(clients[i]))
                    out.insert(top, pid);
        }
        return out;
    }

    static void dump(const QImage& image, bool own)
    {
        static const QString folder = qEnvironmentVariable("TESSAQUILL_CAPTURE_DUMP");
        if (folder.isEmpty())
            return;
        static QAtomicInteger<int> taken;
        const int n = ++taken;
        image.save(QDir(folder).filePath(QStringLiteral("capture-%1-%2.png").arg(n).arg(own ? QStringLiteral("own")
                                                                                          : QStringLiteral("screen"))));
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    bool lsbFirst_ = true;
    bool composite_ = false;
    bool shape_ = false;
    QHash<int, int> bitsPerPixel_;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    xcb_atom_t stackingAtom_ = XCB_ATOM_NONE;
    struct Spot {
        QRect rect; // border included
        bool shown = false;
    };
    QHash<xcb_window_t, Spot> placed_; // the children of the root
    std::vector<xcb_window_t> stack_;   // the children of the root, bottom to top
    std::vector<Left> left_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::recursive_mutex mutex_; // reads may come from another thread than the notifier's
};

} // namespace

std::unique_ptr<WindowCapture> WindowCapture::createSystem()
{
    return std::make_unique<X11WindowCapture>();
}

} // namespace tq

#include "app/WindowManager.h"

#include "app/AppModel.h"
#include "app/WindowEdges.h"
#include "completion/CompletionEngine.h"
#include "look/Palette.h"
#include "platform/language/Text.h"
#include "platform/system/Defaults.h"
#include "platform/x11/WindowDesktop.h"
#include "settings/Preferences.h"
#include "ui/design/Components.h"
#include "ui/design/Decoration.h"
#include "ui/design/Theme.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace tq {

namespace {
// Set on a window that a fresh one of its kind replaces.
constexpr const char* kReplaced = "tqReplaced";
} // namespace


namespace {

constexpr const char* kChromeless = "tqChromeless";

// Hands a left-button press to the window manager's move (no edges) or resize of `edges`.
bool startSystemDrag(QWidget* window, const QMouseEvent& press, Qt::Edges edges = {})
{
    QWindow* handle = window->windowHandle();
    return press.button() == Qt::LeftButton && handle
           && (edges ? handle->startSystemResize(edges) : handle->startSystemMove());
}

// A control of a window without a title bar, drawn in its content at the top leading corner:
// a round button with a cross (close) or a dash (minimise), reachable by Tab and named for
// screen readers. Minimise stands beside close.
class ChromeControl final : public QAbstractButton {
public:
    enum class Kind { close, minimise };
    ChromeControl(QWidget* window, Kind kind) : QAbstractButton(window), kind_(kind)
    {
        const bool close = kind == Kind::close;
        setObjectName(close ? QStringLiteral("closeWindow") : QStringLiteral("minimiseWindow"));
        // Translators: "Minimize" is the control beside Close that puts the window away.
        const QString name = close ? tq::text("Close") : tq::text("Minimize");
        setAccessibleName(name);
        setToolTip(name);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(kSize, kSize);
        setAttribute(Qt::WA_Hover);
        if (close)
            connect(this, &QAbstractButton::clicked, window, &QWidget::close);
        else
            connect(this, &QAbstractButton::clicked, window, &QWidget::showMinimized);
    }
    static constexpr int kSize = 14, kInset = 12, kGap = 8;

    // At the window's top leading corner, above its content and its edges.
    static void place(QWidget* window)
    {
        const bool rightToLeft = window->layoutDirection() == Qt::RightToLeft;
        int x = kInset;
        for (const char* name : {"closeWindow", "minimiseWindow"}) {
            auto* control = window->findChild<ChromeControl*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
            if (!control)
                continue;
            control->move(rightToLeft ? window->width() - x - kSize : x, kInset);
            control->raise();
            x += kSize + kGap;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool lit = underMouse() || hasFocus() || isDown();
        p.setPen(Qt::NoPen);
        p.setBrush(palette::withOpacity(palette::paper(), lit ? 0.28 : 0.14));
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(QPen(palette::withOpacity(palette::paper(), lit ? 0.95 : 0.6), 1.3, Qt::SolidLine, Qt::RoundCap));
        const QRectF mark = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
        if (kind_ == Kind::close) {
            p.drawLine(mark.topLeft(), mark.bottomRight());
            p.drawLine(mark.topRight(), mark.bottomLeft());
        } else {
            p.drawLine(QPointF(mark.left(), mark.center().y()), QPointF(mark.right(), mark.center().y()));
        }
        if (hasFocus()) {
            p.setPen(QPen(palette::gold(), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6));
        }
    }

private:
    Kind kind_;
};

// An edge or corner of a resizable window without a title bar: shows the resize pointer, and
// a press on it hands the resize to the window manager.
class EdgeGrip final : public QWidget {
public:
    EdgeGrip(QWidget* window, Qt::Edges edges) : QWidget(window), edges_(edges)
    {
        setObjectName(QStringLiteral("windowEdge"));
        setCursor(windowedges::cursor(edges));
        markDecorative(this);
    }
    Qt::Edges edges() const { return edges_; }

    static void place(QWidget* window)
    {
        const QList<windowedges::Grip> grips = windowedges::grips(window->size());
        for (auto* grip : window->findChildren<EdgeGrip*>(Qt::FindDirectChildrenOnly)) {
            for (const windowedges::Grip& g : grips)
                if (g.edges == grip->edges())
                    grip->setGeometry(g.rect);
            grip->raise();
        }
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (startSystemDrag(window(), *event, edges_)) {
            event->accept();
            return;
        }
        event->ignore();
    }

private:
    Qt::Edges edges_;
};

void placeChrome(QWidget* window)
{
    EdgeGrip::place(window);
    ChromeControl::place(window);
}

} // namespace

WindowManager::Traits WindowManager::traits(Kind kind)
{
    switch (kind) {
    case Kind::onboarding:
        return {tq::text("Welcome to %app"), {640, 660}, {560, 540}, true, false, true, QStringLiteral("onboardingWindow")};
    case Kind::intro:
        return {tq::text("%app"), {640, 660}, {560, 540}, true, false, true, QStringLiteral("introWindow")};
    case Kind::rival:
        return {tq::text("Another autocomplete app is running"), {460, 440}, {460, 440}, false, true, true,
                QStringLiteral("rivalWindow")};
    case Kind::hiddenIcon:
        return {tq::text("Your tray icon is hidden"), {440, 400}, {440, 400}, false, false, true,
                QStringLiteral("hiddenIconWindow")};
    case Kind::settings:
        return {tq::text("%app"), {900, 640}, {760, 500}, true, false, false, QStringLiteral("settingsWindow")};
    }
    return {};
}

WindowManager::WindowManager(Defaults& defaults, QObject* parent) : QObject(parent), defaults_(defaults)
{
}

WindowManager::~WindowManager()
{
    for (auto* field : {&settings_, &onboarding_, &rival_, &intro_, &hiddenIcon_}) {
        if (*field)
            delete field->data();
    }
}

void WindowManager::setContent(Kind kind, ContentFactory factory)
{
    content_[kind] = std::move(factory);
}

QWidget* WindowManager::make(Kind kind, std::function<void()> closeAction)
{
    const Traits t = traits(kind);
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(t.objectName);
    window->setAttribute(Qt::WA_DeleteOnClose, false); // closing only hides
    window->setWindowTitle(t.title);
    applyInkTheme(window);
    if (kind == Kind::intro) {
        QPalette pal = window->palette();
        pal.setColor(QPalette::Window, Qt::black);
        window->setPalette(pal);
    }

    auto* layout = bareColumn(window);
    if (auto it = content_.find(kind); it != content_.end() && it->second && model_) {
        if (QWidget* content = it->second(*model_, std::move(closeAction)))
            layout->addWidget(content);
    }

    QSize size = t.size;
    // A fixed window grows taller when its content needs it, as longer translations do.
    if (!t.resizable && layout->hasHeightForWidth())
        size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
    window->resize(size);
    window->setMinimumSize(t.minimum);
    if (!t.resizable) {
        window->setFixedSize(size);
        window->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
        window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    }
    if (t.floating)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (t.titleHidden) {
        // No title bar: moved by its background, closed by a control in its content, and
        // shown on every desktop.
        window->setWindowFlag(Qt::FramelessWindowHint, true);
        window->setProperty(kChromeless, true);
        new ChromeControl(window, ChromeControl::Kind::close);
        if (t.resizable) {
            // Minimised by a control beside close, resized by its edges.
            new ChromeControl(window, ChromeControl::Kind::minimise);
            for (const windowedges::Grip& grip : windowedges::grips(size))
                new EdgeGrip(window, grip.edges);
        }
        placeChrome(window);
    }

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size);
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    if (kind == Kind::settings) {
        // A saved frame replaces the centred one.
        const QVariant saved = defaults_.object(QString::fromLatin1(kSettingsFrameKey));
        if (saved.typeId() == QMetaType::QByteArray)
            window->restoreGeometry(saved.toByteArray());
    }

    auto* quit = new QAction(window);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, this, [this] {
        if (onQuitRequested)
            onQuitRequested();
    });
    window->addAction(quit);
    auto* settings = new QAction(window);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->setShortcutContext(Qt::WindowShortcut);
    connect(settings, &QAction::triggered, this, [this] { showSettings(); });
    window->addAction(settings);

    window->installEventFilter(this);
    return window;
}

void WindowManager::present(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowManager::closeAndForget(QPointer<QWidget>& field)
{
    if (!field)
        return;
    QWidget* old = field;
    old->close();
    field = nullptr;
    old->deleteLater();
}

void WindowManager::showOnboarding()
{
    if (!model_)
        return;
    if (!onboarding_) {
        onboarding_ = make(Kind::onboarding, [this] {
            if (model_)
                model_->prefs().setOnboardingDone(true);
            if (onboarding_)
                onboarding_->close();
        });
    }
    present(onboarding_);
}

void WindowManager::showFresh(Kind kind, QPointer<QWidget>& field, std::function<void()> afterClose)
{
    if (!model_)
        return;
    // A replaced window's action never runs, also when its view finishes as it is closed.
    if (field)
        field->setProperty(kReplaced, true);
    closeAndForget(field);
    auto window = std::make_shared<QPointer<QWidget>>();
    auto ran = std::make_shared<bool>(false);
    field = make(kind, [window, ran, afterClose] {
        // Once per window; a view that finishes while its window is being closed (an intro
        // closed during its leaving fade) still runs the action.
        if (*ran || !*window || (*window)->property(kReplaced).toBool())
            return;
        *ran = true;
        if (*window && (*window)->isVisible())
            (*window)->close();
        if (afterClose)
            afterClose();
    });
    *window = field;
    present(field);
}

void WindowManager::showIntro(std::function<void()> onFinish)
{
    showFresh(Kind::intro, intro_, std::move(onFinish));
}

void WindowManager::showRivalPrompt()
{
    showFresh(Kind::rival, rival_, {});
}

void WindowManager::showHiddenIconPrompt()
{
    showFresh(Kind::hiddenIcon, hiddenIcon_, {});
}

void WindowManager::showSettings(std::optional<SettingsPane> pane, bool activate)
{
    if (!model_)
        return;
    if (pane)
        router_.setPane(*pane);
    if (!settings_)
        settings_ = make(Kind::settings, {});
    if (activate) {
        present(settings_);
    } else if (!settings_->isVisible()) {
        settings_->setAttribute(Qt::WA_ShowWithoutActivating);
        settings_->show();
        settings_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

void WindowManager::presentWaitingWindow()
{
    for (QWidget* window : {onboarding_.data(), settings_.data()}) {
        if (window && window->isVisible()) {
            present(window);
            return;
        }
    }
}

bool WindowManager::hasCountedWindowOpen() const
{
    for (QWidget* window : {settings_.data(), onboarding_.data(), rival_.data(), intro_.data()}) {
        if (window && window->isVisible())
            return true;
    }
    return false;
}

void WindowManager::saveFrames()
{
    if (settings_)
        defaults_.set(QString::fromLatin1(kSettingsFrameKey), settings_->saveGeometry());
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Close && window)
        windowClosing(window);
    if (window && window->property(kChromeless).toBool()) {
        if (event->type() == QEvent::Show)
            windowdesktop::showOnEveryDesktop(window);
        // A press that no control took, on the window's background, moves the window.
        if (event->type() == QEvent::MouseButtonPress && startSystemDrag(window, *static_cast<QMouseEvent*>(event)))
            return true;
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange)
            placeChrome(window);
    }
    return QObject::eventFilter(watched, event);
}

void WindowManager::windowClosing(QWidget* window)
{
    if (window == settings_)
        saveFrames();
    if (window == rival_ || window == intro_) {
        QPointer<QWidget>& field = window == rival_ ? rival_ : intro_;
        field = nullptr;
        window->deleteLater();
    }
    bool left = false;
    for (QWidget* other : {settings_.data(), onboarding_.data(), rival_.data(), intro_.data()}) {
        if (other && other != window && other->isVisible())
            left = true;
    }
    if (!left) {
        // After the window has gone.
        QTimer::singleShot(0, this, [this] {
            if (!hasCountedWindowOpen())
                emit lastWindowClosed();
        });
    }
}

} // namespace tq

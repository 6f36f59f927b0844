#include "platform/accessibility/AtSpiAccessibility.h"
#include "platform/accessibility/AtSpiInternals.h"

namespace tq {

// One thread that runs the jobs handed to readElsewhere() in order, with the bus reader made
// on it and ended on it. While the reader has no connection, a job is handed back to the main
// thread and run there with `owner`.
class AtSpiAccessibility::ReadThread {
public:
    using Work = std::function<void(Accessibility&)>;

    ReadThread(double devicePixelRatio, std::weak_ptr<Accessibility*> owner)
        : owner_(std::move(owner)), thread_([this, devicePixelRatio] { run(devicePixelRatio); })
    {
    }
    ~ReadThread()
    {
        {
            std::lock_guard lock(lock_);
            stopping_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        thread_.join();
    }
    void post(Work work)
    {
        {
            std::lock_guard lock(lock_);
            jobs_.push_back(std::move(work));
        }
        wake_.notify_one();
    }
    // False once a try to connect failed, until one succeeds.
    bool connected() const { return connected_.load(); }

private:
    void run(double devicePixelRatio)
    {
        const std::unique_ptr<AtSpiBusReader> reader = makeAtSpiBusReader(devicePixelRatio);
        for (;;) {
            Work job;
            {
                std::unique_lock lock(lock_);
                const auto due = [this] { return stopping_ || !jobs_.empty(); };
                if (const auto next = reader->nextTry())
                    wake_.wait_until(lock, *next, due);
                else
                    wake_.wait(lock, due);
                if (stopping_)
                    return;
                if (!jobs_.empty()) {
                    job = std::move(jobs_.front());
                    jobs_.pop_front();
                }
            }
            const bool up = reader->ready();
            connected_.store(up);
            if (!job)
                continue;
            if (up) {
                job(*reader);
            } else {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [owner = owner_, work = std::move(job)] {
                        if (const auto self = owner.lock())
                            work(**self);
                    },
                    Qt::QueuedConnection);
            }
        }
    }

    std::weak_ptr<Accessibility*> owner_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Work> jobs_;
    bool stopping_ = false;
    std::atomic<bool> connected_{true};
    std::thread thread_; // last: starts once the rest is in place
};

AtSpiAccessibility::AtSpiAccessibility(AccessibilityAccess& access)
    : access_(access), d(std::make_shared<Impl>()), self_(std::make_shared<Accessibility*>(this))
{
    atspiowntree::startQtBridge();
}

AtSpiAccessibility::~AtSpiAccessibility() = default;

bool AtSpiAccessibility::readElsewhere(std::function<void(Accessibility&)> work)
{
    if (!work || !sessionBusAvailable())
        return false;
    if (!reader_)
        reader_ = std::make_unique<ReadThread>(screen::devicePixelRatio(), self_);
    // Without a connection of its own the walk is the caller's, as on a thread-less desktop.
    if (!reader_->connected())
        return false;
    reader_->post(std::move(work));
    return true;
}

std::optional<QString> AtSpiAccessibility::connectionProblem()
{
    if (!d->initialised || d->available)
        return std::nullopt;
    return d->lost ? QStringLiteral("the accessibility bus went away; fields are read again by a new process over the "
                                    "new bus")
                   : QStringLiteral("the accessibility bus is not reachable; fields are read once it appears");
}

void AtSpiAccessibility::whenReconnected(std::function<void()> handler)
{
    if (handler)
        d->reconnected.push_back(std::move(handler));
}

void AtSpiAccessibility::whenBusReplaced(std::function<void()> handler)
{
    if (!handler)
        return;
    d->replacedHandlers.push_back(std::move(handler));
    // Watched from now on, read over or not: this program's own windows are on the bus too.
    if (sessionBusAvailable())
        d->startWatching();
}

quint64 AtSpiAccessibility::messageCount()
{
    return messages;
}

AccessibilityElement AtSpiAccessibility::application(qint64 pid)
{
    if (pid <= 0 || pid == ownPid() || !d->ensure())
        return {};
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop)
        return {};
    GErrorSink err;
    prepareCall(desktop, kDefaultTimeout);
    const int apps = atspi_accessible_get_child_count(desktop, &err);
    AccessibilityElement found;
    for (int i = 0; i < apps && !err.failed() && !found; ++i) {
        GErrorSink e;
        prepareCall(desktop, kDefaultTimeout);
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, &e);
        if (!app)
            continue;
        if (pidOf(app) == pid)
            found = AtSpiNode::wrap(app, d);
        g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
}

std::unique_ptr<AccessibilityObserver> AtSpiAccessibility::createObserver(qint64 pid, AXNotificationHandler handler)
{
    if (pid <= 0 || pid == ownPid() || !d->ensure() || !handler)
        return nullptr;
    return std::make_unique<AtSpiObserver>(pid, std::move(handler), d);
}

void AtSpiAccessibility::followTextChanges(bool on)
{
    d->followText(on);
}

bool AtSpiAccessibility::isProcessTrusted()
{
    return d->ensure() && access_.isTrusted();
}

QProcessEnvironment AtSpiAccessibility::environmentOf(qint64 pid)
{
    QProcessEnvironment env;
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& entry : file.readAll().split('\0'))
            if (const qsizetype eq = entry.indexOf('='); eq > 0)
                env.insert(QString::fromLocal8Bit(entry.left(eq)), QString::fromLocal8Bit(entry.mid(eq + 1)));
    return env;
}

} // namespace tq

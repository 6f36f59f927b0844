#pragma once
// The system-wide field source: follows the active application, watches its focused
// element through the accessibility interface, reads the text around the caret, locates the
// caret on screen and inserts text.

#include "field/AXElement.h"
#include "field/FieldSource.h"
#include "field/RestartHint.h"
#include "field/TextInjecting.h"
#include "platform/system/Clock.h"
#include "platform/system/HeldKeyWait.h"
#include "platform/x11/ActiveApp.h"

#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tq {

class ScreenGeometry;

class AXFieldSource final : public QObject, public FieldSource {
    Q_OBJECT
public:
    enum class Change { app, focus, value };

    // One piece of visible static text near the field (frame in the screen space).
    struct TextRun {
        QString text;
        QRectF frame;
        AXElement element; // not compared
        friend bool operator==(const TextRun& a, const TextRun& b) { return a.text == b.text && a.frame == b.frame; }
    };

    struct Caret {
        std::optional<QRectF> rect;
        std::optional<double> lineStartX;
    };

    struct Estimate {
        QRectF caret;
        double lineStartX = 0;
        double fontSize = 0;
    };

    // What character boxes of no height tell: the top of the caret's row and, when the
    // caret's line lies on that one row, its width before the caret and the width of its
    // first `half` units (lines of 4 units or more).
    struct FlatLine {
        double top = 0;
        std::optional<double> width;
        qsizetype half = 0;
        std::optional<double> halfWidth;
    };

    // A font that lays a line out as the field shows it; no name for the general face.
    struct FittedFont {
        double size = 0;
        std::optional<QString> name;
    };

    // Layout candidate of a wrapped run: row from the top, caret x in the row, widest row.
    struct LayoutCandidate {
        int row = 0;
        double caretX = 0;
        double widest = 0;
    };

    // Messaging time-out of every element of a watched application.
    static constexpr double kMessagingTimeout = 0.25;
    // A read of LibreOffice holds the main thread no longer than a held key waits for its
    // decision, with room for what it does besides waiting: LibreOffice answers between the
    // steps of laying out a document, and for seconds after a long one opens every other
    // message waits a step (about 50 ms), so a last message may end a read up to ~65 ms late.
    static constexpr std::chrono::milliseconds kReadTime{80};
    // A read cut short is made again this much later, at most kCutReadsAgain times in a row
    // (about 3 s of a program laying out a long document).
    static constexpr int kCutReadAgainMs = 150;
    static constexpr int kCutReadsAgain = 20;
    // The waits of the attach retries, in milliseconds.
    static constexpr int kRetryDelays[] = {300, 700, 1500, 3000, 5000, 8000};
    static constexpr int kBeforeLimit = 3000;
    static constexpr int kAfterLimit = 500;
    // Qt's default document margin, which its plain text editor leaves out of its rows.
    static constexpr double kPlainTextMargin = 4;

    // `injector` may be set later; `screen` flips the accessibility rectangles.
    AXFieldSource(TextInjecting* injector, Accessibility& accessibility, ActiveApp& workspace, ScreenGeometry& screen,
                  Clock& clock, QObject* parent = nullptr);
    ~AXFieldSource() override;

    std::function<void(Change)> onChange;
    // The restart hint or the program without an accessibility tree changed.
    std::function<void()> onRestartHintChanged;

    void setInjector(TextInjecting* injector) { injector_ = injector; }
    // Follows activations and attaches to the frontmost application.
    void start();
    // Detaches, then attaches to the process (nothing for nullopt or a process that is gone).
    void attach(std::optional<qint64> pid);

    // FieldSource
    std::optional<FieldSnapshot> snapshot() override;
    void insert(const QString& text, InsertionMethod mode) override;
    void deleteBackward(int count) override;
    bool gaveWay() const override { return gaveWay_; }
    void setTextWanted(bool wanted) override;
    bool textWanted() const override { return textWanted_; }
    std::optional<QString> whyNoField() const override { return whyNoField_; }
    bool inserting() const override { return injector_ && injector_->pending(); }
    // Set while the last snapshot found a program built on Chromium sharing no text.
    const std::optional<RestartHint>& restartHint() const { return restartHint_; }
    // Set while the last snapshot found the attached program showing no accessibility tree:
    // its name.
    const std::optional<QString>& textlessApp() const { return textlessApp_; }

    // State, for the application model and tests.
    const std::optional<RunningApplication>& app() const { return app_; }
    const AXElement& appElement() const { return appElement_; }
    const AXElement& watched() const { return watched_; }
    bool hasObserver() const { return bool(observer_); }
    bool isRetrying() const { return retry_.isActive(); }
    std::optional<QString> focusDomain() const { return focusDomain_; }
    std::optional<QString> focusWindowTitle() const { return focusWindowTitle_; }
    const QSet<qint64>& webAccessibilityEnabled() const { return webAccessibilityEnabled_; }

    // Reading, pure over an element.
    struct TextRead {
        QString before;    // zero-width characters removed
        QString after;
        QString rawBefore; // as the field holds it: positions are counted in this one
        qint64 location = 0;
    };
    static std::optional<TextRead> readText(const AXElement& element, qint64 location, qint64 length);
    static QString removingZeroWidth(const QString& text);
    static bool containsRightToLeft(QStringView text);
    static std::optional<QString> siteHost(const AXElement& focused);
    static std::optional<QString> windowTitle(const AXElement& appElement);
    static bool isTextField(const AXElement& element, const QString& role);

    // Text markers.
    struct MarkerSelection {
        AXElement holder;
        AXTextMarkerRange selected;
        AXTextMarkerRange elementRange;
    };
    static std::optional<std::pair<AXElement, AXTextMarkerRange>> markerHolder(const AXElement& element);
    static std::optional<MarkerSelection> markerSelection(const AXElement& element);
    static std::optional<qint64> markerCaretPosition(const AXElement& element, const MarkerSelection& selection, const QString& before);

    // Caret location.
    static Caret caretRect(const AXElement& element, qint64 location, const QString& before);
    // The caret's character is a line break whose box (`empty`, beside the previous
    // character's `prev`) covers the row or more.
    static bool lineBreakSpansTheRow(const AXElement& element, qint64 location, const QRectF& empty, const QRectF& prev);
    static std::optional<QRectF> newLineProbe(const AXElement& element, qint64 location, const QString& before);
    static std::optional<QRectF> combineWithPreviousLine(std::optional<QRectF> empty, std::optional<QRectF> prevLine, std::optional<double> x);
    static Caret markerCaret(const AXElement& element, qint64 location, const QString& before);
    static std::optional<QRectF> markerBounds(const AXElement& holder, const AXTextMarkerRange& range, std::optional<QRectF> fieldFrame);
    static bool plausibleBox(const QRectF& box, std::optional<QRectF> reference);
    static std::optional<double> lineStartX(const AXElement& element, qint64 location, const QString& before, const QRectF& caret);
    static std::pair<std::optional<double>, std::optional<QString>> readFont(const AXElement& element, qint64 location);
    static std::optional<Estimate> estimateCaret(const QString& before, const QString& after, std::optional<double> fontSize,
                                                 const std::optional<QString>& fontName, const QRectF& fieldFrame,
                                                 const std::optional<FlatLine>& flat = std::nullopt);
    static std::optional<FlatLine> flatLine(const AXElement& element, qint64 location, const QString& before);
    static std::optional<FittedFont> fitFont(QStringView line, double width, qsizetype half, double halfWidth);
    static void logField(const QString& line);
    // A snapshot's lines are held, and written with `also` as one when they differ from the
    // lines written last.
    static void holdFieldLog();
    static void releaseFieldLog(const std::optional<QString>& also);
    static void resetFieldLog();

    // Caret from visible text runs.
    static Caret textRuns(const AXElement& holder, const AXTextMarker& end, const QString& before);
    static std::vector<TextRun> collectRuns(const AXElement& element, int depth = 0);
    static QRectF runCaret(const std::vector<TextRun>& runs, const QRectF& containerFrame, const QString& before,
                           const std::function<std::vector<qsizetype>(const TextRun&)>& rowStarts);
    static std::vector<qsizetype> markerLineProbe(const AXElement& holder, const AXTextMarker& end, const AXElement& runElement);
    static QRectF wrappedRowsCaret(const TextRun& run, int offset, const std::vector<qsizetype>& rowStarts, double leastWidth,
                                   double lineHeight);
    static std::vector<LayoutCandidate> fittingLayouts(double width, bool strict, const QString& text, qsizetype c, int rows,
                                                       const std::vector<qsizetype>& knownStarts);
    static std::optional<LayoutCandidate> layoutRows(double size, double width, const QString& text, qsizetype c,
                                                     std::vector<qsizetype>* lineStarts = nullptr, int* lineCount = nullptr);
    static double runsLeftEdge(const std::vector<TextRun>& runs, const QRectF& containerFrame);
    static QString runNote();
    static QString wrappedNote();

private:
    void detach();
    void refreshWatch();
    void enableWebAccessibility();
    void setRestartHint(std::optional<RestartHint> hint, std::optional<QString> textless);
    // Whether a restart could give the attached program an accessibility tree.
    bool restartMayHelp();
    void startRetry();
    void retryLook(qint64 pid, int index);
    void scheduleNextLook(qint64 pid, int index);
    void attachedLate(int index);
    void attachMissedActivation();
    std::optional<FieldSnapshot> readField(const heldkey::GiveWay& giveWay);
    // The field's frame: a LibreOffice paragraph's is its shape's or text frame's (the
    // paragraph is only as wide as its text).
    std::optional<QRectF> fieldFrame(const AXElement& element, const QString& role);
    bool isLibreOffice();
    void onNotification(const QString& notification);
    void report(Change change);
    // Logs a read that held the main thread longer than a held key waits for it.
    void noteSlowRead(const QElapsedTimer& took, const char* what) const;
    QString label() const;

    TextInjecting* injector_;
    Accessibility& accessibility_;
    ActiveApp& workspace_;
    ScreenGeometry& screen_;
    Clock& clock_;
    bool started_ = false;

    std::optional<RunningApplication> app_;
    AXElement appElement_;
    std::unique_ptr<AccessibilityObserver> observer_;
    AXElement watched_;
    std::optional<QString> focusDomain_;
    std::optional<AXElement> focusHolder_; // the parent of the focused element, for focusDomain_
    std::optional<QString> focusWindowTitle_;
    QSet<qint64> webAccessibilityEnabled_;
    std::optional<QString> whyNoField_;
    bool gaveWay_ = false;
    // LibreOffice reads cut short before they found the field, in a row: each is made again.
    int cutReads_ = 0;
    std::optional<RestartHint> restartHint_;
    std::optional<QString> textlessApp_;
    std::optional<std::pair<qint64, bool>> restartHelps_; // by process id
    Timer retry_;
    Timer readAgain_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    struct RememberedFont {
        QString fieldKey;
        double size = 0;
        std::optional<QString> name;
    };
    std::optional<RememberedFont> rememberedFont_;
    std::optional<std::pair<QString, bool>> textlessFocus_;    // by field key: holds no text
    std::optional<std::pair<qint64, bool>> libreOffice_;       // by process id
    std::optional<std::pair<QString, std::optional<AXElement>>> paragraphShape_; // by field key
    bool textWanted_ = true;
    bool caretAfterNoBreak_ = false; // a no-break space before the caret, by the last read or our last insertion
    // Our insertions not yet shown by a read (still on their way): the field's text before the
    // caret as they leave it, no-break spaces as plain ones, and where they start in it.
    struct Sent {
        QString fieldKey;
        QString to;
        qsizetype start = 0;
        // Whether `before`, read in `key`, is the text as it was or with only part of them.
        bool isOnItsWay(const QString& key, const QString& before) const
        {
            for (qsizetype shown = start; key == fieldKey && shown < to.size(); ++shown)
                if (QStringView(to).left(shown).endsWith(before))
                    return true;
            return false;
        }
    };
    std::optional<Sent> sent_;
    std::pair<QString, QString> lastRead_; // field key, text before the caret (shared, not copied)
};

} // namespace tq

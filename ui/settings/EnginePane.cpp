#include "ui/settings/EnginePane.h"

#include "engines/ProviderHub.h"
#include "engines/Replies.h"
#include "look/Palette.h"
#include "platform/language/NumberFormat.h"
#include "platform/language/Text.h"
#include "settings/Preferences.h"
#include "ui/design/Components.h"
#include "ui/design/Decoration.h"
#include "ui/design/Fonts.h"
#include "ui/design/Formatters.h"
#include "ui/design/SettingsRows.h"
#include "ui/design/Text.h"
#include "ui/download/ModelDownloadView.h"
#include "ui/settings/EngineTestText.h"
#include "ui/settings/SettingsStyle.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tq {

EnginePane::EnginePane(SettingsContext& context, QWidget* parent)
    : QWidget(parent), c_(context), shownEngine_(context.prefs.engine())
{
    Preferences& p = c_.prefs;
    PaneForm* form = fillWithForm(this);
    QWidget* page = form->widget();

    auto addRow = [&](FormSection* section, EngineKind kind, QWidget* parentWidget) {
        auto* row = new EngineChoiceRow(kind, c_.motion, parentWidget);
        rows_.append(row);
        connect(row, &QAbstractButton::clicked, this, [this, kind] { choose(kind); });
        if (section)
            section->addRow(row);
        return row;
    };

    // The on-device model keeps text local only where the system has one that answers.
    FormSection* onDevice = form->addSection(QString(), c_.hub.apple().currentStatus().isReady()
                                                            ? text("Both keep your text on this computer.")
                                                            : text("The %app model keeps your text on this computer."));
    addRow(onDevice, EngineKind::builtIn, page);
    addRow(onDevice, EngineKind::apple, page);
    download_ = new ModelDownloadView(c_.modelStore, c_.hub, c_.motion, false, page);
    onDevice->addRow(download_);

    FormSection* own = form->addSection(QString(), text("For people who already run Ollama, LM Studio or llama-server."));
    auto* servers = new QWidget(page);
    auto* serverRows = new QVBoxLayout(servers);
    serverRows->setContentsMargins(0, 0, 0, 0);
    serverRows->addWidget(addRow(nullptr, EngineKind::ollama, servers));
    serverRows->addWidget(addRow(nullptr, EngineKind::openAI, servers));
    advanced_ = new RowDisclosure(text("Use your own model"), servers, c_.motion, page);
    own->addRow(advanced_);

    servers_ = new ServerForms(c_, form, page, this);

    FormSection* suggestions = form->addSection(text("Suggestions"));
    auto* segments = new SegmentedControl(text("Length"), page);
    for (CompletionLength length : allCases<CompletionLength>()) {
        QAbstractButton* b = segments->addSegment(label(length));
        lengthButtons_.append(b);
        connect(b, &QAbstractButton::clicked, this, [&p, length] { p.setLength(length); });
    }
    suggestions->addRow(new SettingRow(text("Length"), QString(), segments, page));

    auto* creativityControl = new QWidget(page);
    auto* cRow = new QHBoxLayout(creativityControl);
    cRow->setContentsMargins(0, 0, 0, 0);
    cRow->setSpacing(8);
    cRow->addWidget(makeLabel(text("Focused"), fonts::Role::caption, palette::paperDim(), false, creativityControl));
    creativity_ = new SpokenSlider(creativityControl);
    creativity_->setRange(0, 1000);
    creativity_->setSingleStep(10); // 0.01 a key, 0.1 a page
    creativity_->setPageStep(100);
    creativity_->speak(0, 0.1, [](int v) { return percentText(v / 1000.0); });
    creativity_->setFixedWidth(130);
    creativity_->setAccessibleName(text("Creativity"));
    cRow->addWidget(creativity_);
    cRow->addWidget(makeLabel(text("Loose"), fonts::Role::caption, palette::paperDim(), false, creativityControl));
    suggestions->addRow(new SettingRow(text("Creativity"), text("Lower stays close to the obvious next words. Higher tries more."),
                                       creativityControl, page));
    connect(creativity_, &QSlider::valueChanged, this, [&p](int v) { p.setCreativity(v / 1000.0); });

    auto* delayControl = new QWidget(page);
    auto* dRow = new QHBoxLayout(delayControl);
    dRow->setContentsMargins(0, 0, 0, 0);
    dRow->setSpacing(8);
    delay_ = new SpokenSlider(delayControl);
    delay_->setRange(0, 40); // 0 … 800 ms in steps of 20
    delay_->setPageStep(1);
    delay_->speak(0, 20, [](int v) { return formatLatency(std::int64_t(v) * 20, Reading::heard); });
    delay_->setFixedWidth(150);
    delay_->setAccessibleName(text("Wait before suggesting"));
    dRow->addWidget(delay_);
    delayValue_ = makeLabel(QString(), fonts::Role::callout, palette::paperDim(), false, delayControl);
    delayValue_->setObjectName(QStringLiteral("waitValue"));
    delayValue_->setFont(fonts::tabularDigits(12));
    // 58 px, or the widest value in this language when wider, so that the row stays still while it slides.
    qreal widest = 58;
    for (int v = delay_->minimum(); v <= delay_->maximum(); ++v)
        widest = std::max(widest, QFontMetricsF(delayValue_->font()).horizontalAdvance(formatLatency(std::int64_t(v) * 20)));
    delayValue_->setFixedWidth(int(std::ceil(widest)));
    delayValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    markDecorative(delayValue_); // the slider says its value
    dRow->addWidget(delayValue_);
    suggestions->addRow(new SettingRow(text("Wait before suggesting"), text("How long you pause before %app starts."),
                                       delayControl, page));
    connect(delay_, &QSlider::valueChanged, this, [&p](int v) { p.setDelayMilliseconds(v * 20.0); });

    FormSection* tryIt = form->addSection();
    run_ = makeButton(text("Run"), false, c_.motion, page);
    run_->setAccessibleName(text("Run"));
    tryIt->addRow(new SettingRow(text("Try the engine"), text("Sends a sample sentence and shows what comes back."), run_, page));
    result_ = makeLabel(QString(), fonts::Role::callout, palette::paper(), true, page);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    result_->setObjectName(QStringLiteral("engineTestResult"));
    result_->hide();
    tryIt->addRow(result_);
    test_ = new EngineTest(c_.hub, p, c_.clock, this);
    connect(run_, &QAbstractButton::clicked, test_, &EngineTest::run);
    connect(test_, &EngineTest::runningChanged, this, [this](bool running) {
        run_->setText(running ? text("Running…") : text("Run"));
        run_->setAccessibleName(run_->text());
        run_->setEnabled(!running);
    });
    connect(test_, &EngineTest::finished, this, [this](const EngineTestReply& reply) {
        result_->setText(enginetest::resultText(reply));
        result_->setAccessibleName(enginetest::resultText(reply, Reading::heard));
        result_->setVisible(true);
    });

    connect(&p, &Preferences::changed, this, [this](const QString& key) {
        // A picker rebuilds its list only for its own model.
        if (key == QLatin1String("ollamaModel"))
            servers_->ollamaPicker()->refresh();
        else if (key == QLatin1String("serverModel"))
            servers_->serverPicker()->refresh();
        refresh();
    });
    connect(&c_.hub, &ProviderHub::statusChanged, this, &EnginePane::refreshStatus);
    refresh();
    for (EngineChoiceRow* row : rows_)
        refreshStatus(row->kind());

    // On appearing: the disclosure follows the engine once, and the engine is checked.
    advanced_->setExpanded(usesServer(p.engine()));
    c_.hub.refresh(p.engine());
}

EnginePane::~EnginePane()
{
    // A key typed but not yet left is kept; its write finishes without the pane.
    servers_->keyEditingFinished();
}

void EnginePane::choose(EngineKind kind)
{
    c_.prefs.setEngine(kind);
    refresh(); // a click on the chosen row keeps it marked
    result_->clear();
    result_->hide();
}

EngineChoiceRow* EnginePane::choiceRow(EngineKind kind) const
{
    for (EngineChoiceRow* row : rows_)
        if (row->kind() == kind)
            return row;
    return nullptr;
}

void EnginePane::refreshStatus(EngineKind kind)
{
    if (EngineChoiceRow* row = choiceRow(kind))
        row->setStatus(c_.hub.status(kind));
}

void EnginePane::refresh()
{
    Preferences& p = c_.prefs;
    const EngineKind engine = p.engine();
    for (EngineChoiceRow* row : rows_)
        row->setSelected(row->kind() == engine);
    download_->setVisible(engine == EngineKind::builtIn);
    servers_->refresh();
    for (int i = 0; i < lengthButtons_.size(); ++i) {
        QSignalBlocker b(lengthButtons_[i]);
        lengthButtons_[i]->setChecked(allCases<CompletionLength>()[std::size_t(i)] == p.length());
    }
    {
        QSignalBlocker b(creativity_);
        creativity_->setValue(int(std::lround(std::clamp(p.creativity(), 0.0, 1.0) * 1000)));
    }
    {
        QSignalBlocker b(delay_);
        delay_->setValue(int(std::lround(std::clamp(p.delayMilliseconds(), 0.0, 800.0) / 20)));
    }
    delayValue_->setText(formatLatency(std::int64_t(std::lround(p.delayMilliseconds()))));
    if (engine != shownEngine_) {
        shownEngine_ = engine;
        c_.hub.refresh(engine);
    }
}

} // namespace tq

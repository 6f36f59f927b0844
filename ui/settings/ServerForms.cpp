#include "ui/settings/ServerForms.h"

#include "engines/ProviderHub.h"
#include "look/Palette.h"
#include "platform/language/Chars.h"
#include "platform/language/Text.h"
#include "settings/Preferences.h"
#include "stores/ServerKey.h"
#include "ui/design/Components.h"
#include "ui/design/Decoration.h"
#include "ui/design/Fonts.h"
#include "ui/design/SettingsRows.h"
#include "ui/design/Symbols.h"
#include "ui/design/Text.h"
#include "ui/settings/RemoteWarning.h"
#include "ui/settings/SettingsContext.h"
#include "ui/settings/SettingsStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>

namespace tq {

namespace {
const QColor kOrange(0xff, 0x9f, 0x0a);

QLineEdit* makeField(const QString& name, const QString& prompt, QWidget* parent)
{
    auto* f = new QLineEdit(parent);
    f->setAccessibleName(name);
    f->setPlaceholderText(prompt);
    f->setMinimumWidth(260);
    return f;
}

// A warning under an address or the key: the drawn warning sign and the sentence, in one line
// holder that is hidden while there is nothing to say. Returns the sentence's label.
QLabel* makeWarning(QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* sign = new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), fonts::pixelSize(fonts::Role::callout), kOrange, line);
    markDecorative(sign);
    row->addWidget(sign, 0, Qt::AlignTop);
    QLabel* l = makeLabel(QString(), fonts::Role::callout, kOrange, true, line);
    row->addWidget(l, 1);
    line->setVisible(false);
    return l;
}

void showNote(QLabel* label, const QString& note)
{
    label->setText(note);
    label->parentWidget()->setVisible(!note.isEmpty());
}

void showWarning(QLabel* label, const QString& address)
{
    showNote(label, remoteWarningText(address));
}

void setTextKeepingCursor(QLineEdit* field, const QString& value)
{
    if (field->text() != value)
        field->setText(value);
}
} // namespace

ModelPicker::ModelPicker(ProviderHub& hub, Preferences& prefs, EngineKind kind, QWidget* parent)
    : QWidget(parent), hub_(hub), prefs_(prefs), kind_(kind)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(makeLabel(text("Model"), fonts::Role::body, palette::paper(), false, this));
    stack_ = new QStackedWidget(this);
    field_ = makeField(text("Model"), text("Model name"), stack_);
    field_->setMaxLength(int(Providers::kMaxModelName));
    box_ = new QComboBox(stack_);
    box_->setAccessibleName(text("Model"));
    box_->setCursor(Qt::PointingHandCursor);
    // Names come from the server: the box keeps its width and long ones are cut short.
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box_->setMinimumContentsLength(16);
    stack_->addWidget(field_);
    stack_->addWidget(box_);
    row->addWidget(stack_, 1);
    auto* reload = new QToolButton(this);
    reload->setIcon(QIcon(symbols::icon(QStringLiteral("arrow.clockwise"), palette::paperDim())));
    reload->setToolTip(text("Reload the model list"));
    reload->setAccessibleName(text("Reload the model list"));
    reload->setAutoRaise(true);
    reload->setCursor(Qt::PointingHandCursor);
    row->addWidget(reload);
    connect(reload, &QToolButton::clicked, this, &ModelPicker::reload);
    // Writes come from the user only: typing, or choosing in the list.
    connect(field_, &QLineEdit::textEdited, this, &ModelPicker::setSelection);
    connect(box_, &QComboBox::activated, this, [this](int i) {
        // "Choose a model" stands for no model: it asks for a choice and is never one.
        const QString name = box_->itemData(i).toString();
        if (name.isEmpty())
            return refresh();
        setSelection(name);
    });
    connect(&hub_, &ProviderHub::modelListChanged, this, [this](EngineKind k) {
        if (k == kind_)
            refresh();
    });
    refresh();
}

QString ModelPicker::selection() const
{
    return kind_ == EngineKind::ollama ? prefs_.ollamaModel() : prefs_.serverModel();
}

void ModelPicker::setSelection(const QString& name)
{
    if (kind_ == EngineKind::ollama)
        prefs_.setOllamaModel(name);
    else
        prefs_.setServerModel(name);
}

bool ModelPicker::showsList() const
{
    return stack_->currentWidget() == box_;
}

void ModelPicker::refresh()
{
    const QStringList list = hub_.modelList(kind_);
    const QString current = selection();
    if (list.isEmpty()) {
        stack_->setCurrentWidget(field_);
        setTextKeepingCursor(field_, current);
        return;
    }
    stack_->setCurrentWidget(box_);
    QSignalBlocker block(box_);
    box_->clear();
    // Names come from the server: long ones are cut short in the list, whole in the tooltip.
    const auto shown = [](const QString& name) {
        return chars::countAtLeast(name, 61) ? chars::first(name, 59).toString() + QStringLiteral("…") : name;
    };
    if (!list.contains(current)) {
        box_->addItem(current.isEmpty() ? text("Choose a model") : shown(current), current);
        if (current.isEmpty()) // "Choose a model" asks for a choice; it is none itself
            if (auto* items = qobject_cast<QStandardItemModel*>(box_->model()))
                items->item(0)->setEnabled(false);
    }
    for (const QString& name : list) {
        box_->addItem(shown(name), name);
        box_->setItemData(box_->count() - 1, name, Qt::ToolTipRole);
    }
    box_->setCurrentIndex(box_->findData(current));
}

void ModelPicker::reload()
{
    hub_.refresh(kind_);
}

ServerForms::ServerForms(SettingsContext& context, PaneForm* form, QWidget* page, QObject* parent)
    : QObject(parent), c_(context)
{
    Preferences& p = c_.prefs;
    ollama_ = form->addSection(text("Ollama"));
    ollamaURL_ = makeField(text("Address"), QStringLiteral("http://localhost:11434"), page);
    auto* ollamaRow = new SettingRow(text("Address"), QString(), ollamaURL_, page);
    ollamaRow->titleLabel()->setBuddy(ollamaURL_);
    ollama_->addRow(ollamaRow);
    ollamaPicker_ = new ModelPicker(c_.hub, p, EngineKind::ollama, page);
    ollama_->addRow(ollamaPicker_);
    ollamaWarning_ = makeWarning(page);
    ollama_->addRow(ollamaWarning_->parentWidget());
    connect(ollamaURL_, &QLineEdit::textEdited, this, [&p](const QString& t) { p.setOllamaURL(t); });

    server_ = form->addSection(text("Local server"));
    serverURL_ = makeField(text("Address"), QStringLiteral("http://localhost:1234/v1"), page);
    auto* serverRow = new SettingRow(text("Address"), QString(), serverURL_, page);
    serverRow->titleLabel()->setBuddy(serverURL_);
    server_->addRow(serverRow);
    serverPicker_ = new ModelPicker(c_.hub, p, EngineKind::openAI, page);
    server_->addRow(serverPicker_);
    apiKey_ = makeField(text("API key"), text("Only if your server asks for one"), page);
    apiKey_->setEchoMode(QLineEdit::Password);
    auto* keyRow = new SettingRow(text("API key"), QString(), apiKey_, page);
    keyRow->titleLabel()->setBuddy(apiKey_);
    server_->addRow(keyRow);
    keyNote_ = makeWarning(page);
    keyNote_->setObjectName(QStringLiteral("apiKeyNote"));
    server_->addRow(keyNote_->parentWidget());
    serverWarning_ = makeWarning(page);
    server_->addRow(serverWarning_->parentWidget());
    connect(serverURL_, &QLineEdit::textEdited, this, [&p](const QString& t) { p.setServerURL(t); });
    {
        // The key in memory: the one typed this run, else the stored one once the keychain has
        // handed it out (it fills in when it arrives, unless the user has typed). A key that
        // cannot be read leaves the field empty and is never deleted unless the user edits it.
        storedKey_ = c_.hub.serverAPIKey();
        apiKey_->setText(storedKey_);
        connect(&c_.hub.serverKey(), &ServerKey::keyChanged, this, [this] {
            if (!keyEdited_ && apiKey_->text() == storedKey_)
                apiKey_->setText(storedKey_ = c_.hub.serverAPIKey());
            refreshKeyNote();
        });
        c_.hub.serverKey().load(); // again, when it could not be read before
    }
    connect(apiKey_, &QLineEdit::textEdited, this, [this] {
        keyEdited_ = true;
        if (!keyRefusal_.isEmpty()) { // edited: the refusal has had its say
            keyRefusal_.clear();
            refreshKeyNote();
        }
    });
    connect(apiKey_, &QLineEdit::editingFinished, this, &ServerForms::keyEditingFinished);
    connect(&c_.hub.serverKey(), &ServerKey::stateChanged, this, &ServerForms::refreshKeyNote);
    refreshKeyNote();
}

void ServerForms::refresh()
{
    const Preferences& p = c_.prefs;
    ollama_->setVisible(p.engine() == EngineKind::ollama);
    server_->setVisible(p.engine() == EngineKind::openAI);
    setTextKeepingCursor(ollamaURL_, p.ollamaURL());
    setTextKeepingCursor(serverURL_, p.serverURL());
    showWarning(ollamaWarning_, p.ollamaURL());
    showWarning(serverWarning_, p.serverURL());
}

void ServerForms::keyEditingFinished()
{
    if (!keyEdited_)
        return; // filled, not typed: nothing to write
    keyEdited_ = false;
    const std::optional<QString> key = ServerKey::normalize(apiKey_->text());
    if (!key) {
        keyRefusal_ = ServerKey::refusal(apiKey_->text());
        showKeyNote(keyRefusal_);
        return;
    }
    if (*key != apiKey_->text())
        apiKey_->setText(*key);
    if (*key == storedKey_) {
        refreshKeyNote();
        return;
    }
    storedKey_ = *key;
    // The keychain may wait on an unlock prompt: the hub's key stores it in the background.
    c_.hub.serverKey().set(*key);
}

void ServerForms::showKeyNote(const QString& note)
{
    showNote(keyNote_, note);
}

void ServerForms::refreshKeyNote()
{
    // A refused key keeps its note until the user edits it, whatever the keyring says meanwhile.
    if (!keyRefusal_.isEmpty())
        return showKeyNote(keyRefusal_);
    const ServerKey& key = c_.hub.serverKey();
    if (const QString problem = key.problem(); !problem.isEmpty())
        return showKeyNote(problem);
    switch (key.state()) {
    case ServerKey::State::saving:
        return showKeyNote(text("Waiting for the keyring to store the key."));
    case ServerKey::State::sessionOnly:
        if (!key.typedKey().value_or(QString()).isEmpty())
            return showKeyNote(text("The keyring cannot keep this key, so it is used only until %app quits."));
        break;
    case ServerKey::State::untouched:
    case ServerKey::State::saved:
        break;
    }
    showKeyNote({});
}

} // namespace tq

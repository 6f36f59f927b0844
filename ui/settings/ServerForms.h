#pragma once
// The Engine pane's forms for the two server engines: Ollama's address and model, and a local
// server's address, model and API key, each shown while its engine is chosen.

#include "settings/Enums.h"

#include <QObject>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace tq {

class FormSection;
class PaneForm;
class Preferences;
class ProviderHub;
struct SettingsContext;

// The model name of a server engine: a list from the hub, or a free field when it has none.
class ModelPicker final : public QWidget {
    Q_OBJECT
public:
    ModelPicker(ProviderHub& hub, Preferences& prefs, EngineKind kind, QWidget* parent = nullptr);
    QComboBox* box() const { return box_; }
    QLineEdit* field() const { return field_; }
    bool showsList() const;
    void refresh();
    void reload();

private:
    QString selection() const;
    void setSelection(const QString& name);

    ProviderHub& hub_;
    Preferences& prefs_;
    EngineKind kind_;
    QStackedWidget* stack_;
    QComboBox* box_;
    QLineEdit* field_;
};

// Adds the two sections to `form`, on `page`, where it stands in the pane.
class ServerForms final : public QObject {
    Q_OBJECT
public:
    ServerForms(SettingsContext& context, PaneForm* form, QWidget* page, QObject* parent);

    // The sections, addresses and warnings as the preferences say.
    void refresh();
    // Writes a key the user typed and left; a refused one keeps its note until edited.
    void keyEditingFinished();

    FormSection* ollamaSection() const { return ollama_; }
    FormSection* serverSection() const { return server_; }
    QLineEdit* ollamaAddress() const { return ollamaURL_; }
    QLineEdit* serverAddress() const { return serverURL_; }
    ModelPicker* ollamaPicker() const { return ollamaPicker_; }
    ModelPicker* serverPicker() const { return serverPicker_; }
    QLabel* ollamaWarning() const { return ollamaWarning_; }
    QLabel* serverWarning() const { return serverWarning_; }
    QLineEdit* apiKeyField() const { return apiKey_; }
    QLabel* apiKeyNote() const { return keyNote_; }

private:
    void showKeyNote(const QString& note);
    void refreshKeyNote();

    SettingsContext& c_;
    FormSection* ollama_ = nullptr;
    FormSection* server_ = nullptr;
    QLineEdit* ollamaURL_ = nullptr;
    QLineEdit* serverURL_ = nullptr;
    ModelPicker* ollamaPicker_ = nullptr;
    ModelPicker* serverPicker_ = nullptr;
    QLabel* ollamaWarning_ = nullptr;
    QLabel* serverWarning_ = nullptr;
    QLineEdit* apiKey_ = nullptr;
    QLabel* keyNote_ = nullptr;
    QString storedKey_;      // what the keychain holds as far as this form knows
    bool keyEdited_ = false; // the user typed in the key field since the last write
    QString keyRefusal_;     // why the typed key was refused, until the user edits it
};

} // namespace tq

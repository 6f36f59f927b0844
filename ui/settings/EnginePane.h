#pragma once
// Engine: which of the four engines writes suggestions with each one's status, the built-in
// model's download card, the two server engines' addresses, models and key, the length,
// creativity and pause of suggestions, and "Try the engine".

#include "settings/Enums.h"
#include "ui/design/Components.h"
#include "ui/settings/EngineChoiceRow.h"
#include "ui/settings/ServerForms.h"
#include "ui/settings/SettingsContext.h"

#include <QAbstractButton>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSlider;

namespace tq {

class EngineTest;
class FormSection;
class RowDisclosure;

class EnginePane final : public QWidget {
    Q_OBJECT
public:
    explicit EnginePane(SettingsContext& context, QWidget* parent = nullptr);
    ~EnginePane() override;

    void choose(EngineKind kind);
    EngineChoiceRow* choiceRow(EngineKind kind) const;
    QWidget* downloadCard() const { return download_; }
    RowDisclosure* advanced() const { return advanced_; }
    FormSection* ollamaSection() const { return servers_->ollamaSection(); }
    FormSection* serverSection() const { return servers_->serverSection(); }
    QLineEdit* ollamaAddress() const { return servers_->ollamaAddress(); }
    QLineEdit* serverAddress() const { return servers_->serverAddress(); }
    ModelPicker* ollamaPicker() const { return servers_->ollamaPicker(); }
    ModelPicker* serverPicker() const { return servers_->serverPicker(); }
    QLabel* ollamaWarning() const { return servers_->ollamaWarning(); }
    QLabel* serverWarning() const { return servers_->serverWarning(); }
    QLineEdit* apiKeyField() const { return servers_->apiKeyField(); }
    QLabel* apiKeyNote() const { return servers_->apiKeyNote(); }
    QSlider* creativitySlider() const { return creativity_; }
    QSlider* delaySlider() const { return delay_; }
    QLabel* delayValue() const { return delayValue_; }
    QAbstractButton* runButton() const { return run_; }
    QLabel* testResult() const { return result_; }

private:
    void refresh();
    void refreshStatus(EngineKind kind);

    SettingsContext& c_;
    QList<EngineChoiceRow*> rows_;
    QWidget* download_ = nullptr;
    RowDisclosure* advanced_ = nullptr;
    ServerForms* servers_ = nullptr;
    QList<QAbstractButton*> lengthButtons_;
    SpokenSlider* creativity_ = nullptr;
    SpokenSlider* delay_ = nullptr;
    QLabel* delayValue_ = nullptr;
    QAbstractButton* run_ = nullptr;
    QLabel* result_ = nullptr;
    EngineTest* test_ = nullptr;
    EngineKind shownEngine_;
};

} // namespace tq

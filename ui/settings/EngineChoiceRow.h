#pragma once
// One selectable engine of the Engine pane: symbol, title, detail, status line and the mark.

#include "engines/CompletionProvider.h"
#include "settings/Enums.h"

#include <QAbstractButton>

#include <optional>

namespace tq {

class MotionContext;
class StatusLine;
class SymbolView;

class EngineChoiceRow final : public QAbstractButton {
    Q_OBJECT
public:
    EngineChoiceRow(EngineKind kind, MotionContext& motion, QWidget* parent = nullptr);
    EngineKind kind() const { return kind_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setStatus(const ProviderStatus& status);
    StatusLine* statusLine() const { return status_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A chosen one stays chosen when clicked again: no unchecking heard in between.
    void nextCheckState() override
    {
        if (!isChecked())
            setChecked(true);
    }

private:
    std::optional<ProviderStatus> shownStatus_;
    EngineKind kind_;
    bool selected_ = false;
    SymbolView* symbol_;
    SymbolView* mark_;
    StatusLine* status_;
};

} // namespace tq

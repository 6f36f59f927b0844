#pragma once
// One selectable engine of the Engine pane: symbol, title, detail, status line and the mark.

#include "engines/CompletionProvider.h"
#include "settings/Enums.h"
#include "ui/design/SettingsRows.h"

namespace tq {

class MotionContext;
class SymbolView;

class EngineChoiceRow final : public EngineChoiceButton {
    Q_OBJECT
public:
    EngineChoiceRow(EngineKind kind, MotionContext& motion, QWidget* parent = nullptr);
    EngineKind kind() const { return kind_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EngineKind kind_;
    bool selected_ = false;
    SymbolView* symbol_;
    SymbolView* mark_;
};

} // namespace tq

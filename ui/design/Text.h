#pragma once
// Labels on ink: a step of the type ladder and a colour that dims to 0.45 of itself when the
// label is disabled.

#include "ui/design/Fonts.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QTextOption>

#include <functional>
#include <optional>

class QTextLayout;

namespace tq {

QLabel* makeLabel(const QString& text, fonts::Role role, const QColor& colour, bool wrap = false,
                  QWidget* parent = nullptr);
// With a weight or face other than the role's own, or an exact size of the ladder; a size
// between two whole pixels (12.5) gives a HalfPixelLabel.
QLabel* makeLabel(const QString& text, const QFont& font, const QColor& colour, bool wrap = false,
                  QWidget* parent = nullptr);
// The text colour of a label, check box or radio button, dimmed when it is disabled.
void setLabelColour(QWidget* label, const QColor& colour);

// Wraps `text` into at most `maxLines` lines of `width`; the last line is elided, and so is a
// line of one word too long for the width (at its end, never cut at both sides). `cut` tells
// whether anything was elided.
QStringList wrapLines(const QString& text, const QFont& font, double width, int maxLines, bool* cut = nullptr);

// Whether a widget that draws its own text showed it cut (with "…") when it last painted, so
// that a look over every window can find texts that do not fit.
void setTextCut(QWidget* widget, bool cut);
bool textCut(const QWidget* widget);

// `words` with their middle left out: the first `head` and the last `tail`, joined by " … ".
QString wordsAround(const QStringList& words, qsizetype head, qsizetype tail);

// `whole` shortened until `fits` takes it by leaving out the middle of `part`, a piece of it (a
// list of names): whole words first, down to one, then letters as the reader sees them
// (graphemes). `whole` when it fits or `part` is not in it; the shortest try when nothing fits.
QString shortenPart(const QString& whole, const QString& part, const std::function<bool(const QString&)>& fits);

// A label cut to fit its width: one line elided by `mode`, or up to `maxLines` wrapped lines
// with the last one elided. The full text stays its tooltip-free accessible name.
class ElidedLabel final : public QLabel {
    Q_OBJECT
public:
    ElidedLabel(const QString& text, const QFont& font, const QColor& colour, Qt::TextElideMode mode, int maxLines = 1,
                QWidget* parent = nullptr);
    void setFullText(const QString& text);
    QString fullText() const { return full_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Over several lines its height follows the width it is given, also before it was ever shown.
    bool hasHeightForWidth() const override { return maxLines_ > 1; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    int linesAt(int width) const;
    QString full_;
    Qt::TextElideMode mode_;
    int maxLines_;
};

// A plain-text label set at a size between two whole pixels (12.5): Qt sets type in whole
// pixels only, so its text is laid out at twice the size and drawn at half scale. Wraps at
// words when word wrap is on; its height follows its width then.
class HalfPixelLabel final : public QLabel {
    Q_OBJECT
public:
    HalfPixelLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return wordWrap(); }
    int heightForWidth(int width) const override;
    // The text's width on one line, in pixels.
    double textWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays the text out `width` pixels wide (none: one line); its size in pixels.
    QSizeF layOut(QTextLayout& layout, std::optional<double> width,
                  QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere) const;
    QFont doubled_;
};

} // namespace tq

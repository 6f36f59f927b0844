#pragma once
// A place that text can be read from and inserted into: the focused field of another
// application, or the practice field.

#include "field/FieldSnapshot.h"
#include "settings/Enums.h"

#include <optional>

namespace tq {

class FieldSource {
public:
    virtual ~FieldSource() = default;
    // Reads the field now; nullopt when there is no usable field (see whyNoField()).
    virtual std::optional<FieldSnapshot> snapshot() = 0;
    // Puts the text at the caret, replacing the selection.
    virtual void insert(const QString& text, InsertionMethod mode) = 0;
    // Removes `count` characters before the caret, like as many Delete presses.
    virtual void deleteBackward(int count) = 0;
    // True when the last snapshot gave way to a held key that waited for it: its nullopt then
    // tells nothing of the field.
    virtual bool gaveWay() const { return false; }
    // One line saying why the last snapshot found no usable field; nullopt when none.
    virtual std::optional<QString> whyNoField() const { return std::nullopt; }
    // Off: reads say only which program is in front and which field has the focus (its key,
    // role and whether it is secure), without text, caret or font, and changes of its text are
    // not followed. For as long as suggestions are held back before the text counts.
    virtual void setTextWanted(bool wanted) { (void)wanted; }
    virtual bool textWanted() const { return true; }
    // True while an insertion may not have reached the field's program yet (a paste it has
    // not fetched).
    virtual bool inserting() const { return false; }
};

} // namespace tq

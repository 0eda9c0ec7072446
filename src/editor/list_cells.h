// How a list view shows its rows to the user. A row keeps its cells in the form the pages read
// and scene files store: a sender number, "True", "NULL", a colour as a signed 32-bit number.
// A list view shows the same cells as words instead: the sender's name, "有", an empty cell, a
// colour swatch. Each page names its list views that need it in one table (its module's
// `listViews`); what the user sees never flows back into the rows.
#pragma once

#include "core/form.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvora::editor {

struct ListCell {
    QString text;
    std::optional<std::uint32_t> swatch; // ARGB: the cell shows a square of this colour
};

struct ListView {
    const QString* control = nullptr; // the list view's name
    // A control whose text the cells show (the other side's name): the rows are shown again
    // when it changes. Null when the cells show nothing but themselves.
    const QString* nameSource = nullptr;
    // The cells as the user reads them, from the row's stored cells (as many as the row has).
    std::vector<ListCell> (*present)(const core::Form& form, const QStringList& cells) = nullptr;
};

// The cells unchanged, as text.
std::vector<ListCell> plainCells(const QStringList& cells);

// The words the pages share.
// A yes/no flag: "True" → "有", "False" → "无", anything else as it is.
QString flagWord(const QString& cell);
// A second text that may be missing: "NULL" or "Null" → empty.
QString optionalText(const QString& cell);
// A colour stored as a (signed) 32-bit ARGB number: its swatch and "#RRGGBB"; a cell that is no
// number stays as it is, without a swatch.
ListCell colourCell(const QString& cell);
// A two-sided chat's sender: "1" is the phone's owner ("我"), "2" the other side, named by
// `otherName` ("对方" while it is empty). Entries without a side (notices, times) show no sender.
QString sideName(const QString& cell, const QString& otherName, bool hasSide);

} // namespace kelvora::editor

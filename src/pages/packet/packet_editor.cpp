// What the editors of the red-packet and call pages share.
#include "pages/packet/packet_editor.h"

namespace kelvora::pages::packet {

void declareTexts(core::Form& form, std::initializer_list<std::pair<QString, QString>> texts)
{
    for (const auto& [name, text] : texts) {
        if (!form.contains(name))
            form.setText(name, text);
    }
}

void appendListRow(core::Form& form, const QString& list, const QStringList& columns)
{
    QStringList rows = form.items(list);
    rows.append(columns.join(QLatin1Char('\t')));
    form.setItems(list, rows);
    form.setSelectedIndex(list, static_cast<int>(rows.size()) - 1);
}

void removeListRow(core::Form& form, const QString& list, int row)
{
    QStringList rows = form.items(list);
    if (row >= 0 && row < rows.size())
        rows.removeAt(row);
    form.setItems(list, rows);
    form.setSelectedIndex(list, -1);
}

int selectedListRow(const core::Form& form, const QString& list, int count)
{
    const int row = form.selectedIndex(list);
    return row >= 0 && row < count ? row : -1;
}

} // namespace kelvora::pages::packet

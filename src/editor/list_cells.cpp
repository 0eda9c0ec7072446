// The words a list view shows for stored cells.
#include "editor/list_cells.h"

namespace kelvora::editor {

std::vector<ListCell> plainCells(const QStringList& cells)
{
    std::vector<ListCell> shown;
    shown.reserve(cells.size());
    // One output cell per stored cell, in order, none with a swatch.
    for (const QString& cell : cells)
        shown.push_back({cell, std::nullopt});
    return shown;
}

QString flagWord(const QString& cell)
{
    // Compared without case, so "true" and "TRUE" also become "有".
    if (cell.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("有");
    if (cell.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("无");
    return cell;
}

QString optionalText(const QString& cell)
{
    return cell.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0 ? QString() : cell;
}

ListCell colourCell(const QString& cell)
{
    bool isNumber = false;
    const qlonglong value = cell.trimmed().toLongLong(&isNumber);
    // Signed as the list view has always stored it, or unsigned as a colour is usually written.
    if (!isNumber || value < INT32_MIN || value > UINT32_MAX)
        return {cell, std::nullopt};
    // A negative value wraps to its unsigned bits: -16777216 becomes 0xFF000000, shown as
    // "#000000" with that swatch. The mask drops alpha only from the text.
    const auto argb = static_cast<std::uint32_t>(value);
    return {QStringLiteral("#%1").arg(argb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper(), argb};
}

QString sideName(const QString& cell, const QString& otherName, bool hasSide)
{
    if (!hasSide)
        return {};
    // Only the exact texts "1" and "2" are sides; any other cell is shown as stored.
    if (cell == QLatin1String("1"))
        return QStringLiteral("我");
    if (cell == QLatin1String("2"))
        return otherName.trimmed().isEmpty() ? QStringLiteral("对方") : otherName;
    return cell;
}

} // namespace kelvora::editor

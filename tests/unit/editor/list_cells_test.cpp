// The words list views show for stored cells.
#include "editor/list_cells.h"

#include <gtest/gtest.h>

namespace kelvora::editor {

// flagWord turns the stored "True" and "false" into the words for present and absent and passes
// any other text through; optionalText shows both "NULL" and "Null" as empty. sideName maps side
// "1" to the own-side word and "2" to the given name. It falls back to a fixed word when that name
// is blank, and gives an empty text when its third argument is false.
TEST(ListCells, StoredCellsReadAsWordsNamesAndColours)
{
    EXPECT_EQ(flagWord(QStringLiteral("True")), QStringLiteral("有"));
    EXPECT_EQ(flagWord(QStringLiteral("false")), QStringLiteral("无"));
    EXPECT_EQ(flagWord(QStringLiteral("图标")), QStringLiteral("图标"));
    EXPECT_EQ(optionalText(QStringLiteral("NULL")), QString());
    EXPECT_EQ(optionalText(QStringLiteral("Null")), QString());
    EXPECT_EQ(optionalText(QStringLiteral("已拆")), QStringLiteral("已拆"));

    EXPECT_EQ(sideName(QStringLiteral("1"), QStringLiteral("Liora"), true), QStringLiteral("我"));
    EXPECT_EQ(sideName(QStringLiteral("2"), QStringLiteral("Liora"), true), QStringLiteral("Liora"));
    EXPECT_EQ(sideName(QStringLiteral("2"), QStringLiteral("  "), true), QStringLiteral("对方"));
    EXPECT_EQ(sideName(QStringLiteral("1"), QStringLiteral("Liora"), false), QString());
}

// -17776307 and 4277190989 are the same 32 bits read signed and unsigned, so both give swatch
// 0xFEF0C14D; the text drops the top byte to show #F0C14D. Non-numbers and values past 32 bits
// keep their text and get no swatch.
TEST(ListCells, AColourNumberShowsItsSwatchSignedOrNot)
{
    struct Case {
        const char* cell;
        const char* text;
        std::optional<std::uint32_t> swatch;
    };
    const Case cases[] = {
        {"-17776307", "#F0C14D", 0xFEF0C14Du}, // as the list view stores it: signed
        {"4277190989", "#F0C14D", 0xFEF0C14Du},
        {"0", "#000000", 0u},
        {"abc", "abc", std::nullopt},
        {"99999999999", "99999999999", std::nullopt}, // past 32 bits
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const ListCell cell = colourCell(QString::fromLatin1(c.cell));
        EXPECT_EQ(cell.text, QString::fromLatin1(c.text)) << c.cell;
        EXPECT_EQ(cell.swatch, c.swatch) << c.cell;
    }
}

} // namespace kelvora::editor

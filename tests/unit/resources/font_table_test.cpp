// FontTable: the carried faces fill their slots from bytes; the title slot never stays empty.
#include "resources/data_paths.h"
#include "resources/font_collection.h"
#include "resources/font_table.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kelvora::resources {
namespace {

QString fontsDir()
{
    return dataDirectory() + QStringLiteral("/fonts");
}

TEST(FontTable, CarriedFacesFillTheirSlots)
{
    FontTable table;
    QString error;
    ASSERT_TRUE(table.loadCarriedFonts(fontsDir(), &error)) << error.toStdString();

    struct Case {
        int slot;
        const char* family; // nullptr: empty slot
    };
    const Case cases[] = {
        {1, "Noto Sans CJK SC"}, {2, "Roboto"}, {3, nullptr},
        {4, "Liberation Sans"},  {0, nullptr},  {6, nullptr},
    };
    for (const Case& c : cases) {
        const FontFamily* family = table.family(c.slot);
        if (!c.family) {
            EXPECT_EQ(family, nullptr) << "slot " << c.slot;
            continue;
        }
        ASSERT_NE(family, nullptr) << "slot " << c.slot;
        EXPECT_EQ(family->regular->familyName(), QString::fromLatin1(c.family)) << "slot " << c.slot;
    }
    // No machine here has the title family installed: slot 5 takes the slot-1 face instead
    // of leaving every title blank.
    ASSERT_NE(table.family(5), nullptr);
    EXPECT_EQ(table.family(5)->regular, table.family(1)->regular);
    EXPECT_NE(table.family(1)->bold, nullptr);
}

TEST(FontTable, CollectionFaceIsPickedByFamilyNotPosition)
{
    // Face 0 of the CJK collection is the Japanese one; the pages want the Chinese one.
    QFile file(QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(collectionFaceCount(bytes), 2);
    auto first = FontFace::fromBytes(extractCollectionFace(bytes, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->familyName(), QStringLiteral("Noto Sans CJK SC"));
    // The name table alone tells each face's family, and agrees with the loaded face.
    EXPECT_EQ(collectionFaceFamily(bytes, 0), first->familyName());
    int chinese = -1;
    for (int i = 0; i < collectionFaceCount(bytes); ++i)
        if (collectionFaceFamily(bytes, i) == QStringLiteral("Noto Sans CJK SC"))
            chinese = i;
    ASSERT_GE(chinese, 0);
    EXPECT_EQ(FontFace::fromBytes(extractCollectionFace(bytes, chinese))->familyName(),
              QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(extractCollectionFace(bytes, collectionFaceCount(bytes)), QByteArray());
    EXPECT_EQ(extractCollectionFace(QByteArray("ttcf\0\0\0\0\xff\xff\xff\xff", 12), 3), QByteArray());
    EXPECT_EQ(FontFace::fromBytes(QByteArray("not a font")), nullptr);
}

} // namespace
} // namespace kelvora::resources

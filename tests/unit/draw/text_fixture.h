// Shared by the text tests: the carried fonts, loaded once per test program.
#pragma once

#include "draw/font.h"
#include "resources/data_paths.h"
#include "resources/font_table.h"

#include <gtest/gtest.h>

namespace kelvora::draw::test {

inline const resources::FontTable& carriedFonts()
{
    static const resources::FontTable table = [] {
        resources::FontTable t;
        QString error;
        const bool loaded = t.loadCarriedFonts(resources::dataDirectory() + QStringLiteral("/fonts"), &error);
        EXPECT_TRUE(loaded) << error.toStdString();
        return t;
    }();
    return table;
}

inline Font textFont(qreal em, int slot = 1, FontStyle style = FontStyle::Regular)
{
    return makeFont(carriedFonts(), slot, em, style);
}

// The smallest rectangle holding every pixel with alpha above `threshold`; null when none.
inline QRect inkBounds(const QImage& image, int threshold = 0)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > threshold)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace kelvora::draw::test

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

} // namespace kelvora::draw::test

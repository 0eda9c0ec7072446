// Pieces both status-bar styles draw the same way: the clock, texts, pictures and the battery
// fill. Internal to the status bar.
#pragma once

#include "draw/font.h"
#include "draw/graphics.h"
#include "screen/bars.h"
#include "screen/page_context.h"

#include <QImage>
#include <QString>

namespace kelvora::screen::status_bar {

// Opaque white or black (alpha 254), the colour of every text of the bar.
draw::Argb textColour(StatusBarVariant variant);

// The centred bold clock at y = 7 across the layer's width.
void drawClock(draw::Graphics& graphics, const PageContext& context, draw::Argb colour);

// The carrier's and the percentage's fonts.
draw::Font carrierFont(const PageContext& context);
draw::Font percentFont(const PageContext& context);

// The percentage text: the level and "%".
QString percentText(int batteryLevel);

// A text drawn with no limits and the default format at (x, y).
void drawFreeText(draw::Graphics& graphics, const QString& text, const draw::Font& font, draw::Argb colour,
                  float x, float y);

// The width of a text measured without limits.
float measuredWidth(const QString& text, const draw::Font& font);

// A picture at its own size with its top-left corner at (x, y).
void drawPictureAt(draw::Graphics& graphics, const QImage& picture, float x, float y);

// The activity indicator turned by 45° times a random 1..8, at (x, y).
void drawActivity(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant, float x,
                  float y);

// The fill picture chosen by level and charge mode, stretched between its 2-px caps to
// batteryFillWidth at (x, y), 15 px high.
void drawBatteryFill(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant, float x,
                     float y);

// The five status icons from right to left as the styles order them: bluetooth, alarm,
// navigation, lock, do-not-disturb.
inline constexpr const char* kBluetoothIcon = "state_1.png";
inline constexpr const char* kAlarmIcon = "state_2.png";
inline constexpr const char* kNavigationIcon = "state_3.png";
inline constexpr const char* kLockIcon = "state_4.png";
inline constexpr const char* kDoNotDisturbIcon = "state_6.png";
inline constexpr int kFadedIconAlpha = 130; // bluetooth and do-not-disturb are drawn faded

// Whether the bolt is shown: charge modes 1 and 3.
inline bool showsBolt(int chargeMode)
{
    return chargeMode == 1 || chargeMode == 3;
}

} // namespace kelvora::screen::status_bar

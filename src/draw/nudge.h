// Nudges of the world transform by table: the status bar and title bars step their drawing
// position by these keyed amounts.
#pragma once

#include <optional>
#include <string_view>

namespace kelvora::draw {

class Graphics;

// Lines of key=axis=expression. An expression is a number, or two numbers joined by + or -,
// where "$1" stands for the value passed with the key.
inline constexpr std::string_view kNudgeTable = "1=x=5\n"
                                                "2=x=14\n"
                                                "3=x=9\n"
                                                "4=x=$1+8\n"
                                                "5=x=$1+5\n"
                                                "6=x=$1-10\n"
                                                "7=x=-5\n"
                                                "20=y=62\n"
                                                "21=y=0\n"
                                                "22=y=-25\n"
                                                "23=y=55\n"
                                                "24=y=9\n"
                                                "25=y=59\n"
                                                "26=y=55\n"
                                                "27=y=55";

struct Nudge {
    bool alongX = true;
    int amount = 0; // whole pixels, truncated toward zero
    bool operator==(const Nudge&) const = default;
};

// The step of `key` in `table`, with `value` put in for "$1". Nullopt for a key the table
// does not hold (a key is matched as a whole line start, so key 0 does not find "20=").
std::optional<Nudge> nudgeFor(int key, std::optional<int> value = std::nullopt,
                              std::string_view table = kNudgeTable);

// Translates the graphics' world transform (prepended) by the step of `key`. A key not in the
// table, or a step of 0, changes nothing.
void nudgeTransform(Graphics& graphics, int key, std::optional<int> value = std::nullopt);

} // namespace kelvora::draw

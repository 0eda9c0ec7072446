// The nudge table's lookup and its two-operand expression evaluator.
#include "draw/nudge.h"

#include "draw/graphics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvora::draw {

namespace {

// The number at the start of `text` (sign, digits, optional fraction); 0 when there is none,
// as for an unreplaced "$1".
double leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    double sign = 1.0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        sign = text[i] == '-' ? -1.0 : 1.0;
        ++i;
    }
    double number = 0.0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = number * 10.0 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10.0)
            number += (text[i] - '0') * scale;
    }
    return sign * number;
}

// "a+b", "a-b" or a lone number. A sign in the first place belongs to the first number, so
// a negative value put in for "$1" still subtracts correctly ("-20-10" is -30).
double evaluate(std::string_view expression)
{
    std::size_t op = expression.find('+', 1);
    if (op == std::string_view::npos)
        op = expression.find('-', 1);
    if (expression.empty() || op == std::string_view::npos)
        return leadingNumber(expression);
    const double first = leadingNumber(expression.substr(0, op));
    const double second = leadingNumber(expression.substr(op + 1));
    return expression[op] == '+' ? first + second : first - second;
}

} // namespace

std::optional<Nudge> nudgeFor(int key, std::optional<int> value, std::string_view table)
{
    const std::string wanted = std::to_string(key) + "=";
    std::size_t start = 0;
    while (start <= table.size()) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos)
            end = table.size();
        const std::string_view line = table.substr(start, end - start);
        start = end + 1;
        if (line.size() <= wanted.size() || line.substr(0, wanted.size()) != wanted)
            continue;
        const std::string_view rest = line.substr(wanted.size());
        const std::size_t eq = rest.find('=');
        const bool alongX = rest.substr(0, eq) == "x";
        std::string expression(eq == std::string_view::npos ? std::string_view() : rest.substr(eq + 1));
        if (value) {
            const std::string replacement = std::to_string(*value);
            for (std::size_t at = expression.find("$1"); at != std::string::npos;
                 at = expression.find("$1", at + replacement.size()))
                expression.replace(at, 2, replacement);
        }
        const double amount = std::trunc(evaluate(expression));
        constexpr double kLimit = 1 << 24; // far beyond any layer, and safe to convert
        return Nudge{alongX, static_cast<int>(std::clamp(amount, -kLimit, kLimit))};
    }
    return std::nullopt;
}

void nudgeTransform(Graphics& graphics, int key, std::optional<int> value)
{
    const std::optional<Nudge> nudge = nudgeFor(key, value);
    if (!nudge || nudge->amount == 0)
        return;
    if (nudge->alongX)
        graphics.translate(nudge->amount, 0);
    else
        graphics.translate(0, nudge->amount);
}

} // namespace kelvora::draw

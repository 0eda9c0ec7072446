// A recursive-descent reader for + - * / ( ), numbers, W and H.
#include "expression.h"

#include <QString>
#include <cctype>

namespace kelvora::assets {

namespace {

// Each grammar level (sum, product, factor) returns nullopt on failure, and every caller passes
// that nullopt upward, so one bad token anywhere fails the whole expression. The text is converted
// to Latin-1 so that positions index single bytes.
class Parser {
public:
    Parser(const QString& text, double width, double height) : text_(text.toLatin1()), w_(width), h_(height)
    {
    }

    // The whole text must be used up. For "2W", factor reads 2, no operator follows, and the stray
    // W leaves pos_ short of the end, so the result is nullopt. For "(H-43)/2+43" with H = 100 the
    // result is 57 / 2 + 43 = 71.5.
    std::optional<double> parse()
    {
        const std::optional<double> value = sum();
        skipSpaces();
        if (!value || pos_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    void skipSpaces()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    // Spaces before the character are skipped, and the position moves on only when the character
    // matches, so a failed take leaves the next alternative free to try.
    bool take(char c)
    {
        skipSpaces();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // The loop folds terms from the left, so "W-72-8" is read as (W-72)-8.
    std::optional<double> sum()
    {
        std::optional<double> value = product();
        while (value) {
            if (take('+')) {
                const auto rhs = product();
                value = rhs ? std::optional(*value + *rhs) : std::nullopt;
            } else if (take('-')) {
                const auto rhs = product();
                value = rhs ? std::optional(*value - *rhs) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> product()
    {
        std::optional<double> value = factor();
        while (value) {
            if (take('*')) {
                const auto rhs = factor();
                value = rhs ? std::optional(*value * *rhs) : std::nullopt;
            } else if (take('/')) {
                const auto rhs = factor();
                // A zero divisor gives nullopt rather than an infinity, so "W/0" fails like a
                // syntax error.
                value = rhs && *rhs != 0 ? std::optional(*value / *rhs) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    // Unary minus recurses, so "--W" is W. Only the uppercase letters W and H are read as the
    // piece's sizes.
    std::optional<double> factor()
    {
        if (take('-')) {
            const auto value = factor();
            return value ? std::optional(-*value) : std::nullopt;
        }
        if (take('(')) {
            const auto value = sum();
            return value && take(')') ? value : std::nullopt;
        }
        if (take('W'))
            return w_;
        if (take('H'))
            return h_;
        skipSpaces();
        const qsizetype start = pos_;
        while (pos_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.'))
            ++pos_;
        bool ok = false;
        const double number = text_.mid(start, pos_ - start).toDouble(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }

    QByteArray text_;
    qsizetype pos_ = 0;
    double w_;
    double h_;
};

} // namespace

// JSON numbers come back as they are and strings are parsed; any other JSON type (bool, null,
// array, object) gives nullopt.
std::optional<double> evaluateCoordinate(const QJsonValue& value, double width, double height)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString())
        return Parser(value.toString(), width, height).parse();
    return std::nullopt;
}

} // namespace kelvora::assets

// The home page's bridge.
#include "app/home_bridge.h"

#include <limits>

namespace kelvora::app {

int leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    // One sign is allowed, after leading spaces; "  -12x" gives -12.
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        // The check runs after each digit, so the 64-bit sum can never overflow; "2147483648" and
        // "-2147483648" both give 0.
        if (value > std::numeric_limits<int>::max())
            return 0; // out of range: no page
    }
    return static_cast<int>(negative ? -value : value);
}

void HomeBridge::exit()
{
    Q_EMIT exitRequested();
}

void HomeBridge::switchFunction(const QString& page)
{
    // Text with no leading digits asks for page 0.
    Q_EMIT pageChosen(leadingNumber(page));
}

QString HomeBridge::getconfig(const QString&)
{
    return {};
}

bool HomeBridge::Agreement()
{
    return true;
}

} // namespace kelvora::app

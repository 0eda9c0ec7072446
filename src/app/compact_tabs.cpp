// Compact tab bars.
#include "app/compact_tabs.h"

#include <QProxyStyle>
#include <QTabBar>

namespace kelvora::app {

namespace {

// The application's style, with half its room beside a tab's title.
class CompactTabStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? value / 2 : value;
    }
};

} // namespace

void compactTabBars(QWidget* root)
{
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        // Unparented, QProxyStyle follows the application's style; the bar owns it.
        auto* style = new CompactTabStyle;
        style->setParent(bar);
        bar->setStyle(style);
    }
}

} // namespace kelvora::app

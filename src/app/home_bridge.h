// The home page's JavaScript bridge, published to the page through QWebChannel as the object
// "kelvora": exit, switchFunction, getconfig and Agreement.
#pragma once

#include <QObject>
#include <QString>

namespace kelvora::app {

// The leading whole number of a text, as the C library reads one ("12abc" → 12, "x" → 0).
int leadingNumber(const QString& text);

class HomeBridge : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Ends the program at once, without asking.
    Q_INVOKABLE void exit();
    // Chooses the screen whose page type the text names.
    Q_INVOKABLE void switchFunction(const QString& page);
    // Nothing; kept because the page may call it.
    Q_INVOKABLE QString getconfig(const QString& key);
    // Always true.
    Q_INVOKABLE bool Agreement();

Q_SIGNALS:
    void exitRequested();
    void pageChosen(int pageType);
};

} // namespace kelvora::app

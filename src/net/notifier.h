// How the network start-up talks to the user: status line, message boxes and opening a link,
// all injected so that the start-up window and the tests can plug in.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace kelvora::net {

// Replaces the status line of the start-up window. Called on the thread that runs the
// network start-up (the start-up worker); the receiver hands it to its own window thread.
using StatusCallback = std::function<void(const QString& text)>;

// Opens an address in the user's browser; returns whether it was handed over. Called only
// for http and https addresses.
using LinkOpener = std::function<bool(const QUrl& link)>;

enum class NoticeIcon { Warning, Error };

struct Notice {
    NoticeIcon icon = NoticeIcon::Warning;
    QString caption;
    QString text;
    bool operator==(const Notice&) const = default;
};

class Notifier {
public:
    virtual ~Notifier() = default;
    // The start-up status line (see StatusCallback).
    virtual void setStatus(const QString& text) = 0;
    // A message box; returns once the user has closed it.
    virtual void showNotice(const Notice& notice) = 0;
};

// What the start-up does after a network step.
enum class StartupDecision {
    Continue,
    Exit, // the notice has been shown; the caller ends the program with code 0
};

} // namespace kelvora::net

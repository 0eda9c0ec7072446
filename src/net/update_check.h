// The update check at start-up: reads the published configuration (pairs written as
// config{key=>value}) and lets start-up go on only when the published version is the
// program's own.
#pragma once

#include "net/network_settings.h"
#include "net/notifier.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace kelvora::net {

// Caption of every message box of the network start-up.
QString noticeCaption();

// The notices of the update check (plain constants: enciphering texts shown to every user
// would hide nothing).
QString noPairsNoticeText();
QString malformedPairNoticeText();
// The update notice, its template's placeholders filled with "\r\n", `link` and "\r\n".
QString updateNoticeText(const QString& link);

struct UpdateVerdict {
    enum class Outcome {
        UpToDate,        // go on
        NoPairs,         // nothing readable: the configuration was missing, empty or without pairs
        MalformedPair,   // a pair without key and value
        UpdateAvailable, // a "link" pair met while the published version differed
    };
    Outcome outcome = Outcome::NoPairs;
    QString version; // the last "version" value read (lower case)
    QString date;    // read and not used
    QString link;    // the link that asks for the update, as published
};

// Judges a configuration text. Every config{key=>value} is read in order, in any letter case
// (both parts as short as possible, so a pair ends at the first "}" after "=>"). Keys and
// versions are compared without regard to case; the link keeps its case. "version" and
// "date" are remembered; the first "link" met while the remembered version differs from
// `ownVersion` (also when no version came before it) asks for the update. Without a "link"
// pair the configuration never asks for one.
UpdateVerdict evaluateUpdateConfiguration(const QString& text, const QString& ownVersion);

// The address to hand to the browser: only a well-formed http or https address with a host.
// Anything else (file:, javascript:, a bare command or path) gives nullopt, so a downloaded
// text can never make the program open a local file or run something.
std::optional<QUrl> openableLink(const QString& link);

// Runs the check: fetches settings.updateAddress (one GET of the whole body; a failed fetch
// counts as an empty text), judges it and, unless it is up to date, shows the notice
// (caption "Kelvora", warning icon) and returns Exit. For an update the link is opened after
// the notice when openableLink() accepts it; a refused link is not opened and the program
// still ends.
StartupDecision checkForUpdate(const NetworkSettings& settings, Notifier& notifier,
                               const LinkOpener& openLink);

} // namespace kelvora::net

// The network part of start-up, as the start-up worker runs it: update check, page-archive
// download and loading of the page archive.
#pragma once

#include "net/network_settings.h"
#include "net/notifier.h"
#include "resources/resource_archive.h"

#include <QString>

namespace kelvora::net {

// Where users send error reports; part of the fatal start-up messages.
QString contactAddress();
// "获取rdb失败！请联系管理员" followed by the contact details.
QString archiveDownloadErrorText();
// "创建基础资源错误\r\n\r\n请把错误详细信息发送到" followed by the contact address; also the
// message for an empty carried UI archive.
QString resourceErrorText();

// The status shown while the update check runs.
QString updateCheckStatus();

struct StartupNetworkResult {
    StartupDecision decision = StartupDecision::Exit;
    resources::ResourceArchive pageArchive; // holds at least one entry when decision is Continue
};

// Runs start-up steps 6 to 8 on the calling (worker) thread: waits settings.startDelayMs,
// shows "检查更新" and runs checkForUpdate(); then downloads the page archive (its statuses
// go to the notifier) and loads it. Returns Exit, after the notice has been shown, when the
// update check ends the program, when all download attempts fail (download error, error
// icon) or when the archive is not whole or holds no entry (resource error with the reason,
// error icon; see resources::archiveRefusal); otherwise Continue
// with the loaded archive.
StartupNetworkResult startupNetwork(const NetworkSettings& settings, Notifier& notifier,
                                    const LinkOpener& openLink);

} // namespace kelvora::net

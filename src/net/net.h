// Network: page-archive download, update check, stored-text deciphering (all public headers).
#pragma once

#include "net/fetch.h"
#include "net/network_settings.h"
#include "net/notifier.h"
#include "net/page_archive_download.h"
#include "net/startup_network.h"
#include "net/text_cipher.h"
#include "net/update_check.h"

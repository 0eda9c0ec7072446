// Network: page-archive download, update check, stored-text deciphering.
#pragma once

// Choosers: the system dialogs that hand a value to an editor handler (an open-file dialog,
// a colour dialog) as an interface, so handlers run without windows. The GUI implements it
// with its dialogs; tests script the answers.
#pragma once

#include "resources/file_filter.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace kelvora::pages {

class Choosers {
public:
    virtual ~Choosers() = default;
    // The full path picked in an open-file dialog made from `request`; empty when cancelled.
    virtual QString openFile(const resources::OpenFileRequest& request) = 0;
    // The colour picked in a colour dialog that starts at `initial`, both 0x00BBGGRR (red in
    // the low byte, as the editors keep colours); nullopt when cancelled.
    virtual std::optional<std::uint32_t> colour(std::uint32_t initial) = 0;
    // The full path picked in a save-file dialog made from `request` (its directory may name
    // the suggested file); empty when cancelled or when the GUI offers none.
    virtual QString saveFile(const resources::OpenFileRequest& /*request*/) { return {}; }
};

// Answers from scripts (cancel when a script is empty) and records the file requests.
class ScriptedChoosers final : public Choosers {
public:
    QString openFile(const resources::OpenFileRequest& request) override
    {
        requests.push_back(request);
        if (files.empty())
            return {};
        QString path = files.front();
        files.pop_front();
        return path;
    }
    std::optional<std::uint32_t> colour(std::uint32_t) override
    {
        if (colours.empty())
            return std::nullopt;
        const auto chosen = colours.front();
        colours.pop_front();
        return chosen;
    }

    QString saveFile(const resources::OpenFileRequest& request) override
    {
        requests.push_back(request);
        if (saveFiles.empty())
            return {};
        QString path = saveFiles.front();
        saveFiles.pop_front();
        return path;
    }

    std::deque<QString> files;
    std::deque<QString> saveFiles;
    std::deque<std::optional<std::uint32_t>> colours;
    std::vector<resources::OpenFileRequest> requests;
};

} // namespace kelvora::pages

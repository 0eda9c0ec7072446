// The per-page autosaves in the user's data folder: "autosave/page-N.json" holds page N's
// state as a scene file when leaving the page or closing the program would have discarded
// what the user changed; "autosave/left-on" names the page the program was closed on. A
// declined autosave is kept once more as "page-N.previous.json", which 打开 can still open.
#pragma once

#include "screen/scene_file.h"

#include <QString>
#include <optional>

namespace kelvora::app {

class AutosaveStore {
public:
    // `userDataFolder`: ~/.local/share/kelvora unless a test gives its own.
    explicit AutosaveStore(const QString& userDataFolder);

    QString path(int pageType) const;
    bool exists(int pageType) const;
    // Writes the page's scene atomically; false with a one-line reason in `error`.
    bool write(int pageType, const QByteArray& scene, QString* error);
    // The autosave read as any scene file is (never trusted).
    screen::SceneParse read(int pageType, const screen::PageCatalogue& catalogue) const;
    // The user chose the sample data instead: the autosave is no longer offered.
    void setAside(int pageType);

    void rememberLeftOn(int pageType);
    void forgetLeftOn();
    // The page the program was closed on, when its autosave is still there.
    std::optional<int> leftOn() const;

private:
    QString folder_;
};

} // namespace kelvora::app

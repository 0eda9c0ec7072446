// The card wall's editor tab (page type 9): the card to add with its colour and icon, the
// quick fill, the list's buttons and the list view "list_9".
#pragma once

#include "app/editor_tab.h"

namespace kelvora::app {

class CardWallTab : public EditorTab {
    Q_OBJECT

public:
    CardWallTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);

private:
    // The chosen colour behind the icon and on the colour button.
    void showColour();
};

} // namespace kelvora::app

// The card wall's editor tab.
#include "app/tabs/card_wall/card_wall_tab.h"

#include "app/gui_choosers.h"
#include "app/picture_box.h"
#include "pages/payment/card_wall/card_wall_controls.h"
#include "pages/payment/card_wall/card_wall_editor.h"
#include "ui_card_wall_tab.h"

#include <QComboBox>

namespace kelvora::app {

using namespace pages::card_wall;

CardWallTab::CardWallTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::CardWallTab>,
                {pages::declareCardWallEditor, kTabControls})
{
    // The colour and icon buttons are plain buttons. Their result reaches the widgets through the
    // form's changed signal below.
    onButton(kColour, [this] { pages::chooseCardColour(workspace(), choosers()); });
    onButton(kLoadIcon, [this] { pages::loadCardIcon(workspace(), choosers(), prompter()); });
    onComposingButton(kAdd, [this] { pages::addCard(workspace()); });
    onComposingButton(kRemoveSelected, [this] { pages::removeSelectedCard(workspace(), prompter()); });
    onComposingButton(kRemoveAll, [this] { pages::removeAllCards(workspace(), prompter()); });
    onComposingButton(kRefresh, [this] { pages::refreshCardList(workspace()); });
    // Choosing an item fills the card, choosing it again fills it again ("更多" says so again).
    if (auto* quickFill = binder.widgetAs<QComboBox>(kQuickFill))
        connect(quickFill, &QComboBox::activated, this,
                [this] { pages::quickFillCard(workspace(), prompter()); });
    // Whenever kColour or kIcon changes in the form, from any source, the colour display is
    // refreshed.
    connect(&workspace().form, &core::Form::changed, this, [this](const QString& name) {
        if (name == kColour || name == kIcon)
            showColour();
    });
    // Shows the form's current values once at construction, before any change arrives.
    showColour();
}

void CardWallTab::showColour()
{
    const core::Form& form = session().workspace.form;
    bool known = false;
    // The icon's tag is read as an unsigned number. If it is not a number, the icon gets an
    // invalid QColor as its background.
    const uint colour = form.tag(kIcon).toUInt(&known);
    if (auto* icon = binder().widgetAs<PictureBox>(kIcon))
        icon->setBackground(known ? colourFromBgr(colour) : QColor());
    bool chosen = false;
    const uint buttonColour = form.tag(kColour).toUInt(&chosen);
    if (QWidget* button = binder().widget(kColour)) {
        // Without a readable colour tag the button shows white.
        const QColor shown = chosen ? colourFromBgr(buttonColour) : QColor(Qt::white);
        // The colour is written as a style sheet with QColor::name(), e.g. "background-color:
        // #rrggbb;".
        button->setStyleSheet(QStringLiteral("background-color: %1;").arg(shown.name()));
    }
}

} // namespace kelvora::app

// The card wall's editor tab.
#include "app/tabs/card_wall/card_wall_tab.h"

#include "app/tabs/tab_widgets.h"
#include "pages/payment/card_wall/card_wall_controls.h"
#include "pages/payment/card_wall/card_wall_editor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kelvora::app {

using namespace pages::card_wall;
using namespace tab_widgets;

CardWallTab::CardWallTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent)
{
    buildWidgets();
    pages::declareCardWallEditor(session.workspace.form);
    bindControls(kTabControls);
    connectHandlers();
    showColour();
}

void CardWallTab::buildWidgets()
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 4, 4, 4);

    auto* card = new QGroupBox(QStringLiteral("卡片"));
    card->setObjectName(QStringLiteral("_cardGroup"));
    auto* cardRow = new QHBoxLayout(card);
    auto* fields = makeFormLayout();
    addField(fields, QStringLiteral("名称"), kName);
    addField(fields, QStringLiteral("金额"), kAmount);
    addField(fields, QStringLiteral("单位"), kUnit);
    fields->addRow(QStringLiteral("背景颜色"), makeButton(kColour, QString()));
    auto* quickFill = new QComboBox;
    quickFill->setObjectName(kQuickFill);
    fields->addRow(QStringLiteral("快速填空:"), quickFill);
    cardRow->addLayout(fields, 1);
    auto* iconColumn = new QVBoxLayout;
    iconColumn->addWidget(makePictureBox(kIcon, 80));
    iconColumn->addWidget(makeButton(kLoadIcon, QStringLiteral("载入")));
    iconColumn->addStretch();
    cardRow->addLayout(iconColumn);
    rows->addWidget(card);

    rows->addLayout(buttonRow({{kAdd, QStringLiteral("加入")},
                               {kRemoveSelected, QStringLiteral("删除指定")},
                               {kRemoveAll, QStringLiteral("全部删除")},
                               {kRefresh, QStringLiteral("刷新列表")}}));
    rows->addWidget(
        makeListView(kCardList, {QStringLiteral("图标"), QStringLiteral("名称"), QStringLiteral("背景颜色"),
                                 QStringLiteral("金额"), QStringLiteral("单位")}),
        1);
}

void CardWallTab::connectHandlers()
{
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;

    onButton(kColour, [=] { pages::chooseCardColour(*workspace, *choosers); });
    onButton(kLoadIcon, [=] { pages::loadCardIcon(*workspace, *choosers, *prompter); });
    onComposingButton(kAdd, [=] { pages::addCard(*workspace); });
    onComposingButton(kRemoveSelected, [=] { pages::removeSelectedCard(*workspace, *prompter); });
    onComposingButton(kRemoveAll, [=] { pages::removeAllCards(*workspace); });
    onComposingButton(kRefresh, [=] { pages::refreshCardList(*workspace); });
    // Choosing an item fills the card, choosing it again fills it again ("更多" says so again).
    if (auto* quickFill = binder().widgetAs<QComboBox>(kQuickFill))
        connect(quickFill, &QComboBox::activated, this, [=] { pages::quickFillCard(*workspace, *prompter); });
    connect(&workspace->form, &core::Form::changed, this, [this](const QString& name) {
        if (name == kColour || name == kIcon)
            showColour();
    });
}

void CardWallTab::showColour()
{
    const core::Form& form = session().workspace.form;
    bool known = false;
    const uint colour = form.tag(kIcon).toUInt(&known);
    if (auto* icon = binder().widgetAs<PictureBox>(kIcon))
        icon->setBackground(known ? editorColour(colour) : QColor());
    bool chosen = false;
    const uint buttonColour = form.tag(kColour).toUInt(&chosen);
    if (QWidget* button = binder().widget(kColour)) {
        const QColor shown = chosen ? editorColour(buttonColour) : QColor(Qt::white);
        button->setStyleSheet(QStringLiteral("background-color: %1;").arg(shown.name()));
    }
}

} // namespace kelvora::app

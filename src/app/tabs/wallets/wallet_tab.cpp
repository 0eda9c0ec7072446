// The bank-card wallets' editor tabs.
#include "app/tabs/wallets/wallet_tab.h"

#include "app/tabs/tab_widgets.h"
#include "pages/payment/wallets/wallets_controls.h"
#include "pages/payment/wallets/wallets_editor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kelvora::app {

using namespace tab_widgets;

WalletTab::WalletTab(const Session& session, FormBinder& binder, int pageType, QWidget* parent)
    : EditorTab(session, binder, parent), pageType_(pageType)
{
    const pages::wallets::Editor& names = pages::walletEditor(pageType);
    buildWidgets(names);
    pages::declareWalletEditors(session.workspace.form);
    bindControls(names.controls());
    connectHandlers(names);
}

void WalletTab::buildWidgets(const pages::wallets::Editor& names)
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 4, 4, 4);

    auto* header = new QGroupBox(QStringLiteral("顶部"));
    header->setObjectName(QStringLiteral("_headerGroup"));
    auto* headerFields = makeFormLayout();
    header->setLayout(headerFields);
    addField(headerFields, QStringLiteral("余额"), names.balance);
    addField(headerFields, QStringLiteral("Q币"), names.coins);
    rows->addWidget(header);

    auto* card = new QGroupBox(QStringLiteral("银行卡"));
    card->setObjectName(QStringLiteral("_cardGroup"));
    auto* cardRow = new QHBoxLayout(card);
    auto* fields = makeFormLayout();
    addField(fields, QStringLiteral("银行名称:"), names.bank);
    auto* kind = new QComboBox;
    kind->setObjectName(names.kind);
    fields->addRow(QStringLiteral("类型"), kind);
    addField(fields, QStringLiteral("尾号"), names.tail);
    cardRow->addLayout(fields, 1);
    auto* iconColumn = new QVBoxLayout;
    iconColumn->addWidget(makePictureBox(names.icon, 72));
    iconColumn->addWidget(makeButton(names.loadIcon, QStringLiteral("载入")));
    iconColumn->addStretch();
    cardRow->addLayout(iconColumn);
    rows->addWidget(card);

    rows->addLayout(buttonRow({{names.add, QStringLiteral("加入")},
                               {names.removeSelected, QStringLiteral("删除指定")},
                               {names.removeAll, QStringLiteral("全部删除")},
                               {names.refresh, QStringLiteral("刷新列表")}}));
    rows->addWidget(makeListView(names.cardList, {QStringLiteral("图标"), QStringLiteral("银行"),
                                                  QStringLiteral("类型"), QStringLiteral("尾号")}),
                    1);
}

void WalletTab::connectHandlers(const pages::wallets::Editor& names)
{
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;
    const int page = pageType_;

    onButton(names.loadIcon, [=] { pages::loadBankIcon(*workspace, page, *choosers, *prompter); });
    onComposingButton(names.add, [=] { pages::addBankCard(*workspace, page); });
    onComposingButton(names.removeSelected,
                      [=] { pages::removeSelectedBankCard(*workspace, page, *prompter); });
    onButton(names.removeAll, [=] { pages::removeAllBankCards(*workspace, page); });
    onButton(names.refresh, [=] { pages::refreshBankCardList(*workspace, page); });
}

} // namespace kelvora::app

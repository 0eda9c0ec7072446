// The editor tabs without a page.
#include "app/tabs/card_wall/editor_only_tabs.h"

#include "app/tabs/tab_widgets.h"
#include "pages/payment/card_wall/editor_only_controls.h"
#include "pages/payment/card_wall/editor_only_pages.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace kelvora::app {

using namespace tab_widgets;
namespace names = pages::editor_only;

namespace {

// One field of a tab: its caption as a UTF-16 literal, so row lists can be written with u""
// strings, and the control name.
struct Row {
    const char16_t* caption;
    QString name;
};

// The tab's fields in a form, inside a group box when `group` is given.
QFormLayout* fieldsOf(QWidget* tab, std::initializer_list<Row> rows, const QString& group = {},
                      const QString& title = {})
{
    // The column layout is installed on the tab itself with 4-pixel margins.
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    auto* form = makeFormLayout();
    for (const Row& row : rows)
        addField(form, QString::fromUtf16(row.caption), row.name);
    // With no group name the form sits directly in the column. Otherwise it goes inside a
    // QGroupBox that carries `group` as its object name and `title` as its caption.
    if (group.isEmpty()) {
        column->addLayout(form);
    } else {
        auto* box = new QGroupBox(title);
        box->setObjectName(group);
        box->setLayout(form);
        column->addWidget(box);
    }
    // The stretch keeps the fields at the top of the tab.
    column->addStretch();
    // The form is returned so callers can add rows that a plain Row cannot describe.
    return form;
}

// The picture with its "随机" and "导入" buttons.
void addPictureRow(QFormLayout* form, const QString& icon, const QString& randomAvatar,
                   const QString& importAvatar)
{
    auto* pictureRow = new QHBoxLayout;
    // The picture box is 64 wide, followed by the random and import buttons and a stretch.
    pictureRow->addWidget(makePictureBox(icon, 64));
    pictureRow->addWidget(makeButton(randomAvatar, QStringLiteral("随机")));
    pictureRow->addWidget(makeButton(importAvatar, QStringLiteral("导入")));
    pictureRow->addStretch();
    form->addRow(QStringLiteral("头像："), pictureRow);
}

} // namespace

void ProfileTab::connectProfile(const ProfileNames& names)
{
    // The lambdas keep pointers to the session's workspace, prompter and choosers and a copy of
    // the names, so they stay usable after the braced argument passed by the constructors is gone.
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;
    const ProfileNames p = names;
    onButton(p.randomName, [=] { pages::randomProfileName(*workspace, p.name); });
    // Random account and random avatar compose the screen afterwards. Random name and import
    // avatar use plain onButton.
    onComposingButton(p.randomAccount, [=] { pages::randomProfileAccount(*workspace, p.account); });
    onComposingButton(p.randomAvatar, [=] { pages::randomProfileAvatar(*workspace, p.icon); });
    onButton(p.importAvatar, [=] { pages::importProfileAvatar(*workspace, p.icon, *choosers, *prompter); });
}

ProfileTab5::ProfileTab5(const Session& session, FormBinder& binder, QWidget* parent)
    : ProfileTab(session, binder, parent)
{
    using namespace names::page5;
    // Built with no rows; the rows with buttons are added one by one below.
    QFormLayout* form = fieldsOf(this, {});
    addFieldWithButton(form, QStringLiteral("名字："), kName, kRandomName,
                       QStringLiteral("随机生成用户名字"));
    addFieldWithButton(form, QStringLiteral("账号："), kAccount, kRandomAccount,
                       QStringLiteral("随机生成用户帐号"));
    addField(form, QStringLiteral("余额："), kBalance);
    addField(form, QStringLiteral("银行卡："), kCards);
    addPictureRow(form, kIcon, kRandomAvatar, kImportAvatar);
    // All widgets are created first. Then the editor-only fields are declared on the workspace
    // form and the tab's controls are bound.
    pages::declareEditorOnlyFields(session.workspace.form);
    bindControls(kTabControls);
    // Connected after binding, with the page-5 control names.
    connectProfile({kName, kAccount, kIcon, kRandomName, kRandomAccount, kRandomAvatar, kImportAvatar});
}

ProfileTab14::ProfileTab14(const Session& session, FormBinder& binder, QWidget* parent)
    : ProfileTab(session, binder, parent)
{
    using namespace names::page14;
    QFormLayout* form = fieldsOf(this, {});
    // Page 14 uses ASCII colons and a plain "随机" caption where page 5 uses full-width colons and
    // longer captions.
    addFieldWithButton(form, QStringLiteral("名字:"), kName, kRandomName, QStringLiteral("随机"));
    addFieldWithButton(form, QStringLiteral("帐号:"), kAccount, kRandomAccount, QStringLiteral("随机"));
    addField(form, QStringLiteral("上方金额:"), kTopAmount);
    addField(form, QStringLiteral("下方金额:"), kBottomAmount);
    addField(form, QStringLiteral("卡数:"), kCards);
    addPictureRow(form, kIcon, kRandomAvatar, kImportAvatar);
    pages::declareEditorOnlyFields(session.workspace.form);
    bindControls(kTabControls);
    connectProfile({kName, kAccount, kIcon, kRandomName, kRandomAccount, kRandomAvatar, kImportAvatar});
}

// Built by hand because year and month share one row and the share slider carries a label beside
// it.
IncomeTab6::IncomeTab6(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent)
{
    using namespace names::page6;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    auto* group = new QGroupBox(QStringLiteral("月账单"));
    group->setObjectName(kGroup);
    auto* form = makeFormLayout();
    group->setLayout(form);
    auto* time = new QHBoxLayout;
    // Two line edits side by side, named kYear and kMonth.
    for (const QString& name : {kYear, kMonth}) {
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        time->addWidget(edit);
    }
    form->addRow(QStringLiteral("时间："), time);
    addField(form, QStringLiteral("总收入："), kIncome);
    auto* shareRow = new QHBoxLayout;
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(kShare);
    // Stretch factor 1 lets the slider fill the row. The label keeps at least 40 pixels for its
    // text.
    shareRow->addWidget(slider, 1);
    auto* label = new QLabel;
    label->setObjectName(kShareLabel);
    label->setMinimumWidth(40);
    shareRow->addWidget(label);
    form->addRow(QStringLiteral("转账金额占的百分百："), shareRow);
    column->addWidget(group);
    column->addStretch();

    pages::declareEditorOnlyFields(session.workspace.form);
    bindControls(kTabControls);
    // Only a pointer to the form is captured. showTransferShare runs on every valueChanged,
    // including changes set by code.
    core::Form* fields = &session.workspace.form;
    connect(slider, &QSlider::valueChanged, this, [fields] { pages::showTransferShare(*fields); });
}

AmountsTab8::AmountsTab8(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent)
{
    using namespace names::page8;
    // Five fields inside the group box kGroup titled "钱包".
    fieldsOf(this,
             {{u"顶部金额:", kTopAmount},
              {u"底部金额:", kBottomAmount},
              {u"昨天收益:", kYesterday},
              {u"银行卡数:", kCards},
              {u"红包数量:", kPackets}},
             kGroup, QStringLiteral("钱包"));
    pages::declareEditorOnlyFields(session.workspace.form);
    bindControls(kTabControls);
}

BalanceTab12::BalanceTab12(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent)
{
    using namespace names::page12;
    // A single field without a group box.
    fieldsOf(this, {{u"钱包金额:", kWallet}});
    pages::declareEditorOnlyFields(session.workspace.form);
    bindControls(kTabControls);
}

BalanceTab13::BalanceTab13(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent)
{
    using namespace names::page13;
    // Two fields without a group box.
    fieldsOf(this, {{u"账户余额:", kBalance}, {u"集分宝:", kPoints}});
    pages::declareEditorOnlyFields(session.workspace.form);
    bindControls(kTabControls);
}

} // namespace kelvora::app

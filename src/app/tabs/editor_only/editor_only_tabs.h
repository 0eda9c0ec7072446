// The editor tabs of page types 5, 6, 8, 12, 13 and 14, whose pages draw nothing but the
// bars: fields, the "随机" and "导入" buttons of 5 and 14, the slider of 6. Each has its own
// .ui file; they share the page's declaring of their fields.
#pragma once

#include "app/editor_tab.h"
#include "pages/payment/card_wall/editor_only_pages.h"

#include <QString>

namespace kelvora::app {

// 5 and 14: a name, an account, amounts and a picture with their buttons.
class ProfileTab : public EditorTab {
    Q_OBJECT

protected:
    struct ProfileNames {
        QString name;
        QString account;
        QString icon;
        QString randomName;
        QString randomAccount;
        QString randomAvatar;
        QString importAvatar;
    };

    // Names and accounts from the sample lists, avatars from the archive or a file.
    template <typename UiForm>
    ProfileTab(const Session& session, FormBinder& binder, QWidget* parent, DesignedBy<UiForm> form,
               const QStringList& controls, const ProfileNames& profile)
        : EditorTab(session, binder, parent, form, {pages::declareEditorOnlyFields, controls})
    {
        connectProfile(profile);
    }

private:
    void connectProfile(const ProfileNames& names);
};

class ProfileTab5 : public ProfileTab {
    Q_OBJECT
public:
    ProfileTab5(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

class ProfileTab14 : public ProfileTab {
    Q_OBJECT
public:
    ProfileTab14(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

// 6: the month's income and the share of transfers on a slider.
class IncomeTab6 : public EditorTab {
    Q_OBJECT
public:
    IncomeTab6(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

// 8, 12, 13: fields only.
class AmountsTab8 : public EditorTab {
    Q_OBJECT
public:
    AmountsTab8(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

class BalanceTab12 : public EditorTab {
    Q_OBJECT
public:
    BalanceTab12(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

class BalanceTab13 : public EditorTab {
    Q_OBJECT
public:
    BalanceTab13(const Session& session, FormBinder& binder, QWidget* parent = nullptr);
};

} // namespace kelvora::app

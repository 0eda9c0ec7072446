// The base of every page's editor tab in "选择夹3": the tab is built from its Designer form
// (one .ui file per tab, each widget named after its control), binds its widgets to the
// workspace's Form by their control names, connects its buttons to the page's handlers and
// owns the page's own editor windows (item editors, user editors). MainForm builds a tab from
// the list in tabs/editor_tab_list.cpp the first time its page is chosen, and listens to the
// signals every tab shares.
#pragma once

#include "app/form_binder.h"
#include "app/session.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;

namespace kelvora::app {

// The Designer form a tab is built from, given as designedBy<Ui::SomeTab>.
template <typename UiForm> struct DesignedBy {
};
template <typename UiForm> inline constexpr DesignedBy<UiForm> designedBy{};

// What a tab's page says of its editor: how it declares the editor's controls in the Form
// (their first texts, items and choices, which win over the widgets' own state), and the
// names the tab's widgets must carry (its controls header's list).
struct TabControls {
    void (*declare)(core::Form& form) = nullptr;
    QStringList names;
};

class EditorTab : public QWidget {
    Q_OBJECT

public:
    // The edit box that the emoji picker's target 1..5 types into on this page (it may be in
    // one of the tab's own windows), or null: none. By default the page module's target on the
    // main window.
    virtual QLineEdit* emojiField(int target) const;
    // The page is left or its editor hidden: the tab's own windows close.
    virtual void closeWindows() {}

Q_SIGNALS:
    // A handler changed the composed screen: the preview shows it again.
    void composed();
    // An emoji button: the picker opens for target 1..5.
    void emojiRequested(int target);

protected:
    // Builds the widgets of `UiForm`, has the page declare its editor's controls and binds
    // every named widget of the tab (each of `controls.names` must have one), with the tabs'
    // compact tab bars. `binder` is the main window's, over the workspace's Form. The tab's own
    // constructor then connects its handlers: bound first, a handler reads the Form as the user
    // left it.
    template <typename UiForm>
    EditorTab(const Session& session, FormBinder& binder, QWidget* parent, DesignedBy<UiForm>,
              const TabControls& controls)
        : EditorTab(session, binder, parent)
    {
        UiForm().setupUi(this);
        declareAndBind(controls);
    }

    // Runs `handler` when the button `name` is clicked.
    template <typename Handler> void onButton(const QString& name, Handler handler)
    {
        binder_.onClicked(name, this, handler);
    }
    // Runs `handler` when the button is clicked, then lets the preview show the screen.
    template <typename Handler> void onComposingButton(const QString& name, Handler handler)
    {
        binder_.onClicked(name, this, [this, handler] {
            handler();
            Q_EMIT composed();
        });
    }

    // What the handlers work on; the tab lives as long as its connections, so they may reach
    // these through it.
    const Session& session() const { return session_; }
    screen::Workspace& workspace() const { return session_.workspace; }
    core::Prompter& prompter() const { return session_.prompter; }
    pages::Choosers& choosers() const { return session_.choosers; }
    FormBinder& binder() const { return binder_; }
    // The main editor window the tab sits in (its own windows open over it).
    QWidget* editorWindow() const;

private:
    EditorTab(const Session& session, FormBinder& binder, QWidget* parent);
    void declareAndBind(const TabControls& controls);

    Session session_;
    FormBinder& binder_;
};

} // namespace kelvora::app

// The base of every page's editor tab in "选择夹3": the tab binds its widgets to the
// workspace's Form by their control names, connects its buttons to the page's handlers and
// owns the page's own editor windows (item editors, user editors). MainForm builds a tab
// from the list in tabs/editor_tab_list.cpp the first time its page is chosen, and listens to
// the signals every tab shares.
#pragma once

#include "app/form_binder.h"
#include "app/session.h"

#include <QWidget>

class QLineEdit;

namespace kelvora::app {

class EditorTab : public QWidget {
    Q_OBJECT

public:
    // `binder` is the main window's, over the workspace's Form.
    EditorTab(const Session& session, FormBinder& binder, QWidget* parent = nullptr);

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
    // Binds every named widget of the tab; each name of `controls` (the page's controls
    // header) must have a widget. Call once the tab's widgets exist, before connecting.
    void bindControls(const QStringList& controls);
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

    const Session& session() const { return session_; }
    FormBinder& binder() const { return binder_; }
    // The main editor window the tab sits in (its own windows open over it).
    QWidget* editorWindow() const;

private:
    Session session_;
    FormBinder& binder_;
};

} // namespace kelvora::app

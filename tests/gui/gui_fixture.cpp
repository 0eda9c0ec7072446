// The GUI tests' shell fixture.
#include "gui_fixture.h"

#include "app/home_page.h"
#include "app/main_form.h"
#include "app/preview_box.h"
#include "pages/page_list.h"
#include "resources/data_paths.h"

#include <QDateTime>
#include <QDir>
#include <QTreeWidget>

namespace kelvora::test {

void ShellTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    screen::WorkspaceSetup setup;
    setup.dataDirectory = resources::dataDirectory();
    setup.catalogue = pages::pageCatalogue();
    setup.clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2017, 8, 9), QTime(9, 41)));
    setup.seed = 7;
    QString error;
    workspace = screen::createWorkspace(std::move(setup), &error);
    ASSERT_TRUE(workspace) << error.toStdString();
    workspace->settings.load(QDir(folder.path()).filePath(QStringLiteral("config.ini")));
    ASSERT_TRUE(pictures.load(app::uiArchivePath()));

    const app::Session session{*workspace, prompter, choosers};
    shell = std::make_unique<app::ShellWindow>(session, pictures, QString());
    shell->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell.get()));
}

void ShellTest::TearDown()
{
    shell.reset();
}

void ShellTest::choosePage(int pageType)
{
    shell->homePage().bridge().switchFunction(QString::number(pageType));
}

void ShellTest::click(const QString& name, QWidget* root)
{
    if (auto* button = widget<QAbstractButton>(name, root))
        button->click();
}

QWidget* ShellTest::mainWindow() const
{
    return &shell->mainForm();
}

QImage ShellTest::preview() const
{
    return shell->mainForm().preview().picture();
}

std::vector<QString> ShellTest::messageTexts() const
{
    std::vector<QString> texts;
    for (const auto& message : prompter.messages)
        texts.push_back(message.text);
    return texts;
}

int itemRows(app::ShellWindow& shell)
{
    auto* list = shell.mainForm().findChild<QTreeWidget*>(QStringLiteral("超级列表框1"));
    return list ? list->topLevelItemCount() : -1;
}

} // namespace kelvora::test

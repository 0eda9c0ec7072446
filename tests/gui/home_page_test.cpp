// The home page: the carried bundle written beside the program only when it changed, and a
// screen chosen on the real page through the JavaScript bridge.
#include "gui_fixture.h"

#include "app/home_bundle.h"
#include "app/home_page.h"
#include "app/main_form.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace kelvora::test {

namespace {

QDateTime modified(const QString& path)
{
    return QFileInfo(path).lastModified();
}

} // namespace

TEST(HomeBundle, IsWrittenWholeAndRewrittenOnlyWhereItsMd5Differs)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("home"));
    const app::BundleWrite first = app::writeCarriedBundle(app::kCarriedHomeRoot, target);
    ASSERT_TRUE(first.ok());
    EXPECT_GT(first.written, 27) << "the page, its script and style, and a thumbnail per screen";
    EXPECT_TRUE(QFileInfo::exists(QDir(target).filePath(QStringLiteral("thumbnails/1.png"))));

    const QString page = QDir(target).filePath(app::kHomePageFile);
    const QString script = QDir(target).filePath(QStringLiteral("home.js"));
    const QString thumbnail = QDir(target).filePath(QStringLiteral("thumbnails/2.png"));
    const QDateTime old = QDateTime(QDate(2001, 1, 1), QTime(0, 0));
    for (const QString& path : {page, script, thumbnail}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(old, QFileDevice::FileModificationTime);
    }
    // A changed page and a truncated thumbnail are written again; the script stays as it is.
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("<!-- edited -->");
    }
    QFile::resize(thumbnail, 10);

    const app::BundleWrite second = app::writeCarriedBundle(app::kCarriedHomeRoot, target);
    EXPECT_EQ(second.written, 2);
    EXPECT_EQ(second.unchanged, first.written - 2);
    EXPECT_EQ(modified(script), old);
    EXPECT_NE(modified(page), old);
    QFile carried(QStringLiteral(":/home/index.html"));
    QFile written(page);
    ASSERT_TRUE(carried.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
    EXPECT_EQ(app::md5Hex(written.readAll()), app::md5Hex(carried.readAll()));
}

TEST(HomeBundle, Md5IsLowerCaseHex)
{
    EXPECT_EQ(app::md5Hex("abc"), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}

// The real page in the web view: a click on the WeChat card goes through QWebChannel to the
// bridge, which switches the page.
class HomePageTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(
            app::writeCarriedBundle(app::kCarriedHomeRoot, folder.filePath(QStringLiteral("home"))).ok());
    }
};

TEST_F(HomePageTest, ClickingAScreenOnThePageSwitchesToIt)
{
    app::HomePage page(folder.filePath(QStringLiteral("home")));
    page.resize(755, 560);
    page.show();
    QSignalSpy loaded(page.view().page(), &QWebEnginePage::loadFinished);
    QSignalSpy chosen(&page.bridge(), &app::HomeBridge::pageChosen);
    page.open();
    ASSERT_TRUE(loaded.wait(20000));
    ASSERT_TRUE(loaded.first().first().toBool());

    // The bridge connects asynchronously; a choice made before that waits for it.
    page.view().page()->runJavaScript(
        QStringLiteral("document.querySelector('.card[data-page=\"1\"]').click();"));
    ASSERT_TRUE(chosen.wait(20000));
    EXPECT_EQ(chosen.first().first().toInt(), 1);

    QObject::connect(&page.bridge(), &app::HomeBridge::pageChosen, shell.get(),
                     &app::ShellWindow::choosePage);
    page.view().page()->runJavaScript(
        QStringLiteral("document.querySelector('.card[data-page=\"1\"]').click();"));
    QTRY_COMPARE_WITH_TIMEOUT(workspace->pageType, 1, 20000);
    EXPECT_EQ(itemRows(*shell), 4);
    EXPECT_TRUE(shell->mainForm().isVisible());
}

// The shell is shown only once its home page is loaded: the page loads while the window is
// still hidden, and showing it then does not load it again (which would blank it).
TEST_F(HomePageTest, APreloadedPageIsReadyBeforeItIsShownAndNotLoadedAgain)
{
    app::HomePage page(folder.filePath(QStringLiteral("home")));
    page.resize(755, 560);
    QSignalSpy ready(&page, &app::HomePage::ready);
    QSignalSpy started(page.view().page(), &QWebEnginePage::loadStarted);
    page.preload();
    ASSERT_TRUE(ready.wait(20000));
    EXPECT_TRUE(page.isReady());
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(page.view().page()->backgroundColor(), QColor(0xF6, 0xF8, 0xFB))
        << "never white before it draws";

    page.show();
    page.open(); // the shell opening on its home page
    QTest::qWait(200);
    EXPECT_EQ(started.count(), 1);
    page.open(); // coming back to it later loads it afresh
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 2, 20000);
    EXPECT_EQ(ready.count(), 1);
}

} // namespace kelvora::test

// The GUI tests' shell fixture.
#include "gui_fixture.h"

#include "app/home_page.h"
#include "app/main_form.h"
#include "app/preview_box.h"
#include "pages/page_list.h"
#include "resources/data_paths.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>

namespace kelvora::test {

// The order matters: the workspace must exist before the session refers to it, and the shell is
// built last, over the session and pictures.
void ShellTest::SetUp()
{
    // The config file and the shell's user folder both live in this folder, so the test cannot go
    // on without it.
    ASSERT_TRUE(folder.isValid());
    screen::WorkspaceSetup setup;
    setup.dataDirectory = resources::dataDirectory();
    setup.catalogue = pages::pageCatalogue();
    // A fixed clock and seed 7 make every drawing of a page repeat from run to run.
    setup.clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2017, 8, 9), QTime(9, 41)));
    setup.seed = 7;
    QString error;
    // On failure createWorkspace gives no workspace and fills error, which the assertion prints.
    workspace = screen::createWorkspace(std::move(setup), &error);
    ASSERT_TRUE(workspace) << error.toStdString();
    workspace->settings.load(QDir(folder.path()).filePath(QStringLiteral("config.ini")));
    ASSERT_TRUE(pictures.load(app::uiArchivePath()));

    // The scripted prompter and choosers answer the shell's message boxes and file dialogs from
    // what each test queues.
    const app::Session session{*workspace, prompter, choosers};
    // Autosaves and recent files stay in the test's own folder.
    shell = std::make_unique<app::ShellWindow>(session, pictures, QString(), nullptr,
                                               QDir(folder.path()).filePath(QStringLiteral("user")));
    shell->show();
    // The test waits until the window is exposed, so later key and focus events reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell.get()));
}

void ShellTest::TearDown()
{
    // The shell is destroyed here, while the workspace, prompter and pictures it was built from
    // still exist.
    shell.reset();
}

void ShellTest::choosePage(int pageType)
{
    // The number goes in as text, the form the home page's bridge takes.
    shell->homePage().bridge().switchFunction(QString::number(pageType));
}

void ShellTest::click(const QString& name, QWidget* root)
{
    // When no button has that name, widget() has already recorded a failure, and no click happens.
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

namespace {

// Hands `use` the largest colour-channel difference of every pixel pair of two pictures of one
// size.
template <typename Use> void forEachPixelDifference(const QImage& a, const QImage& b, Use use)
{
    // Both images are converted to RGB32 so that each scan line reads as QRgb values. The caller
    // has already made sure the sizes are equal.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            // For example, pixels (10,200,30) and (14,190,30) give max(4,10,0) = 10.
            use(std::max({std::abs(qRed(p[column]) - qRed(q[column])),
                          std::abs(qGreen(p[column]) - qGreen(q[column])),
                          std::abs(qBlue(p[column]) - qBlue(q[column]))}));
        }
    }
}

} // namespace

double meanChannelDifference(const QImage& a, const QImage& b)
{
    // Returning 255, the largest difference, on a size mismatch also keeps a null image from
    // dividing by zero pixels.
    if (a.size() != b.size() || a.isNull())
        return 255;
    double total = 0;
    forEachPixelDifference(a, b, [&total](int difference) { total += difference; });
    // The product is taken in double to avoid int overflow. For example, a 2×2 pair with
    // differences 0, 0, 10 and 30 gives 40/4 = 10.
    return total / (static_cast<double>(a.width()) * a.height());
}

int largestChannelDifference(const QImage& a, const QImage& b)
{
    // Two null images have equal sizes and no pixels, so they give 0.
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    forEachPixelDifference(a, b, [&largest](int difference) { largest = std::max(largest, difference); });
    return largest;
}

QByteArray solidPng(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, so the PNG encoding ends up in the returned array.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

int itemRows(app::ShellWindow& shell)
{
    auto* list = shell.mainForm().findChild<QTreeWidget*>(QStringLiteral("超级列表框1"));
    // The result is -1 when the list view is not found, which keeps it apart from an empty list's
    // 0.
    return list ? list->topLevelItemCount() : -1;
}

} // namespace kelvora::test

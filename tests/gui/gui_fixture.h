// Shared by the GUI tests: the real shell over the program's installed data (fonts, archives),
// with a fixed clock and seed, scripted message boxes and choosers, and config.ini in a
// temporary folder; helpers to reach widgets by their control names.
#pragma once

#include "app/shell_pictures.h"
#include "app/shell_window.h"
#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace kelvora::test {

class ShellTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The home page's bridge choosing a screen, as "switchFunction" does.
    void choosePage(int pageType);

    // A widget of the main editor (or of `root`) by its control name; fails the test when
    // there is none.
    template <typename T = QWidget> T* widget(const QString& name, QWidget* root = nullptr)
    {
        T* found = (root ? root : mainWindow())->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << "no widget " << name.toStdString();
        return found;
    }
    void click(const QString& name, QWidget* root = nullptr);
    QWidget* mainWindow() const;

    // What the preview box shows now.
    QImage preview() const;
    // The messages shown so far, as text.
    std::vector<QString> messageTexts() const;

    QTemporaryDir folder;
    std::unique_ptr<screen::Workspace> workspace;
    core::ScriptedPrompter prompter;
    pages::ScriptedChoosers choosers;
    app::UiPictures pictures;
    std::unique_ptr<app::ShellWindow> shell;
};

// The largest difference of one colour channel between two pictures of one size, averaged
// over the pixels (0..255); 255 when the sizes differ.
double meanChannelDifference(const QImage& a, const QImage& b);
// The largest difference of one colour channel between two pictures of one size (0..255); 255
// when the sizes differ.
int largestChannelDifference(const QImage& a, const QImage& b);

// PNG bytes of a `size` picture filled with `colour`.
QByteArray solidPng(QSize size, QColor colour);

// Rows of the WeChat transcript's list view.
int itemRows(app::ShellWindow& shell);

} // namespace kelvora::test

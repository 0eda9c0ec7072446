// Tab bars of the editors with less room beside each title: an editor's row of item kinds
// ("时间/系统提示框" … "图片") then fits the tab's 455 pixels whole, instead of hiding some
// kinds behind scroll arrows.
#pragma once

class QWidget;

namespace kelvora::app {

// Every tab bar under `root` draws its tabs with the narrower spacing.
void compactTabBars(QWidget* root);

} // namespace kelvora::app

// The questions asked before rows of an editor's list go. Every page asks them, in the same
// words: a row holds what the user typed, and a click on the wrong button of a list should
// cost nothing.
#pragma once

#include "core/prompter.h"

namespace kelvora::pages {

inline const QString kDeleteRowQuestion = QStringLiteral("是否确认删除该项目?！");
inline const QString kDeleteAllRowsQuestion = QStringLiteral("是否确认全部删除所有？");

// Before the selected row goes; true: go on.
inline bool confirmRowDeletion(core::Prompter& prompter)
{
    return prompter.ask(kDeleteRowQuestion, core::defaultCaption(), core::PromptIcon::Warning);
}

// Before every row of a list goes; true: go on.
inline bool confirmListClearing(core::Prompter& prompter)
{
    return prompter.ask(kDeleteAllRowsQuestion, core::defaultCaption(), core::PromptIcon::Warning);
}

} // namespace kelvora::pages

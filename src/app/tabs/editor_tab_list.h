// The editor tabs of "选择夹3", one entry per tab in tab order. A page's descriptor names its
// tab by index (its editorTab); MainForm builds the tab from its entry the first time the
// page is chosen. Adding a page's editor: its tab class (deriving from EditorTab, with its
// .ui) in tabs/<page>/, and its maker in its entry in editor_tab_list.cpp.
#pragma once

#include "app/editor_tab.h"

#include <span>

namespace kelvora::app {

using EditorTabMaker = EditorTab* (*)(const Session& session, FormBinder& binder);

struct EditorTabEntry {
    const char16_t* title = nullptr; // the page types the tab serves
    EditorTabMaker make = nullptr;   // null while the page has no editor yet
};

std::span<const EditorTabEntry> editorTabEntries();

} // namespace kelvora::app

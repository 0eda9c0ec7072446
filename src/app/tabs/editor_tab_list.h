// The editor tabs by page: each entry names the page whose editor it makes and how the tab is
// made. A page that shows another page's editor says so in its module (editorOf), and the
// page catalogue places the tabs in "选择夹3"; MainForm builds a tab from its entry the first
// time its page is chosen. Adding a page's editor: its tab class (deriving from EditorTab, with
// its .ui) in tabs/<page>/, and its entry in editor_tab_list.cpp.
#pragma once

#include "app/editor_tab.h"

#include <span>

namespace kelvora::app {

using EditorTabMaker = EditorTab* (*)(const Session& session, FormBinder& binder);

struct EditorTabEntry {
    int pageType = 0; // the page whose editor the tab is
    EditorTabMaker make = nullptr;
};

// Every entry, by page type.
std::span<const EditorTabEntry> editorTabEntries();
// How the editor tab that page `pageType` owns is made; null when the page has nothing to
// edit or owns no tab.
EditorTabMaker editorTabMaker(int pageType);

} // namespace kelvora::app

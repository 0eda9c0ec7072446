// An editor's first texts: declared once, so what the user typed since stays.
#pragma once

#include "core/form.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace kelvora::pages {

// Sets each control's text unless the Form already holds that control.
void declareTexts(core::Form& form, std::initializer_list<std::pair<QString, QString>> texts);

} // namespace kelvora::pages

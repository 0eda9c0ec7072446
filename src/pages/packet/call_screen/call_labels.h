// The incoming-call screen's labels in its three languages.
#pragma once

#include <QString>

namespace kelvora::pages {

struct CallLabels {
    QString slide; // the lock screen's slide-to-answer text
    QString decline;
    QString remind;
    QString answer;
    QString message;
};

// The labels of language `index` of "组合框21" (0 simplified Chinese, 1 traditional
// Chinese, 2 English); an index out of range reads as 0.
const CallLabels& callLabels(int index);

} // namespace kelvora::pages

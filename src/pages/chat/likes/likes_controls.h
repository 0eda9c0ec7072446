// The controls of the likes list's editor (page type 27) by name, and those of the user
// editor (window2) in its likes modes. The GUI's widgets carry these names.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::likes {

inline const QString kNameList = QStringLiteral("列表框2");
inline const QString kAdd = QStringLiteral("按钮28");

inline const QStringList kTabControls{kNameList, kAdd};

// window2's tab "27_点赞".
namespace user_editor {
inline const QString kName = QStringLiteral("编辑框1");
inline const QString kRandom = QStringLiteral("按钮3"); // "随机一个"

inline const QStringList kControls{kName, kRandom};
} // namespace user_editor

} // namespace kelvora::pages::likes

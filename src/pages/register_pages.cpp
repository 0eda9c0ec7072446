// The pages this library provides, registered in the page table.
#include "pages/register_pages.h"

#include "pages/chat/wechat_scene.h"
#include "pages/chat/wechat_setup.h"
#include "screen/scene_file.h"

namespace kelvora::pages {

void registerPages()
{
    // Registering twice would write the lists twice into a scene.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerWeChatPage();
    screen::registerSceneLists(weChatListsToJson, [](const QJsonObject& object, core::PageLists& lists,
                                                     const QString& path) {
        return weChatListsFromJson(object, lists, path);
    });
}

} // namespace kelvora::pages

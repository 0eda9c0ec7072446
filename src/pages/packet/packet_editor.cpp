// What the editors of the red-packet pages share.
#include "pages/packet/packet_editor.h"

namespace kelvora::pages::packet {

int selectedListRow(const core::Form& form, const QString& list, int count)
{
    const int row = form.selectedIndex(list);
    return row >= 0 && row < count ? row : -1;
}

} // namespace kelvora::pages::packet

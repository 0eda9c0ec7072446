// An editor's first texts.
#include "pages/declared_texts.h"

namespace kelvora::pages {

void declareTexts(core::Form& form, std::initializer_list<std::pair<QString, QString>> texts)
{
    for (const auto& [name, text] : texts) {
        // Only names the Form lacks get the listed text; an empty list leaves the Form unchanged.
        if (!form.contains(name))
            form.setText(name, text);
    }
}

} // namespace kelvora::pages

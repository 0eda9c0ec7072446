// The two-sided chats' background and its choice.
#include "pages/chat/chat_background.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "resources/file_filter.h"
#include "resources/image_loader.h"
#include "screen/page_switch.h"

namespace kelvora::pages {

namespace {

// The values of "N背景项目".
const QString kDefaultColourChoice = QStringLiteral("1");
// The stored choice values. Any value other than 2 or 3 reads back as the default colour.
const QString kChosenColourChoice = QStringLiteral("2");
const QString kChosenPictureChoice = QStringLiteral("3");

// Checks one of the family's three radio buttons, treating the three as one group.
void check(core::Form& form, const BackgroundControls& names, const QString& chosen)
{
    form.checkRadio(chosen, {names.defaultColour, names.chosenColour, names.chosenPicture});
}

// Stores the checked choice. Only a chosen colour or picture also writes its tag as the parameter,
// so choosing the default leaves the old parameter in the settings. A module without a background
// family, or a form with none of the three checked, writes nothing.
void saveBackgroundChoice(screen::Workspace& workspace, const screen::PageModule& module)
{
    if (!module.background)
        return;
    const BackgroundControls names = backgroundControls(module.background->family);
    const core::Form& form = workspace.form;
    core::SettingsStore& settings = workspace.settings;
    if (form.checked(names.defaultColour)) {
        settings.write(screen::kConfigSection, names.choiceKey, kDefaultColourChoice);
    } else if (form.checked(names.chosenColour)) {
        settings.write(screen::kConfigSection, names.choiceKey, kChosenColourChoice);
        settings.write(screen::kConfigSection, names.parameterKey, form.tag(names.chosenColour));
    } else if (form.checked(names.chosenPicture)) {
        settings.write(screen::kConfigSection, names.choiceKey, kChosenPictureChoice);
        settings.write(screen::kConfigSection, names.parameterKey, form.tag(names.chosenPicture));
    }
}

// Restores the choice when the page is set up. A missing choice key means the default colour, and
// a chosen colour or picture gets the stored parameter back as its tag.
void loadBackgroundChoice(screen::Workspace& workspace, const screen::PageModule& module)
{
    if (!module.background)
        return;
    const BackgroundControls names = backgroundControls(module.background->family);
    const QStringList group{names.defaultColour, names.chosenColour, names.chosenPicture};
    const QString choice =
        workspace.settings.read(screen::kConfigSection, names.choiceKey, kDefaultColourChoice);
    const QString parameter = workspace.settings.read(screen::kConfigSection, names.parameterKey);
    core::Form& form = workspace.form;
    if (choice == kChosenColourChoice) {
        form.checkRadio(names.chosenColour, group);
        form.setTag(names.chosenColour, parameter);
    } else if (choice == kChosenPictureChoice) {
        form.checkRadio(names.chosenPicture, group);
        form.setTag(names.chosenPicture, parameter);
    } else {
        form.checkRadio(names.defaultColour, group);
    }
}

} // namespace

// Saved when a page is left and loaded at its set-up, for each module that points at it.
const screen::PageMemory kChatBackgroundMemory{.save = saveBackgroundChoice, .load = loadBackgroundChoice};

// Names are built from the family number: family 3 gives 单选框_3_默认颜色 and the settings keys 3背景项目
// and 3背景参数.
BackgroundControls backgroundControls(int family)
{
    const QString n = QString::number(family);
    return {
        QStringLiteral("单选框_%1_默认颜色").arg(n), QStringLiteral("单选框_%1_指定颜色").arg(n),
        QStringLiteral("单选框_%1_指定图片").arg(n), QStringLiteral("%1背景项目").arg(n),
        QStringLiteral("%1背景参数").arg(n),
    };
}

void drawChatBackground(draw::Graphics& graphics, const core::Form& form, screen::RenderCaches& caches,
                        const screen::BackgroundFamily& family, int width, int height)
{
    const BackgroundControls names = backgroundControls(family.family);
    const draw::RectF page = draw::makeRect(0, 0, width, height);
    // A chosen picture wins over any colour. Bytes embedded in the control by a scene take
    // precedence over the file path in its tag.
    if (form.checked(names.chosenPicture)) {
        const QByteArray embedded = form.picture(names.chosenPicture);
        const QImage picture = embedded.isEmpty() ? caches.files.picture(form.tag(names.chosenPicture))
                                                  : caches.userPictures.picture(embedded);
        draw::drawImageRect(graphics, picture, page);
        return;
    }
    // The colour stays the family default unless the chosen-colour button is checked and its
    // trimmed tag parses as an unsigned decimal; a tag such as abc keeps the default.
    std::uint32_t colour = family.defaultColour;
    if (form.checked(names.chosenColour)) {
        bool ok = false;
        const uint chosen = form.tag(names.chosenColour).trimmed().toUInt(&ok);
        if (ok)
            colour = chosen;
    }
    draw::fillWholeRect(graphics, page, draw::makeArgb(colour));
}

// Checks the default and empties both tags, so a later save or colour choice starts from nothing.
void chooseChatDefaultBackground(core::Form& form, const screen::BackgroundFamily& family)
{
    const BackgroundControls names = backgroundControls(family.family);
    check(form, names, names.defaultColour);
    form.setTag(names.chosenColour, {});
    form.setTag(names.chosenPicture, {});
}

void chooseChatBackgroundColour(core::Form& form, const screen::BackgroundFamily& family, Choosers& choosers)
{
    const BackgroundControls names = backgroundControls(family.family);
    bool known = false;
    // The colour dialog opens on the current tag's colour when it parses, and otherwise on the
    // family default.
    const uint current = form.tag(names.chosenColour).toUInt(&known);
    if (const auto chosen = choosers.colour(known ? current : family.defaultColour))
        form.setTag(names.chosenColour, QString::number(*chosen));
    // Checks the chosen colour whenever a tag exists, including one kept after a cancelled dialog;
    // an empty tag falls back to the default.
    check(form, names, form.tag(names.chosenColour).isEmpty() ? names.defaultColour : names.chosenColour);
}

void chooseChatBackgroundPicture(core::Form& form, const screen::BackgroundFamily& family, Choosers& choosers)
{
    const BackgroundControls names = backgroundControls(family.family);
    // The path goes into the tag first and is checked afterwards.
    const QString path =
        choosers.openFile(resources::openFileRequest(QString::fromUtf16(resources::kPictureFilterText)));
    form.setTag(names.chosenPicture, path);
    form.setPicture(names.chosenPicture, {}); // the picture of a scene gives way to the new choice
    // An empty path, or a file that loads as a null image, clears the tag and returns to the
    // default colour. The image is loaded here only to test it.
    if (path.isEmpty() || resources::loadImageFromFile(path).isNull()) {
        form.setTag(names.chosenPicture, {});
        check(form, names, names.defaultColour);
    } else {
        check(form, names, names.chosenPicture);
    }
}

} // namespace kelvora::pages

// Options, prompter and workspace preparation of the page commands.
#include "cli/page_options.h"

#include "core/clock.h"
#include "pages/page_list.h"
#include "resources/data_paths.h"
#include "screen/page_switch.h"
#include "screen/scene_file.h"

#include <QRandomGenerator>

namespace kelvora::cli {

namespace {

const QString kValidPages = QStringLiteral("1..20 or 22..28 (21 is reached from page 16)");

// Returns nothing for text that is not an integer or lies outside low..high, both ends included.
// For example, readInt("21", 1, 20) is empty.
std::optional<int> readInt(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

void TerminalPrompter::show(const QString& text, core::PromptIcon, const QString&)
{
    // Windows line breaks become spaces so that each message stays on one stderr line. The icon
    // and caption are ignored.
    err_ << "kelvora-cli " << command_ << ": "
         << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << "\n";
}

bool TerminalPrompter::ask(const QString& text, const QString&, core::PromptIcon)
{
    err_ << "kelvora-cli " << command_ << ": "
         << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << " (no)\n";
    // The " (no)" suffix shows the answer that was taken, since no one can reply.
    return false;
}

bool parseOptions(const QStringList& args, const QStringList& allowed, Options& options, QString& error)
{
    // Arguments are read strictly in pairs, name then value, so "--page --seed" sets --page to
    // "--seed". A stray word such as "3" in the name position is an unknown option.
    for (qsizetype i = 0; i < args.size(); i += 2) {
        const QString& name = args.at(i);
        if (!allowed.contains(name)) {
            error = QStringLiteral("unknown option '%1'").arg(name);
            return false;
        }
        if (options.has(name)) {
            error = QStringLiteral("%1 given twice").arg(name);
            return false;
        }
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(name);
            return false;
        }
        options.values.insert(name, args.at(i + 1));
    }
    return true;
}

std::optional<PageRequest> readPageRequest(const Options& options, QString& error)
{
    PageRequest request;
    const bool fromPage = options.has(QStringLiteral("--page"));
    const bool fromScene = options.has(QStringLiteral("--scene"));
    // Both or neither of --page and --scene is an error; exactly one picks where the page comes
    // from.
    if (fromPage == fromScene) {
        error = QStringLiteral("give either --page N or --scene FILE");
        return std::nullopt;
    }
    if (fromPage) {
        // Any positive number passes readInt. The catalogue then decides: a page it lacks or marks
        // not choosable fails, with the list of valid pages in the message.
        const auto page =
            readInt(options.value(QStringLiteral("--page")), 1, std::numeric_limits<int>::max());
        const screen::PageModule* module = page ? pages::pageCatalogue().find(*page) : nullptr;
        if (!module || !module->choosable) {
            error = QStringLiteral("--page must be %1").arg(kValidPages);
            return std::nullopt;
        }
        request.page = *page;
    } else {
        request.scene = options.value(QStringLiteral("--scene"));
        // --config is refused with a scene because setUpPage loads a config only on the page path.
        if (options.has(QStringLiteral("--config"))) {
            error = QStringLiteral("--config applies to --page only: a scene holds its own settings");
            return std::nullopt;
        }
    }
    if (options.has(QStringLiteral("--device"))) {
        // The range matches the later uses: a cast to DeviceModel for scenes, or the number
        // written as the stored device setting for pages.
        request.device = readInt(options.value(QStringLiteral("--device")), 0, screen::kDeviceModelCount - 1);
        if (!request.device) {
            error = QStringLiteral("--device must be 0..%1").arg(screen::kDeviceModelCount - 1);
            return std::nullopt;
        }
    }
    if (options.has(QStringLiteral("--seed"))) {
        bool ok = false;
        // Text that toULongLong cannot read as an unsigned 64-bit number leaves ok false.
        request.seed = options.value(QStringLiteral("--seed")).toULongLong(&ok);
        if (!ok) {
            error = QStringLiteral("--seed must be a whole number 0..18446744073709551615");
            return std::nullopt;
        }
    }
    if (options.has(QStringLiteral("--now"))) {
        // The format has no time zone, so the value is read as local time. A month or day that
        // does not exist gives an invalid value.
        const QDateTime now = QDateTime::fromString(options.value(QStringLiteral("--now")),
                                                    QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        if (!now.isValid()) {
            error = QStringLiteral("--now must be a local time YYYY-MM-DDTHH:MM:SS");
            return std::nullopt;
        }
        request.now = now;
    }
    if (options.has(QStringLiteral("--scroll"))) {
        request.scroll =
            readInt(options.value(QStringLiteral("--scroll")), 0, std::numeric_limits<int>::max());
        if (!request.scroll) {
            error = QStringLiteral("--scroll must be a whole number of pixels, 0 or more");
            return std::nullopt;
        }
    }
    // An absent --config gives an empty string, which setUpPage treats as no file to load.
    request.config = options.value(QStringLiteral("--config"));
    return request;
}

screen::WorkspaceSetup workspaceSetup(const PageRequest& request)
{
    screen::WorkspaceSetup setup;
    setup.dataDirectory = resources::dataDirectory();
    setup.catalogue = pages::pageCatalogue();
    if (request.now)
        setup.clock = std::make_unique<core::FixedClock>(*request.now);
    // Without --seed a fresh random seed is drawn, so two runs match only when the seed is given.
    setup.seed = request.seed ? *request.seed : QRandomGenerator::global()->generate64();
    return setup;
}

bool setUpPage(screen::Workspace& workspace, const PageRequest& request, core::Prompter& prompter,
               QString& error)
{
    // A non-empty scene path picks the scene route. readPageRequest lets through only requests
    // that name a scene or a page, never both.
    if (!request.scene.isEmpty()) {
        screen::SceneParse parsed = screen::readSceneFile(request.scene, workspace.catalogue());
        if (!parsed.scene) {
            error = parsed.error;
            return false;
        }
        // --device overrides the scene's own device before the scene is applied.
        if (request.device)
            parsed.scene->device = static_cast<screen::DeviceModel>(*request.device);
        screen::applyScene(workspace, *parsed.scene);
    } else {
        if (!request.config.isEmpty()) {
            // A file named on the command line must be there and readable: running on
            // defaults instead would hide a typo.
            const auto loaded = workspace.settings.load(request.config, true);
            // Only Missing and Refused stop here; any other load status carries on to the page
            // switch.
            if (loaded.status == core::SettingsStore::LoadStatus::Missing ||
                loaded.status == core::SettingsStore::LoadStatus::Refused) {
                error = loaded.error;
                return false;
            }
        }
        // The device option stands in for the stored choice; the store is never saved here.
        if (request.device)
            workspace.settings.write(screen::kConfigSection, screen::kDeviceModelKey,
                                     QString::number(*request.device));
        // Any question switchPage asks through a TerminalPrompter is printed and answered no.
        screen::switchPage(workspace, request.page, prompter);
    }
    // Scroll is set after either route, so it applies to pages and scenes alike.
    if (request.scroll)
        workspace.form.setValue(screen::kScrollBarName, *request.scroll);
    return true;
}

std::unique_ptr<screen::Workspace> preparePage(const PageRequest& request, core::Prompter& prompter,
                                               QString& error)
{
    std::unique_ptr<screen::Workspace> workspace = screen::createWorkspace(workspaceSetup(request), &error);
    // A failure in either step returns null, with the reason left in error; createWorkspace writes
    // its reason through the pointer.
    if (!workspace || !setUpPage(*workspace, request, prompter, error))
        return nullptr;
    return workspace;
}

} // namespace kelvora::cli

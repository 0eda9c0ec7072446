// Reading the sections and items of the help text.
#include "cli/help_text.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace kelvora::cli {

namespace {

const QString kProgram = QStringLiteral("kelvora-cli");
const QString kTagIndent = QStringLiteral("  ");
const QString kBodyIndent = QStringLiteral("      ");

// An item is a tag line (indented by two) and its description lines (indented by six); a line
// of plain text is an item without description.
struct Item {
    QString tag;
    QStringList body;
};

struct Section {
    QString title;
    QList<Item> items;
};

// A line that does not start with whitespace opens a section titled by the whole line. An indented
// line before the first section is dropped. Within a section, a line indented by six joins the
// last item's body; when the section has no item yet, it becomes an item itself. Every other
// indented line starts a new item whose tag is its trimmed text.
QList<Section> readSections(const QString& help)
{
    QList<Section> sections;
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        // Blank lines are skipped, so they never end an item or a section.
        if (line.isEmpty())
            continue;
        if (!line.front().isSpace()) {
            sections.append({line, {}});
        } else if (!sections.isEmpty()) {
            QList<Item>& items = sections.last().items;
            if (line.startsWith(kBodyIndent) && !items.isEmpty())
                items.last().body.append(line.mid(kBodyIndent.size()));
            else
                items.append({line.trimmed(), {}});
        }
    }
    return sections;
}

const Section* findSection(const QList<Section>& sections, const QString& title)
{
    for (const Section& section : sections) {
        if (section.title == title)
            return &section;
    }
    return nullptr;
}

QList<Item> formsOf(const QList<Section>& sections, const QString& command)
{
    QList<Item> forms;
    if (const Section* commands = findSection(sections, QStringLiteral("COMMANDS"))) {
        for (const Item& item : commands->items) {
            // Only the tag's first word is compared, so "render --page N ..." and "render --scene
            // FILE|DIR ..." both count as forms of render.
            if (item.tag.section(QLatin1Char(' '), 0, 0) == command)
                forms.append(item);
        }
    }
    return forms;
}

// The options a form names: words starting with a hyphen after a space, '[' or '|'.
QSet<QString> optionsNamedIn(const QString& form)
{
    // The static expression is compiled once. Capture 1 leaves out the delimiter before the
    // hyphen, so "cipher encode|decode TEXT [--key KEY]" yields only "--key".
    static const QRegularExpression option(QStringLiteral("(?:^|[ [|])(--?[a-z][a-z-]*)"));
    QSet<QString> names;
    for (auto match = option.globalMatch(form); match.hasNext();)
        names.insert(match.next().captured(1));
    return names;
}

void appendItem(QString& text, const QString& tag, const QStringList& body)
{
    text += kTagIndent + tag + QLatin1Char('\n');
    for (const QString& line : body)
        text += kBodyIndent + line + QLatin1Char('\n');
}

} // namespace

QString helpText()
{
    QFile file(QStringLiteral(":/help/kelvora-cli.help"));
    // When the resource cannot be opened the text is empty. usageText then shows only its first
    // line, and commandHelp returns an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString commandHelp(const QString& help, const QString& command)
{
    const QList<Section> sections = readSections(help);
    const QList<Item> forms = formsOf(sections, command);
    if (forms.isEmpty())
        return {};
    QString text = QStringLiteral("USAGE\n");
    // --help is seeded into the set so that an OPTIONS item for --help, if there is one, is listed
    // for every command.
    QSet<QString> named{QStringLiteral("--help")};
    for (const Item& form : forms) {
        appendItem(text, kProgram + QLatin1Char(' ') + form.tag, form.body);
        named.unite(optionsNamedIn(form.tag));
    }
    if (const Section* options = findSection(sections, QStringLiteral("OPTIONS"))) {
        text += QStringLiteral("\nOPTIONS\n");
        for (const Item& option : options->items) {
            // Options are matched on the first word of their tag and listed in the OPTIONS
            // section's order, not in the order the forms name them.
            if (named.contains(option.tag.section(QLatin1Char(' '), 0, 0)))
                appendItem(text, option.tag, option.body);
        }
    }
    return text;
}

QString usageText(const QString& help)
{
    QString text = QStringLiteral("usage: %1 COMMAND [OPTION]... (%1 --help tells more)\n").arg(kProgram);
    const QList<Section> sections = readSections(help);
    if (const Section* commands = findSection(sections, QStringLiteral("COMMANDS"))) {
        for (const Item& item : commands->items)
            text += kTagIndent + kProgram + QLatin1Char(' ') + item.tag + QLatin1Char('\n');
    }
    return text;
}

} // namespace kelvora::cli

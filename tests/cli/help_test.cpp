// kelvora-cli --help, COMMAND --help and --version: exit 0 with the text on standard output;
// a command's help shows its forms and the options they name, and no other command's.
#include "cli_fixture.h"

namespace kelvora::test {
namespace {

class HelpTest : public CliTest {};

TEST_F(HelpTest, VersionAndWholeHelp)
{
    const CliRun version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QByteArray("kelvora-cli " KELVORA_VERSION "\n"));

    const CliRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* section : {"NAME\n", "\nSYNOPSIS\n", "\nCOMMANDS\n", "\nOPTIONS\n", "\nEXIT STATUS\n"})
        EXPECT_TRUE(help.out.contains(section)) << section;

    // Without a command, or with an unknown one, the usage goes to the error stream.
    for (const QStringList& args : {QStringList(), QStringList{QStringLiteral("explode")}}) {
        const CliRun usage = run(args);
        EXPECT_EQ(usage.exitCode, 2);
        EXPECT_TRUE(usage.out.isEmpty());
    }
}

TEST_F(HelpTest, EveryCommandTellsItsFormsAndOptions)
{
    struct Case {
        const char* command;
        std::vector<const char*> shown;
        std::vector<const char*> notShown;
    };
    const Case cases[] = {
        {"render",
         {"kelvora-cli render --page N", "kelvora-cli render --scene FILE|DIR... --out-dir DIR",
          "  --jobs N\n", "  --config FILE\n", "  -o OUT\n", "  --help\n"},
         {"--runs", "--dir DIR", "kelvora-cli scene"}},
        {"scene", {"kelvora-cli scene --page N", "  --seed S\n", "  -o OUT\n"}, {"--scene FILE", "--scroll"}},
        {"export", {"kelvora-cli export --page N|--scene FILE --dir DIR", "  --dir DIR\n"}, {"  -o OUT"}},
        {"bench",
         {"kelvora-cli bench [--page N|--scene FILE] [--device D] --batch N", "  --runs R\n",
          "  --device D\n"},
         {"--out-dir"}},
        {"archive", {"kelvora-cli archive list FILE", "kelvora-cli archive unpack FILE DIR"}, {"  --page"}},
        {"cipher", {"kelvora-cli cipher encode|decode TEXT [--key KEY]", "  --key KEY\n"}, {"  --page"}},
        {"sheet", {"kelvora-cli sheet -o OUT.png", "  -o OUT\n"}, {"  --page"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // --help anywhere after the command, even among its other arguments, only explains.
        const CliRun help = run({QString::fromUtf8(c.command), QStringLiteral("-o"), path("never.png"),
                                 QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith("USAGE\n"));
        for (const char* text : c.shown)
            EXPECT_TRUE(help.out.contains(text)) << text << "\n" << help.out.constData();
        for (const char* text : c.notShown)
            EXPECT_FALSE(help.out.contains(text)) << text;
        EXPECT_FALSE(QFile::exists(path("never.png")));
    }
}

} // namespace
} // namespace kelvora::test

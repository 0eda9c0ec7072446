// Prompter: how handlers talk to the user (message boxes) without knowing about windows.
// The GUI shows real message boxes; tests script the answers; the command line prints.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace kelvora::core {

enum class PromptIcon { Information, Warning, Error, Question };

// The answer to a question that can also be cancelled: go on doing it, go on without it, or
// stop what asked.
enum class PromptAnswer { Yes, No, Cancel };

// The caption of every message box of the program.
inline QString defaultCaption()
{
    return QStringLiteral("Kelvora");
}

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a message with an OK button.
    virtual void show(const QString& text, PromptIcon icon, const QString& caption = defaultCaption()) = 0;
    // Asks a yes/no question; true for yes. Most questions show the question icon; a few that
    // destroy data warn instead.
    virtual bool ask(const QString& text, const QString& caption = defaultCaption(),
                     PromptIcon icon = PromptIcon::Question) = 0;
    // Asks a yes/no question with a third way out, cancel: the action that asked does not
    // happen. A prompter without that button answers the yes/no question.
    virtual PromptAnswer askOrCancel(const QString& text, const QString& caption = defaultCaption(),
                                     PromptIcon icon = PromptIcon::Question)
    {
        return ask(text, caption, icon) ? PromptAnswer::Yes : PromptAnswer::No;
    }

    void inform(const QString& text, const QString& caption = defaultCaption())
    {
        show(text, PromptIcon::Information, caption);
    }
    void warn(const QString& text, const QString& caption = defaultCaption())
    {
        show(text, PromptIcon::Warning, caption);
    }
    void error(const QString& text, const QString& caption = defaultCaption())
    {
        show(text, PromptIcon::Error, caption);
    }
};

// Records every message and answers questions from a script (no when the script is empty).
// A scripted yes or no answers both kinds of question; a scripted cancel answers a yes/no
// question no.
class ScriptedPrompter final : public Prompter {
public:
    struct Message {
        QString text;
        PromptIcon icon;
        QString caption;
        bool operator==(const Message&) const = default;
    };
    struct Answer {
        Answer(bool yes) : answer(yes ? PromptAnswer::Yes : PromptAnswer::No) {}
        Answer(PromptAnswer given) : answer(given) {}
        PromptAnswer answer;
    };

    void show(const QString& text, PromptIcon icon, const QString& caption) override
    {
        messages.push_back({text, icon, caption});
    }
    bool ask(const QString& text, const QString& caption, PromptIcon icon) override
    {
        return askOrCancel(text, caption, icon) == PromptAnswer::Yes;
    }
    PromptAnswer askOrCancel(const QString& text, const QString& caption, PromptIcon icon) override
    {
        messages.push_back({text, icon, caption});
        if (answers.empty())
            return PromptAnswer::No;
        const PromptAnswer answer = answers.front().answer;
        answers.pop_front();
        return answer;
    }

    std::deque<Answer> answers;
    std::vector<Message> messages;
};

} // namespace kelvora::core

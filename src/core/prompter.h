// Prompter: how handlers talk to the user (message boxes) without knowing about windows.
// The GUI shows real message boxes; tests script the answers; the command line prints.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

namespace kelvora::core {

enum class PromptIcon { Information, Warning, Error, Question };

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
class ScriptedPrompter final : public Prompter {
public:
    struct Message {
        QString text;
        PromptIcon icon;
        QString caption;
        bool operator==(const Message&) const = default;
    };

    void show(const QString& text, PromptIcon icon, const QString& caption) override
    {
        messages.push_back({text, icon, caption});
    }
    bool ask(const QString& text, const QString& caption, PromptIcon icon) override
    {
        messages.push_back({text, icon, caption});
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<bool> answers;
    std::vector<Message> messages;
};

} // namespace kelvora::core

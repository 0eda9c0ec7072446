// UndoHistory: the steps of one page's editing as page state snapshots, for undo and redo.
// Typing into one field is one step however many keys it takes. The history is bounded in
// steps and in the bytes its steps keep alive (stepBytes); past either bound the oldest steps
// go.
#pragma once

#include "screen/page_state.h"

#include <QString>
#include <deque>
#include <optional>

namespace kelvora::screen {

struct UndoLimits {
    int steps = 200;                   // states kept, the current one included
    qint64 bytes = 64LL * 1024 * 1024; // by stepBytes, the oldest state not counted
};

class UndoHistory {
public:
    using Limits = UndoLimits;

    UndoHistory() = default;
    explicit UndoHistory(Limits limits) : limits_(limits) {}

    // Controls whose changes are no step of their own (which tab of an editor shows): the
    // current step takes them over.
    void setViews(QSet<QString> views) { views_ = std::move(views); }
    const QSet<QString>& views() const { return views_; }

    // Starts again from `state` (a page set up, a scene opened): nothing to undo or redo.
    void reset(PageState state);

    // The page is now `state`. Nothing happens when it holds what the current step holds
    // (the current step takes over the views and the scroll position).
    // Otherwise the steps that could be redone go, and `state` becomes a new step, or
    // replaces the current one when both are typing into the same field: `typingField` is
    // the one field whose text alone changed, empty for any other change (an undo or redo in
    // between ends the typing). Returns whether the history changed.
    bool record(PageState state, const QString& typingField = {});

    // The current step becomes `state`, the other steps stay (what editors that refill
    // themselves made of a state that was put back).
    void amendCurrent(PageState state)
    {
        steps_.at(current_).state = std::move(state);
        steps_.at(current_).listSizes.clear();
    }

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < steps_.size(); }
    // Moves one step back or forward and returns the state to put back; null when there is
    // none.
    const PageState* undo();
    const PageState* redo();

    const PageState& current() const { return steps_.at(current_).state; }
    int size() const { return static_cast<int>(steps_.size()); }
    qint64 bytes() const { return bytes_; }
    const Limits& limits() const { return limits_; }

private:
    struct Step {
        PageState state;
        QString typingField;
        qint64 bytes = 0;    // what it keeps alive beyond the step before
        ListSizes listSizes; // its lists' written sizes, as far as measured
    };
    void dropOldest();

    Limits limits_;
    QSet<QString> views_;
    std::deque<Step> steps_{Step{}};
    std::size_t current_ = 0;
    qint64 bytes_ = 0;
    bool typing_ = false; // the current step is typing that goes on (no undo or redo since)
};

} // namespace kelvora::screen

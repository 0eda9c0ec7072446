// The undo history of a page.
#include "screen/undo_history.h"

namespace kelvora::screen {

void UndoHistory::reset(PageState state)
{
    steps_.clear();
    // One base step with no bytes counted; ending the typing keeps the next record from merging
    // into it.
    steps_.push_back({std::move(state), {}, 0, {}});
    current_ = 0;
    bytes_ = 0;
    typing_ = false;
}

bool UndoHistory::record(PageState state, const QString& typingField)
{
    // Same content: the stored state is swapped so views and scroll follow, but no step is made.
    if (sameContent(state, current(), views_)) {
        steps_.at(current_).state = std::move(state);
        return false;
    }
    while (canRedo()) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    // `current_ > 0` keeps the base step from ever being replaced by typing.
    const bool continuesTyping =
        typing_ && !typingField.isEmpty() && current_ > 0 && steps_.back().typingField == typingField;
    if (continuesTyping) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
        --current_;
    }
    ListSizes sizes;
    // Measured against the step now last (after a merge, the state before the typing), reusing its
    // measured list sizes.
    const qint64 bytes = stepBytes(steps_.back().state, state, &steps_.back().listSizes, &sizes);
    steps_.push_back({std::move(state), typingField, bytes, std::move(sizes)});
    ++current_;
    bytes_ += bytes;
    typing_ = !typingField.isEmpty();
    // Trims until both bounds hold, but always keeps one step.
    while (steps_.size() > 1 &&
           (steps_.size() > static_cast<std::size_t>(limits_.steps) || bytes_ > limits_.bytes))
        dropOldest();
    return true;
}

void UndoHistory::dropOldest()
{
    steps_.pop_front();
    --current_;
    // The oldest state left is the base: what it holds is no longer counted as a step.
    bytes_ -= steps_.front().bytes;
    steps_.front().bytes = 0;
    steps_.front().typingField.clear();
}

const PageState* UndoHistory::undo()
{
    if (!canUndo())
        return nullptr;
    typing_ = false;
    return &steps_.at(--current_).state;
}

const PageState* UndoHistory::redo()
{
    if (!canRedo())
        return nullptr;
    typing_ = false;
    return &steps_.at(++current_).state;
}

} // namespace kelvora::screen

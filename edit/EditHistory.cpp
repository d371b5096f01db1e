#include "edit/EditHistory.h"

#include <utility>

namespace edit {

void EditHistory::Reset(DocumentState opened) {
  states_.clear();
  bytes_ = opened.bytes.size();
  states_.push_back(std::move(opened));
  at_ = 0;
  run_ = 0;
}

void EditHistory::Record(DocumentState state, int run) {
  if (states_.empty()) return Reset(std::move(state));
  // The steps undone are dropped: a new edit after an undo starts a new branch.
  while (states_.size() > at_ + 1) {
    bytes_ -= states_.back().bytes.size();
    states_.pop_back();
  }
  const bool joins = run != 0 && run == run_ && at_ > 0 &&
                     states_[at_].selection == state.selection &&
                     states_[at_].anchor == state.anchor;
  if (joins) {
    bytes_ -= states_[at_].bytes.size();
    states_[at_] = std::move(state);
  } else {
    states_.push_back(std::move(state));
    ++at_;
  }
  bytes_ += states_[at_].bytes.size();
  run_ = run;
  Bound();
}

void EditHistory::Bound() {
  while (states_.size() > 2 && (states_.size() - 1 > kMaxSteps || bytes_ > kMaxBytes)) {
    bytes_ -= states_.front().bytes.size();
    states_.pop_front();
    --at_;
  }
}

DocumentState EditHistory::Undo() {
  run_ = 0;
  DocumentState state = states_[at_ - 1];
  state.selection = states_[at_].selection;
  state.anchor = states_[at_].anchor;
  --at_;
  return state;
}

DocumentState EditHistory::Redo() {
  run_ = 0;
  ++at_;
  return states_[at_];
}

}  // namespace edit

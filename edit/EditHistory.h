// SaverPlanEdit's Undo and Redo: the document's states from the file as opened (or last
// reloaded) to the latest edit, each with the days the edit that made it was made on. A state is
// the whole document as bytes (a year's schedule is some 15 KB), so a step back is the state
// before, never an edit worked backwards; the oldest states go first past a bound of steps and of
// bytes, so memory stays small however long the window is open.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "edit/ScheduleDocument.h"

namespace edit {

// The document and the selection as one step of the history holds them.
struct DocumentState {
  std::string bytes;                 // the document's bytes (ANSI), as it saves them
  std::vector<RemovedCopy> removed;  // the earlier copies of keys its edits had removed
  std::vector<std::size_t> selection;
  std::size_t anchor = 0;
};

class EditHistory {
 public:
  // Steps kept at most, and bytes of all states kept at most (beyond them the oldest go; the
  // state before the latest edit is always kept).
  static constexpr std::size_t kMaxSteps = 1000;
  static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

  // The history of a document just opened: its one state, nothing to undo or redo.
  void Reset(DocumentState opened);
  // An edit made `state`; the steps undone before it can no longer be redone. An edit with a
  // `run` other than 0 (the wait typed key by key into one box, say) joins the latest step when
  // that step is of the same run, on the same days, and nothing was undone or redone since.
  void Record(DocumentState state, int run = 0);
  // A later edit, even of the same run, makes a step of its own (the box lost the keyboard, say).
  void EndRun() { run_ = 0; }

  bool CanUndo() const { return at_ > 0; }
  bool CanRedo() const { return at_ + 1 < states_.size(); }
  // The state to take back for Undo: the bytes before the latest step, with the days that step
  // was made on, so that what changed is what is selected. Call only when CanUndo.
  DocumentState Undo();
  // The state of the step undone last, with its days. Call only when CanRedo.
  DocumentState Redo();

  std::size_t Steps() const { return states_.size() - 1; }  // steps that can be undone or redone

 private:
  void Bound();

  std::deque<DocumentState> states_;  // states_[0]: the oldest kept; states_[at_]: now
  std::size_t at_ = 0;
  std::size_t bytes_ = 0;  // of every state kept
  int run_ = 0;            // the run of the latest step, while it may still grow
};

}  // namespace edit

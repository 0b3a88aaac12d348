#include "listbox_com.h"
#include <windows.h>
#include "stdctrls.h"

namespace {
// A multi-select box takes the state of all its rows in one message: row by row, the system
// moves the focus to each row and scrolls it into view, which takes seconds for a few
// thousand rows.
bool SetAllSelected(TListBox* box, bool on) {
  if (!box->MultiSelect || !box->HandleAllocated()) return false;
  if (box->Items.Count() > 0) SendMessageA(box->Handle(), LB_SETSEL, on ? TRUE : FALSE, -1);
  return true;
}
}  // namespace

void ListBoxSelectAll(TListBox* box) {
  if (SetAllSelected(box, true)) return;
  for (int i = 0; i < box->Items.Count(); ++i) box->SetSelected(i, true);
}

void ListBoxUnselectAll(TListBox* box) {
  if (SetAllSelected(box, false)) return;
  for (int i = 0; i < box->Items.Count(); ++i) box->SetSelected(i, false);
}

void ListBoxDeleteSelected(TListBox* box) {
  for (int i = box->Items.Count() - 1; i >= 0; --i)
    if (box->Selected(i)) box->Items.Delete(i);
}

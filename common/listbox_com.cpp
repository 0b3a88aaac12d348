#include "listbox_com.h"
#include "stdctrls.h"

void ListBoxSelectAll(TListBox* box) {
  for (int i = 0; i < box->Items.Count(); ++i) box->SetSelected(i, true);
}

void ListBoxUnselectAll(TListBox* box) {
  for (int i = 0; i < box->Items.Count(); ++i) box->SetSelected(i, false);
}

void ListBoxDeleteSelected(TListBox* box) {
  for (int i = box->Items.Count() - 1; i >= 0; --i)
    if (box->Selected(i)) box->Items.Delete(i);
}

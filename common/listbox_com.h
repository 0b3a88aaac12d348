// Selection routines for multi-select list boxes.
#pragma once

class TListBox;

void ListBoxSelectAll(TListBox* box);
void ListBoxUnselectAll(TListBox* box);
// Deletes every selected item, from the last to the first, so no deletion shifts an item still
// to be visited.
void ListBoxDeleteSelected(TListBox* box);

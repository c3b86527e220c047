#pragma once
// How the playlist's entry picker shows itself to assistive technology: a list whose first two children
// are the "All" and "None" buttons and whose items are the entries, each checkable, named by its index,
// title and length, checked or not, and unavailable ones disabled; the toggle action checks an entry.
namespace vorn {

// Registers the picker's accessible interface; called by the picker when it is first built.
void add_entry_picker_accessible();

// The accessible child index of the picker's row (the buttons come first).
int entry_child_index(int row);

} // namespace vorn

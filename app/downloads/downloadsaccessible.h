#pragma once
// How the downloads list shows itself to assistive technology: a list whose items are the jobs, each
// named by its title and state, described by what it gets and how it is going, with the row's actions
// (Cancel, Pause, Resume, Retry, Show in folder, Remove from the list) as its accessible actions. The
// header's two settings come first, as buttons.
namespace vorn {

// Registers the list's accessible interface; called by the panel when it is first built.
void add_downloads_accessible();

} // namespace vorn

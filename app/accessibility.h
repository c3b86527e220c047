#pragma once

namespace vorn {

// Gives the trim slider an accessible form: a slider with two handles, "Start" and "End", whose values
// are their times. Calling it again does nothing.
void install_app_accessibility();

} // namespace vorn

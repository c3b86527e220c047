#pragma once
// Showing a saved file to the user: its folder opened in the file manager with the file selected where the
// desktop can do that, else the folder alone.
#include <QString>

namespace vorn {

// Returns at once; the file manager is asked asynchronously.
void show_in_folder(const QString& file);

} // namespace vorn

// The web view's own context menu, cut down to editing: Back, Forward, Stop,
// Reload and the link, image and media entries are browser leftovers (a reload
// would throw away unsaved work).
#pragma once

#include <webkit2/webkit2.h>

namespace kirv {

// Removes every entry but the editing ones (cut, copy, paste, select all, spelling,
// input methods) and the separators between them; answers whether any entry is left.
bool keep_editing_entries(WebKitContextMenu* menu);

}  // namespace kirv

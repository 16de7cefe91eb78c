/*
 * Cuts a WebKit context menu down to its editing entries in one walk over the items, followed by
 * the removals. Separators are judged by their neighbours, so the walk remembers whether an entry
 * was kept and which separator still waits for one after it.
 */
#include "shell/gtk/context_menu.h"

#include <vector>

namespace kirv {

namespace {

bool is_editing(WebKitContextMenuAction action) {
    switch (action) {
        case WEBKIT_CONTEXT_MENU_ACTION_COPY:
        case WEBKIT_CONTEXT_MENU_ACTION_CUT:
        case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
        case WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT:
        case WEBKIT_CONTEXT_MENU_ACTION_DELETE:
        case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
        case WEBKIT_CONTEXT_MENU_ACTION_INPUT_METHODS:
        case WEBKIT_CONTEXT_MENU_ACTION_UNICODE:
        case WEBKIT_CONTEXT_MENU_ACTION_INSERT_EMOJI:
        case WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS:
        case WEBKIT_CONTEXT_MENU_ACTION_NO_GUESSES_FOUND:
        case WEBKIT_CONTEXT_MENU_ACTION_IGNORE_SPELLING:
        case WEBKIT_CONTEXT_MENU_ACTION_LEARN_SPELLING:
        case WEBKIT_CONTEXT_MENU_ACTION_IGNORE_GRAMMAR:
        case WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT:  // offered only with developer extras
            return true;
        // Custom entries and stock actions not listed above are dropped.
        default:
            return false;
    }
}

}  // namespace

bool keep_editing_entries(WebKitContextMenu* menu) {
    std::vector<WebKitContextMenuItem*> doomed;
    // Copy, separator, Reload, separator, Paste ends as Copy, separator, Paste: the first
    // separator waits, the second is dropped because one is already waiting, and Paste confirms
    // the first.
    WebKitContextMenuItem* pending_separator = nullptr;
    bool kept_any = false;
    for (GList* node = webkit_context_menu_get_items(menu); node; node = node->next) {
        auto* item = WEBKIT_CONTEXT_MENU_ITEM(node->data);
        if (webkit_context_menu_item_is_separator(item)) {
            // A separator stays only between two kept entries.
            if (!kept_any || pending_separator)
                doomed.push_back(item);
            else
                pending_separator = item;
        } else if (is_editing(webkit_context_menu_item_get_stock_action(item))) {
            kept_any = true;
            pending_separator = nullptr;
        } else {
            doomed.push_back(item);
        }
    }
    // A separator still waiting here has no kept entry after it.
    if (pending_separator)
        doomed.push_back(pending_separator);
    // Removed after the walk, since removing an item changes the list being walked.
    for (WebKitContextMenuItem* item : doomed)
        webkit_context_menu_remove(menu, item);
    return kept_any;
}

}  // namespace kirv

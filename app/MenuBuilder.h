#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenuBar;
class QObject;

// The menu bar and key table of resource 128, as data.
struct CMenuNode {
    enum class Kind { Popup, Item, Separator };
    Kind kind = Kind::Item;
    int id = 0;       // items only
    std::string text; // UTF-8; for items "text\tkey text"
    std::vector<CMenuNode> children; // popups only
};

struct CKeyBinding {
    std::string key; // as QKeySequence reads it in portable form
    int id = 0;
};

struct CMenuResource {
    std::vector<CMenuNode> popups;
    std::vector<CKeyBinding> keys;
};

// Reads the menu file format (see resources/menu.txt). Malformed lines are
// skipped; an entry nested deeper than its parent allows goes to the
// innermost open popup.
CMenuResource ParseMenuResource(std::string_view data);
const CMenuResource& MenuResource128();

// One action per command of the menu, keyed by command id. The actions are
// children of their owner and carry their id in QAction::data().
using CCommandActions = std::map<int, QAction*>;

// Makes every command's action, in the language in use: text with
// mnemonic, status-bar prompt (statusTip), tool tip, and the keys of the
// key table.
CCommandActions MakeCommandActions(const CMenuResource& menu, QObject* owner);
// Fills the menu bar with the popups, items and separators, in the
// language in use.
void BuildMenuBar(const CMenuResource& menu, const CCommandActions& actions, QMenuBar& bar);

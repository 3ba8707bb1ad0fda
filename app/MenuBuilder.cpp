#include "app/MenuBuilder.h"

#include "resources/StringTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

#include <charconv>

extern const char* const kMenuData;

namespace {

std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

bool ParseId(std::string_view text, int& id)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc{} && end == text.data() + text.size() && id > 0;
}

// The node a line at this depth is appended to: the innermost open popup at
// most depth levels down.
std::vector<CMenuNode>* Parent(std::vector<CMenuNode>& top, size_t depth)
{
    std::vector<CMenuNode>* list = &top;
    for (size_t level = 0; level < depth; ++level) {
        if (list->empty() || list->back().kind != CMenuNode::Kind::Popup)
            break;
        list = &list->back().children;
    }
    return list;
}

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The platform's menus pass over greyed items as if they were not there, so
// their status-bar prompts never showed. These menus stop on them like on
// any other item (they still cannot be chosen) and the prompt shows.
class CGreyedItemsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// A menu text in the language in use (context "menu", told apart by the
// command id, or "popup" for a submenu). The key text after the tab is
// not part of it: the menu shows the action's own key at the right edge
// instead, and screen readers then read the name alone.
QString Shown(const std::string& text, const char* key)
{
    const std::string label = text.substr(0, text.find('\t'));
    return QCoreApplication::translate("menu", label.c_str(), key);
}

QString ItemText(const CMenuNode& item) { return Shown(item.text, QByteArray::number(item.id).constData()); }
QString PopupText(const CMenuNode& popup) { return Shown(popup.text, "popup"); }

void AddEntries(const std::vector<CMenuNode>& nodes, const CCommandActions& actions, QMenu& menu, QStyle& style)
{
    menu.setStyle(&style);
    for (const CMenuNode& node : nodes) {
        switch (node.kind) {
        case CMenuNode::Kind::Popup:
            AddEntries(node.children, actions, *menu.addMenu(PopupText(node)), style);
            break;
        case CMenuNode::Kind::Separator:
            menu.addSeparator();
            break;
        case CMenuNode::Kind::Item:
            if (const auto it = actions.find(node.id); it != actions.end())
                menu.addAction(it->second);
            break;
        }
    }
}

void CollectItems(const std::vector<CMenuNode>& nodes, std::vector<const CMenuNode*>& items)
{
    for (const CMenuNode& node : nodes) {
        if (node.kind == CMenuNode::Kind::Item)
            items.push_back(&node);
        CollectItems(node.children, items);
    }
}

} // namespace

CMenuResource ParseMenuResource(std::string_view data)
{
    CMenuResource menu;
    while (!data.empty()) {
        std::string_view line = StringTable::TakeLine(data);
        const size_t depth = std::min(line.find_first_not_of('\t'), line.size());
        line.remove_prefix(depth);
        if (line.empty() || line.front() == '#')
            continue;
        const auto f = SplitTabs(line);
        CMenuNode node;
        if (f[0] == "popup" && f.size() == 2) {
            node.kind = CMenuNode::Kind::Popup;
            node.text = StringTable::Unescape(f[1]);
        } else if (f[0] == "item" && f.size() == 3 && ParseId(f[1], node.id)) {
            node.text = StringTable::Unescape(f[2]);
        } else if (f[0] == "separator" && f.size() == 1) {
            node.kind = CMenuNode::Kind::Separator;
        } else if (f[0] == "key" && f.size() == 3) {
            CKeyBinding key{std::string(f[1]), 0};
            if (ParseId(f[2], key.id))
                menu.keys.push_back(std::move(key));
            continue;
        } else {
            continue;
        }
        if (depth == 0 && node.kind != CMenuNode::Kind::Popup)
            continue; // the bar holds popups only
        Parent(menu.popups, depth)->push_back(std::move(node));
    }
    return menu;
}

const CMenuResource& MenuResource128()
{
    static const CMenuResource menu = ParseMenuResource(kMenuData);
    return menu;
}

CCommandActions MakeCommandActions(const CMenuResource& menu, QObject* owner)
{
    std::vector<const CMenuNode*> items;
    CollectItems(menu.popups, items);
    CCommandActions actions;
    for (const CMenuNode* item : items) {
        if (actions.count(item->id))
            continue;
        auto* action = new QAction(ItemText(*item), owner);
        action->setData(item->id);
        action->setStatusTip(Text(StringTable::PromptPart(item->id)));
        action->setToolTip(Text(StringTable::TipPart(item->id)));
        QList<QKeySequence> keys;
        for (const CKeyBinding& key : menu.keys) {
            if (key.id == item->id)
                keys.push_back(QKeySequence::fromString(Text(key.key), QKeySequence::PortableText));
        }
        action->setShortcuts(keys);
        actions[item->id] = action;
    }
    return actions;
}

void BuildMenuBar(const CMenuResource& menu, const CCommandActions& actions, QMenuBar& bar)
{
    auto* style = new CGreyedItemsStyle;
    style->setParent(&bar);
    for (const CMenuNode& popup : menu.popups)
        AddEntries(popup.children, actions, *bar.addMenu(PopupText(popup)), *style);
}

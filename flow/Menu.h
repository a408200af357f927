// The menu entries of commands and event handlers: category, name and help text by type name,
// for the level tool and any editor. Registered beside each type:
//   FLOW_MENU(Wait, flow::MenuKind::Command, "Flow", "Wait", "Waits ... before going on.")
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace flow {

enum class MenuKind { Command, EventHandler };

struct MenuEntry {
    std::string typeName;
    MenuKind kind = MenuKind::Command;
    std::string category;
    std::string name;
    std::string help;
};

class Menu {
  public:
    static void Add(MenuEntry entry);
    // The entry of a registered type name, or null.
    static const MenuEntry* Find(std::string_view typeName);
    // Every entry, in registration order.
    static const std::vector<MenuEntry>& All();
};

}  // namespace flow

#define FLOW_MENU(Class, Kind, Category, Name, Help)      \
    [[maybe_unused]] static const bool flowMenu_##Class = \
        (::flow::Menu::Add({#Class, Kind, Category, Name, Help}), true);

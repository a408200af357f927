/*
 * Keeps the menu entries in one list that grows as types register themselves, and searches it by
 * type name.
 */
#include "flow/Menu.h"

namespace flow {
namespace {

std::vector<MenuEntry>& Entries() {
    // Created on first use, so static initializers in other source files can add entries safely in
    // whatever order they run.
    static std::vector<MenuEntry> entries;
    return entries;
}

}  // namespace

void Menu::Add(MenuEntry entry) {
    Entries().push_back(std::move(entry));
}

const MenuEntry* Menu::Find(std::string_view typeName) {
    for (const MenuEntry& entry : Entries())
        if (entry.typeName == typeName) return &entry;
    return nullptr;
}

const std::vector<MenuEntry>& Menu::All() {
    return Entries();
}

}  // namespace flow

// The panel stack: which of the canvas's panels are shown. Pushing a panel shows it over the
// current one; popping hides it and gives control back to the panel below. A plain singleton
// that only refers to panels; the scene owns them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/UIPanelType.h"

namespace game {

class BasePanel;

// One entry of the panel table "Jsons/UIPanelType".
struct UIPanelInfo {
    UIPanelType panelType = UIPanelType::Level_Panel;  // parsed from panelTypeString after reading
    std::string panelTypeString;
    std::string path;
};

class UIManager {
  public:
    // The file's root object: {"infoList": [{"panelTypeString": ..., "path": ...}, ...]}.
    struct UIPanelTypeJson {
        std::vector<UIPanelInfo> infoList;
    };

    // Created on first use, reading the panel table.
    static UIManager& Instance();
    // Forgets the instance, so that the next access builds a fresh one (tests, scene reloads).
    static void ResetInstance();

    // Pauses the current top, enters the panel and puts it on the stack.
    void PushPanel(UIPanelType panelType);
    // Exits and removes the top panel, then resumes the new top.
    void PopPanel();
    void PopAllPanel();
    // The registered panel, or the active scene object of the member's name (registered then).
    BasePanel* GetPanel(UIPanelType panelType);
    // The registry only; null, and an error logged, for a panel never resolved.
    BasePanel* FindPanel(UIPanelType panelType) const;
    void ParseUIPanelTypeJson();

    const std::map<UIPanelType, std::string>& PanelPaths() const { return panelPathDict; }
    // The shown panels, bottom first; the top is the last one.
    const std::vector<engine::Ref<BasePanel>>& Stack() const { return panelStack; }
    BasePanel* TopPanel() const;

  private:
    UIManager();

    std::map<UIPanelType, std::string> panelPathDict;
    std::map<UIPanelType, engine::Ref<BasePanel>> panelDict;
    std::vector<engine::Ref<BasePanel>> panelStack;
};

// Reads the panel table text into `out`; false with the place of the fault in `error` when the
// text is no such table, a type name is no member of UIPanelType or a type appears twice.
bool ParseUIPanelTable(const std::string& text, UIManager::UIPanelTypeJson& out, std::string& error);

}  // namespace game

/*
 * Keeps the panels on show as a stack and tells them of each change: the top is paused when
 * another enters and resumed when that one exits. Panels are objects of the current scene, found
 * by their type name on first request and remembered in a dictionary. The manager outlives scenes,
 * so stack and dictionary hold references that can become empty, and these are tested before use.
 * The constructor also reads the panel table, which ParseUIPanelTable checks in full before any of
 * it is taken over.
 */
#include "ui/UIManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "ui/BasePanel.h"

namespace game {

namespace {

constexpr const char* kPanelTablePath = "Jsons/UIPanelType";

// The instance is created on first use, whatever the order of static initialisation in other
// sources.
std::unique_ptr<UIManager>& Holder() {
    static std::unique_ptr<UIManager> instance;
    return instance;
}

}  // namespace

// Works on a local table and moves it to out only at the end, so a failure at any entry leaves out
// as it was. The error names the place, such as "infoList[2]".
bool ParseUIPanelTable(const std::string& text, UIManager::UIPanelTypeJson& out, std::string& error) {
    // With exceptions turned off, bad text comes back as a discarded value, tested on the next
    // line.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return error = "not valid JSON", false;
    if (!document.is_object() || !document.contains("infoList") || !document["infoList"].is_array())
        return error = "no \"infoList\" array", false;
    UIManager::UIPanelTypeJson table;
    const nlohmann::json& list = document["infoList"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string place = "infoList[" + std::to_string(i) + "]";
        const nlohmann::json& entry = list[i];
        if (!entry.is_object()) return error = place + " is not an object", false;
        UIPanelInfo info;
        const std::pair<const char*, std::string*> keys[] = {{"panelTypeString", &info.panelTypeString},
                                                             {"path", &info.path}};
        for (auto [key, field] : keys) {
            auto it = entry.find(key);
            // A missing key leaves its field empty. An entry without "path" is accepted, while an
            // empty type name still has to pass the type check below.
            if (it == entry.end()) continue;
            if (!it->is_string()) return error = place + ": \"" + key + "\" is not a string", false;
            *field = it->get<std::string>();
        }
        const std::optional<UIPanelType> type = ParseUIPanelType(info.panelTypeString);
        if (!type) return error = place + ": \"" + info.panelTypeString + "\" is no panel type", false;
        info.panelType = *type;
        // One entry per type is allowed; a second would be dropped silently by the emplace in
        // ParseUIPanelTypeJson.
        for (const UIPanelInfo& earlier : table.infoList)
            if (earlier.panelType == info.panelType)
                return error = place + ": \"" + info.panelTypeString + "\" is listed twice", false;
        table.infoList.push_back(std::move(info));
    }
    out = std::move(table);
    return true;
}

UIManager& UIManager::Instance() {
    std::unique_ptr<UIManager>& instance = Holder();
    if (!instance) instance.reset(new UIManager());
    return *instance;
}

// Destroys the manager without calling OnExit on stacked panels. References from Instance() are
// invalid afterwards; the next call builds a new manager and reads the table again.
void UIManager::ResetInstance() {
    Holder().reset();
}

UIManager::UIManager() {
    ParseUIPanelTypeJson();
}

// On a missing or faulty table the dictionary stays empty and the manager is still usable, since
// GetPanel looks panels up by name.
void UIManager::ParseUIPanelTypeJson() {
    panelPathDict.clear();
    const std::optional<std::string> text = engine::Resources::LoadText(kPanelTablePath);
    if (!text) {
        engine::Log::Error(std::string("panel table ") + kPanelTablePath + " is missing");
        return;
    }
    UIPanelTypeJson table;
    std::string error;
    if (!ParseUIPanelTable(*text, table, error)) {
        engine::Log::Error(std::string("panel table ") + kPanelTablePath + ": " + error);
        return;
    }
    for (const UIPanelInfo& info : table.infoList) panelPathDict.emplace(info.panelType, info.path);
}

// Null means either an empty stack or a top panel whose object is gone.
BasePanel* UIManager::TopPanel() const {
    return panelStack.empty() ? nullptr : panelStack.back().Get();
}

void UIManager::PushPanel(UIPanelType panelType) {
    // Resolved before the top is paused, so that a missing panel leaves the stack as it was.
    BasePanel* panel = GetPanel(panelType);
    if (!panel) {
        engine::Log::Error("cannot push panel " + std::string(UIPanelTypeName(panelType)) +
                           ": no active scene object of that name carries a panel");
        return;
    }
    if (BasePanel* top = TopPanel()) top->OnPause();
    // The panel enters before it is stacked, so during OnEnter the old panel is still the top.
    // Pushing the panel that is already on top pauses and enters the same object and stacks it
    // twice.
    panel->OnEnter();
    panelStack.emplace_back(panel);
}

void UIManager::PopPanel() {
    if (panelStack.empty()) return;
    BasePanel* top = panelStack.back().Get();
    // Removed before OnExit, so the panel finds itself off the stack while it exits. An entry
    // whose panel is gone is dropped without the call.
    panelStack.pop_back();
    if (top) top->OnExit();
    if (BasePanel* next = TopPanel()) next->OnResume();
}

// Goes through PopPanel, so lower panels are resumed before they exit. With A below B the calls
// are B exit, A resume, A exit.
void UIManager::PopAllPanel() {
    while (!panelStack.empty()) PopPanel();
}

BasePanel* UIManager::GetPanel(UIPanelType panelType) {
    if (auto it = panelDict.find(panelType); it != panelDict.end() && it->second) return it->second.Get();
    // Panels of a scene that has been replaced are gone; their objects are looked up again.
    engine::GameObject* object = engine::GameObject::Find(UIPanelTypeName(panelType));
    BasePanel* panel = object ? object->GetComponent<BasePanel>() : nullptr;
    // Only a hit is remembered, replacing any stale entry; after a miss the next call searches
    // again.
    if (panel) panelDict[panelType] = panel;
    return panel;
}

// Never searches the scene. A type not yet resolved by GetPanel is logged, while one resolved
// earlier whose panel is gone gives null without a message.
BasePanel* UIManager::FindPanel(UIPanelType panelType) const {
    auto it = panelDict.find(panelType);
    if (it == panelDict.end()) {
        engine::Log::Error("panel " + std::string(UIPanelTypeName(panelType)) + " has not been resolved yet");
        return nullptr;
    }
    return it->second.Get();
}

}  // namespace game

/*
 * Shows native dialogs through a platform plug-in and routes each answer back to the handler of
 * the dialog it belongs to. The plug-in returns an id for every dialog shown, and _delegates maps
 * that id to the waiting dialog. An answer arrives as text, is parsed and looked up, and its entry
 * is removed before the handler is called, so a dialog is answered at most once. The manager is
 * created on first use and lives on a persistent object.
 */
#include "sdk/facade/QBDialogManager.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "sdk/plugin/QBDialogPlugin.h"

#if defined(TRICKBOX_PHONE)
#include "sdk/android/QBDialogPluginAndroid.h"
#else
#include "sdk/desktop/DesktopDialogPlugin.h"
#endif

namespace game {
namespace {

engine::Ref<QBDialogManager>& Instance() {
    static engine::Ref<QBDialogManager> instance;
    return instance;
}

std::unique_ptr<QBPluginSDK::QBDialogPlugin>& PluginForTests() {
    static std::unique_ptr<QBPluginSDK::QBDialogPlugin> plugin;
    return plugin;
}

std::unique_ptr<QBPluginSDK::QBDialogPlugin> PlatformPlugin() {
    // Moving the pointer out leaves the holder empty, so a plug-in set by UsePlugin serves one
    // manager and a later manager gets the platform's own.
    if (PluginForTests()) return std::move(PluginForTests());
#if defined(TRICKBOX_PHONE)
    return std::make_unique<QBPluginSDK::Android::QBDialogPluginAndroid>();
#else
    return std::make_unique<QBPluginSDK::Desktop::DesktopDialogPlugin>();
#endif
}

// The whole text must be a decimal number.
bool ParseId(const std::string& text, int& id) {
    // "12" gives 12. "12a" parses 12 but stops before the end and is refused, as are an empty
    // text, a leading space and a number too large for int.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

TB_REGISTER(QBDialogManager, engine::Component) {
    r.Method("OnSubmit", &QBDialogManager::OnSubmit);
    r.Method("OnCancel", &QBDialogManager::OnCancel);
}

QBDialogManager* QBDialogManager::SP() {
    // The Ref is tested each time, so when it no longer yields a manager a new one is built below.
    if (QBDialogManager* manager = Instance().Get()) return manager;
    engine::GameObject* holder = engine::GameObject::Create(kObjectName, nullptr, true);
    holder->SetPersistent(true);
    QBDialogManager* manager = holder->AddComponent<QBDialogManager>();
    // Set before the manager is handed out, because the Show methods use plugin_ without testing
    // it.
    manager->plugin_ = PlatformPlugin();
    manager->_delegates.clear();
    Instance() = manager;
    return manager;
}

// Takes effect when SP next creates a manager; one that already exists keeps the plug-in it has.
void QBDialogManager::UsePlugin(std::unique_ptr<QBPluginSDK::QBDialogPlugin> plugin) {
    PluginForTests() = std::move(plugin);
}

std::shared_ptr<QBNativeDialog> QBDialogManager::Register(std::shared_ptr<QBNativeDialog> dialog, int id) {
    dialog->ID = id;
    // An id that comes up again replaces the earlier entry, whose dialog can then no longer be
    // answered through the map.
    _delegates[id] = dialog;
    return dialog;
}

std::shared_ptr<QBNativeDialog> QBDialogManager::ShowDialog(const std::string& title, const std::string& msg,
                                                            QBNativeDialog::Handler handle) {
    auto dialog = std::make_shared<QBNativeDialog>(
        QBNativeDialog{.Title = title, .Msg = msg, .Close = "", .Ok = "", .Handle = std::move(handle)});
    // The id is known only once the plug-in has shown the dialog, so registering comes second; an
    // answer must not be delivered before that.
    return Register(dialog, plugin_->QBShowDialog(title, msg));
}

std::shared_ptr<QBNativeDialog> QBDialogManager::ShowDialogClose(const std::string& title,
                                                                 const std::string& msg,
                                                                 const std::string& close,
                                                                 QBNativeDialog::Handler handle) {
    auto dialog = std::make_shared<QBNativeDialog>(
        QBNativeDialog{.Title = title, .Msg = msg, .Close = close, .Ok = "", .Handle = std::move(handle)});
    return Register(dialog, plugin_->QBShowDialogClose(title, msg, close));
}

std::shared_ptr<QBNativeDialog> QBDialogManager::ShowDialogOK(const std::string& title,
                                                              const std::string& msg, const std::string& ok,
                                                              const std::string& close,
                                                              QBNativeDialog::Handler handle) {
    auto dialog = std::make_shared<QBNativeDialog>(
        QBNativeDialog{.Title = title, .Msg = msg, .Close = close, .Ok = ok, .Handle = std::move(handle)});
    return Register(dialog, plugin_->QBShowDialogOK(title, msg, ok, close));
}

void QBDialogManager::DissmissDialog(int id) {
    // The plug-in is told even when the id is not registered here; the lookup below only decides
    // whether a handler is called.
    plugin_->QBDissmissDialog(id);
    auto it = _delegates.find(id);
    if (it == _delegates.end()) {
        engine::Log::Warning("undefined id:" + std::to_string(id));
        return;
    }
    // Unregistered before the handler runs, which may show the next dialog.
    std::shared_ptr<QBNativeDialog> dialog = it->second;
    _delegates.erase(it);
    // Dismissing from code reaches the handler as false, the same as a cancel.
    dialog->onClose(false);
}

void QBDialogManager::Answer(const std::string& idStr, bool submit) {
    int id = 0;
    // Text that is not a number and an id that is not registered both end in the same warning.
    auto it = ParseId(idStr, id) ? _delegates.find(id) : _delegates.end();
    if (it == _delegates.end()) {
        engine::Log::Warning("undefined id:" + idStr);
        return;
    }
    // This copy keeps the dialog alive once its entry is erased. After OnSubmit("7") has called
    // the handler with true, a second "7" finds nothing and logs "undefined id:7", unless the
    // handler showed a new dialog under that id.
    std::shared_ptr<QBNativeDialog> dialog = it->second;
    _delegates.erase(it);
    dialog->onClose(submit);
}

void QBDialogManager::OnSubmit(const std::string& idStr) {
    Answer(idStr, true);
}

void QBDialogManager::OnCancel(const std::string& idStr) {
    Answer(idStr, false);
}

}  // namespace game

/*
 * Builds the desktop plug-ins from configuration texts and keeps them in shared pointers that the
 * getters hand out. Each Init call creates its plug-in anew, so a getter returns null until the
 * matching call has been made. Adverts can take their text from an override file instead, and
 * leaving the game goes through a dialog whose answer decides whether a quit is requested.
 */
#include "sdk/desktop/QBPluginSDKDesktop.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/desktop/DesktopAnalysisPlugin.h"
#include "sdk/desktop/DesktopDialogPlugin.h"
#include "sdk/desktop/DesktopOtherSDKPlugin.h"

namespace QBPluginSDK::Desktop {
namespace {

std::filesystem::path& AdsConfigOverrideFile() {
    // One path for the whole process, so it can be set before any system object exists; it stays
    // in force for later InitADS calls too.
    static std::filesystem::path path;
    return path;
}

// The exit dialog speaks the device's language, as a phone's own dialog would.
DesktopDialog ExitDialogTexts() {
    const std::string language = engine::Platform::SystemLanguage();
    if (language == "Chinese" || language == "ChineseSimplified")
        return {.title = "退出游戏", .msg = "确定要退出游戏吗？", .ok = "退出", .close = "取消"};
    if (language == "ChineseTraditional")
        return {.title = "退出遊戲", .msg = "確定要退出遊戲嗎？", .ok = "退出", .close = "取消"};
    if (language == "Japanese")
        return {.title = "ゲーム終了", .msg = "ゲームを終了しますか？", .ok = "終了", .close = "キャンセル"};
    if (language == "Korean")
        return {.title = "게임 종료", .msg = "게임을 종료하시겠습니까?", .ok = "종료", .close = "취소"};
    // Every language name not matched above gets the English texts.
    return {.title = "Quit game", .msg = "Do you want to leave the game?", .ok = "Quit", .close = "Cancel"};
}

}  // namespace

QBPluginSDKDesktop::QBPluginSDKDesktop(DesktopWorker::Clock clock) : clock_(std::move(clock)) {}

QBPluginSDKDesktop::~QBPluginSDKDesktop() = default;

void QBPluginSDKDesktop::SetAdsConfigOverrideFile(std::filesystem::path path) {
    AdsConfigOverrideFile() = std::move(path);
}

void QBPluginSDKDesktop::InitADS(const std::string& adsCfg, float scaleFactor) {
    std::string text = adsCfg;
    std::string source = "QBADSCfg";
    const std::filesystem::path& file = AdsConfigOverrideFile();
    if (!file.empty()) {
        // Text and source change together and only after a successful read; an unreadable file
        // leaves the given configuration in use.
        if (auto plain = engine::Files::ReadText(file)) {
            text = std::move(*plain);
            source = file.string();
            engine::Log::Info("QBADSCfg: replaced by " + source);
        } else {
            engine::Log::Error(file.string() + ": cannot read the ads configuration; using QBADSCfg");
        }
    }
    // The clock is not moved from, because a second InitADS needs it again. Holders of the earlier
    // plug-in keep that one alive until they let go.
    m_QBADSPlugin =
        std::make_shared<DesktopADSPlugin>(DesktopAdsConfig::Parse(text, source), clock_, scaleFactor);
}

void QBPluginSDKDesktop::InitAnalysis(const std::string& analysisCfg) {
    m_QBAnalysisPlugin = std::make_shared<DesktopAnalysisPlugin>(
        DesktopAnalysisPlugin::FromConfig(analysisCfg, "QBAnalyticsCfg"));
}

void QBPluginSDKDesktop::InitOtherSDK(const std::string& otherSDKCfg) {
    m_QBOtherSDKPlugin = std::make_shared<DesktopOtherSDKPlugin>(
        DesktopOtherSDKPlugin::FromConfig(otherSDKCfg, "QBOtherSDKCfg"));
}

// The stored id is not cleared when the player answers, so IsOpen, not the id alone, decides
// whether a question is still pending.
void QBPluginSDKDesktop::ExiteGame() {
    // A second back key while the question is open does not ask again.
    if (exitDialogId_ != 0 && DesktopDialogPlugin::IsOpen(exitDialogId_)) return;
    engine::Log::Info("ExiteGame: asking whether to leave the game");
    // The callback captures nothing, so an answer does not depend on this object still existing.
    exitDialogId_ = DesktopDialogPlugin::ShowOwn(ExitDialogTexts(), [](bool leave) {
        if (!leave) return;
        engine::Log::Info("ExiteGame: leaving the game");
        engine::Platform::RequestQuit();
    });
}

void QBPluginSDKDesktop::AgreeUserAgreement() {
    engine::Log::Info("AgreeUserAgreement: the player accepted");
}

std::string QBPluginSDKDesktop::ChannelName() {
    return build::kDesktopChannel;
}

// Defined here rather than in the header because converting to the base pointer needs the full
// DesktopADSPlugin type.
std::shared_ptr<QBPluginSDK::QBADSPlugin> QBPluginSDKDesktop::QBADSPlugin() {
    return m_QBADSPlugin;
}

}  // namespace QBPluginSDK::Desktop

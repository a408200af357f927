/*
 * Holds the installed QBSystem, the callback registry and the advert listener as file-level state,
 * and forwards calls to the system. Until Init has run, the forwarding calls do nothing,
 * ChannelName is empty, and the system, plug-in and registry getters return null. The advert
 * listener does not depend on Init and can be set before it.
 */
#include "sdk/plugin/QBPluginSDKMgr.h"

#include <atomic>
#include <stdexcept>

#include "sdk/plugin/QBPluginListener.h"
#include "sdk/plugin/QBSystem.h"

namespace QBPluginSDK {
namespace {

std::unique_ptr<QBSystem> m_System;
// Not owned: the atomic covers reading and replacing the pointer, while the listener's lifetime
// stays with whoever set it.
std::atomic<IQBADSListener*> m_ADSListener{nullptr};
std::unique_ptr<QBPluginSDK::QBPluginListener> m_QBPluginListener;

}  // namespace

void QBPluginSDKMgr::Init(std::unique_ptr<QBSystem> system) {
    if (!system) throw std::invalid_argument("System is Null");
    m_System = std::move(system);
    // The system and the registry are both in place before InitQBPluginListener runs, so that call
    // can already reach them through this class. A second Init replaces both, which invalidates
    // raw pointers obtained earlier from System() or QBPluginListener().
    m_QBPluginListener = std::make_unique<QBPluginSDK::QBPluginListener>();
    m_System->InitQBPluginListener();
}

void QBPluginSDKMgr::InitADS(const std::string& adsCfg, float scaleFactor) {
    if (m_System) m_System->InitADS(adsCfg, scaleFactor);
}

void QBPluginSDKMgr::InitAnalysis(const std::string& analysisCfg) {
    if (m_System) m_System->InitAnalysis(analysisCfg);
}

void QBPluginSDKMgr::InitOtherSDK(const std::string& otherSDKCfg) {
    if (m_System) m_System->InitOtherSDK(otherSDKCfg);
}

void QBPluginSDKMgr::ExiteGame() {
    if (m_System) m_System->ExiteGame();
}

void QBPluginSDKMgr::AgreeUserAgreement() {
    if (m_System) m_System->AgreeUserAgreement();
}

void QBPluginSDKMgr::SetAppPauseOnBackground(bool pause) {
    if (m_System) m_System->SetAppPauseOnBackground(pause);
}

std::string QBPluginSDKMgr::ChannelName() {
    return m_System ? m_System->ChannelName() : std::string();
}

IQBADSListener* QBPluginSDKMgr::ADSListener() {
    return m_ADSListener;
}

void QBPluginSDKMgr::SetADSListener(IQBADSListener* listener) {
    m_ADSListener = listener;
}

std::shared_ptr<QBPluginSDK::QBADSPlugin> QBPluginSDKMgr::QBADSPlugin() {
    return m_System ? m_System->QBADSPlugin() : nullptr;
}

std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBPluginSDKMgr::QBAnalysisPlugin() {
    return m_System ? m_System->QBAnalysisPlugin() : nullptr;
}

std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBPluginSDKMgr::QBOtherSDKPlugin() {
    return m_System ? m_System->QBOtherSDKPlugin() : nullptr;
}

QBPluginSDK::QBPluginListener* QBPluginSDKMgr::QBPluginListener() {
    return m_QBPluginListener.get();
}

QBSystem* QBPluginSDKMgr::System() {
    return m_System.get();
}

}  // namespace QBPluginSDK

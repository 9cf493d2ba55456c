/*
 * Keeps one backend and two listeners in process-wide pointers, and turns each facade operation
 * into a single onCall with a plug-in name, an operation name and arguments. The listeners are
 * only stored here and handed out by listener(); nothing in this code calls them.
 */
#include "platform/AdPlugins.h"

#include "engine/Services.h"

namespace {
AdPluginBackend* g_backend = nullptr;
AdMobListener* g_adMobListener = nullptr;
UnityAdsListener* g_unityListener = nullptr;

// cache("reward") arrives as onCall("admob", "cache", {"reward"}); without a backend the log line
// names the plug-in and the call but leaves out the arguments.
void forward(const std::string& plugin, const std::string& call,
             const std::vector<std::string>& args = {}) {
    if (g_backend)
        g_backend->onCall(plugin, call, args);
    else
        eng::log(plugin + ": no plug-in for " + call);
}
}  // namespace

void setAdPluginBackend(AdPluginBackend* backend) {
    g_backend = backend;
}
AdPluginBackend* adPluginBackend() {
    return g_backend;
}

void AdMobPlugin::setListener(AdMobListener* listener) {
    g_adMobListener = listener;
}
AdMobListener* AdMobPlugin::listener() {
    return g_adMobListener;
}
void AdMobPlugin::init() {
    forward("admob", "init");
}
void AdMobPlugin::cache(const std::string& name) {
    forward("admob", "cache", {name});
}

void UnityAdsPlugin::setListener(UnityAdsListener* listener) {
    g_unityListener = listener;
}
UnityAdsListener* UnityAdsPlugin::listener() {
    return g_unityListener;
}
void UnityAdsPlugin::init() {
    forward("unityads", "init");
}

void SocialPlugin::init() {
    forward("facebook", "init");
}

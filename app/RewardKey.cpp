/*
 * Reports a rewarded video to the host at each release of kRewardKey, through a listener on a
 * named node that the scene takes over.
 */
#include "app/RewardKey.h"

#include <memory>

#include "platform/desktop/DesktopHost.h"

void installRewardKey(eng::Scene& scene, DesktopHost& host) {
    auto keys = std::make_shared<eng::KeyListener>();
    keys->onReleased = [&host](eng::KeyCode key) {
        if (key == kRewardKey) host.reportRewardedVideo(kRewardKeyType);
    };
    auto listener = eng::Node::create();
    listener->setName("reward key");
    listener->addKeyListener(std::move(keys));
    scene.addChild(std::move(listener));
}

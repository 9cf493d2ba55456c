#pragma once
// A rewarded video on a desktop: no video is ever shown, so a key in the window stands for one
// watched to its end. The desktop host then reports it to the game as the `reward 0` script
// command does (RewardTypeCall with type 0).
#include "engine/Input.h"
#include "engine/Node.h"

class DesktopHost;

constexpr eng::KeyCode kRewardKey = eng::KeyCode::F1;
constexpr int kRewardKeyType = 0;

// Listens for the key (on its release) on a node of its own added to the scene; the node goes
// with the scene. The host is borrowed and must outlive the scene.
void installRewardKey(eng::Scene& scene, DesktopHost& host);

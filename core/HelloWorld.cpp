/*
 * Builds the scene in two steps, construction then init, which adds the game manager to the scene
 * graph and keeps a plain pointer.
 */
#include "core/HelloWorld.h"

#include "core/DrawLevels.h"
#include "core/GameManager.h"

eng::Ptr<HelloWorld> HelloWorld::createScene() {
    auto scene = std::make_shared<HelloWorld>();
    if (!scene->init()) return nullptr;
    return scene;
}

bool HelloWorld::init() {
    auto manager = std::make_shared<GameManager>();
    manager->initGameManager();
    gameManager_ = add(std::move(manager), level::kGameManager);
    return true;
}

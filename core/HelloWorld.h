#pragma once
// The game's one scene: it creates the game manager and holds it at z-order 2.
#include "engine/Node.h"

class GameManager;

class HelloWorld : public eng::Scene {
  public:
    // Makes and initialises the scene; nullptr when initialisation fails.
    static eng::Ptr<HelloWorld> createScene();
    bool init();
    GameManager* getGameManager() const { return gameManager_; }

  private:
    GameManager* gameManager_ = nullptr;  // owned by the scene graph
};

#pragma once
// A board under a bare running scene, without game manager or windows: the board's own rules,
// pictures and touches. Maps are written into a copy of the shipped assets made once per run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/CLightMap.h"
#include "core/KeptBoard.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Services.h"
#include "tests/board/AssetsCopy.h"

namespace board_test {

// Fixture maps live in package 8, which no shipped stage uses.
constexpr int kFixturePackage = 8;

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::App& app = eng::App::instance();
        app.reset();
        eng::setLogEnabled(false);
        app.assets().setRoot(AssetsCopy::instance().root());
        UserSaveData::getInstance()->reset();
        scene = eng::Scene::create();
        app.runScene(scene);
    }
    void TearDown() override {
        eng::App::instance().reset();
        UserSaveData::getInstance()->reset();
        eng::setLogEnabled(true);
    }

    // Builds a board for this map text, as the game does for a stage start.
    CLightMap* load(const std::string& map, int stage = 1, int package = kFixturePackage) {
        AssetsCopy::instance().writeMap(package, stage, map);
        return loadShipped(package, stage);
    }
    CLightMap* loadShipped(int package, int stage) {
        UserSaveData* save = UserSaveData::getInstance();
        save->PackageIndex = package;
        save->StageIndex = stage;
        save->MoveCount = 0;
        // Every load is a first start of the stage: nothing kept from an earlier load.
        eng::App::instance().settings().remove(keptBoardKey(package));
        auto made = std::make_shared<CLightMap>();
        made->initLightMap(stage);
        board = scene->add(made);
        return board;
    }
    // Board coordinates equal world coordinates from here on, so distances are exact.
    void unscale() {
        board->setScale(1);
        board->setPosition(0, 0);
    }

    static eng::Vec2 centre(int x, int y) { return {96.0f * x, 96.0f * y}; }
    eng::Vec2 world(eng::Vec2 boardPoint) const { return board->convertToWorldSpace(boardPoint); }

    // A whole touch in board coordinates: press, `moves` steps along the line, release.
    void drag(eng::Vec2 from, eng::Vec2 to, int moves = 10) {
        eng::Touch touch(1, world(from));
        board->Check_Click_Map_Begin(&touch);
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / moves;
            touch.moveTo(world(from + (to - from) * t));
            board->Check_Click_Map_Move(&touch);
        }
        board->Check_Click_Map(&touch);
        board->Touch_End_Controll(&touch);
    }
    void dragCells(int x1, int y1, int x2, int y2) { drag(centre(x1, y1), centre(x2, y2)); }
    void tapCell(int x, int y) { drag(centre(x, y), centre(x, y), 0); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::App::instance().step(eng::App::kFrame);
    }

    const MapInfo& cell(int x, int y) const { return board->cell(x, y); }
    int wires() const { return static_cast<int>(board->getLineList().size()); }
    // The type of the wire between two cells, 0 when there is none.
    int wireType(int x1, int y1, int x2, int y2) const {
        const int at = rules::wireBetween(board->state(), {x1, y1}, {x2, y2});
        return at < 0 ? 0 : board->getLineList()[at].type;
    }
    static float bodyFrame(const MapInfo& info) {
        return info.MainImage->getTextureRect().origin.x;
    }
    static std::string label(const MapInfo& info) {
        return info.NumberLabel ? info.NumberLabel->getString() : "<none>";
    }
    static int moves() { return UserSaveData::getInstance()->MoveCount; }

    eng::Ptr<eng::Scene> scene;
    CLightMap* board = nullptr;
};

}  // namespace board_test

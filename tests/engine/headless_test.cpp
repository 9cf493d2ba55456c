/*
 * Runs the engine on a backend that records instead of showing or playing. One test starts the
 * backend on the shared App and then uses the services through the App, reading back the sounds
 * and messages they kept. The other hands a draw list straight to the backend and needs no start.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/backend/common/TtfTextMetrics.h"
#include "engine/backend/headless/HeadlessBackend.h"

namespace {

using eng::App;

class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogEnabled(false);
        // The App is one instance shared by all tests, so it is reset both before and after each
        // one.
        App::instance().reset();
    }
    void TearDown() override {
        App::instance().reset();
        eng::setLogEnabled(true);
    }
};

TEST_F(HeadlessTest, StartInstallsItsServicesAndTheScreen) {
    App& app = App::instance();
    eng::HeadlessBackend backend;
    eng::BackendConfig config;
    config.screenPixels = {1080, 2340};
    config.title = "Wattsome test";
    ASSERT_TRUE(backend.start(app, config));
    EXPECT_EQ(app.screenSize(), (eng::Size{1080, 2340}));
    EXPECT_EQ(app.title(), "Wattsome test");
    EXPECT_NE(dynamic_cast<eng::TtfTextMetrics*>(&app.textMetrics()), nullptr);

    // Two steps are taken so that the sound played next is recorded with frame 2, not with the
    // initial count.
    app.step(App::kFrame);
    app.step(App::kFrame);
    const int first = app.audio().play("Sound/Button.wav");
    const int second = app.audio().play("Sound/Line.wav", true, 1.5f);
    EXPECT_GT(second, first);
    ASSERT_EQ(app.audio().played().size(), 2u);
    EXPECT_EQ(app.audio().played()[0].file, "Sound/Button.wav");
    EXPECT_EQ(app.audio().played()[0].frame, 2u);
    EXPECT_TRUE(app.audio().played()[1].loop);
    EXPECT_FLOAT_EQ(app.audio().played()[1].pitch, 1.5f);

    app.messageBox().show("Name fail", "file name error");
    // The message comes first and the title second, the order the arguments of show() have.
    ASSERT_EQ(app.messageBox().shown().size(), 1u);
    EXPECT_EQ(app.messageBox().shown()[0].message, "Name fail");
    EXPECT_EQ(app.messageBox().shown()[0].title, "file name error");
}

TEST_F(HeadlessTest, DrawCountsTheCommandsOfTheFrame) {
    eng::HeadlessBackend backend;
    eng::DrawList list;
    list.push({});
    list.push({});
    backend.draw(list);
    EXPECT_EQ(backend.lastCommandCount(), 2u);
}

}  // namespace

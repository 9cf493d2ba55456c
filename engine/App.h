#pragma once
// The app object: design resolution with the no-border policy, the visible area for a screen
// size, the running scene, the frame loop and the services. One game thread: step(dt) delivers
// queued input, runs node updates and schedules, then actions, then builds the draw list.
// Tests drive step(1.0 / 60) by hand.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Services.h"

namespace eng {

class App {
  public:
    static App& instance();

    // --- Screen -------------------------------------------------------------------------------
    // Design resolution 480 x 800 unless set otherwise; the screen in pixels decides the
    // visible area: the design is scaled uniformly until it covers the screen, the overflow is cut.
    void setDesignSize(Size design);
    Size designSize() const { return design_; }
    void setScreenSize(Size pixels);
    Size screenSize() const { return screen_; }
    Size visibleSize() const { return visibleSize_; }
    Vec2 visibleOrigin() const { return visibleOrigin_; }
    // Screen pixels per design unit.
    float designScale() const { return scale_; }
    // Content scale factor of the asset size classes (always 1 for our 480 x 800 classes).
    float contentScaleFactor() const { return contentScale_; }
    // A screen pixel position (origin top-left, y down) in world design units.
    Vec2 screenToWorld(Vec2 pixels) const;
    void setTitle(std::string t) { title_ = std::move(t); }
    const std::string& title() const { return title_; }

    // --- Scene and frame loop -----------------------------------------------------------------
    void runScene(Ptr<Scene> scene);
    Scene* runningScene() const { return scene_.get(); }
    // One frame of game time. Does nothing while paused (the app is in the background).
    void step(double dt);
    const DrawList& drawList() const { return drawList_; }
    uint64_t frameCount() const { return frames_; }
    // Game time since the start, seconds.
    double time() const { return time_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    static constexpr double kFrame = 1.0 / 60.0;

    // --- Input --------------------------------------------------------------------------------
    // Queued and delivered at the start of the next step; positions in world design units.
    // One touch at a time: a began while a touch is down ends the old one first.
    void injectTouch(TouchPhase phase, Vec2 world);
    void injectKey(KeyCode key, bool pressed);
    bool isTouchDown() const { return touch_ != nullptr; }

    // --- Ending the run -----------------------------------------------------------------------
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // --- Services -----------------------------------------------------------------------------
    Settings& settings() { return settings_; }
    Assets& assets() { return assets_; }
    Audio& audio() { return *audio_; }
    MessageBox& messageBox() { return *messageBox_; }
    TextMetrics& textMetrics() { return *metrics_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    void setAudio(std::unique_ptr<Audio> a);
    void setMessageBox(std::unique_ptr<MessageBox> m);
    void setTextMetrics(std::unique_ptr<TextMetrics> m);
    // Grows whenever other text metrics are installed; labels measure again when it changes.
    uint64_t textMetricsRevision() const { return metricsRevision_; }

    // Back to a fresh state: no scene, no input, frame 0, default services and screen. The asset
    // root and the installed text metrics are kept. Tests call it between cases.
    void reset();

  private:
    App();
    void deliverInput();
    void dispatchTouch(TouchPhase phase, Vec2 world);
    void dispatchKey(KeyCode key, bool pressed);
    void runUpdatesAndSchedules(double dt);
    void runActions(double dt);
    void buildDrawList();
    void updateVisibleArea();
    void collectStepNodes(const Ptr<Node>& n);
    void runSchedules(Node* n, double dt);
    void stepActions(Node* n, double dt);
    void drawNode(Node* n, const Affine& parentWorld, unsigned parentOpacity, Color3B parentColor,
                  float parentLevel);
    void sortByLevel();
    void collectListeners(const Ptr<Node>& n, float parentLevel, bool keys);
    void listenerOrder(bool keys);
    void deliverToClaimed(TouchPhase phase);

    struct QueuedInput {
        bool isKey = false;
        TouchPhase phase = TouchPhase::Began;
        Vec2 pos;
        KeyCode key = KeyCode::None;
        bool pressed = false;
    };

    Size design_{480, 800};
    Size screen_{480, 800};
    Size visibleSize_{480, 800};
    Vec2 visibleOrigin_;
    float scale_ = 1, contentScale_ = 1;
    std::string title_ = "Wattsome";

    Ptr<Scene> scene_;
    DrawList drawList_;
    uint64_t frames_ = 0;
    double time_ = 0;
    bool paused_ = false, quit_ = false;

    std::deque<QueuedInput> queue_;
    std::unique_ptr<Touch> touch_;
    int nextTouchId_ = 1;
    // Listeners that took the current touch's began, with the nodes that hold them.
    std::vector<std::pair<std::weak_ptr<Node>, std::weak_ptr<TouchListener>>> claimed_;

    Settings settings_;
    Assets assets_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<MessageBox> messageBox_;
    std::unique_ptr<TextMetrics> metrics_;
    uint64_t metricsRevision_ = 0;
    Random random_;
    Clock clock_;

    // Scratch kept from frame to frame, so that a frame allocates nothing.
    std::vector<Ptr<Node>> updateNodes_, actionNodes_;
    std::vector<DrawCommand> levelScratch_;
    std::vector<DrawCommand> previousCommands_;  // the frame before, to tell a still one
    std::vector<float> levels_;
    bool manyLevels_ = false;
    struct ListenerNode {
        Ptr<Node> node;
        float level = 0;
    };
    std::vector<ListenerNode> listenerNodes_;
};

}  // namespace eng

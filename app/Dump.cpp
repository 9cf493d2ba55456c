// The state dump. Sections: numbers and small helpers, the board, the game, the whole document.
#include "app/Dump.h"

#include <variant>

#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "platform/desktop/JsonText.h"
#include "ui/UIAskBox.h"
#include "ui/UIFirstPage.h"
#include "ui/UIManager.h"

namespace {

// Both name lists and path lists go through here, so an empty vector becomes an empty array, not
// null.
Json strings(const std::vector<std::string>& items) {
    return Json(items);
}

// A pair is an array, not an object: the visible size comes out as [width, height], in that order.
Json point(float x, float y) {
    return Json::array({x, y});
}

// --- The board -------------------------------------------------------------------------------

Json boardJson(const CLightMap* board) {
    // No board gives null, which a reader can tell from an empty board with its empty lists.
    if (!board) return nullptr;
    Json cells = Json::array(), wires = Json::array();
    // Cells go column by column, so (0,8) comes before (1,0); a repeated run then lists the same
    // board in the same order.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            const MapInfo& c = board->cell(x, y);
            if (c.Type == CELL_EMPTY) continue;
            // A cell without a NumberLabel gets an empty label, so each entry has the same five
            // keys.
            cells.push_back({{"x", x},
                             {"y", y},
                             {"type", static_cast<int>(c.Type)},
                             {"number", static_cast<int>(c.Number)},
                             {"label", c.NumberLabel ? c.NumberLabel->getString() : ""}});
        }
    for (const rules::Wire& w : board->getLineList()) {
        wires.push_back({{"from", Json::array({w.a.x, w.a.y})},
                         {"to", Json::array({w.b.x, w.b.y})},
                         {"type", w.type}});
    }
    return {{"clear", board->getbClear()},
            {"bulb_count", board->getBulbCount()},
            {"cells", std::move(cells)},
            {"wires", std::move(wires)},
            {"hints_revealed", board->revealedHintCount()},
            {"hint_mode", board->getModeHint()}};
}

// --- The game --------------------------------------------------------------------------------

Json recordsJson(const GameManager* gm) {
    // Package keys are text counted from 1, while the array inside counts from 0: the stars of
    // package 2, stage 3 are at records["2"][2]. Without a game manager the shape stays the same,
    // filled with zeros.
    Json records = Json::object();
    for (int p = 1; p <= kPackageCount; ++p) {
        Json stars = Json::array();
        for (int s = 1; s <= kStagesPerPackage; ++s)
            stars.push_back(gm ? gm->getStarCount_MapIndex(p, s) : 0);
        records[std::to_string(p)] = std::move(stars);
    }
    return records;
}

Json settingsJson() {
    Json settings = Json::object();
    // Each setting is a variant, so visit() passes on the value with the type it holds. The key is
    // captured by an initializer because C++17 lambdas can't capture a structured binding
    // directly.
    for (const auto& [key, value] : eng::App::instance().settings().values())
        std::visit([&settings, &key = key](const auto& v) { settings[key] = v; }, value);
    return settings;
}

// The flag picks the shape: plugin calls give plugin, call and args; host calls give method and
// args, and leave the target out.
Json callsJson(const std::vector<CallRecord>& calls, bool plugin) {
    Json list = Json::array();
    for (const CallRecord& c : calls) {
        Json call =
            plugin ? Json{{"plugin", c.target}, {"call", c.call}} : Json{{"method", c.call}};
        call["args"] = jsonArgs(c.args);
        list.push_back(std::move(call));
    }
    return list;
}

// Entries carry a frame number, which is why dumpState() adds this list and stableFields() does
// not.
Json soundsJson() {
    Json list = Json::array();
    for (const eng::SoundPlay& s : eng::App::instance().audio().played())
        list.push_back({{"file", s.file}, {"frame", s.frame}});
    return list;
}

Json messageBoxesJson() {
    Json list = Json::array();
    for (const eng::MessageBoxCall& m : eng::App::instance().messageBox().shown())
        list.push_back({{"message", m.message}, {"title", m.title}});
    return list;
}

}  // namespace

// --- The document ----------------------------------------------------------------------------

namespace {

// The fields that tools and tests outside the code read, in their documented order.
Json stableFields(const DumpSources& sources) {
    // The game and UI managers may both be null, and their fields then fall back to an empty list,
    // false, 0 or null. The save data is read without such a check.
    GameManager* gm = GameManager::_sm_SharedGameManager;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    UserSaveData* save = UserSaveData::getInstance();
    return {
        {"windows_visible", strings(ui ? ui->visibleWindowNames() : std::vector<std::string>{})},
        {"input_ready", ui && ui->getInputReady()},
        {"package", save->PackageIndex},
        {"stage", save->StageIndex},
        {"now_level", gm ? gm->getNowLevel() : 0},
        {"coins", save->Coins},
        {"move_count", save->MoveCount},
        {"board", boardJson(gm ? gm->getLightMap() : nullptr)},
        {"records", recordsJson(gm)},
        {"settings", settingsJson()},
        {"host_calls", callsJson(sources.hostCalls, false)},
        {"plugin_calls", callsJson(sources.pluginCalls, true)}};
}

}  // namespace

// Shares stableFields() with dumpState(), so a field added there shows up in both and must repeat
// from run to run.
std::string stableState(const DumpSources& sources) {
    return jsonLine(stableFields(sources)) + "\n";
}

std::string dumpState(const DumpSources& sources) {
    eng::App& app = eng::App::instance();
    GameManager* gm = GameManager::_sm_SharedGameManager;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    // Start from the stable fields and only add to them; anything that varies between runs belongs
    // below this line.
    Json doc = stableFields(sources);

    // Beyond the stable fields: what helps to see why a script went where it went.
    UIAskBox* ask = ui ? ui->getUIAskBoxWnd() : nullptr;
    UIFirstPage* title = ui ? ui->getUIFirstPageWnd() : nullptr;
    doc["frame"] = app.frameCount();
    doc["time"] = app.time();
    doc["visible_origin"] = point(app.visibleOrigin().x, app.visibleOrigin().y);
    doc["visible_size"] = point(app.visibleSize().width, app.visibleSize().height);
    doc["layer"] =
        gm ? Json{{"scale", gm->getScale()}, {"x", gm->getPositionX()}, {"y", gm->getPositionY()}}
           : Json(nullptr);
    // Here 0 can also mean that there is no game manager; the null "layer" above tells the two
    // apart.
    doc["background_index"] = gm ? gm->getBackGroundIndex() : 0;
    doc["sound_off"] = gm && gm->getSoundOff();
    doc["package_clear"] = gm && gm->getbIsNowPackageClear();
    doc["title_starting"] = title && title->isStarting();
    // The type is given only while the box is showing; a hidden or absent box gives null. Both
    // branches are wrapped in Json because the conditional needs one common type.
    doc["ask_box_type"] = ask && ask->isVisible() ? Json(ask->getPopupType()) : Json(nullptr);
    doc["sounds"] = soundsJson();
    doc["message_boxes"] = messageBoxesJson();
    doc["opened_links"] = strings(sources.openedLinks);
    doc["achievements"] = strings(sources.achievements);
    return jsonLine(doc) + "\n";
}

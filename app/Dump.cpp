// The state dump. Sections: numbers and small helpers, the board, the game, the whole document.
#include "app/Dump.h"

#include <cmath>
#include <cstdio>

#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "platform/desktop/JsonText.h"
#include "ui/UIAskBox.h"
#include "ui/UIFirstPage.h"
#include "ui/UIManager.h"

namespace {

std::string number(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}
std::string boolean(bool b) {
    return b ? "true" : "false";
}

template <class T, class F>
std::string list(const std::vector<T>& items, F each) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ", ";
        out += each(items[i]);
    }
    return out + "]";
}

std::string strings(const std::vector<std::string>& items) {
    return list(items, [](const std::string& s) { return jsonString(s); });
}

// A growing JSON object: field(name, value) with the value already in JSON.
class Object {
  public:
    Object& field(const std::string& name, const std::string& json) {
        text_ += text_.size() > 1 ? ", " : "";
        text_ += jsonString(name) + ": " + json;
        return *this;
    }
    std::string str() const { return text_ + "}"; }

  private:
    std::string text_ = "{";
};

// --- The board -------------------------------------------------------------------------------

std::string boardJson(const CLightMap* board) {
    if (!board) return "null";
    std::vector<std::string> cells, wires;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            const MapInfo& c = board->cell(x, y);
            if (c.Type == CELL_EMPTY) continue;
            std::string label = c.NumberLabel ? c.NumberLabel->getString() : "";
            cells.push_back(Object()
                                .field("x", number(x))
                                .field("y", number(y))
                                .field("type", number(c.Type))
                                .field("number", number(c.Number))
                                .field("label", jsonString(label))
                                .str());
        }
    for (const rules::Wire& w : board->getLineList()) {
        wires.push_back(Object()
                            .field("from", "[" + number(w.a.x) + ", " + number(w.a.y) + "]")
                            .field("to", "[" + number(w.b.x) + ", " + number(w.b.y) + "]")
                            .field("type", number(w.type))
                            .str());
    }
    auto raw = [](const std::string& s) { return s; };
    return Object()
        .field("clear", boolean(board->getbClear()))
        .field("bulb_count", number(board->getBulbCount()))
        .field("cells", list(cells, raw))
        .field("wires", list(wires, raw))
        .field("hints_revealed", number(board->revealedHintCount()))
        .field("hint_mode", boolean(board->getModeHint()))
        .str();
}

// --- The game --------------------------------------------------------------------------------

std::string recordsJson(const GameManager* gm) {
    Object o;
    for (int p = 1; p <= kPackageCount; ++p) {
        std::vector<int> stars;
        for (int s = 1; s <= kStagesPerPackage; ++s)
            stars.push_back(gm ? gm->getStarCount_MapIndex(p, s) : 0);
        o.field(std::to_string(p), list(stars, [](int n) { return number(n); }));
    }
    return o.str();
}

std::string settingsJson() {
    Object o;
    for (const auto& [key, value] : eng::App::instance().settings().values()) {
        if (const bool* b = std::get_if<bool>(&value))
            o.field(key, boolean(*b));
        else if (const int* n = std::get_if<int>(&value))
            o.field(key, number(*n));
        else
            o.field(key, jsonString(std::get<std::string>(value)));
    }
    return o.str();
}

std::string callsJson(const std::vector<CallRecord>& calls, bool plugin) {
    return list(calls, [plugin](const CallRecord& c) {
        Object o;
        if (plugin)
            o.field("plugin", jsonString(c.target)).field("call", jsonString(c.call));
        else
            o.field("method", jsonString(c.call));
        return o.field("args", jsonArgs(c.args)).str();
    });
}

std::string soundsJson() {
    return list(eng::App::instance().audio().played(), [](const eng::SoundPlay& s) {
        return Object()
            .field("file", jsonString(s.file))
            .field("frame", number(double(s.frame)))
            .str();
    });
}

std::string messageBoxesJson() {
    return list(eng::App::instance().messageBox().shown(), [](const eng::MessageBoxCall& m) {
        return Object()
            .field("message", jsonString(m.message))
            .field("title", jsonString(m.title))
            .str();
    });
}

}  // namespace

// --- The document ----------------------------------------------------------------------------

namespace {

// The fields that tools and tests outside the code read, in their documented order.
Object& stableFields(Object& doc, const DumpSources& sources) {
    GameManager* gm = GameManager::_sm_SharedGameManager;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    UserSaveData* save = UserSaveData::getInstance();
    return doc
        .field("windows_visible",
               strings(ui ? ui->visibleWindowNames() : std::vector<std::string>{}))
        .field("input_ready", boolean(ui && ui->getInputReady()))
        .field("package", number(save->PackageIndex))
        .field("stage", number(save->StageIndex))
        .field("now_level", number(gm ? gm->getNowLevel() : 0))
        .field("coins", number(save->Coins))
        .field("move_count", number(save->MoveCount))
        .field("board", boardJson(gm ? gm->getLightMap() : nullptr))
        .field("records", recordsJson(gm))
        .field("settings", settingsJson())
        .field("host_calls", callsJson(sources.hostCalls, false))
        .field("plugin_calls", callsJson(sources.pluginCalls, true));
}

}  // namespace

std::string stableState(const DumpSources& sources) {
    Object doc;
    return stableFields(doc, sources).str() + "\n";
}

std::string dumpState(const DumpSources& sources) {
    eng::App& app = eng::App::instance();
    GameManager* gm = GameManager::_sm_SharedGameManager;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    Object doc;
    stableFields(doc, sources);

    // Beyond the stable fields: what helps to see why a script went where it went.
    UIAskBox* ask = ui ? ui->getUIAskBoxWnd() : nullptr;
    UIFirstPage* title = ui ? ui->getUIFirstPageWnd() : nullptr;
    doc.field("frame", number(double(app.frameCount())))
        .field("time", number(app.time()))
        .field("visible_origin",
               "[" + number(app.visibleOrigin().x) + ", " + number(app.visibleOrigin().y) + "]")
        .field("visible_size", "[" + number(app.visibleSize().width) + ", " +
                                   number(app.visibleSize().height) + "]")
        .field("layer", gm ? Object()
                                 .field("scale", number(gm->getScale()))
                                 .field("x", number(gm->getPositionX()))
                                 .field("y", number(gm->getPositionY()))
                                 .str()
                           : "null")
        .field("background_index", number(gm ? gm->getBackGroundIndex() : 0))
        .field("sound_off", boolean(gm && gm->getSoundOff()))
        .field("package_clear", boolean(gm && gm->getbIsNowPackageClear()))
        .field("title_starting", boolean(title && title->isStarting()))
        .field("ask_box_type", ask && ask->isVisible() ? number(ask->getPopupType()) : "null")
        .field("sounds", soundsJson())
        .field("message_boxes", messageBoxesJson())
        .field("opened_links", strings(sources.openedLinks))
        .field("achievements", strings(sources.achievements));
    return doc.str() + "\n";
}

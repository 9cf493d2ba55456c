// The language table: every text the screens show, looked up by its number from 1.
#include "core/CCSVReader.h"
#include "core/GameManager.h"
#include "core/TextId.h"
#include "engine/App.h"

int GameManager::CSV_ReadScriptInfo(const char* fileName) {
    ScriptTexts.clear();
    std::optional<std::string> bytes =
        fileName ? eng::App::instance().assets().read(fileName) : std::nullopt;
    if (!bytes || bytes->empty()) {
        eng::log(std::string("language table missing or empty: ") + (fileName ? fileName : ""));
        return 0;
    }
    CCSVReader reader(",");
    reader.CSVRead(bytes->c_str());
    for (int row = 1; row < reader.rowCount(); ++row) {
        // Text numbers are places in the list, not the table's own "Index" column.
        (void)reader.getDataVal(row, "Index");
        if (const char* text = reader.getDataChar(row, "Text")) ScriptTexts.emplace_back(text);
    }
    return 1;
}

const char* GameManager::getText_at_Index(int n) const {
    if (n < 1 || n > static_cast<int>(ScriptTexts.size())) return "";
    return ScriptTexts[static_cast<size_t>(n - 1)].c_str();
}

const char* gameText(TextId id) {
    GameManager* gm = GameManager::_sm_SharedGameManager;
    return gm ? gm->getText_at_Index(static_cast<int>(id)) : "";
}

#pragma once
// The board of one attempt at one stage: a 9 x 9 grid of cells (x is the column, y the row,
// upward), the wires the player lays and the stage's stored solution. Made afresh for every
// start, restart and advance, and thrown away afterwards.
#include <vector>

#include "board/MapInfo.h"
#include "engine/Input.h"
#include "engine/Node.h"

class CLightMap : public eng::Layer {
public:
    CLightMap();
    ~CLightMap() override;

    void initLightMap(int stage);
    void Read_MapInfo(const char* name);
    void RemoveMap();

    // Touch entry points, called by the game manager.
    void Check_Click_Map_Begin(eng::Touch* touch);
    void Check_Click_Map_Move(eng::Touch* touch);
    void Check_Click_Map(eng::Touch* touch);
    void Touch_End_Controll(eng::Touch* touch);

    void Make_Hint_Line();
    void Undo_LineInfo();
    void End_Actions();

    virtual MapInfo* getSelectBeginInfo() const { return SelectBeginInfo; }
    virtual void setSelectBeginInfo(MapInfo* v) { SelectBeginInfo = v; }
    virtual MapInfo* getSelectEndInfo() const { return SelectEndInfo; }
    virtual void setSelectEndInfo(MapInfo* v) { SelectEndInfo = v; }
    virtual MapInfo* getMissSelectBeginInfo() const { return MissSelectBeginInfo; }
    virtual void setMissSelectBeginInfo(MapInfo* v) { MissSelectBeginInfo = v; }
    virtual bool getbClear() const { return bClear; }
    virtual void setbClear(bool v) { bClear = v; }
    virtual bool getModeHint() const { return ModeHint; }
    virtual void setModeHint(bool v) { ModeHint = v; }
    virtual bool getIsReset() const { return IsReset; }
    virtual void setIsReset(bool v) { IsReset = v; }

    // For the HUD, the script dump and tests.
    int getBulbCount() const { return BulbCount; }
    const MapInfo& cell(int x, int y) const { return MapInfos[x][y]; }
    const std::vector<LineInfo*>& getLineList() const { return LineList; }
    const std::vector<LineInfo*>& getHintLineList() const { return HintLineList; }
    const std::vector<LineInfo*>& getUndoList() const { return UndoList; }
    // The centre of cell (x, y) in world coordinates, through the board's current placement.
    eng::Vec2 cellCentreInWorld(int x, int y) const;

    // The owner of this file adds the remaining operations of the board.

protected:
    eng::Sprite* TileImages[9][9] = {};
    MapInfo MapInfos[9][9];
    std::vector<LineInfo*> LineList;      // owns its wires
    std::vector<LineInfo*> HintLineList;  // the stored solution; owns its records
    std::vector<MapInfo*> CheckList;
    std::vector<LineInfo*> UndoList;      // does not own
    int BulbCount = 0;
    eng::Sprite* TouchLineImage = nullptr;
    eng::Sprite* FingerImage = nullptr;
    eng::ParticleSystem* TouchParticle = nullptr;
    eng::Sprite* DotLineImages[24] = {};

    MapInfo* SelectBeginInfo = nullptr;
    MapInfo* SelectEndInfo = nullptr;
    MapInfo* MissSelectBeginInfo = nullptr;
    bool bClear = false;
    bool ModeHint = false;
    bool IsReset = true;
};

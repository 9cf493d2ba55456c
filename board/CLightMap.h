#pragma once
// The board of one attempt at one stage: a 9 x 9 grid of cells (x is the column, y the row,
// upward), the wires the player lays and the stage's stored solution. Made afresh for every
// start, restart and advance, and thrown away afterwards.
//
// The operations live in several files, one job each:
//   CLightMap.cpp        construction, clean-up, properties, small shared helpers
//   CLightMapBuild.cpp   initLightMap, the map reader and the cells' pictures, tutorial stages
//   CLightMapTouch.cpp   press, drag and release: laying, doubling, removing, stepping down
//   CLightMapLight.cpp   numbers, lighting, the clear test and the clear sequence
//   CLightMapHint.cpp    hints, undo and the tutorial's dotted guides
//   CLightMapEffects.cpp fitting the board to the screen and the clear effects
#include <bitset>
#include <vector>

#include "board/MapInfo.h"
#include "board/rules/Grid.h"
#include "engine/Input.h"
#include "engine/Node.h"

class UIMainHud;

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
    // The column and row of a cell of this board.
    rules::Cell cellOf(const MapInfo* info) const;
    // Revealed solution wires (their pictures are shown).
    int revealedHintCount() const;
    // The drag feedback, for tests of what the finger sees.
    eng::Sprite* touchLineImage() const { return TouchLineImage; }
    eng::Sprite* fingerImage() const { return FingerImage; }
    eng::ParticleSystem* touchParticle() const { return TouchParticle; }
    eng::Sprite* dotLineImage(int i) const { return DotLineImages[i]; }

    // --- Touch (CLightMapTouch.cpp) -----------------------------------------------------------
    void Check_Click_Map_End_Position(eng::Touch* touch);
    // Directions: 0 left, 1 right, 2 up, 3 down.
    MapInfo* Find_MapInfo_at_Direction(MapInfo* info, int direction);
    void Make_TouchBuldSprite(bool pressed);
    void Make_TouchLineSprite_Width(eng::Touch* touch);
    void Make_TouchLineSprite_Height(eng::Touch* touch);
    void Make_Particle(eng::Vec2 point);
    void Down_Line_Count_SerchLine();
    void Down_Line_Count(LineInfo* line);
    void Delete_LineInfo(LineInfo* line);
    // Mode 0 appends, 1 removes the last occurrence, 2 removes every occurrence.
    void Undo_Insert_And_Delete(LineInfo* line, int mode);
    // True when a revealed solution wire joins the same two cells: the wire is then protected.
    bool IsPossible_Line_DeleteAndAdd(LineInfo* line);

    // --- Evaluation (CLightMapLight.cpp) ------------------------------------------------------
    void Check_Line_Count();
    void Check_Line_Connection();
    void Check_Light_Bright(MapInfo* info);
    bool Check_MapInfo_List_Insert(MapInfo* info);
    bool Check_Light_Connected();
    void Check_Connected_From_Power(MapInfo* info);
    bool Check_map_Clear();
    void Start_LogoAction();
    void Clear_Map();

    // --- Help (CLightMapHint.cpp) -------------------------------------------------------------
    void Create_DotLine();

    // --- Fitting and effects (CLightMapEffects.cpp) -------------------------------------------
    void Resize_Map(float scale);
    void Clear_Map_Move();
    float Ending_Action();
    void action_GlowScale(eng::Node* node);

  protected:
    eng::Sprite* TileImages[9][9] = {};
    MapInfo MapInfos[9][9];
    std::vector<LineInfo*> LineList;      // owns its wires
    std::vector<LineInfo*> HintLineList;  // the stored solution; owns its records
    std::vector<MapInfo*> CheckList;
    std::vector<LineInfo*> UndoList;  // does not own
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
    bool HintedClear = false;  // the clear was reached with hints: at most 2 stars

  private:
    // --- Shared helpers (CLightMap.cpp) -------------------------------------------------------
    static UIMainHud* hud();
    static bool isTutorialStage3();
    MapInfo* cellAt(rules::Cell c) { return &MapInfos[c.x][c.y]; }
    // The cell whose rectangle's centre is exactly this point, or null.
    MapInfo* cellWithCentre(float x, float y);
    static eng::Vec2 centreOf(const MapInfo* info);
    // The wire ends of LineList at a cell, as the current evaluation counted them.
    int wireEnds(const MapInfo* info) const;
    // Counts the wire ends and lists every cell's wires (in LineList order) once per evaluation,
    // so the walks below look only at a cell's own wires.
    void Count_Wires();
    static bool joins(const LineInfo* line, const MapInfo* a, const MapInfo* b);
    static bool sameCells(const LineInfo* a, const LineInfo* b);
    // The strict crossing of segment b-e with a wire.
    static bool crosses(const MapInfo* b, const MapInfo* e, const LineInfo* wire);
    // Places a wire picture between the centres of its two cells.
    static void placeLinePicture(eng::Sprite* picture, const MapInfo* a, const MapInfo* b);
    static void setBodyFrame(MapInfo* info, float left);
    // A sound effect, unless sound is off.
    static void playSound(const char* file);

    // --- Building (CLightMapBuild.cpp) --------------------------------------------------------
    void Make_FloorTiles();
    void Read_CellRecord(int x, int y, int kind, int number);
    void Read_HintLineRecord(int type, int x1, int y1, int x2, int y2);
    void Make_CellPictures(MapInfo* info);
    void Make_Tutorial_Stage3_Line(MapInfo* begin, MapInfo* end);
    void Make_Tutorial_Stage6();

    // --- Touch steps (CLightMapTouch.cpp) -----------------------------------------------------
    void Change_Existing_Line(LineInfo* line);
    void Make_New_Line();
    void Run_Common_Ending();
    void Hide_DotLines();
    void Clear_Selection();
    void Hand_On_Clear();
    void Show_Preview(eng::Vec2 held);
    LineInfo* Find_Line_Between(const MapInfo* a, const MapInfo* b) const;
    eng::Vec2 boardPoint(eng::Vec2 world) const;

    // --- Evaluation steps (CLightMapLight.cpp) ------------------------------------------------
    void Show_Numbers_Look(MapInfo* info, int ends);
    void Show_Lit_Look(MapInfo* info);
    bool Has_Live_Neighbour(const MapInfo* info) const;

    // --- Hint steps (CLightMapHint.cpp) -------------------------------------------------------
    LineInfo* Place_Hint_Line(LineInfo* solution);
    void Finish_Hint_Step(bool refreshFirst);
    bool Correct_Placed_Line();
    bool Place_New_Hint_Line();
    void Remove_Lines_Crossing(const LineInfo* solution);
    void Clean_Up_Stray_Lines();
    bool hasIdenticalPlaced(const LineInfo* solution) const;
    bool hasIdenticalSolution(const LineInfo* placed) const;
    void Remove_Placed_Line(LineInfo* line);

    // The occupied cells, for the nearest-occupied search of the shared rules.
    rules::Grid Cells;
    // The cells reached from the power sources by the clear test, and the wires as it walks them.
    rules::CellSet PowerNetwork;
    std::vector<rules::Wire> NetworkWires;
    // Per evaluation: every cell's wire ends and wires, and the check list's members.
    int WireEnds[9][9] = {};
    std::vector<LineInfo*> CellWires[9][9];
    std::bitset<81> Checked;
    // The stage number this board was built for.
    int Stage = 0;
};

#pragma once
// The board of one attempt at one stage: a 9 x 9 grid of cells (x is the column, y the row,
// upward), the wires the player lays and the stage's stored solution. Made afresh for every
// start, restart and advance, and thrown away afterwards.
//
// The board's state is a plain value (rules::BoardState): the cells, the wires on the board and
// the revealed part of the solution. Every change makes a new state through the shared rules;
// the pictures are a view brought up to date from it, and the evaluation of the shared rules
// says what every bulb shows.
//
// The operations live in several files, one job each:
//   CLightMap.cpp        construction, clean-up, properties, small shared helpers
//   CLightMapBuild.cpp   initLightMap, the map reader and the cells' pictures, tutorial stages
//   CLightMapTouch.cpp   press, drag and release: laying, doubling, removing, stepping down
//   CLightMapLight.cpp   numbers, lighting, the clear test and the clear sequence
//   CLightMapHint.cpp    hints, undo and the tutorial's dotted guides
//   CLightMapEffects.cpp fitting the board to the screen and the clear effects
#include <string>
#include <vector>

#include "board/MapInfo.h"
#include "board/rules/BoardState.h"
#include "board/rules/History.h"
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
    void Redo_LineInfo();
    // This board replaces one the player retried: `history` and `before` (with its move count)
    // were that board's, so one undo brings it back.
    void Take_Retry(rules::History history, const rules::BoardState& before, int moves);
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
    const rules::BoardState& state() const { return State; }
    const rules::Evaluation& evaluation() const { return Verdicts; }
    // The wires on the board in the order they came, and the stored solution.
    const std::vector<rules::Wire>& getLineList() const { return State.wires; }
    const std::vector<rules::Wire>& getHintLineList() const { return State.solution; }
    // The player's steps that undo can take back, newest last, and the whole history.
    const std::vector<rules::Step>& getUndoList() const { return Steps.undoSteps(); }
    const rules::History& history() const { return Steps; }
    // The picture of the i-th wire on the board and of the i-th solution wire.
    eng::Sprite* linePicture(size_t i) const { return LinePictures.at(i); }
    eng::Sprite* hintLinePicture(size_t i) const { return HintLinePictures.at(i); }
    // The centre of cell (x, y) in world coordinates, through the board's current placement.
    eng::Vec2 cellCentreInWorld(int x, int y) const;
    // The column and row of a cell of this board.
    rules::Cell cellOf(const MapInfo* info) const;
    // Solution wires whose pictures are shown.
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
    // A double wire becomes single, a single wire goes; `wire` names the cells.
    void Down_Line_Count(const rules::Wire& wire);
    // True when a revealed solution wire joins the same two cells: the wire is then protected.
    bool IsPossible_Line_DeleteAndAdd(const rules::Wire& wire) const;

    // --- The view of the evaluation (CLightMapLight.cpp) --------------------------------------
    // The numbers on the bulbs and the numbers look.
    void Check_Line_Count();
    // The lit look of the bulbs the evaluation lit, the numbers look of the others it reached.
    void Check_Line_Connection();
    bool Check_Light_Connected();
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
    MapInfo MapInfos[9][9];  // the cells' pictures; their Type shows the lit kinds
    rules::BoardState State;
    rules::BoardState FreshState;                // the stage's board before any move
    rules::Evaluation Verdicts;                  // of State, made after every change
    std::vector<eng::Sprite*> LinePictures;      // one per wire of State, same order
    std::vector<eng::Sprite*> HintLinePictures;  // one per solution wire; shown once revealed
    rules::History Steps;  // the player's steps for undo and redo; hints stay out of it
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
    static eng::Vec2 centreOf(const MapInfo* info);
    // Makes `next` the board's state: the wire and solution pictures follow it and it is
    // evaluated. A wire that is new in `next` gets `laidPicture` if given (already on the
    // board), else a still picture. The bulbs' looks are the callers' to refresh.
    void Show_State(rules::BoardState next, eng::Sprite* laidPicture = nullptr);
    eng::Sprite* Make_Line_Picture(const rules::Wire& wire, int z);
    // Places a wire picture between the centres of its two cells.
    static void placeLinePicture(eng::Sprite* picture, rules::Cell a, rules::Cell b);
    static float lineFrame(int type);
    static void setBodyFrame(MapInfo* info, float left);
    // A sound effect, unless sound is off.
    static void playSound(const char* file);

    // --- Building (CLightMapBuild.cpp) --------------------------------------------------------
    void Make_FloorTiles();
    void Read_CellRecord(int x, int y, int kind, int number);
    void Make_CellPictures(MapInfo* info);
    void Make_Tutorial_Stage3_Line(const rules::Wire& solution);
    void Make_Tutorial_Stage6();
    // The board kept from the last visit to this stage, if it fits the stage.
    void Restore_Kept_Board();

    // --- Touch steps (CLightMapTouch.cpp) -----------------------------------------------------
    void Change_Existing_Line(rules::Cell begin, rules::Cell end);
    void Make_New_Line(rules::BoardState next);
    void Run_Common_Ending();
    // A move of the player from `before` to the board's state on the wire between a and b.
    void Record_Step(const rules::BoardState& before, rules::Cell a, rules::Cell b);
    // The HUD's undo and redo tints, and the kept board in the stored settings.
    void Show_History();
    void Keep_Board();
    // After an undo or redo: the board shown anew and tested.
    void Show_Replay(rules::Replay replay);
    void Hide_DotLines();
    void Clear_Selection();
    void Show_Refusal(int blocking);
    void Hand_On_Clear();
    void Make_TouchLineSprite_Along(eng::Touch* touch, bool vertical);
    void Show_Preview(eng::Vec2 held);
    // The wire from the nearest occupied cell on one side of `at` to the nearest on the other.
    std::optional<rules::Wire> Find_Line_Across(MapInfo* at, int side, int otherSide) const;
    eng::Vec2 boardPoint(eng::Vec2 world) const;

    // --- Evaluation steps (CLightMapLight.cpp) ------------------------------------------------
    void Show_Numbers_Look(MapInfo* info, int ends);
    void Show_Bulb_Look(MapInfo* info, const rules::CellVerdict& verdict);
    static std::string bulbMark(const MapInfo& info, const rules::CellVerdict& verdict);
    void Show_Lit_Look(MapInfo* info);

    // --- Hint steps (CLightMapHint.cpp) -------------------------------------------------------
    void Place_Hint_Line(size_t solution);
    void Finish_Hint_Step(bool refreshFirst);
    bool Correct_Placed_Line();
    bool Place_New_Hint_Line();
    void Remove_Lines_Crossing(const rules::Wire& solution);
    void Clean_Up_Stray_Lines();
    bool hasIdenticalPlaced(const rules::Wire& solution) const;
    bool hasIdenticalSolution(const rules::Wire& placed) const;

    // The stage number this board was built for.
    int Stage = 0;
    bool Retried = false;  // built by a retry: it starts afresh
};

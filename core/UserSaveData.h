#pragma once
// The player's current position and coins, one per process. Of these only Coins is stored, inside
// the progress record; the stage and package are stored separately as the resume point.

class UserSaveData {
  public:
    static UserSaveData* getInstance();
    // Back to the defaults (tests start every game from here).
    void reset() { *this = UserSaveData(); }

    int StageIndex = 1;    // current or selected stage, 1..60
    int PackageIndex = 1;  // current or selected package, 1..7
    int MoveCount = 0;     // wire moves in the current attempt
    int Coins = 20;        // spent on hints
};

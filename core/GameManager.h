#pragma once
// The game controller: owns the board and the screen manager (as children), the stage records
// and the language table; routes touches between windows and board, handles the back key, fits
// the game to the screen and replaces the board at every start, restart and advance of a stage.
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/StageRecords.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

class CLightMap;
class UIManager;
class PlayBoxListener;
class AdMobMyListener;
class UAListener;

class GameManager : public eng::Layer {
  public:
    GameManager();
    ~GameManager() override;

    void initGameManager();

    // Touch and key handlers, registered by initGameManager.
    virtual bool onTouchBegan(eng::Touch* touch);
    virtual void onTouchMoved(eng::Touch* touch);
    virtual void onTouchEnded(eng::Touch* touch);
    virtual void onTouchCancelled(eng::Touch* touch);
    virtual void onKeyReleased(eng::KeyCode key);

    // Properties.
    virtual CLightMap* getLightMap() const { return LightMap; }
    virtual void setLightMap(CLightMap* v) { LightMap = v; }
    virtual UIManager* getUIManager() const { return UIManagerLayer; }
    virtual void setUIManager(UIManager* v) { UIManagerLayer = v; }
    virtual bool getbUITouch() const { return bUITouch; }
    virtual void setbUITouch(bool v) { bUITouch = v; }
    virtual int getNowLevel() const { return NowLevel; }
    virtual void setNowLevel(int v) { NowLevel = v; }
    virtual bool getSoundOff() const { return SoundOff; }
    virtual void setSoundOff(bool v) { SoundOff = v; }
    virtual bool getPushOff() const { return PushOff; }
    virtual void setPushOff(bool v) { PushOff = v; }
    virtual bool getIsShowReview() const { return IsShowReview; }
    virtual void setIsShowReview(bool v) { IsShowReview = v; }
    virtual bool getIsSaveCoin() const { return IsSaveCoin; }
    virtual void setIsSaveCoin(bool v) { IsSaveCoin = v; }
    virtual int getBackGroundIndex() const { return BackGroundIndex; }
    virtual void setBackGroundIndex(int v) { BackGroundIndex = v; }
    virtual bool getbIsNowPackageClear() const { return bIsNowPackageClear; }
    virtual void setbIsNowPackageClear(bool v) { bIsNowPackageClear = v; }
    virtual unsigned int getStartTime() const { return StartTime; }
    virtual void setStartTime(unsigned int v) { StartTime = v; }

    // Stage start, restart and advance.
    void ResetGame();
    void ResetGame_SelectStage(int stage);
    void ResetGame_NextStage();
    void Deley_NextStage();
    // The board's bClear; false without a board.
    bool getEndActionPlay() const;
    void setting_HintMode();
    void Undo_play();
    void Redo_play();
    void Change_BackGround_Image(bool newColour);
    void set_RePosition();

    // Texts of the language table, counted from 1; "" outside the table.
    const char* getText_at_Index(int n) const;
    int CSV_ReadScriptInfo(const char* fileName);

    // Progress store.
    void Save_UserData();
    // Stores the record in the stored settings only, leaving the cloud slot alone (used while a
    // cloud load may still be on its way, so it cannot be overwritten before the merge).
    void Save_UserData_Local();
    void Save_MapClearData(int stars, int score);
    void Read_UserData();
    void Read_UserData_Resetting(std::string& record);

    // Progress queries (packages and stages numbered from 1).
    bool getIsOpened_MapIndex(int package, int n) const;
    bool getIsOpened_MapIndex(int package) const;
    int getStarCount_MapIndex(int package, int n) const;
    int getClearMapCount_MapSubIndex(int package) const;
    const StageRecords& getStageRecords() const { return StageRecordsList; }
    StageRecords& stageRecords() { return StageRecordsList; }

    // Video rewards and reminders.
    void get_AD_Reward_Type(int type);
    // A rewarded video's reward as every source grants it; without credit only the save, the
    // overlay and the HUD's redraw happen.
    void Give_VideoReward(bool credit = true);
    void fnNotificationSetting();
    void fnLocalNotificationSettingJNI(const std::string& title, const std::string& message,
                                       const std::string& id, const std::string& time);
    void fnLocalNotificationCancelJNI(const std::string& id);

    // Plays a sound effect unless sound is off.
    void playEffect(const char* file) const;

    static GameManager* _sm_SharedGameManager;
    // The pictures of the play screen over a stage of a package (the HUD's and the colour
    // background its next new board will show), so that they can be readied while the screen
    // before it shows; without a stage, the one the title's Play leads to. And the backgrounds
    // one of which shows behind it.
    std::vector<std::string> playScreenPictures(int package, int stage) const;
    std::vector<std::string> playScreenPictures() const;
    // The same for the stage the result screen's tap leads to (the package's next, or the next
    // package's first); none when every package is done.
    std::vector<std::string> nextStagePictures() const;
    // The play screen's pictures over the board it has now: the HUD's for its stage and the
    // board's colour background.
    std::vector<std::string> shownPlayScreenPictures() const;
    // Pictures a screen about to come in will draw, asked for as the change to it begins (most
    // changes run a transition of half a second or more first), so that the window backend can
    // put them up meanwhile, a little each frame. The frame loop takes them after each frame.
    void askPicturesAhead(const std::vector<std::string>& names);
    std::vector<std::string> takePicturesAhead();
    // The same `seconds` from now, for the pictures `names` gives then. A screen change asks once
    // the screen has darkened: by then the screen left behind has let go of what it no longer
    // draws, and the one coming in has its pictures up, a band a frame, by its first frame.
    void askPicturesAheadIn(float seconds, std::function<std::vector<std::string>()> names);
    // The colour background the next new board will show, read off a copy of the shared random
    // sequence, which goes on exactly as before. It holds while nothing else draws from the
    // sequence before that board is built, as nothing does on the way from the title.
    std::string nextBoardBackground() const;
    static std::vector<std::string> playScreenBackgrounds();

    // The reminder ids, in the order they are scheduled.
    static const std::vector<int>& reminderIds();

  private:
    void fitToScreen(bool second);
    // Removes the old board (if any) and puts a new one initialised for NowLevel in its place.
    void replaceBoard(bool isReset);
    void deliverPlatformAnswers();

    eng::Sprite* BackgroundPicture = nullptr;
    CLightMap* LightMap = nullptr;
    UIManager* UIManagerLayer = nullptr;
    bool bUITouch = false;
    std::vector<std::string> PicturesAhead;  // asked for since the frame loop last took them
    int NowLevel = 1;
    StageRecords StageRecordsList;
    std::vector<std::string> ScriptTexts;
    std::string LanguageFile = "Language_en.csv";
    bool SoundOff = false;
    bool PushOff = false;
    bool IsShowReview = false;
    bool IsSaveCoin = true;
    int BackGroundIndex = 0;
    bool bIsNowPackageClear = false;
    unsigned int StartTime = 0;

    // Owned; registered with their plug-ins until the game manager goes.
    std::unique_ptr<PlayBoxListener> playBoxListener_;
    std::unique_ptr<AdMobMyListener> adMobListener_;
    std::unique_ptr<UAListener> uaListener_;
};

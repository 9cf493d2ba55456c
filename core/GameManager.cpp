// The game manager's start: construction, initGameManager's steps in order, the screen fittings
// and the background colour. Touches and keys are in GameManagerInput.cpp, stage starts in
// GameManagerStage.cpp, the progress store in GameManagerProgress.cpp and GameManagerQueries.cpp,
// texts in GameManagerTexts.cpp, rewards and reminders in their own files.
#include "core/GameManager.h"

#include <array>
#include <utility>

#include "board/CLightMap.h"
#include "board/UIMainHud.h"
#include "core/DrawLevels.h"
#include "core/ProgressRecord.h"
#include "core/ScreenFit.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "engine/Sprite.h"
#include "platform/AdMobMyListener.h"
#include "platform/AdPlugins.h"
#include "platform/GameServices.h"
#include "platform/HostBridge.h"
#include "platform/PlayBoxListener.h"
#include "platform/UAListener.h"
#include "ui/UIManager.h"

GameManager* GameManager::_sm_SharedGameManager = nullptr;

namespace {
const std::array<const char*, 5> kBackgrounds = {"ui/bg_color_blue.png", "ui/bg_color_brown.png",
                                                 "ui/bg_color_green.png", "ui/bg_color_pupple.png",
                                                 "ui/bg_color_red.png"};

// A new board's colour, drawn from the shared sequence.
int drawBoardColour(eng::Random& random) {
    return random.nextInt(0, static_cast<int>(kBackgrounds.size()) - 1);
}

const char* backgroundOf(int colour) {
    return colour >= 0 && colour < static_cast<int>(kBackgrounds.size())
               ? kBackgrounds[static_cast<size_t>(colour)]
               : kBackgrounds[0];
}
}  // namespace

std::vector<std::string> GameManager::playScreenPictures(int package, int stage) const {
    const UIMainHud* hud = UIManagerLayer ? UIManagerLayer->getUIMainHudWnd() : nullptr;
    std::vector<std::string> names =
        hud ? hud->picturesFor(package, stage) : std::vector<std::string>{};
    // The biggest picture of that frame: put up ahead, it leaves the frame little to load.
    names.push_back(nextBoardBackground());
    return names;
}

std::vector<std::string> GameManager::playScreenPictures() const {
    const UserSaveData* save = UserSaveData::getInstance();
    return playScreenPictures(save->PackageIndex, save->StageIndex);
}

void GameManager::askPicturesAhead(const std::vector<std::string>& names) {
    PicturesAhead.insert(PicturesAhead.end(), names.begin(), names.end());
}

std::vector<std::string> GameManager::nextStagePictures() const {
    const UserSaveData* save = UserSaveData::getInstance();
    int package = save->PackageIndex, stage = NowLevel + 1;
    // As Deley_NextStage moves on: the last package goes on with its own first stage.
    if (NowLevel > kStagesPerPackage - 1) {
        stage = 1;
        if (package <= kPackageCount - 1) package += 1;
    }
    if (package > kPackageCount) return {};
    return playScreenPictures(package, stage);
}

std::vector<std::string> GameManager::shownPlayScreenPictures() const {
    const UIMainHud* hud = UIManagerLayer ? UIManagerLayer->getUIMainHudWnd() : nullptr;
    const UserSaveData* save = UserSaveData::getInstance();
    std::vector<std::string> names =
        hud ? hud->picturesFor(save->PackageIndex, save->StageIndex) : std::vector<std::string>{};
    if (BackgroundPicture) names.push_back(BackgroundPicture->getTexture());
    return names;
}

void GameManager::askPicturesAheadIn(float seconds,
                                     std::function<std::vector<std::string>()> names) {
    runAction(eng::act::seq(eng::act::delay(seconds),
                            eng::act::call([this, names] { askPicturesAhead(names()); })));
}

std::vector<std::string> GameManager::takePicturesAhead() {
    return std::exchange(PicturesAhead, {});
}

std::string GameManager::nextBoardBackground() const {
    eng::Random ahead = eng::App::instance().random();
    return backgroundOf(drawBoardColour(ahead));
}

std::vector<std::string> GameManager::playScreenBackgrounds() {
    return {kBackgrounds.begin(), kBackgrounds.end()};
}

GameManager::GameManager() {
    if (!_sm_SharedGameManager) _sm_SharedGameManager = this;
    eng::Settings& settings = eng::App::instance().settings();
    // The old file stays, so the progress of this run would be lost at the next start: the
    // player hears of it once, and every later save tries again.
    settings.setWriteFailureHandler([](const std::string& why) {
        eng::App::instance().messageBox().show(
            "Your progress could not be saved (" + why +
                "). The game keeps trying at every save; free some space or fix the data folder.",
            "Progress not saved");
    });
    IsShowReview = settings.getBool("IsShowReview");
    PushOff = settings.getBool("IsPushOff");
    fnNotificationSetting();
}

GameManager::~GameManager() {
    // The plug-ins must not call listeners that go with this object.
    if (playBoxListener_ && GameServicesPlugin::listener() == playBoxListener_.get())
        GameServicesPlugin::setListener(nullptr);
    if (adMobListener_ && AdMobPlugin::listener() == adMobListener_.get())
        AdMobPlugin::setListener(nullptr);
    if (uaListener_ && UnityAdsPlugin::listener() == uaListener_.get())
        UnityAdsPlugin::setListener(nullptr);
    if (_sm_SharedGameManager == this) _sm_SharedGameManager = nullptr;
}

void GameManager::initGameManager() {
    eng::App& app = eng::App::instance();

    addTouchListener(eng::forwardTouchesTo(this));  // does not swallow

    app.audio().preload("Sound/Button.wav");
    app.audio().preload("Sound/Bulb.wav");
    app.audio().preload("Sound/Refuse.wav");
    app.audio().preload("Sound/407258__star.wav");

    fitToScreen(false);

    playBoxListener_ = std::make_unique<PlayBoxListener>();
    playBoxListener_->init();
    adMobListener_ = std::make_unique<AdMobMyListener>();
    AdMobPlugin::setListener(adMobListener_.get());
    AdMobPlugin::init();
    uaListener_ = std::make_unique<UAListener>();
    UnityAdsPlugin::setListener(uaListener_.get());
    UnityAdsPlugin::init();

    LanguageFile = "Language_en.csv";
    CSV_ReadScriptInfo(LanguageFile.c_str());

    progress::resetRecords(StageRecordsList);

    // A signed-in player's progress comes from the cloud saved game once connected.
    if (!GameServicesPlugin::isSignedIn()) Read_UserData();

    NowLevel = UserSaveData::getInstance()->StageIndex;

    if (!LightMap) LightMap = add(std::make_shared<CLightMap>(), level::game::kBoard);
    if (!UIManagerLayer) {
        UIManagerLayer = add(std::make_shared<UIManager>(), level::game::kScreenManager);
        UIManagerLayer->initUIManager();
    }

    SoundOff = app.settings().getBool("IsSoundOff");

    auto keys = std::make_shared<eng::KeyListener>();
    keys->onReleased = [this](eng::KeyCode k) { onKeyReleased(k); };
    addKeyListener(keys);

    // Host callbacks and plug-in answers reach the game here, on the game thread.
    schedule([this](float) { deliverPlatformAnswers(); }, "platform answers");
}

void GameManager::deliverPlatformAnswers() {
    host::deliverCallbacks();
    GameServicesPlugin::poll();
}

void GameManager::fitToScreen(bool second) {
    ScreenFit fit = computeScreenFit(eng::App::instance().visibleSize());
    if (!second) {
        if (fit.scaled) {
            setScale(fit.scale);
            setPosition(getPosition() + fit.firstPosition());
        }
        return;
    }
    if (fit.scaled) {
        setScale(fit.scale);
        setPosition(fit.firstPosition());
    }
    setPositionY(getPositionY() - fit.lowering());
}

void GameManager::set_RePosition() {
    fitToScreen(true);
}

void GameManager::Change_BackGround_Image(bool newColour) {
    eng::App& app = eng::App::instance();
    if (newColour) BackGroundIndex = drawBoardColour(app.random());
    if (BackgroundPicture) {
        removeChild(BackgroundPicture);
        BackgroundPicture = nullptr;
    }
    auto picture = eng::Sprite::create(backgroundOf(BackGroundIndex));
    eng::Vec2 centre =
        app.visibleOrigin() + eng::Vec2(app.visibleSize().width / 2, app.visibleSize().height / 2);
    picture->setPosition(centre);
    picture->setScale(2 - getScale());
    BackgroundPicture = add(std::move(picture), level::game::kBackground);
}

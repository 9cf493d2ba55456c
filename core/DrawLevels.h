#pragma once
// Every drawing level of the game, back to front. Two kinds: a node's place among its siblings
// (the engine draws siblings by it, ties in the order they were added) and a few whole-picture
// levels, which lift a node and its children above everything on a lower one wherever it sits in
// the tree. Each group lists one parent's children; the order on screen follows from these
// numbers, so change one only with its neighbours in view.

namespace level {

// --- Whole-picture levels (a node's global z) ------------------------------------------------
// Everything not lifted: screens, HUD and board.
constexpr float kScreens = 0;
// The stage select's two scrolling lists: above every screen, so no screen picture covers them.
constexpr float kStageLists = 200;
// Pop-ups, overlays, the transition and the touch guard: above the lists, so whatever opens over
// a screen is seen whole.
constexpr float kPopups = 300;
static_assert(kScreens < kStageLists && kStageLists < kPopups);

// --- The scene -------------------------------------------------------------------------------
// The game manager in the one scene.
constexpr int kGameManager = 2;

// The game manager's children.
namespace game {
// The stage's coloured background, behind everything.
constexpr int kBackground = 0;
// The board shares the background's level: every new board is added after the background is
// changed for it, so it draws in front.
constexpr int kBoard = 0;
// The screen manager and all its windows, over the board.
constexpr int kScreenManager = 1000;
static_assert(kBackground <= kBoard && kBoard < kScreenManager);
}  // namespace game

// --- The board's pictures (children of the board) --------------------------------------------
namespace board {
// The floor tiles go in first, tile n at kFloorTiles + n, so they stay below everything after.
constexpr int kFloorTiles = 0;
constexpr int kFloorTileCount = 81;
// Laid wires, over the floor.
constexpr int kWire = 500;
// The tutorial's blinking wires and the hints' wires share one level, above the player's wires.
constexpr int kTutorialWire = 510;
constexpr int kHintWire = 510;
// The wire that follows the finger while dragging.
constexpr int kPreview = 520;
// A bulb's dark socket, under its body.
constexpr int kSocket = 800;
// The tutorial's guide dots, under the cells' bodies they lead between.
constexpr int kGuideDot = 999;
// Bulb and power bodies, over every wire that ends at them.
constexpr int kBody = 1000;
// A lit bulb's outer and inner glow, over its body.
constexpr int kOuterGlow = 1090;
constexpr int kInnerGlow = 1100;
// The finger's spark and ring, over every cell.
constexpr int kFingerSpark = 1200;
constexpr int kFingerRing = 1201;
// The sparks of a clear, over everything on the board.
constexpr int kClearSparks = 20000;
static_assert(kFloorTiles + kFloorTileCount <= kWire && kWire < kTutorialWire &&
              kHintWire == kTutorialWire && kTutorialWire < kPreview && kPreview < kSocket &&
              kSocket < kGuideDot && kGuideDot < kBody && kBody < kOuterGlow &&
              kOuterGlow < kInnerGlow && kInnerGlow < kFingerSpark && kFingerSpark < kFingerRing &&
              kFingerRing < kClearSparks);
// A bulb's number, inside its body.
constexpr int kBodyNumber = 1;
}  // namespace board

// --- The screen manager's children -----------------------------------------------------------
namespace screens {
// The HUD, the result screen and the stage select lie over the board, one over the other.
constexpr int kMainHud = 3;
constexpr int kGameResult = 4;
constexpr int kSelectMap = 5;
// The title screen covers them all while it shows.
constexpr int kFirstPage = 100;
// The touch guard of an open pop-up, under every pop-up and overlay (they share its
// whole-picture level, so their own buttons still get touches first).
constexpr int kModalGuard = 106;
// Overlays and pop-ups, each over the ones before when two are open (a reward's coin overlay is
// also raised over whatever is open when it arrives).
constexpr int kGiftAd = 109;
constexpr int kGiftBox = 110;
constexpr int kPackClear = 111;
constexpr int kOption = 112;
constexpr int kGoogle = 113;
constexpr int kGoogleSignIn = 115;
// The screen-change transition and its blackout, over every window but the question box.
constexpr int kTransition = 10000;
// The question box (quitting, the review, the all-packages notice) over everything.
constexpr int kAskBox = 10006;
static_assert(kMainHud < kGameResult && kGameResult < kSelectMap && kSelectMap < kFirstPage &&
              kFirstPage < kModalGuard && kModalGuard < kGiftAd && kGiftAd < kGiftBox &&
              kGiftBox < kPackClear && kPackClear < kOption && kOption < kGoogle &&
              kGoogle < kGoogleSignIn && kGoogleSignIn < kTransition && kTransition < kAskBox);
}  // namespace screens

// --- Inside the windows (children of each window) --------------------------------------------

// The title screen.
namespace title {
constexpr int kBackground = 0;
constexpr int kLogo = 0;   // on the background's level, added after it
constexpr int kSpark = 1;  // the spark's loop and still frame
constexpr int kSparkGlow = 2;
constexpr int kPlayButton = 2;
constexpr int kPlayGlow = 3;  // over the Play button it lights
constexpr int kGamesButton = 3;
constexpr int kSmallButtons = 4;  // support and options
// The watcher that lets a tap end the opening sees touches before every button.
constexpr int kPressWatcher = 1000;
static_assert(kBackground <= kLogo && kLogo < kSpark && kSpark < kSparkGlow &&
              kPlayButton < kPlayGlow && kGamesButton < kSmallButtons &&
              kSmallButtons < kPressWatcher);
}  // namespace title

// The play screen's HUD.
namespace hud {
constexpr int kBackground = 0;
constexpr int kBackButton = 2;
constexpr int kRetryButton = 3;
constexpr int kButtons = 4;  // options, undo, redo
constexpr int kHintButton = 5;
// The hint's caption, inside its button.
constexpr int kHintCaption = 1;
// Captions, coins, price and the stage number, over every button.
constexpr int kCaptions = 100;
constexpr int kStar = 101;  // over its slot, which is on kCaptions
constexpr int kTutorialCaption = 101;
constexpr int kTutorialArrow = 102;  // over the caption it points from
static_assert(kBackground < kBackButton && kBackButton < kRetryButton && kRetryButton < kButtons &&
              kButtons < kHintButton && kHintButton < kCaptions && kCaptions < kStar &&
              kTutorialCaption < kTutorialArrow);
}  // namespace hud

// The stage select.
namespace stageSelect {
constexpr int kBackground = 0;
constexpr int kBackButton = 2;
// The package and stage lists (lifted to kStageLists as well).
constexpr int kLists = 10;
// The back button's caption and the header's title, count and star.
constexpr int kHeader = 100;
static_assert(kBackground < kBackButton && kBackButton < kLists && kLists < kHeader);
}  // namespace stageSelect

// The result screen.
namespace result {
constexpr int kGuideline = 0;
constexpr int kTrophy = 0;  // the trophy row, on the guideline's level
constexpr int kPraise = 50;
// The spark inside the praise picture.
constexpr int kPraiseSpark = 1;
constexpr int kStarSlots = 90;
constexpr int kStars = 91;
// The percent, "cleared again", the continue glow and Replay, over everything.
constexpr int kTexts = 100;
static_assert(kGuideline < kPraise && kPraise < kStarSlots && kStarSlots < kStars &&
              kStars < kTexts);
}  // namespace result

// The question box.
namespace ask {
constexpr int kBackdrop = 0;
constexpr int kPanel = 1;
constexpr int kYesButton = 2;
constexpr int kNoButton = 3;
constexpr int kSingleButton = 4;
constexpr int kPictures = 5;  // logo, review star, mail icon
constexpr int kTitle = 48;
constexpr int kMessage = 49;
// The buttons' words and the notice's text, over every picture.
constexpr int kButtonWords = 100;
static_assert(kBackdrop < kPanel && kPanel < kYesButton && kYesButton < kNoButton &&
              kNoButton < kSingleButton && kSingleButton < kPictures && kPictures < kTitle &&
              kTitle < kMessage && kMessage < kButtonWords);
}  // namespace ask

// The options and game-service pop-ups.
namespace popup {
constexpr int kBackdrop = 0;
constexpr int kButtons = 3;
// Row icons sit in the round socket at the left of their slot button, so they are drawn above
// the button; under it the socket would hide them. The rows' captions and texts share it.
constexpr int kRowFaces = 4;
constexpr int kTitle = 48;
static_assert(kBackdrop < kButtons && kButtons < kRowFaces && kRowFaces < kTitle);
}  // namespace popup

// The reward and celebration overlays. The backdrop is common to all three.
namespace overlay {
constexpr int kBackdrop = 1;
constexpr int kButton = 2;  // OK, Next
// The coin overlay and the package-cleared overlay.
constexpr int kWords = 10;
constexpr int kRays = 11;     // the coin overlay's turning light
constexpr int kLines = 11;    // the package-cleared overlay's guide lines
constexpr int kBox = 12;      // the gift box, the trophy
constexpr int kCoin = 13;     // the coin, the lightning
constexpr int kHeading = 14;  // "THANK YOU", "CONGRATS"
// The amount on the coin, inside it.
constexpr int kCoinAmount = 1;
// The gift box overlay's panel and, inside it, its words, box and coin.
constexpr int kPanel = 2;
constexpr int kPanelWords = 10;
constexpr int kPanelBox = 12;
constexpr int kPanelCoin = 13;
static_assert(kBackdrop < kButton && kButton < kWords && kWords < kRays && kRays == kLines &&
              kRays < kBox && kBox < kCoin && kCoin < kHeading && kBackdrop < kPanel &&
              kPanelWords < kPanelBox && kPanelBox < kPanelCoin);
}  // namespace overlay

}  // namespace level

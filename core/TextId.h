#pragma once
// The rows of the language table that the game shows, by what they hold. A row's number is its
// place in "Language_en.csv" counted from 1 (the file's "Index" column says the same); every
// screen asks for its words through these names and `gameText`.
#include <array>

enum class TextId : int {
    kNone = 0,        // no row: a place that shows nothing
    kAreYouSure = 1,  // the question box's message before any kind is set up
    kYes = 2,
    kNo = 3,
    kGames = 6,    // the title's game-service button
    kSupport = 7,  // the title's support button
    kOptions = 10,
    kStage = 15,  // "STAGE" beside the HUD's stage number
    kBack = 19,
    kRetry = 20,
    kHint = 22,
    kSound = 27,
    kContactUs = 28,
    kOk = 32,
    kAchievements = 33,
    kQuitTitle = 43,
    kQuitMessage = 44,
    kReviewQuestion = 45,
    kReviewGladTitle = 47,
    kReviewRateMessage = 48,
    kReviewMailMessage = 49,
    kGameServices = 51,
    kSignInBonusThanks = 52,  // the coin overlay after the sign-in bonus
    kReviewMailTitle = 53,
    kAllPackagesTitle = 54,
    kAllPackagesMessage = 55,
    kSignInGift = 69,
    kSignInKeepProgress = 70,
    kSignInAchievements = 71,
    kPacks = 76,
    kUndo = 78,
    kSignInBonusLine = 79,
    kClearedAgain = 81,
    kReminders = 82,
    kVideoRewardThanks = 88,  // the coin overlay after a rewarded video
    kBonusGift = 89,
    kGiftBoxCoinsLine = 90,
    kPackageCleared = 91,
    kSignIn = 92,
    kSignOut = 93,
    kPackageName1 = 100,      // package p's name is row 99 + p
    kPackageSubtitle1 = 130,  // package p's subtitle is row 129 + p
    kNotReally = 182,
    kYesGladly = 183,
    kLater = 184,
    kRate = 185,
    kQuit = 186,
    kStay = 187,
    kNoThanks = 188,
    kSend = 189,
};

// Package p's name and subtitle (p from 1 to 7).
constexpr TextId packageName(int package) {
    return static_cast<TextId>(static_cast<int>(TextId::kPackageName1) + package - 1);
}
constexpr TextId packageSubtitle(int package) {
    return static_cast<TextId>(static_cast<int>(TextId::kPackageSubtitle1) + package - 1);
}

// Every row above but kNone and the packages' (reached through packageName and
// packageSubtitle), for the check that the shipped table holds them all.
inline constexpr std::array kNamedTexts{
    TextId::kAreYouSure,
    TextId::kYes,
    TextId::kNo,
    TextId::kGames,
    TextId::kSupport,
    TextId::kOptions,
    TextId::kStage,
    TextId::kBack,
    TextId::kRetry,
    TextId::kHint,
    TextId::kSound,
    TextId::kContactUs,
    TextId::kOk,
    TextId::kAchievements,
    TextId::kQuitTitle,
    TextId::kQuitMessage,
    TextId::kReviewQuestion,
    TextId::kReviewGladTitle,
    TextId::kReviewRateMessage,
    TextId::kReviewMailMessage,
    TextId::kGameServices,
    TextId::kSignInBonusThanks,
    TextId::kReviewMailTitle,
    TextId::kAllPackagesTitle,
    TextId::kAllPackagesMessage,
    TextId::kSignInGift,
    TextId::kSignInKeepProgress,
    TextId::kSignInAchievements,
    TextId::kSignInBonusLine,
    TextId::kPacks,
    TextId::kUndo,
    TextId::kClearedAgain,
    TextId::kReminders,
    TextId::kVideoRewardThanks,
    TextId::kBonusGift,
    TextId::kGiftBoxCoinsLine,
    TextId::kPackageCleared,
    TextId::kSignIn,
    TextId::kSignOut,
    TextId::kNotReally,
    TextId::kYesGladly,
    TextId::kLater,
    TextId::kRate,
    TextId::kQuit,
    TextId::kStay,
    TextId::kNoThanks,
    TextId::kSend,
};

// The words of a row ("" before the game manager has loaded the table).
const char* gameText(TextId id);

#pragma once
// The play scene's own numbers: the tags and z-orders of its nodes, the HUD layout, the timing of
// the cover offer and of the crow, and what the step's events look and sound like. The rules of
// the simulation are the session's (play/session/SessionConstants.h), the tags and z-orders of
// the level pieces the builder's (physics/PhysicsDefs.h).

#include "play/session/SessionConstants.h"

// --- node tags of the scene's own nodes ------------------------------------------------------
/// The HUD menu (reset, pause and bubble buttons).
constexpr int kTagHudMenu = 2;
/// The pause menu, and the crosses over its sound and music buttons.
constexpr int kTagPauseMenu = 3;
constexpr int kTagSoundCross = 6;
constexpr int kTagMusicCross = 7;
/// The score label.
constexpr int kTagScoreLabel = 5;
/// The best-score label.
constexpr int kTagBestLabel = 8;
/// The crow; at most one is on the scene.
constexpr int kTagCrow = 9;
/// A bubble over an egg.
constexpr int kTagEggBubble = 13;
/// The bubble count label.
constexpr int kTagBubbleCount = 14;
/// The placement boundary line.
constexpr int kTagBoundaryLine = 41;
/// The ribbon that says how the level ended.
constexpr int kTagBanner = 43;
/// The ghost of the hint.
constexpr int kTagHintGhost = 44;

// --- z-orders --------------------------------------------------------------------------------
/// The background picture.
constexpr int kZBackground = -10;
/// The sun and its glow.
constexpr int kZSun = -1;
/// Weather particles, the guide lines and the boundary line.
constexpr int kZWeather = 0;
/// The cover piece on offer.
constexpr int kZCurrentCover = 2;
/// The explosion of a bomb.
constexpr int kZExplosion = 10;
/// The HUD menu and the bottom strip.
constexpr int kZHudMenu = 20;
/// A bubble over an egg.
constexpr int kZEggBubble = 11;
/// HUD labels and pictures, and the crow.
constexpr int kZHudLabel = 21;
/// The pause menu with its crosses, and a story page.
constexpr int kZPauseMenu = 22;
constexpr int kZStoryPage = 22;
/// The bubble question and the bubble offer dialog.
constexpr int kZBubbleQuestion = 23;
constexpr int kZOfferDialog = 24;
/// The ribbon of the outcome, among the HUD's labels (under the pause menu).
constexpr int kZBanner = 21;
/// The hint's ghost, over the pieces and under the HUD.
constexpr int kZHintGhost = 3;
/// The keyboard focus's highlight over every overlay.
constexpr int kZKeyFocus = 30;

// --- ads -------------------------------------------------------------------------------------
/// A play scene of every this many asks the host for an interstitial ad (a power of two).
constexpr int kPlayScenesPerAd = 8;
/// The argument the game always passes with the interstitial request of the host class.
constexpr int kChartBoostAnyLocation = -1;

// --- HUD layout, in points ---------------------------------------------------------------------
/// Scale of the HUD texts in the small bitmap font.
constexpr float kHudLabelScale = 0.63f;
/// Score label position; the best score mirrors it at the right.
constexpr float kScoreLabelX = 100.0f;
constexpr float kScoreLabelY = 6.0f;
/// Level label height.
constexpr float kLevelLabelY = 8.0f;
/// Chinese caption pictures beside the score labels: left of and above the label.
constexpr float kScoreCaptionDx = -27.0f;
constexpr float kScoreCaptionDy = 2.0f;
/// Chinese caption picture beside the level label.
constexpr float kLevelCaptionDx = -10.0f;
constexpr float kLevelCaptionDy = 4.0f;
/// The sun: its distance from the left (or right) edge and its height.
constexpr float kSunInset = 75.0f;
constexpr float kSunY = 255.0f;
/// Opacity of the sun and its glow.
constexpr int kSunOpacity = 150;
/// Turning speed of the sun glow and the bubble pictures, degrees per second.
constexpr float kSpinDegreesPerSecond = 45.0f;
/// Where the bubble picture and button sit, and their scale.
constexpr float kBubbleX = 460.0f;
constexpr float kBubbleY = 300.0f;
constexpr float kBubbleScale = 0.8f;
/// Bubble count label position and scale.
constexpr float kBubbleCountY = 282.0f;
constexpr float kBubbleCountScale = 0.5f;
/// Reset and pause buttons: x positions and distance below the top.
constexpr float kResetX = 23.0f;
constexpr float kPauseX = 455.0f;
constexpr float kButtonTopOffset = 301.0f;
/// Height of the boundary line; no cover piece may go below it.
constexpr float kBoundaryY = 176.0f;
/// Where the weather particles start (centre of the top edge).
constexpr float kWeatherY = 320.0f;

// --- overlays ------------------------------------------------------------------------------------
/// `overlayState` of a bubble dialog (the question or the offer).
constexpr int kOverlayStateBubble = 9;
/// The story has this many pages; `overlayState` is the page shown.
constexpr int kStoryPages = 3;
/// A story page's green panel sits this far left of the backdrop's middle; its English lines are
/// this far right of the middle, 30 points apart, and the Chinese picture stands at this place
/// (x from the middle).
constexpr float kStoryPanelDx = -10.0f;
constexpr float kStoryTextDx = 3.0f;
constexpr float kStoryLineGap = 30.0f;
constexpr float kStoryTextScale = 0.55f;
constexpr float kStoryPictureDx = 12.0f;
constexpr float kStoryPictureY = 190.0f;
/// The go-on button of a story page, in the backdrop's coordinates.
constexpr float kStoryButtonX = 342.0f;
constexpr float kStoryButtonY = 70.0f;
/// The bubble question: its English lines (scale, heights), the Chinese picture's height, the
/// bubble picture's height, and the yes and no buttons' offset from the middle.
constexpr float kQuestionTextScale = 0.5f;
constexpr float kQuestionPictureY = 180.0f;
constexpr float kQuestionBubbleY = 100.0f;
constexpr float kQuestionButtonOffset = 74.0f;
/// The pause menu's buttons, in points.
constexpr float kPauseSoundX = 139.0f;
constexpr float kPauseSoundY = 139.0f;
constexpr float kPauseMusicX = 178.0f;
constexpr float kPauseMusicY = 257.0f;
constexpr float kPauseRestartX = 348.0f;
constexpr float kPauseRestartY = 139.0f;
constexpr float kPauseLevelsX = 313.0f;
constexpr float kPauseLevelsY = 257.0f;
constexpr float kPauseBackX = 245.0f;
constexpr float kPauseBackY = 57.0f;
constexpr float kPauseHintX = 245.0f;
constexpr float kPauseHintY = 139.0f;
/// Stages per music track: stages 1 to 10 play the first, 11 to 20 the second.
constexpr int kStagesPerTrack = 10;
/// A bubble over an egg grows to this scale in kEggBubbleGrowTime seconds (elastic, period below).
constexpr float kEggBubbleScale = 0.85f;
constexpr float kEggBubbleGrowTime = 0.5f;
constexpr float kEggBubbleElasticPeriod = 0.3f;

// --- cover offer -------------------------------------------------------------------------------
/// Icons of the waiting pieces: height, gap, left margin and distance of their centre below the top.
constexpr float kIconHeight = 30.0f;
constexpr float kIconGap = 6.0f;
constexpr float kIconTopOffset = 21.0f;
/// Opacity of the waiting icons.
constexpr int kIconOpacity = 180;
/// Seconds before the first offer, and between a placement and the next offer.
constexpr float kFirstOfferDelay = 0.7f;
constexpr float kNextOfferDelay = 0.6f;
/// The offered piece fades to this opacity over kOfferFadeTime seconds; below it a release does nothing.
constexpr int kOfferOpacity = 120;
constexpr float kOfferFadeTime = 1.0f;
/// Seconds of the offered piece's move to the top centre, of its elastic scale and of the queue's shift.
constexpr float kOfferMoveTime = 0.3f;
/// Elastic period of the offered piece's scale.
constexpr float kOfferElasticPeriod = 0.3f;
/// The offered piece's centre stops this far below the top edge plus half its height.
constexpr float kOfferTopOffset = 36.0f;
/// A touch puts the piece this far above the finger before the lower limit applies...
constexpr float kTouchLift = 40.0f;
/// ...and then moves it to sit this far above the finger.
constexpr float kTouchHold = 30.0f;
/// Dash length of the guide lines, points; their radius and colour (half-transparent green).
constexpr float kGuideDash = 1.8f;
constexpr float kGuideRadius = 1.0f;
/// Default line width of the guide draw node.
constexpr float kGuideLineWidth = 2.0f;

// --- what the step shows ----------------------------------------------------------------------------
/// Below this speed (m/s) a resting egg may show an idle face...
constexpr float kIdleSpeed = 0.1f;
/// ...when a draw in [0, 1) is above this.
constexpr double kIdleFaceDraw = 0.9;
/// At this speed (m/s) or more a moving egg shows fear.
constexpr float kFearSpeed = 1.0f;
/// Seconds of each frame of a drop's splash, and of its fade-out.
constexpr float kSplashFrameTime = 0.2f;
constexpr float kSplashFadeTime = 0.5f;
/// Number of splash sounds to pick from.
constexpr int kSplashSoundCount = 3;
/// Seconds of an egg's lose action and of the scene's win action (fades that change practically nothing).
constexpr float kOutcomeDelay = 2.5f;
constexpr int kOutcomeFadeOpacity = 253;
/// Number of win sounds to pick from.
constexpr int kWinSoundCount = 3;

// --- impact sounds -------------------------------------------------------------------------------
/// A tyre sounds only above this impact speed (m/s).
constexpr float kTyreSoundSpeed = 1.0f;
/// An egg knocked sideways at this speed (m/s) or more cries out.
constexpr float kOuchSpeed = 1.0f;
/// Number of drop and ouch sounds to pick from.
constexpr int kDropSoundCount = 2;
constexpr int kOuchSoundCount = 5;

// --- crow and rain -----------------------------------------------------------------------------------
/// Number of wing-beat frames and seconds per frame.
constexpr int kCrowFrameCount = 2;
constexpr float kCrowFrameTime = 0.1f;
/// A step caws when a draw in [0, 1) is above this.
constexpr double kCawDraw = 0.91;
/// The crow's sound when the rain begins.
constexpr int kCrowSoundNumber = 3;
/// Number of alarmed sounds of an egg to pick from.
constexpr int kSaySoundCount = 2;

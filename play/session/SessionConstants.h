#pragma once
// The numbers of a level's simulation: the world, the score, the step rules, the contact poll, a
// bomb's blast and the crow's flight with its drops. The play scene's own numbers (HUD, overlays, timing of the
// offer and the crow's flight, sounds) are in play/PlayConstants.h.

// --- the world -------------------------------------------------------------------------------
/// Gravity, in m/s² (downwards).
constexpr float kGravity = -10.0f;
/// Velocity and position iterations of one world step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

// --- score -----------------------------------------------------------------------------------
/// A level's score when it opens.
constexpr int kStartScore = 1002;
/// The score falls by one every this many frames until the rain begins.
constexpr int kScoreFramesPerPoint = 8;

// --- the step ------------------------------------------------------------------------------------
/// An egg slower than this (m/s) and tipped more than kTippedDegrees is turned upright.
constexpr float kRestingSpeed = 0.01f;
constexpr float kTippedDegrees = 6.0f;
/// Seconds of the righting turn and of the pause after it.
constexpr float kRightingTurnTime = 0.6f;
constexpr float kRightingPauseTime = 1.0f;
/// An egg below this height (points) has fallen out of the scene.
constexpr float kFallOutY = -150.0f;
/// Extra push of a stopped move-joint scoop: added to its centre's x (as in the original tuning).
constexpr float kMoveJointPush = 2000.0f;
/// The vertical lift turns round outside these heights (points).
constexpr float kLiftVerticalLow = 15.0f;
constexpr float kLiftVerticalHigh = 166.0f;
/// The horizontal lift turns round outside these x positions (points).
constexpr float kLiftHorizontalLow = 55.0f;
constexpr float kLiftHorizontalHigh = 392.0f;

// --- contacts ------------------------------------------------------------------------------------
/// A drop whose centre is at most this far from an egg's centre, in x and in y (points), kills it.
constexpr float kDropHitDistance = 19.5f;
/// A bomb is lit by an impact faster than this (m/s).
constexpr float kBombLightSpeed = 0.2f;
/// A blast particle kills at more than this speed (m/s).
constexpr float kBlastSpeed = 0.05f;
/// Impacts faster than this (m/s) are told; the other body's speed is used for B from this speed on.
constexpr float kImpactSpeed = 0.3f;
/// Physics steps before a drop, and any other piece, may be told hit again.
constexpr int kDropSoundCooldown = 200;
constexpr int kPieceSoundCooldown = 60;
/// The stage (in either box) whose wooden boxes never light a bomb.
constexpr int kStageWithoutBoxFuse = 10;

// --- bombs -----------------------------------------------------------------------------------------
/// A bomb throws this many blast particles, evenly spread, the first straight up.
constexpr int kBlastDirections = 12;
/// Distance of the particles' birthplaces from the bomb (points) and their push (newtons).
constexpr float kBlastOffset = 20.0f;
constexpr float kBlastForce = 340.0f;

// --- the crow and its drops ------------------------------------------------------------------------
/// The crow's picture, whose size the flight goes by.
constexpr const char* kCrowPicture = "cloud_00.png";
/// The crow's top stays this far below the top edge (points).
constexpr float kCrowTopGap = 6.0f;
/// Seconds the crow hovers (fading in from full opacity) before the rain.
constexpr float kCrowFadeTime = 2.0f;
/// One step of the flight: distance (points) and seconds.
constexpr float kCrowStep = 10.0f;
constexpr float kCrowStepTime = 0.2f;
/// The two drops of a step, relative to the crow's position before the move (points), and their size.
constexpr float kDropRightDx = 25.0f;
constexpr float kDropLeftDx = 5.0f;
constexpr float kDropDy = 5.0f;
constexpr float kDropDiameter = 10.0f;

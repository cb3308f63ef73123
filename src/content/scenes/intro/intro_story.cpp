/*
 * Plays the intro as one routine, Tell, which awaits its scenes in turn: two bombing runs, the
 * shooting down and the castaway. Alongside it OnFrame carries the ship forward for as long as it
 * is alive. Leave ends everything, whether Tell gets to its end or the player taps first. The ship
 * with its controller, the captain, the castaway and the screen must all be set before the start.
 */
#include "content/scenes/intro/intro_story.h"

#include "content/art/effects.h"
#include "content/windows/core/loading_window.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "game/core/data/game_data.h"
#include "game/core/intro/intro_controller.h"
#include "game/core/intro/space_ship.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_system.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/sound/sound_manager.h"

namespace tide {
namespace {

constexpr float kCruiseSpeed = 2.6f;
// The intro camera is turned by -28 degrees, and 180 - 28 = 152 turns the castaway to face it.
constexpr float kFacingCamera = 152;
constexpr float kMusicVolume = 0.6f;
constexpr float kBarHeight = 144;
constexpr float kLoadingStart = 0.7f;

Object& AddLetterboxBar(Object& screen, const Placement& placement) {
    Image& bar = AddImage(screen, "Bar", placement, {}, palette::kInk);
    bar.solid = true;
    return bar.object();
}

/// The intro runs ahead of the game controller, which would otherwise see to this.
void ObeySavedSettings(SoundManager& sound) {
    GameData_Scriptable saved;
    // Without a save, the sounds and the language stay as they are.
    if (!SaveSystem::LoadGameData(saved)) return;
    sound.musicSource->SetMuted(!saved.musicIsEnabled);
    sound.soundSource->SetMuted(!saved.soundEnabled);
    LocalizationManager::Instance()->AdoptSavedLanguage(saved);
}

}  // namespace

void IntroStory::BuildScreen() {
    Object& screen = AddScreen(object(), "Letterbox", CanvasOrder::kCinematic);
    // Fully transparent, yet it fills the screen as one big button for skipping.
    Object& skip = AddBackdrop(screen, 0);
    skip.SetName("Skip");
    skip.Add<Button>().onClick.Subscribe(this, &IntroStory::Leave);
    Object& top = AddLetterboxBar(screen, TopStrip(kBarHeight / 3));
    AddLabel(top, "intro.skip", Filling({24, 8}), kSmallText.Right().Tint(palette::kStoneLight));
    captions_ = AddLetterboxBar(screen, BottomStrip(kBarHeight));

    loading_ = AddLoadingWindow(object());
    loading_->sceneType = CurrentScene::LoadingScreen;
}

void IntroStory::OnStart() {
    // The handle is kept so that Leave can stop the telling halfway.
    telling_ = Start(Tell());
}

void IntroStory::OnFrame() {
    // Scaled by the frame time, so the pace does not depend on the frame rate: about 11.7 units in
    // the first wait of 4.5 seconds. Once alive is false the rigid body moves the ship, and the
    // two must not add up.
    if (ship->alive) ship->object().Move(kForward * kCruiseSpeed * Time::Delta());
}

Routine IntroStory::Tell() {
    SoundManager& sound = *ship->introController->soundManager;
    // Comes before Play, so that a player who has muted the music does not hear its first moment.
    ObeySavedSettings(sound);
    sound.musicSource->clip = {"Intro"};
    sound.musicSource->SetVolume(kMusicVolume);
    sound.musicSource->Play();
    ship->ActivateControl();
    Caption("intro.skies");
    co_await WaitSeconds(4.5f);
    co_await BombingRun("intro.firstBomb");
    co_await BombingRun("intro.secondBomb");
    co_await ShootDown();
    co_await WaitSeconds(1.2f);
    Caption("intro.castaway");
    // Started but not awaited, so the view closes in while the castaway surfaces.
    ship->introController->Start(ship->introController->FOV_Decrease());
    Instantiate(castaway, ship->object().Position(), Euler(0, kFacingCamera, 0));
    co_await WaitSeconds(4.5f);
    Leave();
}

// The key is taken by value so that the routine owns it across its waits. Caption can take a
// reference because it returns at once.
Routine IntroStory::BombingRun(std::string captionKey) {
    Caption(captionKey);
    ship->introController->soundManager->ThrowBomb();
    ship->ThrowTheBomb();
    co_await WaitSeconds(4.2f);
    co_await ship->introController->CameraTransfer(ship->object());
    co_await WaitSeconds(1.3f);
}

Routine IntroStory::ShootDown() {
    IntroController& intro = *ship->introController;
    Caption("intro.captain");
    // The zoom runs alongside the camera's move, and only the move is awaited.
    intro.Start(intro.FOV_Decrease());
    co_await intro.CameraTransfer(captain);
    captain->GetInChildren<Animator>()->SetTrigger("Melee");
    co_await WaitSeconds(1.6f);
    intro.Start(intro.FOV_Increase());
    co_await intro.CameraTransfer(ship->object());

    Caption("intro.hit");
    // Cleared before the body is made dynamic, which stops OnFrame from pushing the ship as well.
    ship->alive = false;
    ship->flyParticle->Stop();
    ship->flameParticle->Play();
    Instantiate(effects::Explosion(), ship->flameParticle->object().Position());
    ShakeCamera(0.4f, 0.6f);
    intro.soundManager->ShipExplosion();
    intro.soundManager->SpaceShip_Falling();

    // The balloon that is left makes it a long, keeling glide.
    RigidBody& body = *ship->rb;
    body.SetKinematic(false);
    // Gravity is replaced by the gentler pull of 1.8 in the loop below. The glide starts at 3.9,
    // half as fast again as the cruise.
    body.useGravity = false;
    body.SetVelocity({0, 0, kCruiseSpeed * 1.5f});
    body.SetAngularVelocity({0.2f, 0, -0.22f});
    // Pushes once per physics step until the ship is marked destroyed, so it needs something to
    // crash into: the sea surface of the intro scene. As an acceleration, the push is independent
    // of the ship's mass.
    while (!ship->destroyed) {
        body.AddForce(kUp * -1.8f, ForceMode::Acceleration);
        co_await NextStep();
    }
    ShakeCamera(0.6f, 0.8f);
}

void IntroStory::Caption(const std::string& key) {
    // Removes the previous line first, so there is one caption at a time.
    DestroyChildren(*captions_);
    AddLabel(*captions_, key, Filling({30, 14}), kLabelText.Size(26)).object().Add<PopIn>();
}

void IntroStory::Leave() {
    // Stopped first, so that no further caption, blast or camera move starts behind the loading
    // window. When Tell itself calls this, it has nothing left to do.
    telling_.Stop();
    loading_->ShowAtOnce(kLoadingStart);
}

}  // namespace tide

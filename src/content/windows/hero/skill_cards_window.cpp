/*
 * Builds the window in which three skill cards are dealt for the player to pick from, together
 * with the HUD button that opens it. A RoundSkillsManager on its own child of the game object is
 * handed the screen, the card slots, the skill pool and the button, and a press of the button
 * calls its OpenWindow. Screen and button both start hidden. The HUD has to be built first, since
 * AddHudButton looks up its columns there.
 */
#include "content/windows/hero/hero_windows.h"
#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/feedback/feedback_player.h"
#include "game/core/controller/game_play_controller.h"
#include "game/player/cards/round_skill_object.h"
#include "game/player/cards/round_skills_window.h"
#include "game/player/cards/skill_pool.h"

namespace tide {
namespace {

// The offsets in CardMachine take index 1 for the middle card, and the row is 520 wide to hold 3 *
// 164 + 2 * 8 = 508 units, so another hand size needs both changed.
constexpr int kHandSize = 3;
constexpr Vec2 kCardSize{164, 270};

/// The cards fly in face down one after another, and turn over together at the moment that the hand is drawn.
StateMachine CardMachine(int index) {
    constexpr float kTurn = 1.1f, kHalfTurn = 0.14f;
    // The last card sets out at 0.32 s and lands at 0.77 s, before the common turn begins at 1.1 -
    // 0.14 = 0.96 s, so no card is still flying when it turns.
    const float start = 0.16f * index;
    // Relative to the card's own place in the row: index 0 starts 164 to the right and index 2 164
    // to the left, so all three seem to come from one spot below the middle.
    const Vec3 deck{(1 - index) * kCardSize.x, -640, 0};
    // With no width at the middle of the turn, back and face can be swapped at that moment without
    // a visible jump.
    const Vec3 edgeOn{0, 1.08f, 1};

    StateMachine machine;
    machine.Add("Deal", Clip(kTurn + kHalfTurn)
                            .Position("", {{start, deck}, {start + 0.45f, {}, Ease::OutBack}})
                            .Rotation("", {{start, {0, 0, 50}}, {start + 0.45f, {}, Ease::Out}})
                            .Stretch("", {{kTurn - kHalfTurn, Vec3(1)},
                                          {kTurn, edgeOn, Ease::In},
                                          {kTurn + kHalfTurn, Vec3(1), Ease::Out}}));
    // Left alone in the row, a card is put in its middle: it sets out from where it lay.
    const Vec3 place{(index - 1) * kCardSize.x, 0, 0};
    machine.Add(
        "Pick",
        Clip(0.6f).Position("", {{0, place}, {0.35f, {}, Ease::Out}}).Scale("", {{0, 1}, {0.6f, 1.3f, Ease::OutBack}}));
    // Without a fade, `place` holds from the first frame. A blend from the dealt pose, whose
    // offset is zero, would let the card jump towards the middle.
    machine.FromAny("Pick").On("Pick").Fade(0);
    return machine;
}

Object& AddCard(Object& row, int index) {
    Object& card = AddElement(row, fmt::format("Card{}", index + 1), Sized(kCardSize.x, kCardSize.y));
    RoundSkillObject& slot = card.Add<RoundSkillObject>();
    card.Add<Animator>(CardMachine(index));
    slot.button = MakeButton(card);
    // A disabled button would otherwise tint the card; white leaves its colours as they are.
    slot.button->disabledTint = kWhite;
    slot.feedbackPlayer = card.Add<FeedbackPlayer>();
    slot.feedbackPlayer->steps = {feedback::Haptic{}};

    slot.stars = AddElement(card, "Stars");
    AddSunburst(*slot.stars, Sized(480, 480));
    Instantiate(StarBurstPrefab(230), *slot.stars);

    AddImage(card, "Frame", Filling(), ButtonSprite(Tone::Gold));
    Object& face = AddPanel(card, "Face", Filling({9, 9, 9, 15}), Surface::Card);
    AddImage(face, "Glow", Pinned(Pin::kTop, {0, -8}, {116, 116}), DiscSprite(), palette::kSky);
    slot.roundSkillIcon = AddIcon(face, {}, Pinned(Pin::kTop, {0, -16}, {100, 100}));
    slot.skillName = AddText(face, "Name", TopStrip(48, {6, 124, 6, 0}), kHeadingText.Size(21));
    slot.description = AddText(face, "About", BottomStrip(66, {8, 8}), kBodyText.Size(18));

    // Added after the face so that it covers it; the stars come first and so lie behind the whole
    // card.
    slot.back = AddImage(card, "Back", Filling(), ButtonSprite(Tone::Blue)).object();
    AddIcon(*slot.back, "CardBack", Sized(120, 120));
    return card;
}

}  // namespace

void AddSkillCardsWindow(GamePlayController& game) {
    RoundSkillsManager& manager = game.object().AddChild("SkillCards").Add<RoundSkillsManager>();
    game.roundSkillManager = manager;
    manager.gamePlayController = game;
    manager.allSkills = LoadSkillPool();

    Object& screen = AddScreen(manager.object(), "CardsWindow", CanvasOrder::kWindow);
    screen.SetActive(false);
    screen.Add<RoundSkillsWindow>().roundSkillsManager = manager;
    manager.mainPanel = screen;
    AddBackdrop(screen, 0.9f);
    AddRibbon(screen, "cards.title", Centered(Pin::kCenter, {0, 280}, {400, 72}), Tone::Purple);
    AddLabel(screen, "cards.subtitle", Centered(Pin::kCenter, {0, 218}, {480, 34}));

    Object& row = AddRow(screen, "Hand", Sized(520, kCardSize.y), 8);
    for (int index = 0; index < kHandSize; ++index) manager.skillObjects.push_back(AddCard(row, index));
    AddLabel(screen, "cards.note", Centered(Pin::kCenter, {0, -325}, {440, 52}), kLabelText.Size(18));
    AddButton(screen, "Close", Centered(Pin::kCenter, {0, -250}, {230, 62}), {.key = "cards.skip", .tone = Tone::Grey})
        .onClick.Subscribe(&screen, [&screen] { screen.SetActive(false); });

    Button& offer = AddHudButton(game, HudButton::Cards);
    offer.object().SetActive(false);
    offer.onClick.Subscribe(&manager, &RoundSkillsManager::OpenWindow);
    // The pulse goes on the icon because the button's own object already carries the PopIn from
    // AddHudButton.
    offer.object().FindChild("Icon")->Add<IdleMotion>(IdleMotion::Kind::Pulse);
    AddBadge(offer.object());
    manager.offerButton = offer.object();
}

}  // namespace tide

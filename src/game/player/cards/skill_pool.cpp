/*
 * Turns the entries of a JSON file into card objects. The kind of an entry picks the class and its
 * amount goes into that class's setting, if it has one; name, icon and text keys are filled in
 * afterwards for all kinds alike. The check reads the same file into the same record type, so both
 * apply the same field rules.
 */
#include "game/player/cards/skill_pool.h"

#include "engine/core/log.h"
#include "engine/storage/record.h"

namespace tide {
namespace {

enum class CardKind {
    AddApples,
    AddBombs,
    AddBullets,
    DoubleExperience,
    DoubleResources,
    IncreaseAttack,
    IncreaseDefence,
    IncreaseGunAttack,
    IncreaseMaxHealth,
    IncreaseSpeed,
};

struct CardEntry {
    std::string name;
    CardKind kind = CardKind::AddApples;
    // Its meaning depends on the kind: a number of bombs, points, a speed or, for maximum health,
    // a fraction, where 0.2 is a fifth.
    float amount = 0;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("kind", kind);
        fields("amount", amount, {.min = 0, .max = 1000});
    }
};

template <class Card, class Amount>
std::unique_ptr<RoundSkill> WithAmount(Amount Card::*field, float amount) {
    // Amount follows from the field's type: an int field drops the fraction, so 7.9 becomes 7,
    // while a float field keeps 0.25.
    auto card = std::make_unique<Card>();
    (*card).*field = static_cast<Amount>(amount);
    return card;
}

std::unique_ptr<RoundSkill> MakeCard(CardKind kind, float amount) {
    switch (kind) {
        using enum CardKind;
        // Apples and bullets hand out fixed numbers, so their amount is ignored.
        case AddApples: return std::make_unique<RS_AddApples>();
        case AddBombs: return WithAmount(&RS_AddBombs::bombsCount, amount);
        case AddBullets: return std::make_unique<RS_AddBullets>();
        case DoubleExperience: return std::make_unique<RS_DoubleExperience>();
        case DoubleResources: return std::make_unique<RS_DoubleResources>();
        case IncreaseAttack: return WithAmount(&RS_IncreaseAttack::increaseAttackPoints, amount);
        case IncreaseDefence: return WithAmount(&RS_IncreaseDefence::increaseDefencePoints, amount);
        case IncreaseGunAttack: return WithAmount(&RS_IncreaseGunAttack::increaseGunAttackPoints, amount);
        case IncreaseMaxHealth: return WithAmount(&RS_IncreaseMaxHealth::increaseMaxHealth, amount);
        case IncreaseSpeed: return WithAmount(&RS_IncreaseSpeed::increaseSpeed, amount);
    }
    // Reached by a kind outside the list; such a card only logs when it is picked and ended.
    return std::make_unique<RoundSkill>();
}

}  // namespace

Status CheckSkillCards() {
    std::vector<CardEntry> entries;
    return LoadData("skill_cards.json", entries);
}

std::vector<std::unique_ptr<RoundSkill>> LoadSkillPool() {
    std::vector<CardEntry> entries;
    if (const Status status = LoadData("skill_cards.json", entries); !status) Log::Error("{}", status.Error());

    std::vector<std::unique_ptr<RoundSkill>> pool;
    for (const CardEntry& entry : entries) {
        RoundSkill& card = *pool.emplace_back(MakeCard(entry.kind, entry.amount));
        card.roundSkillName = entry.name;
        // An entry named "Speed" gets the icon "CardSpeed" and the keys "card.Speed" and
        // "card.Speed.about".
        card.icon = Sprite("Card" + entry.name);
        card.localizationKey_Name = "card." + entry.name;
        card.localizationKey_Description = card.localizationKey_Name + ".about";
    }
    return pool;
}

}  // namespace tide

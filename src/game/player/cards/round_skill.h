#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace tide {

/// A skill card. Each kind overrides what picking it does, and what ending it undoes.
class RoundSkill {
public:
    std::string roundSkillName;
    Sprite icon;
    std::string localizationKey_Name;
    std::string localizationKey_Description;

    virtual ~RoundSkill() = default;

    virtual void Activate();
    virtual void Deactivate();
};

class RS_AddApples : public RoundSkill {
public:
    void Activate() override;
};

class RS_AddBombs : public RoundSkill {
public:
    int bombsCount = 0;

    void Activate() override;
    void Deactivate() override {}
};

class RS_AddBullets : public RoundSkill {
public:
    void Activate() override;
};

// These two need do nothing: any picked card doubles pickups.
class RS_DoubleExperience : public RoundSkill {};

class RS_DoubleResources : public RoundSkill {
public:
    void Activate() override {}
    void Deactivate() override {}
};

// Ending one of these takes back as much of its raise as is still in force.
class RS_IncreaseAttack : public RoundSkill {
public:
    int increaseAttackPoints = 0;

    void Activate() override;
    void Deactivate() override;
};

class RS_IncreaseDefence : public RoundSkill {
public:
    int increaseDefencePoints = 0;

    void Activate() override;
    void Deactivate() override;
};

class RS_IncreaseGunAttack : public RoundSkill {
public:
    int increaseGunAttackPoints = 0;

    void Activate() override;
    void Deactivate() override;
};

class RS_IncreaseMaxHealth : public RoundSkill {
public:
    float increaseMaxHealth = 0;  ///< A fraction of the maximum.

    void Activate() override;
    void Deactivate() override;

private:
    float raise_ = 0;
};

class RS_IncreaseSpeed : public RoundSkill {
public:
    float increaseSpeed = 0;  ///< Units per second.

    void Activate() override;
    void Deactivate() override;
};

}  // namespace tide

#include "content/scenes/home/home_sky.h"

#include "content/art/palette.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "game/core/sky/day_night_cycle.h"

namespace tide {
namespace {

constexpr float Hour(float hour) {
    return hour / DayNightCycle::HOURS_IN_DAY;
}

/// Keeps the light high and to the left, so shadows stay short, and turn only a little as the hours pass.
constexpr Vec3 kLean{1.6f, -1.7f, 1};

Light& AddSkyLight(Object& sky, std::string name) {
    auto& light = sky.AddChild(std::move(name)).Add<Light>();
    light.lean = kLean;
    return light;
}

}  // namespace

// Dusk comes late and dawn early, and the night is a bright blue one: the island must stay readable.
void BuildHomeSky() {
    constexpr Color kNoonSun{1, 0.93f, 0.55f}, kLowSun{1, 0.74f, 0.26f};
    constexpr Color kDayShade = Color::Hex(0xB0B3D4), kDuskShade = Color::Hex(0xA098C0),
                    kNightShade = Color::Hex(0x6C79CE);
    constexpr Color kDuskHaze = Color::Hex(0xF5B99A), kNightHaze = Color::Hex(0x22305F);

    Object& sky = Object::Create("Sky");
    sky.Add<Atmosphere>();
    auto& cycle = sky.Add<DayNightCycle>();
    // A morning start and a long day keep the first chapter in the sun.
    cycle.timeOfDay = 8;
    cycle.dayLengthInSeconds = 600;
    cycle.sun = AddSkyLight(sky, "Sun");
    cycle.moon = AddSkyLight(sky, "Moon");

    cycle.sunColor = {{Hour(5.5f), kLowSun}, {Hour(8), kNoonSun}, {Hour(16.5f), kNoonSun}, {Hour(18.5f), kLowSun}};
    cycle.sunIntensity = {{Hour(4), 0}, {Hour(5.5f), 0.5f}, {Hour(12), 0.4f}, {Hour(18.5f), 0.5f}, {Hour(20.5f), 0}};
    cycle.moonColor = {{0, Color::Hex(0xA8D0FF)}};
    cycle.moonIntensity = {{Hour(4), 0.27f}, {Hour(5.5f), 0}, {Hour(18.5f), 0}, {Hour(20.5f), 0.27f}};

    const auto overTheDay = [](auto night, auto twilight, auto day) {
        return Ramp<decltype(day)>{{Hour(4), night},   {Hour(5.5f), twilight},  {Hour(7.5f), day},
                                   {Hour(16.5f), day}, {Hour(18.5f), twilight}, {Hour(20.5f), night}};
    };
    cycle.ambientColor = overTheDay(kNightShade, kDuskShade, kDayShade);
    cycle.fogColor = overTheDay(kNightHaze, kDuskHaze, palette::kSky);
    cycle.darkness = overTheDay(1.0f, 0.15f, 0.0f);
}

}  // namespace tide

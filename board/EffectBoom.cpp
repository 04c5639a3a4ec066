/*
 * Runs one showing of a pooled effect: enabling it resets the tint, starts the animation and
 * starts the timer that despawns it. A caller has to tint the effect after it was enabled, since
 * OnEnable sets it back to white.
 */
#include "board/EffectBoom.h"

#include "core/GamePools.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "nlohmann/json.hpp"

void EffectBoom::Awake() {
    if (allrend.empty()) gameObject()->GetComponentsInChildren(allrend, true);
}

void EffectBoom::OnEnable() {
    // A pooled effect may have been tinted for another level last time.
    SetMaterial(engine::Color::White());
    if (!playState.empty())
        if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play(playState);
    StartCoroutine(ReturnAfterLifetime());
}

void EffectBoom::SetMaterial(engine::Color mat) {
    // Each part keeps its own alpha; only red, green and blue are replaced.
    for (engine::Image* part : allrend) part->color = {mat.r, mat.g, mat.b, part->color.a};
}

engine::Coroutine EffectBoom::ReturnAfterLifetime() {
    co_await engine::WaitForSeconds(DesTime);
    GamePools::Instance()->Despawn(gameObject());
}

void EffectBoom::Deserialize(const nlohmann::json& data) {
    DesTime = data.value("DesTime", DesTime);
    playState = data.value("playState", playState);
}

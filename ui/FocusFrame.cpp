#include "ui/FocusFrame.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace {

// The bright band straddles the rectangle's edge; the dark one shows just outside it.
constexpr float kBright = 12;
constexpr float kDark = 5;

}  // namespace

FocusFrame::FocusFrame(engine::GameObject* parent, const char* name, engine::Color bright) {
    mRoot = engine::GameObject::Create(name, parent);
    mRoot->SetLayer("UI");
    for (int i = 0; i < 8; ++i) {
        mBars[i] = engine::GameObject::Create(std::string(name) + "Bar" + std::to_string(i), mRoot);
        mBars[i]->SetLayer("UI");
        auto* image = mBars[i]->AddComponent<engine::Image>();
        image->raycastTarget = false;
        // The dark band first, so that the bright one is drawn over it.
        image->color = i < 4 ? engine::Color{0.08f, 0.06f, 0.16f, 0.85f} : bright;
    }
    mRoot->SetActive(false);
}

void FocusFrame::Show(engine::Vec3 centre, engine::Vec2 size) {
    mRoot->SetActive(true);
    mRoot->SetPosition(centre);
    // Four bars a band: top, bottom, left, right; the dark band lies just outside the bright one.
    for (int band = 0; band < 2; ++band) {
        const float out = kBright / 2 + (band == 0 ? kDark : 0);
        const float w = size.x / 2 + out, h = size.y / 2 + out;
        engine::GameObject** bars = mBars + band * 4;
        const float thick = kBright + (band == 0 ? kDark : 0);
        bars[0]->SetLocalPosition({0, h - thick / 2, 0});
        bars[1]->SetLocalPosition({0, -h + thick / 2, 0});
        bars[0]->SetSize({w * 2, thick});
        bars[1]->SetSize({w * 2, thick});
        bars[2]->SetLocalPosition({-w + thick / 2, 0, 0});
        bars[3]->SetLocalPosition({w - thick / 2, 0, 0});
        bars[2]->SetSize({thick, h * 2});
        bars[3]->SetSize({thick, h * 2});
    }
}

void FocusFrame::Hide() { mRoot->SetActive(false); }

bool FocusFrame::shown() const { return mRoot->activeSelf(); }

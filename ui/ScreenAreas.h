#pragma once

namespace engine {
class GameObject;
}

// Each area of the game registers its screen classes (UIManager_GetUIClass) and the component types its
// templates name, once, from the scene builder. The game is a static library, so registration is explicit.
void RegisterFrameworkArea();    // toasts and message boxes: "HintUI", "HintMessageBoxUI"
void RegisterHudArea();          // "EndlessGameUI", "GetPropUI", combo and score pop-ups
void RegisterDialogArea();       // "GameOverUI", "GameSettingUI", "AboutUsUI", "RateUI", "AgeTipUI"
void RegisterTutorialTreeArea(); // "TutorialsUI", the planet and its trees

// Areas that add objects of their own to the scene, after the board is built.
void BuildFrameworkScene(engine::GameObject* main);       // the notice of a store that does not save
void BuildDialogScene(engine::GameObject* uiRoot);        // the age-tip badge
void BuildTutorialTreeScene(engine::GameObject* uiRoot);  // the planet, its glow and the tree parent
